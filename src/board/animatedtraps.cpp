/*
 * Counts each trap down by one per updateFields call and has the board switch its cell when the
 * count runs out.
 */
#include "board/animatedtraps.h"

#include "board/boardmodel.h"

namespace plunio {

AnimatedTraps::AnimatedTraps(BoardModel *board, Scheduler *scheduler, QObject *parent)
    : QObject(parent), m_board(board), m_scheduler(scheduler)
{
}

void AnimatedTraps::init(const QList<FieldRecord> &records)
{
    m_traps.clear();
    for (const FieldRecord &r : records)
        m_traps.append(Entry{r.number(FieldKeys::index, -1), r.dataFrequency(), 0});
}

Promise AnimatedTraps::updateFields()
{
    for (Entry &t : m_traps) {
        // The count starts at 0, so the first call switches. With frequency 3 the count is then 3,
        // and the third call after that switches again.
        t.roundCount -= 1;
        if (t.roundCount <= 0) {
            t.roundCount = t.frequency;
            m_board->switchField(t.positionIndex);
        }
    }
    return Promise::resolved(*m_scheduler);
}

} // namespace plunio
