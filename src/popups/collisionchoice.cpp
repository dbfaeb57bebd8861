/*
 * Keeps two positions and looks the names up in the sources at each call, so a position past the
 * end of a shortened list reads as an empty name.
 */
#include "popups/collisionchoice.h"

#include "popups/popupsources.h"

#include <algorithm>

namespace plunio {

CollisionChoice::CollisionChoice(const PopupSources *sources, QObject *parent)
    : QObject(parent)
    , m_sources(sources)
{
}

QStringList CollisionChoice::heroes() const
{
    return m_sources ? m_sources->heroes() : QStringList();
}

QStringList CollisionChoice::items() const
{
    return m_sources ? m_sources->collisionItems() : QStringList();
}

QString CollisionChoice::hero() const
{
    return heroes().value(m_hero);
}

QString CollisionChoice::fieldItem() const
{
    return items().value(m_item);
}

void CollisionChoice::stepHero(int step)
{
    // With three heroes, a step of 1 from 2 gives 3 and is clamped back to 2. For an empty list
    // the inner max keeps the upper bound at 0, as clamp needs bounds in order.
    m_hero = std::clamp(m_hero + step, 0, std::max(0, int(heroes().size()) - 1));
    emit changed();
}

void CollisionChoice::stepItem(int step)
{
    m_item = std::clamp(m_item + step, 0, std::max(0, int(items().size()) - 1));
    emit changed();
}

void CollisionChoice::editEvent(int index)
{
    m_isEdit = true;
    m_editIndex = index;
    emit changed();
}

void CollisionChoice::reset()
{
    m_hero = 0;
    m_item = 0;
    m_isEdit = false;
    m_editIndex = -1;
    emit changed();
}

} // namespace plunio
