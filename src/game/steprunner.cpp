/*
 * Drives a run as a chain of single timer shots: arm() sets one, shot() makes the step, and
 * settled() arms the next once the step's promise is done, so steps never overlap. A generation
 * number, raised on every start and stop, tells callbacks of an earlier run from those of the
 * current one.
 */
#include "game/steprunner.h"

#include "engine/scheduler.h"

#include <utility>

namespace plunio {

// Without a scheduler from outside, the runner makes and owns one; the other constructor borrows
// the caller's, which has to outlive the runner.
StepRunner::StepRunner(QObject *parent)
    : QObject(parent)
    , m_ownScheduler(std::make_unique<TimerScheduler>())
    , m_scheduler(m_ownScheduler.get())
{
}

StepRunner::StepRunner(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(&scheduler)
{
}

StepRunner::~StepRunner()
{
    // The armed callback holds `this`, so it must not fire after destruction.
    if (m_timerArmed)
        m_scheduler->cancel(m_timer);
}

void StepRunner::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (m_timerArmed) {
        m_scheduler->cancel(m_timer);
        m_timerArmed = false;
    }
    m_shotWaiting = false;
    m_shotHeld = false;
    // A new generation: shots and settlements of an earlier run change nothing any more.
    ++m_generation;
    if (running) {
        m_ticks = 0;
        arm();
    }
    emit runningChanged();
}

void StepRunner::setInterval(int ms)
{
    if (ms <= 0 || ms == m_interval)
        return;
    m_interval = ms;
    emit intervalChanged();
}

void StepRunner::setStepCounter(int steps)
{
    if (steps == m_stepCounter)
        return;
    m_stepCounter = steps;
    emit stepCounterChanged();
}

void StepRunner::setClockMode(bool on)
{
    if (on == m_clockMode)
        return;
    m_clockMode = on;
    emit clockModeChanged();
}

void StepRunner::setEvents(const QStringList &events)
{
    if (events == m_events)
        return;
    m_events = events;
    emit eventsChanged();
}

void StepRunner::appendEvent(const QString &type)
{
    m_events.append(type);
    emit eventsChanged();
}

void StepRunner::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit pausedChanged();
    // The held flag is cleared before the shot is made up for, so one pause gives back at most one
    // step.
    if (!m_paused && std::exchange(m_shotHeld, false))
        shot(m_generation);
}

void StepRunner::arm()
{
    const quint64 generation = m_generation;
    m_timerArmed = true;
    m_timer = m_scheduler->after(m_interval, [this, generation] {
        m_timerArmed = false;
        shot(generation);
    });
}

void StepRunner::shot(quint64 generation)
{
    if (generation != m_generation || !m_running)
        return;
    if (m_paused) {
        m_shotHeld = true;
        return;
    }
    if (m_inFlight) {
        // A late tick of an earlier run is still settling: this run's tick waits for it.
        m_shotWaiting = true;
        return;
    }
    // The counter drops before the step is made, and also when no step function is set.
    setStepCounter(m_stepCounter - 1);
    ++m_ticks;
    if (!m_makeStep)
        return;
    m_inFlight = true;
    Promise tick = m_makeStep();
    tick.then(
        [this, generation](const QVariant &) {
            settled(generation, false, {});
            return QVariant();
        },
        [this, generation](const QVariant &reason) {
            settled(generation, true, reason);
            return QVariant();
        });
}

void StepRunner::settled(quint64 generation, bool rejected, const QVariant &reason)
{
    // Cleared for old generations too, or a late step would block the new run for good.
    m_inFlight = false;
    if (generation != m_generation) {
        if (m_shotWaiting) {
            m_shotWaiting = false;
            shot(m_generation);
        }
        return;
    }
    // After a rejection no timer is armed: the chain rests until the runner is restarted.
    if (rejected) {
        emit tickRejected(reason);
        return;
    }
    if (!m_running)
        return;
    // In clock mode a counter of 1 falls to 0 in shot(), and once that step settles the end is
    // signalled in place of another shot.
    if (m_clockMode && m_stepCounter <= 0) {
        emit clockCounterEnd();
        return;
    }
    arm();
}

} // namespace plunio
