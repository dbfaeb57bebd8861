// Fuzz target of the checker's two-player split: any bytes as a level (or, when they hold no
// "validCode", as the reference solution of a level with the empty starting program) are split
// into the two players' programs and merged again as the host merges them, for the reference,
// each player alone and the starting programs. Nothing may crash or hang.
// Built as a libFuzzer target with -DPLUNIO_FUZZ=ON under clang; otherwise as a replayer that
// runs every file of the folders given on its command line (the seed corpus).
#include "levelcheck.h"

#include "../../tests/support/fuzzreplay.h"

#include "engine/programstore.h"

#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;
using namespace plunio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!doc.isObject())
        return 0;
    QJsonObject level = doc.object();
    if (!level.contains(u"validCode"_s))
        level = {{u"engineCode"_s, ProgramStore::emptyDocument()}, {u"validCode"_s, doc.object()}};
    for (const levels::Program program : {levels::Program::Valid, levels::Program::Alone, levels::Program::Start}) {
        QString error;
        for (const QJsonObject &merged : levels::twoPlayerPrograms(level, program, &error)) {
            QString why;
            ProgramStore::fromJson(merged, &why);
        }
    }
    return 0;
}

#ifndef PLUNIO_FUZZING
int main(int argc, char **argv)
{
    return fuzz::replayCorpus(argc, argv, {u"*.json"_s}, LLVMFuzzerTestOneInput);
}
#endif
