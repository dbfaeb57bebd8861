// Event loops side by side: one step of every running loop per tick, highest id first, the
// tick settling when all its steps have, and restarts of events during a run.
#include "enginefixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace plunio;
using namespace plunio::test;
using namespace Qt::StringLiterals;

// Each test builds a program into a fresh EngineRun and compares what its ticks report: the
// actions performed, "ended" or "failed: ...". The loops have to be prepared before the first
// tick; play() does this itself, while tests that call tick() or runEventsLoops() do it by hand.
// Tests that look inside a tick keep its promise and move the manual clock themselves. Signals and
// the middleware's records show what the tick strings leave out, such as when an event starts or
// the code ends.
class TestEventLoops : public QObject
{
    Q_OBJECT
private slots:
    void nothingToRunEndsTheCode();
    void loopsStepInDescendingIdOrder_data();
    void loopsStepInDescendingIdOrder();
    void oneTaskProgramEndsOnTheNextTick();
    void tickSettlesWhenTheSlowestStepHas();
    void restartingAnEventDuringARun();
    void restartOfATypeWithoutLoopChangesNothing();
    void restartingAProgramLeavesOthersAlone();
    void aFailedLoopRejectsItsTick();
    void aWaitingHeroIsCutOffOnlyOnceNoHeroActs();
};

void TestEventLoops::nothingToRunEndsTheCode()
{
    EngineRun run;
    run.build(u"move"_s);
    run.engine.prepareEventLoops();
    QSignalSpy ended(&run.engine, &QueueEngine::codeEnded);
    // An empty type list selects no loop. The promise is already rejected on return, without
    // running the clock, and its invalid value is what tick() reads as "ended".
    const Promise p = run.engine.runEventsLoops({});
    QVERIFY(p.isRejected());
    QVERIFY(!p.value().isValid());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.records, QStringList{u"CODE_ENDED"_s});
    QCOMPARE(run.tick(), u"main:move"_s); // every type with work
}

void TestEventLoops::loopsStepInDescendingIdOrder_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("ticks");
    // Loops get ascending ids in the order of the text: RUN_main 0, RUN_b1 1, RUN_b2 2. A hero
    // block costs no tick of its own, so b1 acts in the first tick; its second b then fills a tick
    // alone.
    QTest::newRow("all three heroes") << QStringList{u"RUN_main"_s, u"RUN_b1"_s, u"RUN_b2"_s}
        << QStringList{u"b2:c,b1:b,main:a"_s, u"b1:b"_s};
    QTest::newRow("loop 1 of another type waits") << QStringList{u"RUN_main"_s, u"RUN_b2"_s}
        << QStringList{u"b2:c,main:a"_s};
    QTest::newRow("every type") << QStringList{u"*"_s} << QStringList{u"b2:c,b1:b,main:a"_s, u"b1:b"_s};
}

void TestEventLoops::loopsStepInDescendingIdOrder()
{
    QFETCH(QStringList, types);
    QFETCH(QStringList, ticks);
    EngineRun run;
    run.build(u"event RUN_main { a } event RUN_b1 { hero b1 b b } event RUN_b2 { hero b2 c }"_s);
    QCOMPARE(run.play(types), ticks);
}

void TestEventLoops::oneTaskProgramEndsOnTheNextTick()
{
    EngineRun run;
    run.build(u"move"_s);
    run.engine.prepareEventLoops();
    QSignalSpy ended(&run.engine, &QueueEngine::codeEnded);
    QSignalSpy last(&run.engine, &QueueEngine::lastBlock);
    QCOMPARE(run.tick(), u"main:move"_s);
    // The event is over in the same tick as its last block, but the code ends only when a later
    // tick finds nothing to run.
    QVERIFY(run.records.contains(u"END_EVENT 0"_s));
    QCOMPARE(last.count(), 1);
    QCOMPARE(ended.count(), 0);
    QCOMPARE(run.tick(), u"ended"_s);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.records.last(), u"CODE_ENDED"_s);
}

