/*
 * Keeps two independent flags behind one shared signal, which is emitted only when a setter really
 * changes its flag.
 */
#include "screens/levelhelpstate.h"

namespace plunio {

void LevelHelpState::setCalledFromGameplay(bool on)
{
    if (on == m_fromGameplay)
        return;
    m_fromGameplay = on;
    emit changed();
}

void LevelHelpState::setFromMainMenu(bool on)
{
    if (on == m_fromMainMenu)
        return;
    m_fromMainMenu = on;
    emit changed();
}

} // namespace plunio
