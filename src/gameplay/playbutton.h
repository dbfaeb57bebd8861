#pragma once

#include "engine/scheduler.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

namespace plunio {

class BlocksController;
class StepRunner;

// The rules of the Play button: it shows play while no run is on and stop during a run (and
// during the animations that follow the run's end); a press counts only while the button is
// ready and the repair-code button is hidden, and makes it not ready until 350 ms after the
// press has been handled. Once the run's outcome is decided, a press on stop does nothing: the
// outcome's dialog is about to open, and a reload would happen under it.
class PlayButton : public QObject
{
    Q_OBJECT
    // "STATE_PLAY" or "STATE_PAUSE".
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    // False during the press guard.
    Q_PROPERTY(bool btnIsReady READ btnIsReady NOTIFY btnIsReadyChanged)
    // The mode bar's repair-code button is shown; the view keeps it equal to that button.
    Q_PROPERTY(bool isRepairCodeVisible READ isRepairCodeVisible WRITE setRepairCodeVisible NOTIFY isRepairCodeVisibleChanged)
    // Drawn at 0.6 opacity: presses are refused now.
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY dimmedChanged)

public:
    static constexpr int guardMs = 350;

    // Follows blocks.gameRunning for its picture and runner.running for the start of a run.
    PlayButton(Scheduler &scheduler, BlocksController &blocks, StepRunner &runner, QObject *parent = nullptr);
    ~PlayButton() override;

    QString state() const;
    bool btnIsReady() const { return m_ready; }
    bool isRepairCodeVisible() const { return m_repairVisible; }
    void setRepairCodeVisible(bool visible);
    bool dimmed() const { return !m_ready || m_repairVisible; }

    // A press by the child; emits playClicked or pauseClicked when it counts.
    Q_INVOKABLE void press();

    // The game controller has decided the run's outcome: presses on stop are dropped until the
    // next run starts.
    void outcomeDecided();

signals:
    void playClicked();
    void pauseClicked();
    void stateChanged();
    void btnIsReadyChanged();
    void isRepairCodeVisibleChanged();
    void dimmedChanged();

private:
    void setReady(bool ready);
    void setFlag(bool &flag, bool value, void (PlayButton::*changed)());

    Scheduler &m_scheduler;
    BlocksController &m_blocks;
    StepRunner &m_runner;
    Scheduler::Handle m_guard = 0;
    bool m_ready = true;
    bool m_repairVisible = false;
    bool m_outcomeDecided = false;
};

// The speed switch: its normal and fast halves write the editor's robot speed, and only while
// no run is on, so a new speed applies from the next run.
class SpeedSwitch : public QObject
{
    Q_OBJECT
    // The fast half is the checked one.
    Q_PROPERTY(bool fastChecked READ fastChecked NOTIFY fastCheckedChanged)
    // Presses change the speed (no run is on).
    Q_PROPERTY(bool switchCheckable READ switchCheckable NOTIFY switchCheckableChanged)

public:
    // normalMs and fastMs are the two speeds; write is called with the chosen one.
    SpeedSwitch(StepRunner &runner, int normalMs, int fastMs, std::function<void(int)> write,
                QObject *parent = nullptr);

    bool fastChecked() const { return m_fast; }
    bool switchCheckable() const;

    // A press on the normal (left) or the fast (right) half.
    Q_INVOKABLE void pressNormal();
    Q_INVOKABLE void pressFast();

signals:
    void fastCheckedChanged();
    void switchCheckableChanged();
    void leftSwitchClicked();
    void rightSwitchClicked();

private:
    void choose(bool fast);

    StepRunner &m_runner;
    int m_normal;
    int m_fastMs;
    std::function<void(int)> m_write;
    bool m_fast = false;
};

} // namespace plunio
