/*
 * Runs tasks later, either on Qt's event loop (TimerScheduler) or on a clock moved by advance()
 * (ManualScheduler). Both keep delayed tasks under handles that count up from 1, and deferred ones
 * in a first-in, first-out queue. ManualScheduler drains that queue before the first timer and
 * again after each timer's task; TimerScheduler drains it in a queued call.
 */
#include "engine/scheduler.h"

namespace plunio {

TimerScheduler::TimerScheduler(QObject *parent)
    : QObject(parent)
{
    // A setting of the wall clock (by hand, by the network time, after a sleep) must not
    // lengthen or cut short anything the game times.
    m_clock.start();
}

TimerScheduler::~TimerScheduler()
{
    qDeleteAll(m_timers);
}

Scheduler::Handle TimerScheduler::after(int ms, Task task)
{
    const Handle handle = m_next++;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, handle, task = std::move(task)]() {
        // Taken out before the task runs, so cancelling this handle from inside the task finds
        // nothing. The timer is still emitting its signal here, hence deleteLater().
        if (QTimer *t = m_timers.take(handle))
            t->deleteLater();
        task();
    });
    m_timers.insert(handle, timer);
    timer->start(qMax(0, ms));
    return handle;
}

void TimerScheduler::defer(Task task)
{
    m_deferred.push_back(std::move(task));
    if (!m_drainPosted) {
        m_drainPosted = true;
        QMetaObject::invokeMethod(this, &TimerScheduler::runDeferred, Qt::QueuedConnection);
    }
}

void TimerScheduler::runDeferred()
{
    // Cleared before the tasks run, so a task that defers another posts a further pass; that pass
    // finds the queue empty if this one got there first.
    m_drainPosted = false;
    // Tasks deferred while draining run in the same pass, after the ones already queued.
    while (!m_deferred.empty()) {
        Task task = std::move(m_deferred.front());
        m_deferred.pop_front();
        task();
    }
}

void TimerScheduler::cancel(Handle handle)
{
    if (QTimer *t = m_timers.take(handle)) {
        t->stop();
        t->deleteLater();
    }
}

qint64 TimerScheduler::now() const
{
    return m_clock.elapsed();
}

Scheduler::Handle ManualScheduler::after(int ms, Task task)
{
    const Handle handle = m_next++;
    // The handle breaks ties between equal due times and keeps the keys unique.
    const Key key{m_now + qMax(0, ms), handle};
    m_timers.emplace(key, std::move(task));
    m_keys.insert(handle, key);
    return handle;
}

void ManualScheduler::defer(Task task)
{
    m_deferred.push_back(std::move(task));
}

void ManualScheduler::cancel(Handle handle)
{
    const auto it = m_keys.find(handle);
    if (it == m_keys.end())
        return;
    m_timers.erase(it.value());
    m_keys.erase(it);
}

int ManualScheduler::runDeferred()
{
    int ran = 0;
    while (!m_deferred.empty()) {
        Task task = std::move(m_deferred.front());
        m_deferred.pop_front();
        task();
        ++ran;
    }
    return ran;
}

int ManualScheduler::advance(qint64 ms)
{
    const qint64 target = m_now + qMax<qint64>(0, ms);
    int ran = runDeferred();
    // With timers due at 10 and 30, advance(20) from 0 runs the first with now() at 10 and ends at
    // 20. If that task calls after(5), the new timer is due at 15 and runs in this same call.
    while (!m_timers.empty() && m_timers.begin()->first.due <= target) {
        auto it = m_timers.begin();
        m_now = it->first.due;
        // Moved out and erased before the call, since the task may add or cancel timers.
        Task task = std::move(it->second);
        m_keys.remove(it->first.order);
        m_timers.erase(it);
        task();
        ++ran;
        ran += runDeferred();
    }
    m_now = target;
    return ran;
}

bool ManualScheduler::runUntilIdle(qint64 maxMs)
{
    const qint64 limit = m_now + maxMs;
    runDeferred();
    while (!m_timers.empty()) {
        const qint64 due = m_timers.begin()->first.due;
        // The clock stays at the last timer that ran; it is not moved on to the limit.
        if (due > limit)
            return false;
        advance(due - m_now);
    }
    return true;
}

} // namespace plunio
