// Speed of the engine: steps per second of a nested-loop program whose heroes answer at once,
// and the save-and-load round trip of a 500-block program.
#include "../enginefixture.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <benchmark/benchmark.h>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

// Two benchmarks drive QueueEngine on a manual clock, so no real waiting enters the figures. The
// first ticks through a program too long to finish, with heroes that resolve inside the call
// itself; the second serializes a generated program and loads the result back into the same
// engine. Both build their program before the timed loop, and a tick that does not settle or a
// first load that fails is reported through SkipWithError.
TaskDispatcher immediateHeroes()
{
    // Static, so the answer is built once and the lambdas can use it without a capture.
    static const QVariant moved = QVariantMap{{u"type"_s, u"MOVED"_s}, {u"robot"_s, u"main"_s}};
    return [](const QVariant &) -> TaskRunner {
        return [](SettleFunction resolve, SettleFunction, const QVariantMap &, const QVariantMap &) {
            resolve(moved);
        };
    };
}

using test::ProgramBuilder;

void stepsOfNestedLoops(benchmark::State &state)
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    engine.setDispatcher(immediateHeroes());
    qint64 records = 0;
    if (state.range(0))
        engine.setTaskMiddlewares({[&records](const QVariant &) { ++records; }});
    // One outer round holds 3 * (1 + 2) = 9 moves, so the program has nine billion of them. A
    // program that ran out would reject its tick and end the benchmark with an error.
    ProgramBuilder(engine).build(u"repeat 1000000000 { repeat 3 { move-right repeat 2 { move-up } } }"_s);
    engine.prepareEventLoops();
    const QStringList types{u"RUN_main"_s};
    qint64 steps = 0;
    for (auto _ : state) {
        const Promise tick = engine.runEventsLoops(types);
        // The heroes set no timer, so running the deferred calls is enough and no time has to
        // pass.
        clock.runDeferred();
        if (!tick.isFulfilled()) {
            state.SkipWithError("a tick did not settle");
            break;
        }
        ++steps;
    }
    state.SetItemsProcessed(steps);
    state.counters["steps_per_second"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(records);
}
BENCHMARK(stepsOfNestedLoops)->ArgName("middleware")->Arg(0)->Arg(1);

// A level-sized program of 500 blocks: moves, loops, conditions and a function.
QJsonObject fiveHundredBlocks()
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    const int loop = engine.createEventLoop(u"RUN_main"_s);
    const int main = engine.createFunc();
    engine.addBlockToEventsLoop(loop, main);
    const int f = engine.createFunc(QVariantList{u"character"_s, QVariantMap{{u"name"_s, u"a"_s}}});
    // The size is tested only between rounds and each round adds several blocks, so the result can
    // exceed 500. That is why the benchmark reports the real count.
    while (engine.program().blocks().size() < 500) {
        const int move = engine.createRepeatLoop(2);
        engine.addBlockToLoop(main, move);
        engine.addBlockToLoop(move, engine.createTask(ProgramBuilder::task(u"move-right"_s)));
        const QVariantMap c = engine.createFieldConditionIfElse(u"PLANT == FIELD_TOP"_s);
        engine.addBlockToLoop(main, c.value(u"id"_s).toInt());
        engine.addBlockToLoop(c.value(u"ifId"_s).toInt(), engine.createTask(ProgramBuilder::task(u"collect"_s)));
        engine.addBlockToLoop(c.value(u"elseId"_s).toInt(), engine.createVariable(u"x"_s, u"x + 1"_s));
        const int call = engine.createFunctionContainer(
            QVariantList{u"character"_s, QVariantMap{{u"name"_s, u"a"_s}, {u"value"_s, u"2"_s}}});
        // Each call refers to the same function f by its id, while f itself grows by one while
        // loop per round.
        engine.addBlockToLoop(call, f);
        engine.addBlockToLoop(main, call);
        const int w = engine.createWhileLoop(u"KEY_RED_main <= 0"_s);
        engine.addBlockToLoop(f, w);
        engine.addBlockToLoop(w, engine.createTask(ProgramBuilder::task(u"wait"_s)));
    }
    return engine.serialize();
}

void saveAndLoad500Blocks(benchmark::State &state)
{
    ManualScheduler clock;
    QueueEngine engine(clock);
    const QJsonObject document = fiveHundredBlocks();
    if (!engine.deserialize(document).isEmpty()) {
        state.SkipWithError("the program did not load");
        return;
    }
    // Each pass saves what the previous pass loaded, so one timed iteration is a full round trip.
    for (auto _ : state) {
        const QJsonObject saved = engine.serialize();
        const QString error = engine.deserialize(saved);
        benchmark::DoNotOptimize(error);
    }
    state.counters["blocks"] = double(engine.program().blocks().size());
}
BENCHMARK(saveAndLoad500Blocks)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
