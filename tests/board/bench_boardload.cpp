// How long loading the largest board (18 x 9) from its level file into the models takes: the
// file's bytes are parsed, checked and handed to every board-side owner, and the scene lays out
// its sprites. Run: build-*/tests/board/bench_boardload
#include "levelowners.h"
#include "board/boardmodel.h"
#include "board/boardscene.h"
#include "engine/scheduler.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

QByteArray largeLevel()
{
    QFile f(QStringLiteral(PLUNIO_TEST_DIR "/fixtures/level-large.json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture level-large.json");
    return f.readAll();
}

void loadLargestBoard(benchmark::State &state)
{
    const QByteArray bytes = largeLevel();
    ManualScheduler clock;
    ToolsModel tools;
    BoardModel board(&tools);
    SettingsModel settings;
    InstructionModel instruction(nullptr, nullptr, nullptr);
    ProgramsModel programs;
    FunctionsModel functions;
    BoardScene scene(&board, &clock);
    Serializator serializator;
    test::registerLevelOwners(serializator, instruction, board, programs, functions, tools, settings);
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        const bool loaded = serializator.deserialize(QJsonValue(doc.object()));
        benchmark::DoNotOptimize(loaded);
        if (!loaded || board.count() != 162)
            state.SkipWithError("the large board did not load");
    }
    state.counters["cells"] = board.count();
}
BENCHMARK(loadLargestBoard)->Unit(benchmark::kMicrosecond);

void prepareRandomFieldsOfLargestBoard(benchmark::State &state)
{
    QJsonObject level = QJsonDocument::fromJson(largeLevel()).object();
    BoardModel board;
    board.deserializeLevelValue(level.value(u"board"_s));
    const QList<FieldRecord> records = board.records();
    for (auto _ : state) {
        board.resetBoard(18, 9, records);
        benchmark::DoNotOptimize(board.prepareRandomFields());
        benchmark::DoNotOptimize(board.usefulTools());
        benchmark::DoNotOptimize(board.conditionItems());
    }
}
BENCHMARK(prepareRandomFieldsOfLargestBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
