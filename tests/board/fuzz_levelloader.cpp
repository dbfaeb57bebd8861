// Fuzz target of the level loader: any bytes go through the loader of the board-side models;
// a level that loads is then prepared and stepped like a run would. Nothing may crash or hang.
// Built as a libFuzzer target with -DPLUNIO_FUZZ=ON under clang; otherwise as a replayer that
// runs every file of the folders given on its command line (the seed corpus).
#include "levelowners.h"
#include "board/boardmodel.h"
#include "board/movingthings.h"
#include "board/randomsource.h"
#include "engine/scheduler.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QLoggingCategory>

#include <cstdio>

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
    ToolsModel tools;
    BoardModel board(&tools, &random);
    SettingsModel settings;
    InstructionModel instruction(nullptr, nullptr, nullptr);
    ProgramsModel programs;
    FunctionsModel functions;
    Serializator serializator;
    test::registerLevelOwners(serializator, instruction, board, programs, functions, tools, settings);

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
    int files = 0;
    for (int a = 1; a < argc; ++a) {
        QDirIterator it(QString::fromLocal8Bit(argv[a]), {u"*.json"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            ++files;
        }
    }
    std::printf("replayed %d files\n", files);
    return files > 0 ? 0 : 1;
}
#endif
