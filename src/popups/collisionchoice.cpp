#include "popups/collisionchoice.h"

#include "game/editorcontroller.h"

#include <algorithm>

namespace plunio {

QString CollisionChoice::hero() const
{
    return EditorController::availableHero().value(m_hero);
}

QString CollisionChoice::fieldItem() const
{
    return EditorController::availableInvertoryItems().value(m_item);
}

void CollisionChoice::stepHero(int step)
{
    m_hero = std::clamp(m_hero + step, 0, int(EditorController::availableHero().size()) - 1);
    emit changed();
}

void CollisionChoice::stepItem(int step)
{
    m_item = std::clamp(m_item + step, 0, int(EditorController::availableInvertoryItems().size()) - 1);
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
