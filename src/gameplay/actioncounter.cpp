#include "gameplay/actioncounter.h"

#include "board/settingskeys.h"
#include "board/settingsmodel.h"
#include "game/steprunner.h"

#include <algorithm>

namespace plunio {

ActionCounter::ActionCounter(SettingsModel &settings, StepRunner &runner, QObject *parent)
    : QObject(parent)
    , m_settings(&settings)
    , m_runner(&runner)
{
    connect(&settings, &SettingsModel::settingsChanged, this, &ActionCounter::limitChanged);
    connect(&runner, &StepRunner::stepCounterChanged, this, &ActionCounter::stepped);
}

bool ActionCounter::shown() const
{
    return m_settings && m_settings->getSettings(SettingsKeys::clockMode);
}

int ActionCounter::limit() const
{
    return shown() ? m_settings->getClockCount() : 0;
}

int ActionCounter::remaining() const
{
    if (m_whole || !m_runner)
        return limit();
    return std::clamp(m_runner->stepCounter(), 0, limit());
}

QString ActionCounter::text() const
{
    return QString::number(remaining()) + QLatin1Char('/') + QString::number(limit());
}

void ActionCounter::limitChanged()
{
    // A level's load and the level editor's setter give a new limit outside a run; a run's
    // own steps leave the settings alone.
    if (!m_runner || !m_runner->running())
        m_whole = true;
    emit changed();
}

void ActionCounter::stepped()
{
    // The step timer's count is set to the limit at a load; only a step of a run spends it.
    if (m_runner && m_runner->running())
        m_whole = false;
    emit changed();
}

} // namespace plunio
