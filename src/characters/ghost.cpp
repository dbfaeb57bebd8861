/*
 * Walks a recorded path entry by entry, with m_current as the place in m_fields. initProperty puts
 * the ghost on entry 0 and move takes it one further; in a timed replay each move(true) schedules
 * the next. Going past the last entry ends the run through setRunning, which emits ended and arms
 * the timer that clears the marks. The path has to be set before start, which schedules nothing
 * for an empty one.
 */
#include "characters/ghost.h"

#include "board/grid.h"
#include "characters/boardpanel.h"
#include "characters/heroenvironment.h"

namespace plunio {

Ghost::Ghost(const QString &id, BoardPanel *panel, QObject *parent) : QObject(parent), m_panel(panel)
{
    setObjectName(id);
}

Ghost::~Ghost()
{
    // Both timer callbacks capture this, so neither may fire once the ghost is gone.
    m_panel->scheduler().cancel(m_stepTimer);
    m_panel->scheduler().cancel(m_clearTimer);
}

QVariantList Ghost::fieldsList() const
{
    return QVariantList(m_fields.cbegin(), m_fields.cend());
}

void Ghost::setFields(const QList<int> &fields)
{
    if (fields == m_fields)
        return;
    m_fields = fields;
    emit fieldsChanged();
}

int Ghost::stepMs() const
{
    // Without an environment a step takes 2 x 400 = 800 ms.
    return 2 * (m_panel->environment() ? m_panel->environment()->robotSpeed() : 400);
}

void Ghost::setRunning(bool on)
{
    if (on == m_running)
        return;
    m_running = on;
    emit isRunningChanged();
    if (!on) {
        m_panel->scheduler().cancel(m_clearTimer);
        m_clearTimer = m_panel->scheduler().after(clearMarksMs, [this] {
            m_clearTimer = 0;
            unmarkPath();
        });
        emit ended();
    }
}

void Ghost::setVisible(bool on)
{
    if (on == m_visible)
        return;
    m_visible = on;
    emit visibleChanged();
}

void Ghost::unmarkPath()
{
    Grid *grid = m_panel->grid();
    for (int index : std::as_const(m_fields))
        grid->unChangeFieldFromGhost(index);
}

void Ghost::standOn(int entry)
{
    m_current = entry;
    m_panel->grid()->changeFieldForGhost(m_fields.at(entry));
    emit positionChanged();
}

void Ghost::start(const QString &name)
{
    initProperty(name);
    if (!m_fields.isEmpty())
        scheduleStep();
}

void Ghost::scheduleStep()
{
    m_stepTimer = m_panel->scheduler().after(stepMs(), [this] {
        m_stepTimer = 0;
        move(true);
    });
}

void Ghost::initProperty(const QString &name)
{
    Q_UNUSED(name);
    Scheduler &scheduler = m_panel->scheduler();
    // A restart in mid-run drops the pending step, or two chains of steps would advance the same
    // ghost.
    if (m_running) {
        scheduler.cancel(m_stepTimer);
        m_stepTimer = 0;
        unmarkPath();
    }
    if (m_fields.isEmpty()) {
        // An empty path shows nowhere and ends at once.
        m_current = -1;
        setVisible(false);
        return;
    }
    standOn(0);
    setVisible(true);
    setRunning(true);
}

void Ghost::move(bool automatic)
{
    const int next = m_current + 1;
    // With 3 entries, a move from entry 2 gives 3 and ends the replay.
    if (next >= m_fields.size()) {
        m_current = -1;
        setVisible(false);
        emit positionChanged();
        setRunning(false);
        return;
    }
    standOn(next);
    setVisible(true);
    if (automatic)
        scheduleStep();
}

} // namespace plunio
