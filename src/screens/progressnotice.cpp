/*
 * Moves a notice from Quiet through Raised and OnScreen to Seen, which has no way out, so a later
 * raise() does nothing.
 */
#include "screens/progressnotice.h"

namespace plunio {

void ProgressNotice::raise()
{
    if (m_state == State::Quiet)
        setState(m_menuOnScreen ? State::OnScreen : State::Raised);
}

void ProgressNotice::setMenuOnScreen(bool onScreen)
{
    m_menuOnScreen = onScreen;
    if (onScreen && m_state == State::Raised)
        setState(State::OnScreen);
    else if (!onScreen && m_state == State::OnScreen)
        setState(State::Seen);
}

void ProgressNotice::setState(State state)
{
    const bool wasShown = shown();
    m_state = state;
    // Raised to OnScreen keeps shown() true, so no signal goes out.
    if (shown() != wasShown)
        emit shownChanged();
}

} // namespace plunio
