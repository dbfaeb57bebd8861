/*
 * Holds one run's life in two flags: ticking, which lives in the step runner, and active, which
 * lasts until an outcome is taken or the level is reloaded. begin() sets both, and the editor lock
 * is derived again whenever ticking or the end animation changes.
 */
#include "game/runstate.h"

#include "editor/blockscontroller.h"
#include "engine/queueengine.h"
#include "game/steprunner.h"

namespace plunio {

RunState::RunState(StepRunner &runner, BlocksController &blocks, QueueEngine &engine, QObject *parent)
    : QObject(parent), m_runner(runner), m_blocks(blocks), m_engine(engine)
{
    connect(&m_runner, &StepRunner::runningChanged, this, [this] { updateEditorLock(); });
}

bool RunState::isRunning() const { return m_runner.running(); }

void RunState::setTicking(bool on)
{
    m_runner.setRunning(on);
}

void RunState::setEndAnimationPlaying(bool on)
{
    m_endAnimationPlaying = on;
    updateEditorLock();
}

void RunState::updateEditorLock()
{
    m_blocks.setGameRunning(m_runner.running() || m_endAnimationPlaying);
}

void RunState::begin()
{
    m_lastOutcome.clear();
    m_runActive = true;
    // The id moves on here and in end(), so a callback that kept the old one sees its run is gone.
    ++m_runId;
    setTicking(true);
}

void RunState::end()
{
    m_runActive = false;
    ++m_runId;
    setEndAnimationPlaying(false);
    if (m_runner.running()) {
        setTicking(false);
        m_engine.clearRunningEvents();
    }
    m_runner.setEvents({});
}

bool RunState::takeOutcome(const Outcome &outcome)
{
    if (!m_runActive)
        return false;
    // Cleared before the signal, so a second outcome raised by a slot is refused.
    m_runActive = false;
    setTicking(false);
    m_lastOutcome = outcome.toString();
    emit outcomeDecided(m_lastOutcome);
    return true;
}

} // namespace plunio
