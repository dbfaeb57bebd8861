#pragma once

#include "board/fieldrecord.h"
#include "engine/promise.h"

#include <QtCore/QObject>

namespace plunio {

class BoardModel;
class RecordListModel;
class Scheduler;

// The moving platforms (MOVE_FIELD) and moving obstacles (MOVE_OBSTACLE): each walks its path
// one cell per tick, resting at the turning points, and writes where it stands into the
// data_current_position of every cell of its path, where the heroes' rules read it.
class AnimatedFields : public QObject
{
    Q_OBJECT
    // What the view draws: rows {positionIndex, type, image, foreground, cellIndex (where it
    // stands now), animate (slide to it, false: jump)}.
    Q_PROPERTY(QObject *entries READ entries CONSTANT)

public:
    // How long a platform or obstacle slides from cell to cell.
    static constexpr int SlideDuration = 750;

    struct Entry {
        int positionIndex = -1;
        QString type;
        QString image;
        QString foreground;
        QList<int> positions;
        int currentPosition = 1;
        int frequency = 0;
        bool isBacking = false;
        bool shouldReturning = false;
        bool isPaused = false;
        int pauseCount = 0;
        bool animate = true;
    };

    AnimatedFields(BoardModel *board, Scheduler *scheduler, QObject *parent = nullptr);

    QObject *entries() const;
    const QList<Entry> &things() const { return m_things; }

    // One entry per record (copies carrying their "index"); a record without a usable path is
    // left out.
    void init(const QList<FieldRecord> &records);
    // One step of every entry, in list order; resolves at once (slides run on the view's clock).
    Promise updateFields();

signals:
    // A platform or obstacle has stepped; `positions` is its path.
    void updated(const QVariantList &positions);

private:
    void step(Entry &entry);
    void publish();

    BoardModel *m_board;
    Scheduler *m_scheduler;
    QList<Entry> m_things;
    RecordListModel *m_entries;
};

} // namespace plunio
