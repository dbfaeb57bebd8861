/*
 * Walks enemies along paths read from their board records. init() turns the records into entries,
 * updateOpponents() moves each entry by one step, and publish() copies the result into the row
 * model that the view draws. The entries are the state that counts; the rows are rebuilt from them
 * after each change.
 */
#include "board/opponents.h"

#include "board/boardmodel.h"
#include "board/heropositions.h"
#include "board/recordlistmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

Opponents::Opponents(BoardModel *board, Scheduler *scheduler, const HeroPositions *heroes, QObject *parent)
    : QObject(parent), m_board(board), m_scheduler(scheduler), m_heroes(heroes),
      m_entries(new RecordListModel({u"positionIndex"_s, u"image"_s, u"cellIndex"_s, u"animate"_s}, this))
{
}

QObject *Opponents::entries() const
{
    return m_entries;
}

void Opponents::init(const QList<FieldRecord> &records)
{
    m_enemies.clear();
    for (const FieldRecord &r : records) {
        bool ok = true;
        Entry e;
        e.sections = r.dataSections(&ok);
        // step() and cell() index into the sections without a check, so a path with no sections or
        // with an empty one must not get in.
        const bool usable = ok && !e.sections.isEmpty()
            && std::all_of(e.sections.cbegin(), e.sections.cend(), [](const QList<int> &s) { return !s.isEmpty(); });
        if (!usable)
            continue;
        e.positionIndex = r.number(FieldKeys::index, -1);
        e.image = r.dataImage();
        e.type = r.type();
        e.shouldReturning = r.dataReturning();
        m_enemies.append(e);
    }
    publish();
}

// The new place is worked out in locals and stored after the heroes are checked, so an enemy that
// waits keeps its section, position and direction.
void Opponents::step(Entry &e)
{
    if (e.disableDefaultBehaviour)
        return;
    e.animate = true;
    int section = e.currentSection;
    int next = e.currentPosition + (e.isBacking ? -1 : 1);
    bool backing = e.isBacking;
    // Walking back past a section's first cell goes on at the last cell of the section before it.
    // In the first section the enemy turns round instead: from position 0 it heads for position 1.
    if (next < 0) {
        if (section > 0) {
            section -= 1;
            next = int(e.sections.at(section).size()) - 1;
        } else {
            next = e.currentPosition + 1;
            backing = false;
        }
    }
    // Past the end comes the next section, a turn back, or a restart at the first section. With
    // the single section {3, 4, 5} and shouldReturning set, position 2 gives next 3, which becomes
    // 1, so the target is cell 4.
    if (next >= e.sections.at(section).size()) {
        if (section + 1 < e.sections.size()) {
            section += 1;
            next = 0;
            e.animate = false;
        } else if (e.shouldReturning) {
            next = e.currentPosition - 1;
            backing = true;
        } else {
            section = 0;
            next = 0;
            e.animate = false;
        }
    }
    // A one-cell path has nowhere to go.
    next = qBound(0, next, int(e.sections.at(section).size()) - 1);
    const int target = e.sections.at(section).at(next);
    const int here = e.cell();
    if (m_heroes) {
        for (const HeroPositions::Move &m : m_heroes->heroMoves()) {
            // The hero has just walked from where the enemy is going onto where it stands:
            // they would pass through each other, so the enemy waits.
            if (m.previousIndex == target && m.currentIndex == here)
                return;
        }
    }
    e.isBacking = backing;
    e.currentSection = section;
    e.currentPosition = next;
    // All cells of all sections get the same target, so the enemy's place can be read from any
    // cell of its path.
    for (const QList<int> &s : e.sections) {
        for (int i : s)
            m_board->merge(i, {{FieldKeys::data_current_position, target}});
    }
}

Promise Opponents::updateOpponents()
{
    for (Entry &e : m_enemies)
        step(e);
    publish();
    return Promise::resolved(*m_scheduler);
}

void Opponents::removeFromPositions(const QVariantList &positions)
{
    for (qsizetype i = 0; i < m_enemies.size(); ++i) {
        // positionIndex is the index of the enemy's record, not the cell it has walked to.
        if (positions.contains(QVariant(m_enemies.at(i).positionIndex))) {
            m_enemies.removeAt(i);
            publish();
            return;
        }
    }
}

void Opponents::publish()
{
    QList<QVariantMap> rows;
    for (const Entry &e : m_enemies) {
        rows.append({{u"positionIndex"_s, e.positionIndex}, {u"image"_s, e.image},
                     {u"cellIndex"_s, e.cell()}, {u"animate"_s, e.animate}});
    }
    m_entries->refresh(rows);
}

} // namespace plunio
