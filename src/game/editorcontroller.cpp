#include "game/editorcontroller.h"

using namespace Qt::StringLiterals;

namespace plunio {

EditorController::EditorController(QObject *parent)
    : QObject(parent)
{
}

void EditorController::setDeveloperMode(bool on)
{
    if (on == m_isDeveloperMode)
        return;
    m_isDeveloperMode = on;
    emit isDeveloperModeChanged();
}

void EditorController::setRobotSpeed(int ms)
{
    if (ms <= 0 || ms == m_robotSpeed)
        return;
    m_robotSpeed = ms;
    emit robotSpeedChanged();
}

QVariantMap EditorController::availableRobotSpeeds() const
{
    return {{u"normal"_s, 400}, {u"fast"_s, 200}};
}

void EditorController::deserialize(const QVariant &variables)
{
    m_variables = variables.toList();
    emit variablesChanged();
}

} // namespace plunio
