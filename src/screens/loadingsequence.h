#pragma once

#include "engine/scheduler.h"

#include <QtCore/QObject>

namespace plunio {

// The loading screen's run: shown for a level, it lets the switcher load the level at its first
// progress step (`ready`, once per showing) and close it two seconds after the showing
// (`close`). Time comes from the scheduler, which also moves the bar: `position` runs to 1 over
// the two seconds with an out-cubic easing, in steps of kStepMs, and the view draws it as it is.
// Each step costs a whole frame of the window, which a software renderer draws at full size:
// thirty steps a second look as smooth as the display's sixty on a bar, at half the frames.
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
    // Where the bar stands now (0..1). The return to 0 comes as the screen closes and is never
    // seen, so it is one jump rather than two seconds of frames behind the next screen.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    // The bar's drawn length in pixels, given by the view; 0 when unknown. A step that would move
    // the bar by less than a pixel since it was last moved is not shown: it would look the same
    // and still cost a frame (the easing's last quarter second moves the bar by two or three).
    Q_PROPERTY(double resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
public:
    static constexpr int kDurationMs = 2000;
    // The bar's first animation step after a showing, and the time between two steps.
    static constexpr int kFirstStepMs = 16;
    static constexpr int kStepMs = 33;

    explicit LoadingSequence(Scheduler &scheduler, QObject *parent = nullptr);
    ~LoadingSequence() override;

    int levelIndex() const { return m_levelIndex; }
    bool levelHelp() const { return m_levelHelp; }
    bool started() const { return m_started; }
    double target() const { return m_target; }
    double position() const { return m_position; }
    double resolution() const { return m_resolution; }
    void setResolution(double pixels);
    bool isRunning() const { return m_closeTimer != 0; }

    // Starts a run for the level; a showing during a run starts its two seconds again.
    Q_INVOKABLE void show(int levelIndex, bool levelHelp);

signals:
    void shown();
    void startedChanged();
    void targetChanged();
    void positionChanged();
    void resolutionChanged();
    void ready();
    void close();

private:
    void setTarget(double target);
    void setPosition(double position);
    // Moves the bar to where the easing puts it now and sets the next step.
    void step();

    Scheduler &m_scheduler;
    int m_levelIndex = 0;
    bool m_levelHelp = false;
    bool m_started = false;
    double m_target = 0;
    double m_position = 0;
    double m_resolution = 0;
    // Where the bar stood when the run started, and when it started.
    double m_from = 0;
    qint64 m_runStart = 0;
    Scheduler::Handle m_readyTimer = 0;
    Scheduler::Handle m_closeTimer = 0;
    Scheduler::Handle m_stepTimer = 0;
};

} // namespace plunio
