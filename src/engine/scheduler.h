#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QHash>
#include <QtCore/QTimer>

#include <deque>
#include <functional>
#include <map>

namespace plunio {

// The one source of time for the game's logic. Logic never starts a QTimer: it asks the
// scheduler to run a task after some milliseconds, or deferred (on a later pass, before any
// timer that is due at the same moment). Tasks run on the thread that owns the scheduler, in
// the order they were asked for when they fall due together.
class Scheduler
{
public:
    using Task = std::function<void()>;
    using Handle = quint64;

    virtual ~Scheduler() = default;

    // Runs task once, ms milliseconds from now (0: on a later pass, after deferred tasks).
    // Returns a handle for cancel(); never 0.
    virtual Handle after(int ms, Task task) = 0;
    // Runs task on a later pass, before timers; deferred tasks keep their order.
    virtual void defer(Task task) = 0;
    // Forgets a task that has not run yet; unknown or spent handles are ignored.
    virtual void cancel(Handle handle) = 0;
    // Milliseconds since the scheduler was made (the manual clock's own time in tests). A
    // monotonic count: it never goes back and never jumps when the wall clock is set.
    virtual qint64 now() const = 0;
};

// Real time: Qt's timers and queued calls of the event loop, on the monotonic clock.
class TimerScheduler : public QObject, public Scheduler
{
    Q_OBJECT
public:
    explicit TimerScheduler(QObject *parent = nullptr);
    ~TimerScheduler() override;

    Handle after(int ms, Task task) override;
    void defer(Task task) override;
    void cancel(Handle handle) override;
    qint64 now() const override;

private:
    void runDeferred();

    Handle m_next = 1;
    QHash<Handle, QTimer *> m_timers;
    std::deque<Task> m_deferred;
    bool m_drainPosted = false;
    QElapsedTimer m_clock;
};

// A clock that moves only when told: tests drive whole runs in microseconds.
class ManualScheduler : public Scheduler
{
public:
    Handle after(int ms, Task task) override;
    void defer(Task task) override;
    void cancel(Handle handle) override;
    qint64 now() const override { return m_now; }

    // Runs the deferred tasks (and the ones they defer) until none is left; returns how many ran.
    int runDeferred();
    // Moves the clock forward by ms, running every deferred task and every timer that falls
    // due on the way, in time order. Returns the number of tasks run.
    int advance(qint64 ms);
    // Runs until nothing is pending or the clock has moved maxMs; returns true when idle.
    bool runUntilIdle(qint64 maxMs = 3600 * 1000);
    bool idle() const { return m_deferred.empty() && m_timers.empty(); }
    int pendingTimers() const { return int(m_timers.size()); }

private:
    struct Key {
        qint64 due;
        Handle order;
        bool operator<(const Key &o) const { return due != o.due ? due < o.due : order < o.order; }
    };
    qint64 m_now = 0;
    Handle m_next = 1;
    std::map<Key, Task> m_timers;
    QHash<Handle, Key> m_keys;
    std::deque<Task> m_deferred;
};

} // namespace plunio
