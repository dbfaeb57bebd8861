/*
 * Keeps one visibility flag per screen in an array indexed by the enum, with a single changed()
 * signal for them all; a listener that cares about one screen has to compare for itself.
 */
#include "screens/screenset.h"

#include <QtCore/QMetaEnum>

namespace plunio {

ScreenSet::ScreenSet(QObject *parent)
    : QObject(parent)
{
    // The welcome screen is the first thing the child sees.
    m_visible[Welcome] = true;
}

void ScreenSet::set(Screen screen, bool visible)
{
    if (m_visible[screen] == visible)
        return;
    m_visible[screen] = visible;
    emit changed();
}

QString ScreenSet::name(Screen screen)
{
    QString key = QString::fromLatin1(QMetaEnum::fromType<Screen>().valueToKey(screen));
    // An unknown value gives an empty key, which has no first letter to lower. LevelList becomes
    // "levelList".
    if (!key.isEmpty())
        key[0] = key[0].toLower();
    return key;
}

QStringList ScreenSet::visibleNames() const
{
    QStringList names;
    for (int screen = 0; screen < ScreenCount; ++screen) {
        if (m_visible[screen])
            names << name(Screen(screen));
    }
    return names;
}

} // namespace plunio
