#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariantList>

#include <functional>

namespace plunio {

class SettingsModel;
class ToolsModel;

// The level editor's settings panel and step-limit setter: what each choice shows as chosen and
// what it writes. Every choice writes the live per-level models (and the game controller's
// modes), so a save writes what the panel shows.
class LevelSettingsPanel : public QObject
{
    Q_OBJECT
    // The toolbox's "event" category is active (several events).
    Q_PROPERTY(bool eventsOn READ eventsOn NOTIFY changed)
    // The game controller's ghost and battery modes.
    Q_PROPERTY(bool ghostMode READ ghostMode NOTIFY changed)
    Q_PROPERTY(bool batteryMode READ batteryMode NOTIFY changed)
    // The finish choices in order, rows {choice, chosen}; choice is one of "any", "plunio",
    // "vovodivu", "all", "all-same-time".
    Q_PROPERTY(QVariantList finishChoices READ finishChoices NOTIFY changed)
    // The toolbox's "function" category is active: the function-parameter row shows.
    Q_PROPERTY(bool functionsOn READ functionsOn NOTIFY changed)
    // Functions take parameters.
    Q_PROPERTY(bool paramsInFunctions READ paramsInFunctions NOTIFY changed)
    // The step limit (0: none).
    Q_PROPERTY(int clockCount READ clockCount NOTIFY changed)

public:
    // The game controller's two modes, read and written.
    struct Modes
    {
        std::function<bool()> ghost;
        std::function<void(bool)> setGhost;
        std::function<bool()> battery;
        std::function<void(bool)> setBattery;
    };

    static QStringList finishChoiceNames();

    // Neither model is owned; a mode missing from `modes` reads false and writes nothing. Call
    // modesChanged() when the modes change from elsewhere.
    LevelSettingsPanel(SettingsModel &settings, ToolsModel &tools, Modes modes, QObject *parent = nullptr);

    bool eventsOn() const;
    bool ghostMode() const { return m_modes.ghost && m_modes.ghost(); }
    bool batteryMode() const { return m_modes.battery && m_modes.battery(); }
    QVariantList finishChoices() const;
    bool isFinishChosen(const QString &choice) const;
    bool functionsOn() const;
    bool paramsInFunctions() const;
    int clockCount() const;

    Q_INVOKABLE void setEvents(bool on);
    Q_INVOKABLE void setGhostMode(bool on);
    Q_INVOKABLE void setBatteryMode(bool on);
    // Writes the end condition of that finish choice; an unknown choice writes nothing.
    Q_INVOKABLE void chooseFinish(const QString &choice);
    Q_INVOKABLE void setParamsInFunctions(bool on);
    // ">>": one step more, switching the limit on from none.
    Q_INVOKABLE void increaseStepLimit();
    // "<<": one step less, switching the limit off at the last; nothing while there is none.
    Q_INVOKABLE void decreaseStepLimit();

public slots:
    void modesChanged() { emit changed(); }

signals:
    void changed();

private:
    SettingsModel &m_settings;
    ToolsModel &m_tools;
    Modes m_modes;
};

} // namespace plunio
