/*
 * Keeps one choice for several popups, with the kind deciding what is asked for: a direction alone
 * for Push, otherwise an item, with directions or a note where the kind has them. chooseItem()
 * sets up the list of directions that chooseDirection() later checks against, so the item has to
 * come first. loadBlock() restores a stored choice through the same methods.
 */
#include "popups/itemchoice.h"

#include "popups/popupsources.h"

using namespace Qt::StringLiterals;

namespace plunio {

ItemChoice::ItemChoice(Kind kind, const PopupSources *sources, QObject *parent)
    : QObject(parent)
    , m_sources(sources)
    , m_kind(kind)
{
    // Push has no item to derive directions from, so its list is read once here. No direction is
    // picked until reset(), chooseDirection() or loadBlock().
    if (m_kind == Kind::Push && m_sources)
        m_directions = m_sources->pushDirections();
}

QString ItemChoice::selectedItemMessage() const
{
    if (m_item == u"NOTE_1")
        return u"message1"_s;
    if (m_item == u"NOTE_2")
        return u"message2"_s;
    return {};
}

bool ItemChoice::canSubmit() const
{
    if (m_kind == Kind::Push)
        return !m_direction.isEmpty();
    return !m_item.isEmpty();
}

void ItemChoice::chooseItem(const QString &name)
{
    if (m_kind == Kind::Push || name.isEmpty())
        return;
    const QVariantList data = m_sources ? m_sources->itemData(name) : QVariantList();
    m_item = name;
    m_icon = data.value(1).toString();
    // The previous item's directions must not outlive it. Kinds or items without directions keep
    // the list empty, and value(0) then gives an empty direction.
    m_directions.clear();
    if (m_kind == Kind::Note && m_sources)
        m_directions = m_sources->gameDirections();
    else if (m_kind == Kind::Item && data.value(2).toBool() && m_sources)
        m_directions = m_sources->itemDirections(name);
    m_direction = m_directions.value(0);
    emit changed();
}

void ItemChoice::chooseDirection(const QString &direction)
{
    if (!m_directions.contains(direction))
        return;
    m_direction = direction;
    emit changed();
}

void ItemChoice::chooseNote(const QString &note)
{
    if (m_kind != Kind::Envelope || !m_sources || !m_sources->notes().contains(note))
        return;
    m_note = note;
    emit changed();
}

void ItemChoice::loadBlock(const QString &item, const QString &image, const QString &direction)
{
    if (m_kind == Kind::Push) {
        chooseDirection(direction);
        return;
    }
    if (m_kind != Kind::Item || item.isEmpty())
        return;
    // This must run before the block's values are applied, as it overwrites both picture and
    // direction.
    chooseItem(item);
    // The block keeps its own picture and direction, also when the list no longer holds them.
    if (!image.isEmpty())
        m_icon = image;
    if (!direction.isEmpty())
        m_direction = direction;
    emit changed();
}

void ItemChoice::reset()
{
    m_item.clear();
    m_icon.clear();
    m_note.clear();
    // Push keeps its list and returns to the first direction, so it can still be submitted if
    // there is one.
    if (m_kind == Kind::Push) {
        m_direction = m_directions.value(0);
    } else {
        m_direction.clear();
        m_directions.clear();
    }
    emit changed();
}

} // namespace plunio
