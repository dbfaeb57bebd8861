/*
 * Keeps a list of sprites in step with the board by reacting to each changed cell and rebuilding
 * after a whole new board. A move brackets its record changes with startSlide and endSlide. In
 * between, the sprite is marked as moving and already carries its target index, which keeps
 * cellChanged from removing or doubling it. Serial numbers tell the current slide of a sprite from
 * one that was replaced.
 */
#include "board/boardsprites.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/recordlistmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace T = FieldTypes;

BoardSprites::BoardSprites(BoardModel *board, QObject *parent)
    : QObject(parent), m_board(board),
      m_sprites(new RecordListModel({u"spriteId"_s, u"positionIndex"_s, u"type"_s, u"note"_s, u"moving"_s}, this))
{
    connect(board, &BoardModel::boardChanged, this, &BoardSprites::rebuild);
    connect(board, &BoardModel::fieldChanged, this, &BoardSprites::cellChanged);
    rebuild();
}

QObject *BoardSprites::spritesObject() const
{
    return m_sprites;
}

void BoardSprites::setBlocked(bool blocked)
{
    if (blocked == m_blocked)
        return;
    m_blocked = blocked;
    rebuild();
    emit blockedChanged();
}

// Forgetting the slides makes a late endSlide harmless: the lookup then gives 0, while serials
// start at 1. Sprite ids go on counting and aren't reused.
void BoardSprites::clear()
{
    m_sprites->clear();
    m_slides.clear();
}

// While blocked, addSprite refuses every sprite, so this leaves the list empty.
void BoardSprites::rebuild()
{
    clear();
    for (int i = 0; i < m_board->count(); ++i)
        cellChanged(i);
}

int BoardSprites::spriteAt(int index, bool includeMoving) const
{
    const auto &rows = m_sprites->records();
    for (int k = 0; k < rows.size(); ++k) {
        if (rows.at(k).value(u"positionIndex"_s).toInt() == index
            && (includeMoving || !rows.at(k).value(u"moving"_s).toBool()))
            return k;
    }
    return -1;
}

void BoardSprites::addSprite(int index, const QString &type, const QString &note)
{
    // A sprite sliding into the cell is already its sprite.
    if (m_blocked || spriteAt(index, true) >= 0)
        return;
    m_sprites->append({{u"spriteId"_s, m_nextId++}, {u"positionIndex"_s, index}, {u"type"_s, type},
                       {u"note"_s, note}, {u"moving"_s, false}});
}

void BoardSprites::cellChanged(int index)
{
    const FieldRecord r = m_board->at(index);
    const QString type = r.type();
    if (type == T::START)
        return;
    if (type == T::PUSH) {
        addSprite(index, u"push"_s, QString());
        return;
    }
    if (type == T::NPC_1 || type == T::NPC_2) {
        addSprite(index, u"npc"_s, r.foreground());
        return;
    }
    // Sprites under way are spared, because the target cell may still hold its old type when a
    // slide begins.
    QList<QVariantMap> rows = m_sprites->records();
    const qsizetype before = rows.size();
    rows.removeIf([index](const QVariantMap &s) {
        return s.value(u"positionIndex"_s).toInt() == index && !s.value(u"moving"_s).toBool();
    });
    if (rows.size() != before)
        m_sprites->setRecords(rows);
}

int BoardSprites::rowOf(int spriteId) const
{
    const auto &rows = m_sprites->records();
    for (int k = 0; k < rows.size(); ++k) {
        if (rows.at(k).value(u"spriteId"_s).toInt() == spriteId)
            return k;
    }
    return -1;
}

// Must run before the records change. For a slide from 7 to 8, the sprite moves to index 8 at
// once, so emptying cell 7 finds nothing to remove and filling cell 8 adds no second sprite.
BoardSprites::Slide BoardSprites::startSlide(int from, int to)
{
    // A sprite still sliding into `from` sets off again from where it is.
    int k = spriteAt(from, false);
    if (k < 0)
        k = spriteAt(from, true);
    if (k < 0)
        return {};
    const Slide slide{m_sprites->get(k).value(u"spriteId"_s).toInt(), m_nextSlide++};
    m_slides.insert(slide.spriteId, slide.serial);
    m_sprites->update(k, {{u"positionIndex"_s, to}, {u"moving"_s, true}});
    return slide;
}

void BoardSprites::endSlide(const Slide &slide)
{
    // If sprite 4 began slide 1 and then slide 2, ending slide 1 finds serial 2 stored and stops
    // here, leaving the later slide running. An empty slide stops here too.
    if (slide.spriteId < 0 || m_slides.value(slide.spriteId) != slide.serial)
        return;
    m_slides.remove(slide.spriteId);
    const int k = rowOf(slide.spriteId);
    if (k < 0)
        return;
    const QVariantMap sprite = m_sprites->get(k);
    const QString type = m_board->at(sprite.value(u"positionIndex"_s).toInt()).type();
    // The board decides whether the sprite stays: a box needs a PUSH cell under it, a figure
    // either NPC type.
    const bool kept = sprite.value(u"type"_s).toString() == u"push"_s ? type == T::PUSH
                                                                       : type == T::NPC_1 || type == T::NPC_2;
    if (kept) {
        m_sprites->update(k, {{u"moving"_s, false}});
        return;
    }
    QList<QVariantMap> rows = m_sprites->records();
    rows.removeAt(k);
    m_sprites->setRecords(rows);
}

} // namespace plunio
