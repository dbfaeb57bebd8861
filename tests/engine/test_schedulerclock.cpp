// The real scheduler times everything on the monotonic clock: setting the wall clock (by hand,
// by the network's time, after a sleep) neither lengthens nor cuts short anything the game times,
// the loading bar, a step's watchdog or a host's time-outs alike. The wall clock of this process
// is made to jump by standing in for the C library's clock functions.
#include "engine/scheduler.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <atomic>

using namespace plunio;

namespace {

// How far this process's wall clock has been set away from the real one (ms).
std::atomic<qint64> g_wallShiftMs{0};

using ClockGetTime = int (*)(clockid_t, timespec *);
using GetTimeOfDay = int (*)(timeval *, void *);

ClockGetTime realClockGetTime()
{
    static const auto real = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

GetTimeOfDay realGetTimeOfDay()
{
    static const auto real = reinterpret_cast<GetTimeOfDay>(dlsym(RTLD_NEXT, "gettimeofday"));
    return real;
}

void setWallClock(qint64 shiftMs)
{
    g_wallShiftMs = shiftMs;
}

} // namespace

// Only the clocks that follow the wall clock are set; the monotonic ones run on untouched.
extern "C" int clock_gettime(clockid_t id, struct timespec *ts) __THROW
{
    const int rc = realClockGetTime()(id, ts);
    if (rc == 0 && (id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE)) {
        const qint64 ns = qint64(ts->tv_sec) * 1000000000 + ts->tv_nsec + g_wallShiftMs.load() * 1000000;
        ts->tv_sec = time_t(ns / 1000000000);
        ts->tv_nsec = long(ns % 1000000000);
    }
    return rc;
}

extern "C" int gettimeofday(struct timeval *tv, void *tz) __THROW
{
    const int rc = realGetTimeOfDay()(tv, tz);
    if (rc == 0 && tv) {
        const qint64 us = qint64(tv->tv_sec) * 1000000 + tv->tv_usec + g_wallShiftMs.load() * 1000;
        tv->tv_sec = time_t(us / 1000000);
        tv->tv_usec = suseconds_t(us % 1000000);
    }
    return rc;
}

class TestSchedulerClock : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setWallClock(0); }
    void wallClockStepsChangeNoDuration_data();
    void wallClockStepsChangeNoDuration();
};

void TestSchedulerClock::wallClockStepsChangeNoDuration_data()
{
    QTest::addColumn<qint64>("stepMs");
    QTest::newRow("the clock is set an hour ahead") << qint64(3600 * 1000);
    QTest::newRow("the clock is set a day back") << qint64(-24 * 3600 * 1000);
}

void TestSchedulerClock::wallClockStepsChangeNoDuration()
{
    QFETCH(qint64, stepMs);
    TimerScheduler scheduler;
    bool fired = false;
    scheduler.after(60 * 1000, [&fired] { fired = true; });
    const qint64 wallBefore = QDateTime::currentMSecsSinceEpoch();
    const qint64 before = scheduler.now();

    setWallClock(stepMs);
    // The step is real for everything in this process that reads the wall clock.
    QVERIFY(qAbs(QDateTime::currentMSecsSinceEpoch() - wallBefore - stepMs) < 60 * 1000);
    QTest::qWait(50);

    // The scheduler's time went on by the little that really passed, never back.
    const qint64 after = scheduler.now();
    QVERIFY2(after >= before && after - before < 30 * 1000,
             qPrintable(QStringLiteral("%1 ms passed on the scheduler").arg(after - before)));
    // A task a minute away is still a minute away.
    QVERIFY(!fired);
}

QTEST_GUILESS_MAIN(TestSchedulerClock)
#include "test_schedulerclock.moc"
