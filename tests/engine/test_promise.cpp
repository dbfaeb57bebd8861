/*
 * Drives promises and the two schedulers they run on, checking the order of callbacks through a
 * log or a captured value. With ManualScheduler, time stands still until a test calls advance(),
 * and continuations wait in its deferred queue until runDeferred(), advance() or runUntilIdle()
 * drains it. A promise takes its scheduler at construction, so settling it queues work there and
 * the test then pumps that same scheduler. The last declared case repeats the ordering on
 * TimerScheduler, where the event loop does the pumping.
 */
#include "engine/promise.h"
#include "engine/scheduler.h"

#include <QtTest/QTest>

#include <memory>

using namespace plunio;
using namespace Qt::StringLiterals;

class TestPromise : public QObject
{
    Q_OBJECT
private slots:
    void manualClockRunsTimersInTimeOrder();
    void cancelledTimerNeverRuns();
    void deferredTasksRunBeforeTimersDueAtTheSameTime();
    void continuationsAreDeferredAndOrdered();
    void settlesOnlyOnce();
    void missingHandlersPassOutcomesOn();
    void asyncContinuationsAreAdopted();
    void allGathersInOrderOrRejectsFirst();
    void unsettledPromiseLetsGoOfItsChain_data();
    void unsettledPromiseLetsGoOfItsChain();
    void realTimersDriveTheSameContract();
};

void TestPromise::manualClockRunsTimersInTimeOrder()
{
    ManualScheduler s;
    QStringList log;
    s.after(200, [&] { log << u"b@%1"_s.arg(s.now()); });
    // The inner delay counts from the moment the outer timer fires: 100 + 50 = 150, so c runs
    // ahead of b although b was registered first.
    s.after(100, [&] { log << u"a@%1"_s.arg(s.now()); s.after(50, [&] { log << u"c@%1"_s.arg(s.now()); }); });
    s.after(200, [&] { log << u"d@%1"_s.arg(s.now()); });
    // Counts the timers that ran: a alone is due by 120, and the clock then rests at 120, not at
    // a's 100.
    QCOMPARE(s.advance(120), 1);
    QCOMPARE(s.now(), 120);
    s.advance(1000);
    // b and d are both due at 200 and keep their registration order.
    QCOMPARE(log, (QStringList{u"a@100"_s, u"c@150"_s, u"b@200"_s, u"d@200"_s}));
    QVERIFY(s.idle());
}

void TestPromise::cancelledTimerNeverRuns()
{
    ManualScheduler s;
    bool ran = false;
    const auto h = s.after(10, [&] { ran = true; });
    s.cancel(h);
    // Cancelling again, or with a handle that was never given out, must do nothing.
    s.cancel(h);
    s.cancel(12345);
    QVERIFY(s.runUntilIdle());
    QVERIFY(!ran);
}

void TestPromise::deferredTasksRunBeforeTimersDueAtTheSameTime()
{
    ManualScheduler s;
    QStringList log;
    s.after(0, [&] { log << u"timer"_s; });
    // The timer was registered first and is due at once, yet even a task deferred from within a
    // deferred task goes ahead of it.
    s.defer([&] { log << u"deferred"_s; s.defer([&] { log << u"nested"_s; }); });
    s.advance(0);
    QCOMPARE(log, (QStringList{u"deferred"_s, u"nested"_s, u"timer"_s}));
}

void TestPromise::continuationsAreDeferredAndOrdered()
{
    ManualScheduler s;
    Promise p(s);
    QStringList log;
    p.then([&](const QVariant &v) { log << u"first:"_s + v.toString(); return QVariant(); });
    p.then([&](const QVariant &v) { log << u"second:"_s + v.toString(); return QVariant(); });
    p.resolve(u"x"_s);
    QVERIFY2(log.isEmpty(), "resolve() must not run continuations itself");
    s.runDeferred();
    QCOMPARE(log, (QStringList{u"first:x"_s, u"second:x"_s}));

    // Attaching to a settled promise still defers.
    bool late = false;
    p.then([&](const QVariant &) { late = true; return QVariant(); });
    QVERIFY(!late);
    s.runDeferred();
    QVERIFY(late);
}

void TestPromise::settlesOnlyOnce()
{
    ManualScheduler s;
    Promise p(s);
    p.reject(u"first"_s);
    p.resolve(1);
    p.reject(u"second"_s);
    QVERIFY(p.isRejected());
    QCOMPARE(p.value().toString(), u"first"_s);
}

