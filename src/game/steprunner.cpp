#include "game/steprunner.h"

namespace plunio {

StepRunner::StepRunner(QObject *parent)
    : QObject(parent)
{
}

void StepRunner::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
}

void StepRunner::setInterval(int ms)
{
    if (ms <= 0 || ms == m_interval)
        return;
    m_interval = ms;
    emit intervalChanged();
}

} // namespace plunio