void TestEventLoops::tickSettlesWhenTheSlowestStepHas()
{
    EngineRun run;
    run.build(u"event RUN_main { a } event RUN_b1 { hero b1 b }"_s);
    // b1 walks three times slower than Plunio.
    run.engine.setDispatcher([&](const QVariant &) -> TaskRunner {
        return [&](SettleFunction resolve, SettleFunction, const QVariantMap &context, const QVariantMap &) {
            const bool slow = context.value(u"character"_s) == u"b1"_s;
            // The timer fires after the runner has returned, so resolve is captured by value.
            run.clock.after(slow ? 300 : 100, [resolve] { resolve(QVariantMap{{u"type"_s, u"MOVED"_s}}); });
        };
    });
    run.engine.prepareEventLoops();
    const Promise p = run.engine.runEventsLoops();
    // At 150 ms main has finished (100 ms) but b1 has not (300 ms), so the shared promise must
    // still be pending. The second advance reaches exactly 300 ms.
    run.clock.advance(150);
    QVERIFY(p.isPending());
    run.clock.advance(150);
    QVERIFY(p.isFulfilled());
}

void TestEventLoops::restartingAnEventDuringARun()
{
    EngineRun run;
    run.build(u"event RUN_main { a a a } event MESSAGE_ENVELOPE_2_main { m n }"_s);
    run.engine.prepareEventLoops();
    const QStringList types{u"RUN_main"_s};
    // The message loop is prepared too, but it stays still because its type is not in the list.
    QCOMPARE(run.tick(types), u"main:a"_s);
    // A hero sends envelope 2: the message event joins at the next tick, from its first block.
    run.engine.runEventType(u"MESSAGE_ENVELOPE_2_main"_s);
    run.engine.restartType(u"MESSAGE_ENVELOPE_2_main"_s);
    const QStringList both{u"RUN_main"_s, u"MESSAGE_ENVELOPE_2_main"_s};
    run.records.clear();
    QCOMPARE(run.tick(both), u"main:m,main:a"_s);
    // The message event is second in the text, so its loop has id 1.
    QCOMPARE(run.records.first(), u"START_EVENT 1"_s);
    // Sent again while it runs: it begins again at once.
    run.engine.restartType(u"MESSAGE_ENVELOPE_2_main"_s);
    QCOMPARE(run.tick(both), u"main:m,main:a"_s);
    // The previous tick used the last of main's three a blocks, so only the message loop has work
    // left.
    QCOMPARE(run.tick(both), u"main:n"_s);
    QCOMPARE(run.tick(both), u"ended"_s);
    // A finished event runs again when it is restarted.
    run.engine.restartType(u"MESSAGE_ENVELOPE_2_main"_s);
    QCOMPARE(run.tick(both), u"main:m"_s);
}

void TestEventLoops::restartOfATypeWithoutLoopChangesNothing()
{
    EngineRun run;
    run.build(u"a b"_s);
    run.engine.prepareEventLoops();
    QCOMPARE(run.tick(), u"main:a"_s);
    run.engine.restartType(u"CLICK_main"_s);
    // Cleared so that the check below sees only records made after the restart request.
    run.records.clear();
    QCOMPARE(run.tick(), u"main:b"_s);
    QVERIFY(!run.records.join(u' ').contains(u"START_EVENT"_s));
    // The mark is gone: a loop of that type created later is not restarted by it.
    QCOMPARE(run.tick(), u"ended"_s);
}

