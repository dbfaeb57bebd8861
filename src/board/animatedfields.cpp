/*
 * Moves platforms and obstacles along fixed paths of cells, each with its own position, direction
 * and pause counter. init builds the entries, updateFields steps them in list order, and publish
 * then turns them into rows for the view's list model. Each completed move is also merged into the
 * board's records, so board and rows agree once updateFields returns.
 */
#include "board/animatedfields.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/recordlistmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

AnimatedFields::AnimatedFields(BoardModel *board, Scheduler *scheduler, QObject *parent)
    : QObject(parent), m_board(board), m_scheduler(scheduler),
      m_entries(new RecordListModel({u"positionIndex"_s, u"type"_s, u"image"_s, u"foreground"_s,
                                     u"cellIndex"_s, u"animate"_s}, this))
{
}

QObject *AnimatedFields::entries() const
{
    return m_entries;
}

void AnimatedFields::init(const QList<FieldRecord> &records)
{
    m_things.clear();
    for (const FieldRecord &r : records) {
        bool ok = true;
        Entry e;
        // An empty path has to go here: step takes a remainder by its length, and publish reads a
        // cell from it.
        e.positions = r.dataPositions(&ok);
        if (!ok || e.positions.isEmpty())
            continue;
        e.positionIndex = r.number(FieldKeys::index, -1);
        e.type = r.type();
        e.image = r.image();
        e.foreground = r.foreground();
        e.frequency = r.dataFrequency();
        e.shouldReturning = r.dataReturning();
        e.pauseCount = e.frequency;
        // It starts on the second cell of its path (the only one for a path of one cell).
        e.currentPosition = qMin(1, int(e.positions.size()) - 1);
        m_things.append(e);
    }
    publish();
}

// Moves one entry by a tick, or spends the tick resting. With path 4, 5, 6, frequency 2 and
// returning set, it starts on 5 and moves to 6; the next tick turns it round, two more count the
// pause down, and the one after moves it back to 5.
void AnimatedFields::step(Entry &e)
{
    // Cleared first, so that an obstacle wrapping from its last cell to the first jumps there; an
    // in-range step or a turn without a pause sets it again.
    if (e.type == FieldTypes::MOVE_OBSTACLE)
        e.animate = false;
    if (e.isPaused) {
        e.pauseCount -= 1;
        e.isPaused = e.pauseCount > 0;
        return;
    }
    const int length = int(e.positions.size());
    int next = e.currentPosition + (e.isBacking ? -1 : 1);
    if (next >= 0 && next < length)
        e.animate = true;
    const auto rest = [&e] {
        e.isPaused = true;
        e.pauseCount = e.frequency;
    };
    if (e.isBacking && next < 0) {
        e.isBacking = false;
        if (e.frequency > 0)
            return rest();
        next = e.currentPosition + 1;
        e.animate = true;
    } else if (!e.isBacking && next >= length && e.shouldReturning) {
        e.isBacking = true;
        if (e.frequency > 0)
            return rest();
        next = e.currentPosition - 1;
        e.animate = true;
    }
    // A path that doesn't return wraps here: with length 3, next 3 becomes 0. Adding the length
    // keeps a negative remainder out, as for -1 on a path of one cell.
    next = ((next % length) + length) % length;
    const int cell = e.positions.at(next);
    for (int i : e.positions)
        m_board->merge(i, {{FieldKeys::data_current_position, cell}});
    e.currentPosition = next;
    QVariantList path;
    for (int i : e.positions)
        path.append(i);
    emit updated(path);
}

Promise AnimatedFields::updateFields()
{
    for (Entry &e : m_things)
        step(e);
    publish();
    return Promise::resolved(*m_scheduler);
}

void AnimatedFields::publish()
{
    QList<QVariantMap> rows;
    for (const Entry &e : m_things) {
        rows.append({{u"positionIndex"_s, e.positionIndex}, {u"type"_s, e.type},
                     {u"image"_s, e.image}, {u"foreground"_s, e.foreground},
                     {u"cellIndex"_s, e.positions.at(e.currentPosition)}, {u"animate"_s, e.animate}});
    }
    m_entries->refresh(rows);
}

} // namespace plunio
