// How long loading the largest shipped board (18 x 9) from its level file into the models takes:
// the file's bytes are parsed, checked and handed to every board-side owner, and the scene lays
// out its sprites; the largest board the editor makes (99 x 99) from its file; and how soon a
// file past the bounds is refused (20 MB, a board of 1000 x 1000 or of 300 x 300 written out).
// Run: build-*/tests/board/bench_boardload
#include "levelowners.h"
#include "board/boardmodel.h"
#include "board/boardscene.h"
#include "engine/scheduler.h"

#include "../support/badlevelfiles.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>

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
    test::LevelOwners owners;
    BoardScene scene(&owners.board, &clock);
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        const bool loaded = owners.serializator.deserialize(QJsonValue(doc.object()));
        benchmark::DoNotOptimize(loaded);
        if (!loaded || owners.board.count() != 162)
            state.SkipWithError("the large board did not load");
    }
    state.counters["cells"] = owners.board.count();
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

// Loads (or refuses) the level file of `bytes` through the loader the game and the editor use.
void loadFile(benchmark::State &state, const QByteArray &bytes, bool loads)
{
    // Each refusal is logged; thousands of lines say nothing here.
    QLoggingCategory::setFilterRules(u"plunio.level.warning=false"_s);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"level.json"_s);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("the level file could not be written");
    f.close();
    test::LevelOwners owners;
    for (auto _ : state) {
        if (owners.serializator.loadBoard(file) != loads)
            state.SkipWithError(loads ? "the level did not load" : "the level was not refused");
    }
    state.counters["MB"] = double(bytes.size()) / (1024.0 * 1024.0);
}

void loadLargestEditorBoard(benchmark::State &state)
{
    QJsonObject level = QJsonDocument::fromJson(largeLevel()).object();
    level.insert(u"board"_s, test::floorBoard(99, 99));
    loadFile(state, test::compactLevel(level), true);
}
BENCHMARK(loadLargestEditorBoard)->Unit(benchmark::kMillisecond);

void refuseTwentyMegabytes(benchmark::State &state)
{
    QJsonObject level = QJsonDocument::fromJson(largeLevel()).object();
    level.insert(u"padding"_s, QString(20 * 1024 * 1024, u'x'));
    loadFile(state, test::compactLevel(level), false);
}
BENCHMARK(refuseTwentyMegabytes)->Unit(benchmark::kMillisecond);

void refuseBoardOf1000x1000(benchmark::State &state)
{
    QJsonObject level = QJsonDocument::fromJson(largeLevel()).object();
    level.insert(u"board"_s, QJsonObject{{u"columns"_s, 1000}, {u"rows"_s, 1000}, {u"fields"_s, QJsonArray()}});
    loadFile(state, test::compactLevel(level), false);
}
BENCHMARK(refuseBoardOf1000x1000)->Unit(benchmark::kMicrosecond);

// Under the size bound, so read and parsed whole before its board is refused.
void refuseBoardOf300x300WrittenOut(benchmark::State &state)
{
    QJsonObject level = QJsonDocument::fromJson(largeLevel()).object();
    level.insert(u"board"_s, test::floorBoard(300, 300));
    loadFile(state, test::compactLevel(level), false);
}
BENCHMARK(refuseBoardOf300x300WrittenOut)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
