// What one edit of the child's program costs on the window's thread with `blocks` blocks in
// the open program: a block added after the selection and removed again, and a block's count
// raised by a move dropped onto it (then set back through the value popup's path). Each edit
// is a command on the engine's program that the editor's lists follow.
// Run: build/tests/editor/bench_programedits
#include "editorfixture.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The Play event's program: `blocks` collect blocks after one move-up.
QString program(int blocks)
{
    QJsonArray queue{1};
    QJsonArray records{QJsonObject{{u"id"_s, 1}, {u"type"_s, u"RepeatLoopBlock"_s}, {u"repeats"_s, 1},
                                   {u"queue"_s, QJsonArray{2}}, {u"parentId"_s, 0}},
                       QJsonObject{{u"id"_s, 2}, {u"type"_s, u"Task"_s}, {u"parentId"_s, 1},
                                   {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s},
                                                             {u"data"_s, QJsonObject{{u"name"_s, u"move-up"_s},
                                                                                     {u"data"_s, QJsonValue()}}}}}}};
    for (int id = 3; id < blocks + 3; ++id) {
        queue.append(id);
        records.append(QJsonObject{{u"id"_s, id}, {u"type"_s, u"Task"_s}, {u"parentId"_s, 0},
                                   {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s},
                                                             {u"data"_s, QJsonObject{{u"name"_s, u"collect"_s},
                                                                                     {u"data"_s, QJsonObject{{u"direction"_s, -1}}}}}}}});
    }
    records.prepend(QJsonObject{{u"id"_s, 0}, {u"type"_s, u"FunctionBlock"_s}, {u"subname"_s, u"Main"_s},
                                {u"queue"_s, queue}, {u"readFromContext"_s, QJsonArray()}});
    const QJsonObject document{{u"blocks"_s, records},
                               {u"eventsLoop"_s, QJsonArray{QJsonObject{{u"id"_s, 0}, {u"type"_s, u"RUN_main"_s},
                                                                        {u"events"_s, QJsonArray{0}}}}},
                               {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

void addAndRemove(benchmark::State &state)
{
    fixture::Editor e;
    if (!e.load(program(int(state.range(0))))) {
        state.SkipWithError("the program is refused");
        return;
    }
    for (auto _ : state) {
        e.program().select(e.event()->at(e.event()->count() / 2));
        const int id = e.add(fixture::action(u"collect"_s));
        e.program().removeBlock(id, false);
    }
}

void countRaised(benchmark::State &state)
{
    fixture::Editor e;
    if (!e.load(program(int(state.range(0))))) {
        state.SkipWithError("the program is refused");
        return;
    }
    plunio::BlockItem *move = e.event()->at(0);
    for (auto _ : state) {
        e.program().select(move);
        e.add(fixture::move(u"move-up"_s));
        QVariantMap loop = e.engine.getBlockById(move->blockId()).toMap();
        loop.insert(u"repeats"_s, 1);
        e.engine.updateBlockById(loop, move->blockId());
    }
}

} // namespace

BENCHMARK(addAndRemove)->Arg(300)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(countRaised)->Arg(300)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
