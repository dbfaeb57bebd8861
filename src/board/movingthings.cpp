/*
 * Splits the board's moving records by type among three child objects and steps them on request.
 * init() fills their lists, so it has to run before a step has anything to move. Both update calls
 * return promises that a caller can chain.
 */
#include "board/movingthings.h"

#include "board/animatedfields.h"
#include "board/animatedtraps.h"
#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/opponents.h"

namespace plunio {

MovingThings::MovingThings(BoardModel *board, Scheduler *scheduler, const HeroPositions *heroes, QObject *parent)
    : QObject(parent), m_board(board), m_scheduler(scheduler),
      m_fields(new AnimatedFields(board, scheduler, this)),
      m_traps(new AnimatedTraps(board, scheduler, this)),
      m_opponents(new Opponents(board, scheduler, heroes, this))
{
    connect(m_fields, &AnimatedFields::updated, this, &MovingThings::updatedPositions);
}

QObject *MovingThings::animatedFieldsObject() const
{
    return m_fields;
}

QObject *MovingThings::opponentsObject() const
{
    return m_opponents;
}

void MovingThings::init()
{
    m_fields->init(m_board->recordsOfType(FieldTypes::MOVE_FIELD)
                   + m_board->recordsOfType(FieldTypes::MOVE_OBSTACLE));
    m_traps->init(m_board->recordsOfType(FieldTypes::SWAP_TRAP));
    m_opponents->init(m_board->recordsOfType(FieldTypes::OPPONENT));
}

Promise MovingThings::updateFields()
{
    AnimatedFields *fields = m_fields;
    // The platforms step in the continuation of the traps' promise, so they start after the traps'
    // step and not beside it.
    return m_traps->updateFields().thenAsync([fields](const QVariant &) { return fields->updateFields(); });
}

Promise MovingThings::updateOpponents()
{
    return m_opponents->updateOpponents();
}

} // namespace plunio
