#pragma once

#include "board/cellanimations.h"

#include <QtCore/QObject>

namespace plunio {

class BoardModel;
class BoardRuler;
class BoardSprites;
class FieldTooltips;
class ItemMoves;
class Scheduler;

// What the board view shows besides the cells, kept in C++: the box and figure sprites, the
// ruler, the field tooltips and the cell animations, all on one board model and one clock.
// The view (BoardRender) takes it as its `scene`.
class BoardScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *model READ modelObject CONSTANT)
    Q_PROPERTY(QObject *sprites READ spritesObject CONSTANT)
    Q_PROPERTY(QObject *ruler READ rulerObject CONSTANT)
    Q_PROPERTY(QObject *tooltips READ tooltipsObject CONSTANT)

public:
    BoardScene(BoardModel *board, Scheduler *scheduler, CellAnimations::Hook startJingle = {},
               CellAnimations::Hook stopJingle = {}, QObject *parent = nullptr);

    BoardModel *board() const { return m_board; }
    BoardSprites *boardSprites() const { return m_sprites; }
    BoardRuler *ruler() const { return m_ruler; }
    FieldTooltips *tooltips() const { return m_tooltips; }
    CellAnimations *animations() const { return m_animations; }
    // Moves of boxes and figures whose sprites slide on this scene.
    ItemMoves *moves() const { return m_moves; }
    // Moves the box or figure standing on cell `from` to cell `to` (see ItemMoves::move).
    Q_INVOKABLE void moveItemAt(int from, int to);

    QObject *modelObject() const;
    QObject *spritesObject() const;
    QObject *rulerObject() const;
    QObject *tooltipsObject() const;

private:
    BoardModel *m_board;
    BoardSprites *m_sprites;
    BoardRuler *m_ruler;
    FieldTooltips *m_tooltips;
    CellAnimations *m_animations;
    ItemMoves *m_moves;
};

} // namespace plunio
