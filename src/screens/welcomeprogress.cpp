/*
 * Counts finished loads and switches the state to the menu once, at load number kLoads or earlier
 * when a reconnection is set.
 */
#include "screens/welcomeprogress.h"

namespace plunio {

WelcomeProgress::WelcomeProgress(QObject *parent)
    : QObject(parent)
{
}

void WelcomeProgress::addLoad()
{
    ++m_value;
    emit valueChanged();
    // Tested for equality, so with kLoads at 33 the 33rd load alone goes further; the others just
    // raise the value.
    if (m_value != kLoads)
        return;
    if (m_reconnecting) {
        // The reconnection already showed the menu; the last load only clears its flag.
        m_reconnecting = false;
        emit reconnectingChanged();
        return;
    }
    showMenu();
}

void WelcomeProgress::addLoads(int count)
{
    for (int i = 0; i < count; ++i)
        addLoad();
}

void WelcomeProgress::setReconnecting(bool on)
{
    if (on == m_reconnecting)
        return;
    m_reconnecting = on;
    emit reconnectingChanged();
    if (on) {
        emit reconnect();
        showMenu();
    }
}

void WelcomeProgress::showMenu()
{
    if (m_menu)
        return;
    m_menu = true;
    emit stateChanged();
}

} // namespace plunio