void TestPromise::missingHandlersPassOutcomesOn()
{
    ManualScheduler s;
    QVariant caught;
    // The rejection skips the first handler; onRejected returns 7, which turns the chain back to
    // resolved, so the last step joins "boom" and "7".
    Promise::rejected(s, u"boom"_s)
        .then([](const QVariant &) { return QVariant(u"not reached"_s); })
        .onRejected([&](const QVariant &e) { caught = e; return QVariant(7); })
        .then([&](const QVariant &v) { caught = caught.toString() + v.toString(); return QVariant(); });
    // One call is enough for the whole chain, as it also runs what the steps queue on their way.
    s.runDeferred();
    QCOMPARE(caught.toString(), u"boom7"_s);
}

void TestPromise::asyncContinuationsAreAdopted()
{
    ManualScheduler s;
    QVariant result;
    Promise::resolved(s, 1)
        .thenAsync([&](const QVariant &v) {
            Promise inner(s);
            // inner is captured by value: the copy is a handle to the same promise, and outlives
            // the local one until the timer fires.
            s.after(400, [inner, v] { inner.resolve(v.toInt() + 1); });
            return inner;
        })
        .thenAsync([&](const QVariant &v) { return Promise::rejected(s, v.toInt() * 10); })
        .onRejected([&](const QVariant &e) { result = e; return QVariant(); });
    s.runDeferred();
    QVERIFY(!result.isValid());
    // The timer resolves inner with 1 + 1 = 2, the next step rejects with 2 * 10 = 20, and
    // advance() runs those continuations too.
    s.advance(400);
    QCOMPARE(result.toInt(), 20);
}

void TestPromise::allGathersInOrderOrRejectsFirst()
{
    ManualScheduler s;
    Promise a(s), b(s);
    QVariant all;
    Promise::all(s, {a, b}).then([&](const QVariant &v) { all = v; return QVariant(); });
    // Settled in reverse, yet the list follows the order of the promises passed in.
    b.resolve(2);
    a.resolve(1);
    s.runDeferred();
    QCOMPARE(all.toList(), (QVariantList{1, 2}));

    Promise c(s), d(s);
    QVariant err;
    Promise::all(s, {c, d}).onRejected([&](const QVariant &e) { err = e; return QVariant(); });
    // The rejection that comes first in time wins, not the one first in the list.
    d.reject(u"d failed"_s);
    c.reject(u"c failed"_s);
    s.runDeferred();
    QCOMPARE(err.toString(), u"d failed"_s);

    QVariant empty;
    Promise::all(s, {}).then([&](const QVariant &v) { empty = v; return QVariant(); });
    s.runDeferred();
    QCOMPARE(empty.toList().size(), 0);
}

void TestPromise::realTimersDriveTheSameContract()
{
    TimerScheduler s;
    QStringList log;
    Promise p(s);
    s.after(20, [&] { log << u"timer"_s; p.resolve(); });
    p.then([&](const QVariant &) { log << u"then"_s; return QVariant(); });
    s.defer([&] { log << u"deferred"_s; });
    // Spins the event loop until the log matches or the wait times out; real timers fire only
    // there.
    QTRY_COMPARE(log, (QStringList{u"deferred"_s, u"timer"_s, u"then"_s}));
}

void TestPromise::unsettledPromiseLetsGoOfItsChain_data()
{
    QTest::addColumn<QString>("chain");
    QTest::newRow("then") << u"then"_s;
    QTest::newRow("then of then") << u"then of then"_s;
    QTest::newRow("thenAsync") << u"thenAsync"_s;
    QTest::newRow("finally") << u"finally"_s;
    QTest::newRow("adopted") << u"adopted"_s;
}

// A promise nobody settles (a dialog the child never answers) and what waits on it are gone
// once its last handle is: nothing keeps itself alive through its own continuations.
void TestPromise::unsettledPromiseLetsGoOfItsChain()
{
    QFETCH(QString, chain);
    ManualScheduler s;
    // Each handler's closure copies this token, so watch expires only once every closure is
    // destroyed.
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    {
        Promise never(s);
        const auto step = [held](const QVariant &v) { return v; };
        if (chain == u"then")
            never.then(step);
        else if (chain == u"then of then")
            never.then(step).then([held](const QVariant &) { return QVariant(); });
        else if (chain == u"thenAsync")
            never.thenAsync([held, &s](const QVariant &) { return Promise(s); });
        else if (chain == u"finally")
            never.finally([held] {});
        else
            Promise(s).adopt(never.then(step));
        // From here the closures alone own the token, step among them, which lives to the end of
        // the block.
        held.reset();
        s.runUntilIdle();
        QVERIFY(!watch.expired());
    }
    s.runUntilIdle();
    QVERIFY2(watch.expired(), "the unsettled chain keeps itself alive");
}

QTEST_GUILESS_MAIN(TestPromise)
#include "test_promise.moc"
