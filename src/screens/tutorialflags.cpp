/*
 * Stores two independent tutorial flags, each with its own signal, sent when the value differs.
 */
#include "screens/tutorialflags.h"

namespace plunio {

void TutorialFlags::setLoaded(bool on)
{
    if (on == m_loaded)
        return;
    m_loaded = on;
    emit loadedChanged();
}

void TutorialFlags::setVisible(bool on)
{
    if (on == m_visible)
        return;
    m_visible = on;
    emit visibleChanged();
}

} // namespace plunio
