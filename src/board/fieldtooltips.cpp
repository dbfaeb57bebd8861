/*
 * Turns a click on a cell into the open tooltip's state and times its closing. A click first
 * closes whatever is open, then looks up the cell's type and starts a scheduler timer if that type
 * has a tooltip. Moving straight from one tooltip to another therefore emits changed twice, the
 * first time with nothing open.
 */
#include "board/fieldtooltips.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace T = FieldTypes;

FieldTooltips::FieldTooltips(BoardModel *board, Scheduler *scheduler, QObject *parent)
    : QObject(parent), m_board(board), m_scheduler(scheduler)
{
    connect(board, &BoardModel::boardChanged, this, &FieldTooltips::closeAll);
}

void FieldTooltips::closeAll()
{
    // Without this cancel, the timer of an earlier tooltip would cut short the next one.
    if (m_timer)
        m_scheduler->cancel(m_timer);
    m_timer = 0;
    const bool wasOpen = m_open >= 0;
    m_open = -1;
    m_state.clear();
    m_dataKey.clear();
    m_textKey.clear();
    if (wasOpen)
        emit changed();
}

void FieldTooltips::click(int index)
{
    if (index == m_open) {
        closeAll();
        return;
    }
    closeAll();
    if (!m_board->contains(index))
        return;
    const FieldRecord r = m_board->at(index);
    const QString type = r.type();
    QString state, textKey, dataKey;
    if (type == T::GATHER) {
        state = u"GATHER"_s;
    } else if (type == T::OBSTACLE || type == T::CONTAINER || r.dataDeathType() == u"WATER"_s) {
        // WATER cells of other types than GATHER also land here, since this test runs before the
        // branches below.
        state = u"OBSTACLE"_s;
        dataKey = r.dataKey();
    } else if (type == T::TELEPORT_BUTTON || type == T::DOOR_BUTTON || type == T::LIGHTS_BUTTON
               || type == T::TRAPS_BUTTON) {
        state = u"PRESS"_s;
    } else if (type == T::PUSH) {
        state = u"PUSH"_s;
    } else if (type == T::TELEPORT) {
        textKey = u"app.boardTooltips.teleport"_s;
    } else if (type == T::SWITCH_DOOR) {
        textKey = u"app.boardTooltips.switch-door"_s;
    } else if (type == T::ONE_STEP) {
        textKey = u"app.boardTooltips.onestep"_s;
    } else if (type == T::TRAP) {
        textKey = u"app.boardTooltips.trap"_s;
    }
    if (!textKey.isEmpty())
        state = u"TEXT"_s;
    if (state.isEmpty())
        return;
    m_open = index;
    m_state = state;
    m_dataKey = dataKey;
    m_textKey = textKey;
    m_timer = m_scheduler->after(OpenDuration, [this] {
        // This timer has already fired, so its handle is cleared before closeAll could cancel it.
        m_timer = 0;
        closeAll();
    });
    emit changed();
}

} // namespace plunio
