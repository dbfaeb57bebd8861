// How long the host takes, between two frames, to merge two players' programs of `blocks`
// blocks each, load the merged program into the engine and rebuild the editor's lists from it.
// The window must not freeze for more than 100 ms at the largest programs a player can send.
// Run: build/tests/editor/bench_programmerge
#include "editorfixture.h"
#include "game/programmerge.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A player's program of `blocks` blocks: its event, its hero block and then moves.
QString playerProgram(int blocks, const QString &hero)
{
    QJsonArray all;
    QJsonArray queue;
    all.append(QJsonObject{{u"id"_s, 1}, {u"parentId"_s, 0}, {u"type"_s, u"VARIABLE"_s},
                           {u"name"_s, u"character"_s}, {u"value"_s, hero}});
    queue.append(1);
    for (int id = 2; id < blocks; ++id) {
        queue.append(id);
        all.append(QJsonObject{{u"id"_s, id}, {u"parentId"_s, 0}, {u"type"_s, u"Task"_s},
                               {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s},
                                                         {u"data"_s, QJsonObject{{u"name"_s, u"move-right"_s}, {u"data"_s, QJsonValue()}}}}}});
    }
    all.prepend(QJsonObject{{u"id"_s, 0}, {u"queue"_s, queue}, {u"readFromContext"_s, QJsonArray()},
                            {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}});
    const QJsonObject document{
        {u"blocks"_s, all},
        {u"eventsLoop"_s, QJsonArray{QJsonObject{{u"id"_s, 0}, {u"events"_s, QJsonArray{0}}, {u"type"_s, u"RUN_main"_s}}}},
        {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

void mergeAndRebuild(benchmark::State &state)
{
    const int blocks = int(state.range(0));
    const QStringList texts{playerProgram(blocks, u"main"_s), playerProgram(blocks, u"b1"_s)};
    fixture::Editor editor;
    for (auto _ : state) {
        QString error;
        const QVariantMap merged = plunio::mergePrograms(texts, &error);
        if (!error.isEmpty() || !editor.engine.deserialize(QVariant(merged)).isEmpty()) {
            state.SkipWithError("the merged program does not load");
            break;
        }
        editor.program().rebuild(editor.engine.deserializedBlocks(), editor.engine.deserializedEvents(), true);
        benchmark::DoNotOptimize(editor.event(1));
    }
    state.SetComplexityN(blocks);
}

} // namespace

BENCHMARK(mergeAndRebuild)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
