// Fuzz target of the level loader: any bytes go through the loader of the board-side models;
// a level that loads is then prepared and stepped like a run would. Nothing may crash or hang.
// Built as a libFuzzer target with -DPLUNIO_FUZZ=ON under clang; otherwise as a replayer that
// runs every file of the folders given on its command line (the seed corpus).
#include "levelowners.h"
#include "../support/fuzzreplay.h"
#include "board/boardmodel.h"
#include "board/movingthings.h"
#include "board/randomsource.h"
#include "engine/scheduler.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QLoggingCategory>

using namespace Qt::StringLiterals;
using namespace plunio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(u"plunio.*=false"_s);
        return true;
    }();
    Q_UNUSED(quiet);

    ManualScheduler clock;
    RandomSource random(1);
    test::LevelOwners owners(&random);
    BoardModel &board = owners.board;
    Serializator &serializator = owners.serializator;

    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!serializator.deserialize(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array())))
        return 0;
    board.usefulTools();
    board.conditionItems();
    board.isResolved();
    board.prepareRandomFields();
    MovingThings things(&board, &clock);
    things.init();
    for (int tick = 0; tick < 8; ++tick) {
        things.updateOpponents();
        things.updateFields();
        clock.runUntilIdle();
    }
    serializator.serializeLevel();
    return 0;
}

#ifndef PLUNIO_FUZZING
int main(int argc, char **argv)
{
    return fuzz::replayCorpus(argc, argv, {u"*.json"_s}, LLVMFuzzerTestOneInput);
}
#endif
