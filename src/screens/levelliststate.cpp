/*
 * Holds what the level list shows, with one signal for all of it.
 */
#include "screens/levelliststate.h"

namespace plunio {

void LevelListState::open(const QString &state, bool calledFromSuccesView)
{
    // Never cleared here: after the first opening followOpenLevel() no longer moves the highlight.
    m_openedOnce = true;
    m_state = state;
    m_fromSuccess = calledFromSuccesView;
    m_current = 0;
    emit changed();
}

void LevelListState::setCurrentIndex(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    emit changed();
}

void LevelListState::followOpenLevel(int index)
{
    if (!m_openedOnce)
        setCurrentIndex(index);
}

void LevelListState::levelChosen()
{
    m_fromSuccess = false;
    emit changed();
}

} // namespace plunio
