#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QVariantMap>

namespace plunio {

class BoardModel;
class RecordListModel;
class Scheduler;

// The boxes and figures the board view draws as sprites above the cells, so they can slide.
// The list follows the board: a PUSH cell gets a "push" sprite, an NPC_1 or NPC_2 cell an "npc"
// sprite with the cell's overlay as its picture, and any other type loses the sprites at its
// index (except one a move is carrying away). moveItem() announces a slide; the view animates
// it and the record of the destination changes when the slide has ended.
class BoardSprites : public QObject
{
    Q_OBJECT
    // Rows {spriteId, positionIndex, type ("push" or "npc"), note (the figure's picture), moving}.
    Q_PROPERTY(QObject *sprites READ spritesObject CONSTANT)
    // When true, no sprites are made (a board shown only for choosing cells).
    Q_PROPERTY(bool blocked READ blocked WRITE setBlocked NOTIFY blockedChanged)

public:
    // How long a box or figure slides, in milliseconds.
    static constexpr int AnimationDuration = 700;

    BoardSprites(BoardModel *board, Scheduler *scheduler, QObject *parent = nullptr);

    QObject *spritesObject() const;
    RecordListModel *sprites() const { return m_sprites; }
    bool blocked() const { return m_blocked; }
    void setBlocked(bool blocked);

    // Slides the box or figure standing on cell `from` to cell `to`. The old cell becomes
    // EMPTY at once; after the slide the new one becomes PUSH (item "PUSHABLE_ITEM") for a box
    // or NPC with the figure's picture. Resolves true then; false at once when either cell is
    // missing or nothing stands on `from`.
    Promise moveItem(int from, int to);
    // The records a move writes: the cell left behind, and the cell a box or a figure (with its
    // picture) lands on. The field rules write the same ones when no view slides the sprite.
    static QVariantMap leftCell();
    static QVariantMap landedCell(bool box, const QString &picture);
    Q_INVOKABLE void moveItemAt(int from, int to) { moveItem(from, to); }
    // Removes every sprite (before a level load).
    Q_INVOKABLE void clear();
    // Makes the sprites of the whole board again.
    Q_INVOKABLE void rebuild();

signals:
    void blockedChanged();

private:
    void cellChanged(int index);
    void addSprite(int index, const QString &type, const QString &note);
    int spriteAt(int index, bool includeMoving) const;

    BoardModel *m_board;
    Scheduler *m_scheduler;
    RecordListModel *m_sprites;
    bool m_blocked = false;
    int m_nextId = 1;
};

} // namespace plunio
