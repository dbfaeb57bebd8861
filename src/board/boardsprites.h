#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QVariantMap>

namespace plunio {

class BoardModel;
class RecordListModel;

// The boxes and figures the board view draws as sprites above the cells, so they can slide.
// The list follows the board: a PUSH cell gets a "push" sprite, an NPC_1 or NPC_2 cell an "npc"
// sprite with the cell's overlay as its picture, and any other type loses the sprites at its
// index (except one a slide is carrying there). The records of a move are ItemMoves' business;
// the sprites only slide while it takes place.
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
    // One slide of one sprite; a later slide of the same sprite replaces it.
    struct Slide {
        int spriteId = -1;
        int serial = 0;
    };

    explicit BoardSprites(BoardModel *board, QObject *parent = nullptr);

    QObject *spritesObject() const;
    RecordListModel *sprites() const { return m_sprites; }
    bool blocked() const { return m_blocked; }
    void setBlocked(bool blocked);

    // The sprite standing on (or sliding into) cell `from` sets off for cell `to`; call it
    // before the records change. No sprite there: an empty slide.
    Slide startSlide(int from, int to);
    // The slide is over: the sprite stays as its cell's own sprite when the cell still makes
    // one, else it goes. A slide replaced by a later one changes nothing.
    void endSlide(const Slide &slide);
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
    int rowOf(int spriteId) const;

    BoardModel *m_board;
    RecordListModel *m_sprites;
    bool m_blocked = false;
    int m_nextId = 1;
    int m_nextSlide = 1;
    // The latest slide of each sprite under way.
    QHash<int, int> m_slides;
};

} // namespace plunio
