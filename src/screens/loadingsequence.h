#pragma once

#include "engine/scheduler.h"

#include <QtCore/QObject>

namespace plunio {

// The loading screen's run: shown for a level, it lets the switcher load the level at its first
// progress step (`ready`, once per showing) and close it two seconds after the showing
// (`close`). Time comes from the scheduler; the view only animates its bar towards `target`.
class LoadingSequence : public QObject
{
    Q_OBJECT
    // The level being opened (row of the level list).
    Q_PROPERTY(int levelIndex READ levelIndex NOTIFY shown)
    // The level is opened with its help pages.
    Q_PROPERTY(bool levelHelp READ levelHelp NOTIFY shown)
    // `ready` has been raised for the current showing.
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    // Where the bar is heading: 1 while the screen runs, 0 once it has closed.
    Q_PROPERTY(double target READ target NOTIFY targetChanged)
    // Whether the bar glides to `target`: true for the run up to 1; false for the return to 0,
    // which comes as the screen closes and is never seen, so the bar jumps instead of drawing
    // two seconds of frames behind the next screen. Changes before `target` does.
    Q_PROPERTY(bool gliding READ gliding NOTIFY glidingChanged)
    // Length of one run of the bar (ms).
    Q_PROPERTY(int duration READ duration CONSTANT)
public:
    static constexpr int kDurationMs = 2000;
    // The bar's first animation step after a showing.
    static constexpr int kFirstStepMs = 16;

    explicit LoadingSequence(Scheduler &scheduler, QObject *parent = nullptr);
    ~LoadingSequence() override;

    int levelIndex() const { return m_levelIndex; }
    bool levelHelp() const { return m_levelHelp; }
    bool started() const { return m_started; }
    double target() const { return m_target; }
    bool gliding() const { return m_target > 0; }
    int duration() const { return kDurationMs; }
    bool isRunning() const { return m_closeTimer != 0; }

    // Starts a run for the level; a showing during a run starts its two seconds again.
    Q_INVOKABLE void show(int levelIndex, bool levelHelp);

signals:
    void shown();
    void startedChanged();
    void glidingChanged();
    void targetChanged();
    void ready();
    void close();

private:
    void setTarget(double target);

    Scheduler &m_scheduler;
    int m_levelIndex = 0;
    bool m_levelHelp = false;
    bool m_started = false;
    double m_target = 0;
    Scheduler::Handle m_readyTimer = 0;
    Scheduler::Handle m_closeTimer = 0;
};

} // namespace plunio
