#pragma once

#include "board/fieldrecord.h"
#include "engine/promise.h"

#include <QtCore/QObject>

namespace plunio {

class BoardModel;
class Scheduler;

// The traps that switch themselves (SWAP_TRAP): each switches on the first tick and then every
// data_frequency ticks (every tick for 0 or 1). Their cells draw them.
class AnimatedTraps : public QObject
{
    Q_OBJECT
public:
    struct Entry {
        int positionIndex = -1;
        int frequency = 0;
        int roundCount = 0;
    };

    AnimatedTraps(BoardModel *board, Scheduler *scheduler, QObject *parent = nullptr);

    const QList<Entry> &traps() const { return m_traps; }
    void init(const QList<FieldRecord> &records);
    Promise updateFields();

private:
    BoardModel *m_board;
    Scheduler *m_scheduler;
    QList<Entry> m_traps;
};

} // namespace plunio
