#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace plunio {

class SettingsModel;
class StepRunner;

// The palette's action counter: whether the level's step limit is on, the limit, and the steps
// left of it ("27/27" before a run, one less at every step). It follows a level's load, the
// level editor's step-limit setter and the step timer; a limit set while no run is on shows
// whole until a run spends a step of it.
class ActionCounter : public QObject
{
    Q_OBJECT
    // The level's step limit is on (the counter is shown).
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The step limit (0 when it is off).
    Q_PROPERTY(int limit READ limit NOTIFY changed)
    // Steps left of the limit, 0 to limit.
    Q_PROPERTY(int remaining READ remaining NOTIFY changed)
    // "<remaining>/<limit>".
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    ActionCounter(SettingsModel &settings, StepRunner &runner, QObject *parent = nullptr);

    bool shown() const;
    int limit() const;
    int remaining() const;
    QString text() const;

signals:
    void changed();

private:
    void limitChanged();
    void stepped();

    QPointer<SettingsModel> m_settings;
    QPointer<StepRunner> m_runner;
    // No step of the limit has been spent since it was set.
    bool m_whole = true;
};

} // namespace plunio
