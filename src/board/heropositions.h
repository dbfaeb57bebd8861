#pragma once

#include <QtCore/QList>

namespace plunio {

// What the walking enemies need to know of the heroes: for each hero on the board, the cell it
// came from on its last move and the cell it stands on now (indexes; -1 when unknown). The
// board panel implements it.
class HeroPositions
{
public:
    struct Move {
        int previousIndex = -1;
        int currentIndex = -1;
    };
    virtual ~HeroPositions() = default;
    virtual QList<Move> heroMoves() const = 0;
};

} // namespace plunio
