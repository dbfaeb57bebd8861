#include "screens/loadingsequence.h"

namespace plunio {

LoadingSequence::LoadingSequence(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
}

LoadingSequence::~LoadingSequence()
{
    m_scheduler.cancel(m_readyTimer);
    m_scheduler.cancel(m_closeTimer);
}

void LoadingSequence::show(int levelIndex, bool levelHelp)
{
    m_scheduler.cancel(m_readyTimer);
    m_scheduler.cancel(m_closeTimer);
    if (m_started) {
        m_started = false;
        emit startedChanged();
    }
    m_levelIndex = levelIndex;
    m_levelHelp = levelHelp;
    emit shown();
    setTarget(1);
    // The level loads while the overlay is already up: one step after the showing returns.
    m_readyTimer = m_scheduler.after(kFirstStepMs, [this] {
        m_readyTimer = 0;
        m_started = true;
        emit startedChanged();
        emit ready();
    });
    m_closeTimer = m_scheduler.after(kDurationMs, [this] {
        m_closeTimer = 0;
        setTarget(0);
        emit close();
    });
}

void LoadingSequence::setTarget(double target)
{
    if (target == m_target)
        return;
    const bool wasGliding = gliding();
    m_target = target;
    if (gliding() != wasGliding)
        emit glidingChanged();
    emit targetChanged();
}

} // namespace plunio
