#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <functional>

namespace plunio {

class Scheduler;
class TimerScheduler;

// The step timer of a run: a single-shot timer that fires one tick, waits until that tick has
// settled and only then schedules the next one, so two ticks never overlap. A run sets
// `running`; outcomes stop it by setting `running` to false. With the step limit on, exactly
// `stepCounter` ticks are taken and then clockCounterEnd() is emitted.
class StepRunner : public QObject
{
    Q_OBJECT
    // True while a run is ticking; true (re)arms the timer, false stops it.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // Milliseconds between steps: 400 normal, 200 fast; a change applies from the next shot.
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(int stepTime READ interval WRITE setInterval NOTIFY intervalChanged)
    // Steps left while the step limit is on (0 and up); one less at every shot.
    Q_PROPERTY(int stepCounter READ stepCounter WRITE setStepCounter NOTIFY stepCounterChanged)
    // The level's step limit is on.
    Q_PROPERTY(bool clockMode READ clockMode WRITE setClockMode NOTIFY clockModeChanged)
    // Event types taking part in the run; a type appended during a run joins from the next tick.
    Q_PROPERTY(QStringList events READ events WRITE setEvents NOTIFY eventsChanged)
    // While true no tick starts: a tick that comes due waits, and starts when this is false again.
    // A tick already under way settles as usual. Outlives runs (a run started while paused waits).
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
public:
    using StepFunction = std::function<Promise()>;

    // Start state only: ticks run on an own timer scheduler.
    explicit StepRunner(QObject *parent = nullptr);
    StepRunner(Scheduler &scheduler, QObject *parent = nullptr);
    ~StepRunner() override;

    bool running() const { return m_running; }
    void setRunning(bool running);
    int interval() const { return m_interval; }
    void setInterval(int ms);
    int stepCounter() const { return m_stepCounter; }
    void setStepCounter(int steps);
    bool clockMode() const { return m_clockMode; }
    void setClockMode(bool on);
    QStringList events() const { return m_events; }
    void setEvents(const QStringList &events);
    void appendEvent(const QString &type);
    bool paused() const { return m_paused; }
    void setPaused(bool paused);

    // The tick; without one a shot settles nothing (and so never fires again).
    void setMakeStep(StepFunction step) { m_makeStep = std::move(step); }
    // A tick is still settling.
    bool tickInFlight() const { return m_inFlight; }
    // Ticks taken since the last start of a run.
    int ticks() const { return m_ticks; }

    Q_INVOKABLE void stop() { setRunning(false); }

signals:
    void runningChanged();
    void intervalChanged();
    void stepCounterChanged();
    void clockModeChanged();
    void eventsChanged();
    void pausedChanged();
    // The step limit is used up while the run is still on.
    void clockCounterEnd();
    // A tick rejected: with no value the program has ended, else the step failed (reason).
    void tickRejected(const QVariant &reason);

private:
    void arm();
    void shot(quint64 generation);
    void settled(quint64 generation, bool rejected, const QVariant &reason);

    std::unique_ptr<TimerScheduler> m_ownScheduler;
    Scheduler *m_scheduler;
    StepFunction m_makeStep;
    bool m_running = false;
    int m_interval = 400;
    int m_stepCounter = 0;
    bool m_clockMode = false;
    QStringList m_events;
    quint64 m_generation = 0;
    quint64 m_timer = 0;
    bool m_timerArmed = false;
    bool m_inFlight = false;
    bool m_shotWaiting = false;
    bool m_paused = false;
    // A shot came due while paused.
    bool m_shotHeld = false;
    int m_ticks = 0;
};

} // namespace plunio
