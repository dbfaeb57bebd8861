/*
 * Turns presses into play, pause and speed signals, with gates that depend on the run. A
 * PlayButton press passes the readiness, repair and outcome checks, clears readiness, emits one
 * signal and then arms a scheduler timer that restores readiness. SpeedSwitch hands the chosen
 * speed to its callback, but only while the step runner is idle.
 */
#include "gameplay/playbutton.h"

#include "editor/blockscontroller.h"
#include "game/steprunner.h"

using namespace Qt::StringLiterals;

namespace plunio {

PlayButton::PlayButton(Scheduler &scheduler, BlocksController &blocks, StepRunner &runner, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_blocks(blocks)
    , m_runner(runner)
{
    connect(&m_blocks, &BlocksController::gameRunningChanged, this, &PlayButton::stateChanged);
    // A new run forgets the previous outcome, so stop works again. The end of a run leaves the
    // flag set, which keeps stop refused while gameRunning is still true.
    connect(&m_runner, &StepRunner::runningChanged, this, [this] {
        if (m_runner.running())
            m_outcomeDecided = false;
    });
}

PlayButton::~PlayButton()
{
    // The pending callback captures this, so it must not fire after the button is gone.
    if (m_guard)
        m_scheduler.cancel(m_guard);
}

QString PlayButton::state() const
{
    return m_blocks.gameRunning() ? u"STATE_PAUSE"_s : u"STATE_PLAY"_s;
}

void PlayButton::setRepairCodeVisible(bool visible)
{
    setFlag(m_repairVisible, visible, &PlayButton::isRepairCodeVisibleChanged);
}

void PlayButton::setReady(bool ready)
{
    setFlag(m_ready, ready, &PlayButton::btnIsReadyChanged);
}

// Both flags decide whether the button is dimmed: a change of either may change that too.
void PlayButton::setFlag(bool &flag, bool value, void (PlayButton::*changed)())
{
    if (flag == value)
        return;
    // Dimming is compared before and after the write because one flag can mask the other: with the
    // repair button shown, losing readiness changes nothing and dimmedChanged stays silent.
    const bool wasDimmed = dimmed();
    flag = value;
    emit(this->*changed)();
    if (wasDimmed != dimmed())
        emit dimmedChanged();
}

void PlayButton::outcomeDecided()
{
    m_outcomeDecided = true;
}

void PlayButton::press()
{
    if (!m_ready || m_repairVisible)
        return;
    const bool pause = m_blocks.gameRunning();
    if (pause && m_outcomeDecided)
        return;
    setReady(false);
    if (pause)
        emit pauseClicked();
    else
        emit playClicked();
    // The guard runs from the end of the press's handling.
    m_guard = m_scheduler.after(guardMs, [this] {
        m_guard = 0;
        setReady(true);
    });
}

SpeedSwitch::SpeedSwitch(StepRunner &runner, int normalMs, int fastMs, std::function<void(int)> write,
                         QObject *parent)
    : QObject(parent)
    , m_runner(runner)
    , m_normal(normalMs)
    , m_fastMs(fastMs)
    , m_write(std::move(write))
{
    connect(&m_runner, &StepRunner::runningChanged, this, &SpeedSwitch::switchCheckableChanged);
}

bool SpeedSwitch::switchCheckable() const
{
    return !m_runner.running();
}

void SpeedSwitch::pressNormal()
{
    choose(false);
}

void SpeedSwitch::pressFast()
{
    choose(true);
}

void SpeedSwitch::choose(bool fast)
{
    if (!switchCheckable())
        return;
    if (m_fast != fast) {
        m_fast = fast;
        emit fastCheckedChanged();
    }
    // Reached even when this half was already chosen, so a repeated press writes the speed again.
    if (m_write)
        m_write(fast ? m_fastMs : m_normal);
    if (fast)
        emit rightSwitchClicked();
    else
        emit leftSwitchClicked();
}

} // namespace plunio
