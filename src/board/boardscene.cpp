/*
 * Builds the view's helpers around one board and scheduler, both of which must be non-null because
 * the moves take them by reference. The helpers are children of the scene and go with it, while
 * the board is only pointed to.
 */
#include "board/boardscene.h"

#include "board/boardmodel.h"
#include "board/boardruler.h"
#include "board/boardsprites.h"
#include "board/fieldtooltips.h"
#include "board/itemmoves.h"

namespace plunio {

BoardScene::BoardScene(BoardModel *board, Scheduler *scheduler, CellAnimations::Hook startJingle,
                       CellAnimations::Hook stopJingle, QObject *parent)
    : QObject(parent), m_board(board), m_sprites(new BoardSprites(board, this)),
      m_ruler(new BoardRuler(board, this)), m_tooltips(new FieldTooltips(board, scheduler, this)),
      m_animations(new CellAnimations(board, scheduler, std::move(startJingle), std::move(stopJingle), this)),
      m_moves(new ItemMoves(*board, *scheduler, this))
{
    // Joins the two helpers, so that a move started through moveItemAt can slide the scene's own
    // sprites.
    m_moves->setSprites(m_sprites);
}

void BoardScene::moveItemAt(int from, int to)
{
    m_moves->move(from, to);
}

QObject *BoardScene::modelObject() const { return m_board; }
QObject *BoardScene::spritesObject() const { return m_sprites; }
QObject *BoardScene::rulerObject() const { return m_ruler; }
QObject *BoardScene::tooltipsObject() const { return m_tooltips; }

} // namespace plunio
