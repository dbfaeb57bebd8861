#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariant>

namespace plunio {

// The code editor's main controller (`zr_gameController`) in its start state: developer mode
// off, normal speed, no level variables.
class EditorController : public QObject
{
    Q_OBJECT
    // Hidden developer mode (level editor, developer loads); toggled by Ctrl+J, Ctrl+Y, Ctrl+H.
    Q_PROPERTY(bool isDeveloperMode READ isDeveloperMode WRITE setDeveloperMode NOTIFY isDeveloperModeChanged)
    // Step interval of a run in ms: one of availableRobotSpeeds (400 at start).
    Q_PROPERTY(int robotSpeed READ robotSpeed WRITE setRobotSpeed NOTIFY robotSpeedChanged)
    // {normal: 400, fast: 200}.
    Q_PROPERTY(QVariantMap availableRobotSpeeds READ availableRobotSpeeds CONSTANT)
    // Length of one field animation in ms (200).
    Q_PROPERTY(int animationFieldDuration READ animationFieldDuration CONSTANT)
    // The loaded program holds an empty placeholder block (its program is then not stored).
    Q_PROPERTY(bool isBasicCodeAtLevel MEMBER m_isBasicCodeAtLevel NOTIFY isBasicCodeAtLevelChanged)
    // Energy per cell of a hero's battery gauge (10).
    Q_PROPERTY(int energyCellSize READ energyCellSize CONSTANT)
    // The host edits a level for two players (part of the network controller's multiMode).
    Q_PROPERTY(bool isServerEditMode MEMBER m_isServerEditMode NOTIFY isServerEditModeChanged)
    // The level's variables (level-file key "variables"); empty at start.
    Q_PROPERTY(QVariantList variables MEMBER m_variables NOTIFY variablesChanged)
public:
    explicit EditorController(QObject *parent = nullptr);

    bool isDeveloperMode() const { return m_isDeveloperMode; }
    void setDeveloperMode(bool on);
    int robotSpeed() const { return m_robotSpeed; }
    void setRobotSpeed(int ms);
    QVariantMap availableRobotSpeeds() const;
    int animationFieldDuration() const { return 200; }
    int energyCellSize() const { return 10; }

    // Level-file "variables".
    Q_INVOKABLE QVariant serialize() const { return m_variables; }
    Q_INVOKABLE void deserialize(const QVariant &variables);

signals:
    void isDeveloperModeChanged();
    void robotSpeedChanged();
    void isBasicCodeAtLevelChanged();
    void isServerEditModeChanged();
    void variablesChanged();

private:
    bool m_isDeveloperMode = false;
    int m_robotSpeed = 400;
    bool m_isBasicCodeAtLevel = false;
    bool m_isServerEditMode = false;
    QVariantList m_variables;
};

} // namespace plunio
