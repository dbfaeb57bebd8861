/*
 * Carries out one push in two stages. The records of both cells are rewritten immediately, then a
 * timer finishes the pictures and resolves the promise after the slide duration. A generation
 * counter, bumped by a board change or a model reset, tells the timer whether its cell indexes
 * still belong to the same board.
 */
#include "board/itemmoves.h"

#include "board/boardmodel.h"
#include "board/boardsprites.h"
#include "board/fieldtypes.h"
#include "engine/scheduler.h"

#include <QtCore/QPointer>

using namespace Qt::StringLiterals;

namespace plunio {

namespace K = FieldKeys;
namespace T = FieldTypes;

ItemMoves::ItemMoves(BoardModel &board, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_board(board), m_scheduler(scheduler), m_slideMs(BoardSprites::AnimationDuration)
{
    connect(&board, &BoardModel::boardChanged, this, [this] { ++m_generation; });
    connect(&board, &QAbstractItemModel::modelReset, this, [this] { ++m_generation; });
}

QVariantMap ItemMoves::leftCell()
{
    return {{K::type, T::EMPTY}, {K::item, QString()}, {K::foreground, QString()}};
}

QVariantMap ItemMoves::boxCell()
{
    return {{K::type, T::PUSH}, {K::item, u"PUSHABLE_ITEM"_s}, {K::foreground, QString()}};
}

QVariantMap ItemMoves::figureCell()
{
    return {{K::type, T::NPC}, {K::item, QString()}, {K::foreground, QString()}};
}

// Of the target cell only its existence is tested; whether it is free is for the caller to decide.
Promise ItemMoves::move(int from, int to)
{
    if (!m_board.contains(from) || !m_board.contains(to))
        return Promise::resolved(m_scheduler, false);
    const FieldRecord standing = m_board.at(from);
    const bool box = standing.type() == T::PUSH;
    const bool figure = standing.type() == T::NPC_1 || standing.type() == T::NPC_2 || standing.type() == T::NPC;
    if (!box && !figure)
        return Promise::resolved(m_scheduler, false);
    // Copied now because leftCell() clears the overlay below, and the timer needs the picture
    // later.
    const QString picture = standing.foreground();
    // The sprite sets off before the records change, so the cells' own sprites leave it alone.
    const BoardSprites::Slide slide = m_sprites ? m_sprites->startSlide(from, to) : BoardSprites::Slide();
    m_board.merge(from, leftCell());
    m_board.merge(to, box ? boxCell() : figureCell());

    Promise done(m_scheduler);
    const quint64 generation = m_generation;
    // The view may be destroyed during the slide; the guarded pointer then reads as null.
    QPointer<BoardSprites> sprites = m_sprites;
    m_scheduler.after(m_slideMs, [this, to, figure, picture, slide, sprites, generation, done] {
        if (generation == m_generation) {
            // The figure may have been replaced during the slide, so its picture is written only
            // if the cell still holds an NPC.
            if (figure && m_board.at(to).type() == T::NPC)
                m_board.merge(to, {{K::foreground, picture}});
            if (sprites)
                sprites->endSlide(slide);
        }
        // Resolved even when the board has changed, so a waiting caller is not left hanging.
        done.resolve(true);
    });
    return done;
}

} // namespace plunio
