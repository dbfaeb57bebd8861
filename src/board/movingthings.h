#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>

namespace plunio {

class AnimatedFields;
class AnimatedTraps;
class BoardModel;
class HeroPositions;
class Opponents;
class Scheduler;

// The three kinds of things that move on their own, driven together: init() hands each its
// records from the board, updateFields() steps the self-switching traps and then the platforms
// and obstacles, updateOpponents() steps the enemies. The field rules forward their own
// init/updateFields/updateOpponents here.
class MovingThings : public QObject
{
    Q_OBJECT
    // The platforms and moving obstacles (their `entries` feed the view's platform layer).
    Q_PROPERTY(QObject *animatedFields READ animatedFieldsObject CONSTANT)
    // The walking enemies (their `entries` feed the view's enemy layer).
    Q_PROPERTY(QObject *opponents READ opponentsObject CONSTANT)

public:
    MovingThings(BoardModel *board, Scheduler *scheduler, const HeroPositions *heroes = nullptr,
                 QObject *parent = nullptr);

    AnimatedFields *fields() const { return m_fields; }
    AnimatedTraps *traps() const { return m_traps; }
    Opponents *enemies() const { return m_opponents; }
    QObject *animatedFieldsObject() const;
    QObject *opponentsObject() const;

    // Rebuilds every list from the board: MOVE_FIELD then MOVE_OBSTACLE to the platforms,
    // SWAP_TRAP to the traps, OPPONENT to the enemies. Everything is back on its start.
    Q_INVOKABLE void init();
    Promise updateFields();
    Promise updateOpponents();

signals:
    // A platform or obstacle has stepped; `positions` is its path.
    void updatedPositions(const QVariantList &positions);

private:
    BoardModel *m_board;
    Scheduler *m_scheduler;
    AnimatedFields *m_fields;
    AnimatedTraps *m_traps;
    Opponents *m_opponents;
};

} // namespace plunio
