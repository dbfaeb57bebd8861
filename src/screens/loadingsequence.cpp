/*
 * Runs the loading screen on three scheduler timers: one reports ready, one closes, one keeps
 * moving the bar. show() cancels and sets all three anew, and closing also ends the bar's steps. A
 * closing handle of zero means no run, which isRunning() relies on.
 */
#include "screens/loadingsequence.h"

#include <algorithm>
#include <cmath>

namespace plunio {

LoadingSequence::LoadingSequence(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
}

LoadingSequence::~LoadingSequence()
{
    // The callbacks capture `this`, so none may stay pending after destruction.
    m_scheduler.cancel(m_readyTimer);
    m_scheduler.cancel(m_closeTimer);
    m_scheduler.cancel(m_stepTimer);
}

void LoadingSequence::show(int levelIndex, bool levelHelp)
{
    m_scheduler.cancel(m_readyTimer);
    m_scheduler.cancel(m_closeTimer);
    m_scheduler.cancel(m_stepTimer);
    // The flag falls here and rises again just before `ready`, so a repeated showing is seen as a
    // change.
    if (m_started) {
        m_started = false;
        emit startedChanged();
    }
    m_levelIndex = levelIndex;
    m_levelHelp = levelHelp;
    emit shown();
    setTarget(1);
    // A showing during a run starts its two seconds from where the bar stands.
    m_from = m_position;
    m_runStart = m_scheduler.now();
    m_stepTimer = m_scheduler.after(kFirstStepMs, [this] { step(); });
    // The level loads while the overlay is already up: one step after the showing returns.
    m_readyTimer = m_scheduler.after(kFirstStepMs, [this] {
        m_readyTimer = 0;
        m_started = true;
        emit startedChanged();
        emit ready();
    });
    m_closeTimer = m_scheduler.after(kDurationMs, [this] {
        m_closeTimer = 0;
        m_scheduler.cancel(m_stepTimer);
        m_stepTimer = 0;
        setTarget(0);
        setPosition(0);
        emit close();
    });
}

void LoadingSequence::step()
{
    m_stepTimer = 0;
    const double t = std::clamp(double(m_scheduler.now() - m_runStart) / kDurationMs, 0.0, 1.0);
    // At 1000 ms t is 0.5 and eased is 1 - 0.125 = 0.875, so a bar started at 0 stands at 0.875.
    const double eased = 1.0 - std::pow(1.0 - t, 3);
    const double position = m_from + (m_target - m_from) * eased;
    // At 200 pixels a move below 0.005 is held back. m_position then stays put, so small moves add
    // up until they make a pixel; at t = 1 the bar moves regardless.
    if (m_resolution <= 0 || t >= 1.0 || std::abs(position - m_position) * m_resolution >= 1.0)
        setPosition(position);
    if (t < 1.0)
        m_stepTimer = m_scheduler.after(kStepMs, [this] { step(); });
}

void LoadingSequence::setResolution(double pixels)
{
    if (pixels == m_resolution)
        return;
    m_resolution = pixels;
    emit resolutionChanged();
}

void LoadingSequence::setTarget(double target)
{
    if (target == m_target)
        return;
    m_target = target;
    emit targetChanged();
}

void LoadingSequence::setPosition(double position)
{
    if (position == m_position)
        return;
    m_position = position;
    emit positionChanged();
}

} // namespace plunio
