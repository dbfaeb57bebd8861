#pragma once

#include "board/fieldrecord.h"
#include "engine/promise.h"

#include <QtCore/QObject>

namespace plunio {

class BoardModel;
class HeroPositions;
class RecordListModel;
class Scheduler;

// The walking enemies (OPPONENT): each walks its path of sections one cell per tick and writes
// the cell it stands on into data_current_position of every cell of its path.
class Opponents : public QObject
{
    Q_OBJECT
    // What the view draws: rows {positionIndex, image, cellIndex, animate}.
    Q_PROPERTY(QObject *entries READ entries CONSTANT)

public:
    // How long an enemy slides from cell to cell.
    static constexpr int SlideDuration = 500;

    struct Entry {
        int positionIndex = -1;
        QString image;
        QString type;
        QList<QList<int>> sections;
        int currentSection = 0;
        int currentPosition = 0;
        bool isBacking = false;
        bool shouldReturning = false;
        bool disableDefaultBehaviour = false;
        bool animate = true;
        int cell() const { return sections.at(currentSection).at(currentPosition); }
    };

    // `heroes` (not owned, may be null) lets an enemy wait for a hero that has just stepped
    // past it.
    Opponents(BoardModel *board, Scheduler *scheduler, const HeroPositions *heroes = nullptr,
              QObject *parent = nullptr);

    void setHeroPositions(const HeroPositions *heroes) { m_heroes = heroes; }
    QObject *entries() const;
    const QList<Entry> &enemies() const { return m_enemies; }

    // One entry per record; a record without a usable path is left out.
    void init(const QList<FieldRecord> &records);
    Promise updateOpponents();
    // Removes the first enemy whose own cell is among `positions`.
    Q_INVOKABLE void removeFromPositions(const QVariantList &positions);

private:
    void step(Entry &entry);
    void publish();

    BoardModel *m_board;
    Scheduler *m_scheduler;
    const HeroPositions *m_heroes;
    QList<Entry> m_enemies;
    RecordListModel *m_entries;
};

} // namespace plunio
