/*
 * Remembers the last hero and signals only when a different one is set.
 */
#include "screens/blockcreation.h"

namespace plunio {

void BlockCreation::setCurrentCharacter(const QString &hero)
{
    if (hero == m_currentCharacter)
        return;
    m_currentCharacter = hero;
    emit currentCharacterChanged();
}

} // namespace plunio
