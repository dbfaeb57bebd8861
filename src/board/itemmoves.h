#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QVariantMap>

namespace plunio {

class BoardModel;
class BoardSprites;
class Scheduler;

// Moves a pushed box or a figure told to step aside from one cell to the next. Both records
// change at once: the cell left behind becomes floor and the cell reached holds the box (PUSH,
// item "PUSHABLE_ITEM") or the figure (NPC), so whatever acts after the push, at any speed,
// finds it where it lands and cannot walk into that cell. Only the pictures take their time:
// the board view's sprite slides over the slide duration, and a figure's picture moves onto
// its new cell's overlay when the slide is over.
class ItemMoves : public QObject
{
    Q_OBJECT
public:
    ItemMoves(BoardModel &board, Scheduler &scheduler, QObject *parent = nullptr);

    // The board view's sprites that slide (not owned, may be null: nothing is drawn).
    void setSprites(BoardSprites *sprites) { m_sprites = sprites; }
    int slideDuration() const { return m_slideMs; }
    void setSlideDuration(int ms) { m_slideMs = ms; }

    // Moves the box or figure standing on cell `from` to cell `to`. Resolves true when the
    // slide is over; false at once, changing nothing, when either cell is missing or no box or
    // figure stands on `from`.
    Promise move(int from, int to);

    // The records a move writes: the cell left behind, the cell a box lands on, and the cell a
    // figure lands on (its picture follows when the slide is over).
    static QVariantMap leftCell();
    static QVariantMap boxCell();
    static QVariantMap figureCell();

private:
    BoardModel &m_board;
    Scheduler &m_scheduler;
    BoardSprites *m_sprites = nullptr;
    int m_slideMs;
    // Bumped by every new board: a slide started on an earlier board writes nothing.
    quint64 m_generation = 0;
};

} // namespace plunio