void TestEventLoops::restartingAProgramLeavesOthersAlone()
{
    EngineRun run;
    QString blocks;
    QString loops;
    // The ids are chosen so that "main_1" is also the beginning of "main_10" and "main_15":
    // matching workspaces by bare text prefix would wipe the other programs. Each program uses
    // three consecutive ids, for example 10 for the function, 11 for the loop and 12 for the task.
    for (const int program : {1, 10, 15}) {
        blocks += u"{\"id\":%1,\"type\":\"FunctionBlock\",\"queue\":[%2],\"readFromContext\":[],\"subname\":\"Main\"},"
                  "{\"id\":%2,\"type\":\"RepeatLoopBlock\",\"repeats\":2,\"queue\":[%3]},"
                  "{\"id\":%3,\"type\":\"Task\",\"action\":{\"name\":\"a\"}},"_s.arg(program).arg(program + 1).arg(program + 2);
        loops += u"{\"id\":%1,\"events\":[%2],\"type\":\"RUN_main\"},"_s.arg(program).arg(program);
    }
    // JSON allows no comma after the last element of an array.
    blocks.chop(1);
    loops.chop(1);
    const QString doc = u"{\"blocks\":["_s + blocks + u"],\"eventsLoop\":["_s + loops
        + u"],\"parallel\":{\"eventsLoops\":[1,10,15]}}"_s;
    QCOMPARE(run.engine.deserialize(QVariant(doc)), QString());
    run.engine.prepareEventLoops();
    QCOMPARE(run.tick(), u"main:a,main:a,main:a"_s);
    // Workspace names append the id of each nested block, so main_1_2 is loop 2 inside function 1.
    // With two repeats it still has a pass left after one tick, so it exists before the restart.
    QVERIFY(run.engine.interpreter().hasWorkspace(u"main_1_2"_s));
    run.engine.restartFrom(u"main_1"_s);
    QVERIFY(!run.engine.interpreter().hasWorkspace(u"main_1"_s));
    QVERIFY(!run.engine.interpreter().hasWorkspace(u"main_1_2"_s));
    for (const QString &kept : {u"main_10"_s, u"main_10_11"_s, u"main_15"_s, u"main_15_16"_s})
        QVERIFY2(run.engine.interpreter().hasWorkspace(kept), qPrintable(kept));
}

void TestEventLoops::aFailedLoopRejectsItsTick()
{
    EngineRun run;
    // With only main on the board, the action of b1 is bound to fail.
    run.heroes.setHeroes({u"main"_s});
    run.build(u"event RUN_main { a a } event RUN_b1 { hero b1 b }"_s);
    run.engine.prepareEventLoops();
    // The tick reports only the failure, yet main's first a was spent in it: of its two a blocks,
    // just one remains for the next tick.
    QCOMPARE(run.tick(), u"failed: a hero action failed (no hero b1 on the board)"_s);
    // The other loop goes on; the failed one is over.
    QCOMPARE(run.tick(), u"main:a"_s);
    QCOMPARE(run.tick(), u"ended"_s);
}

void TestEventLoops::aWaitingHeroIsCutOffOnlyOnceNoHeroActs()
{
    EngineRun run;
    run.heroes.setHeroes({u"main"_s, u"b1"_s});
    // Derived from the engine's bound so that the test follows a change of it. The run needs 4 *
    // bound + 1 ticks, so a bound above 299 would exceed the default limit of 1200 ticks in
    // play().
    const int acting = 3 * QueueEngine::kMaxIdleTicks;
    // b1 waits in a loop that never acts while main walks for longer than the idle bound.
    run.build(u"event RUN_main { repeat %1 { a } } event RUN_b1 { hero b1 while '1 == 1' { if '1 == 2' { b } } }"_s
                  .arg(acting));
    const QStringList ticks = run.play();
    // After main's last action come as many idle ticks as the bound allows, then the failing one.
    // With a bound of 10 that would be 30 + 10 + 1 = 41 entries. Checking the size first also
    // keeps the iterator range below within the list.
    QCOMPARE(ticks.size(), acting + QueueEngine::kMaxIdleTicks + 1);
    QVERIFY(std::all_of(ticks.cbegin(), ticks.cbegin() + acting, [](const QString &t) { return t == u"main:a"; }));
    QCOMPARE(ticks.last(), u"failed: the program took %1 steps in a row without any action"_s
                               .arg(QueueEngine::kMaxIdleTicks));
    QCOMPARE(run.tick(), u"ended"_s);
}

QTEST_GUILESS_MAIN(TestEventLoops)
#include "test_eventloops.moc"
