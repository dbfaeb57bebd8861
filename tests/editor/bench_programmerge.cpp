// What the host does, stage by stage, when two players' programs of `blocks` blocks each
// arrive: the frame read and checked on arrival, the merge and the engine's read of the merged
// document (both off the window's thread), the engine taking the read program, and the editor's
// lists rebuilt a part per pass of the event loop. Each stage that runs on the window's thread
// must stay well under 100 ms at the largest programs a player can send; the whole merge and
// rebuild is measured too, for what it was as one pass.
// Run: build/tests/editor/bench_programmerge
#include "editorfixture.h"
#include "../network/longprogram.h"
#include "editor/qml/blockrowwindow.h"
#include "engine/programstore.h"
#include "game/programmerge.h"
#include "network/incomingmessage.h"
#include "network/playerprogram.h"

#include <benchmark/benchmark.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The rebuild makes this many blocks a pass, as the game does.
constexpr int kPartBlocks = 64;

QJsonObject merged(int blocks)
{
    return plunio::mergeProgramDocuments({plunio::ledByHero(fixture::longProgram(blocks, u"main"_s), u"main"_s),
                                          plunio::ledByHero(fixture::longProgram(blocks, u"b1"_s), u"b1"_s)});
}

// On the window's thread when a program arrives: the frame read, the program read and checked.
void receive(benchmark::State &state)
{
    const int blocks = int(state.range(0));
    const QString frame = QString::fromUtf8(QJsonDocument(QJsonObject{
        {u"type"_s, u"code"_s}, {u"clientId"_s, 1}, {u"character"_s, u"b1"_s},
        {u"data"_s, fixture::longProgram(blocks, u"b1"_s)}}).toJson(QJsonDocument::Compact));
    if (!plunio::IncomingMessage::parse(frame).isValid()) {
        state.SkipWithError("the frame is refused");
        return;
    }
    for (auto _ : state) {
        const plunio::IncomingMessage m = plunio::IncomingMessage::parse(frame);
        QString why;
        const std::optional<plunio::ProgramStore> store = plunio::ProgramStore::fromJson(*m.object(u"data"_s), &why);
        benchmark::DoNotOptimize(plunio::otherHeroSteered(*store, u"b1"_s));
        benchmark::DoNotOptimize(m.valueText(u"data"_s));
    }
    state.SetComplexityN(blocks);
}

// Off the window's thread: the two programs led by their heroes and merged.
void merge(benchmark::State &state)
{
    const int blocks = int(state.range(0));
    const QJsonObject first = fixture::longProgram(blocks, u"main"_s);
    const QJsonObject second = fixture::longProgram(blocks, u"b1"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(plunio::mergeProgramDocuments({plunio::ledByHero(first, u"main"_s),
                                                                plunio::ledByHero(second, u"b1"_s)}));
    state.SetComplexityN(blocks);
}

// Off the window's thread: the engine's reading of the merged document.
void engineRead(benchmark::State &state)
{
    const QJsonObject document = merged(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plunio::ProgramStore::fromJson(document, nullptr));
    state.SetComplexityN(state.range(0));
}

// On the window's thread: the engine takes the program read (the old one dropped).
void engineLoad(benchmark::State &state)
{
    const QJsonObject document = merged(int(state.range(0)));
    fixture::Editor editor;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<plunio::ProgramStore> store = plunio::ProgramStore::fromJson(document, nullptr);
        state.ResumeTiming();
        if (!editor.engine.deserialize(std::move(store), {}, document).isEmpty()) {
            state.SkipWithError("the merged program does not load");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}

// On the window's thread, the longest pass of the rebuild: the rows begun (the lists of the
// merged program before dropped) with the first part of blocks, or a later part alone.
void rebuildFirstPart(benchmark::State &state)
{
    fixture::Editor editor;
    if (!editor.engine.deserialize(merged(int(state.range(0)))).isEmpty()) {
        state.SkipWithError("the merged program does not load");
        return;
    }
    const QJsonArray &blocks = editor.engine.deserializedBlockRecords();
    const QJsonArray &events = editor.engine.deserializedEventRecords();
    for (auto _ : state) {
        state.PauseTiming();
        editor.program().rebuild(blocks, events, true);
        state.ResumeTiming();
        editor.program().beginRebuild(blocks, events, true);
        editor.program().rebuildMore(kPartBlocks);
    }
    state.SetComplexityN(state.range(0));
}

void rebuildLaterPart(benchmark::State &state)
{
    fixture::Editor editor;
    if (!editor.engine.deserialize(merged(int(state.range(0)))).isEmpty()) {
        state.SkipWithError("the merged program does not load");
        return;
    }
    const QJsonArray &blocks = editor.engine.deserializedBlockRecords();
    const QJsonArray &events = editor.engine.deserializedEventRecords();
    editor.program().beginRebuild(blocks, events, true);
    for (auto _ : state) {
        if (editor.program().rebuildMore(kPartBlocks)) {
            state.PauseTiming();
            editor.program().rebuild(blocks, events, true);
            editor.program().beginRebuild(blocks, events, true);
            state.ResumeTiming();
        }
    }
    state.SetComplexityN(state.range(0));
}

// On the window's thread: a strip's row given one player's list of blocks, then scrolled a
// view further; it places every block and lets through only those near the view.
void stripRow(benchmark::State &state)
{
    fixture::Editor editor;
    if (!editor.load(QString::fromUtf8(QJsonDocument(fixture::longProgram(int(state.range(0)), u"main"_s)).toJson()))) {
        state.SkipWithError("the program does not load");
        return;
    }
    for (auto _ : state) {
        plunio::BlockRowWindow row;
        row.setBlockWidth(100);
        row.setSpacing(5);
        row.setFrom(-960);
        row.setTo(2880);
        row.setList(editor.event(0));
        row.setFrom(960);
        row.setTo(4800);
        benchmark::DoNotOptimize(row.rowCount());
    }
    state.SetComplexityN(state.range(0));
}

// The merge, the engine's load and the whole rebuild in one go, as the host once did them.
void mergeAndRebuild(benchmark::State &state)
{
    const int blocks = int(state.range(0));
    const QJsonObject first = fixture::longProgram(blocks, u"main"_s);
    const QJsonObject second = fixture::longProgram(blocks, u"b1"_s);
    fixture::Editor editor;
    for (auto _ : state) {
        QString error;
        const QJsonObject document = plunio::mergeProgramDocuments({first, second}, &error);
        if (!error.isEmpty() || !editor.engine.deserialize(document).isEmpty()) {
            state.SkipWithError("the merged program does not load");
            break;
        }
        editor.program().rebuild(editor.engine.deserializedBlockRecords(), editor.engine.deserializedEventRecords(), true);
        benchmark::DoNotOptimize(editor.event(1));
    }
    state.SetComplexityN(blocks);
}

} // namespace

#define PLAYER_SIZES Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity()
BENCHMARK(receive)->PLAYER_SIZES;
BENCHMARK(merge)->PLAYER_SIZES;
BENCHMARK(engineRead)->PLAYER_SIZES;
BENCHMARK(engineLoad)->PLAYER_SIZES;
BENCHMARK(rebuildFirstPart)->PLAYER_SIZES;
BENCHMARK(rebuildLaterPart)->PLAYER_SIZES;
BENCHMARK(stripRow)->PLAYER_SIZES;
BENCHMARK(mergeAndRebuild)->PLAYER_SIZES;
BENCHMARK_MAIN();
