#pragma once

#include "engine/promise.h"

#include <QtCore/QList>

namespace plunio {

class BoardModel;

// The board's moving things (platforms and moving obstacles, self-switching traps, walking
// enemies) as the field rules drive them. The field rules work without them: ticks then
// resolve at once and nothing moves.
class GridMovers
{
public:
    virtual ~GridMovers() = default;
    // Rebuild the lists from the board's records (every level initialisation).
    virtual void init(const BoardModel &model) = 0;
    // One tick of the traps, then of the platforms and obstacles.
    virtual Promise updateFields() = 0;
    // One tick of the enemies.
    virtual Promise updateOpponents() = 0;
    // Forget the first enemy whose own cell is among `positions` (a potion removed it).
    virtual void removeFromPositions(const QList<int> &positions) = 0;
};

} // namespace plunio
