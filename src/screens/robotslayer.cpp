/*
 * Answers lookups with null and requests with false, as a board without heroes or ghosts would;
 * the ids, reasons and paths passed in are ignored and nothing is stored.
 */
#include "screens/robotslayer.h"

namespace plunio {

RobotsLayer::RobotsLayer(QObject *parent)
    : QObject(parent)
{
}

QObject *RobotsLayer::getCharacter(const QString &id) const
{
    Q_UNUSED(id);
    return nullptr;
}

QObject *RobotsLayer::getGhost(const QString &id) const
{
    Q_UNUSED(id);
    return nullptr;
}

bool RobotsLayer::killRobot(const QString &id, const QString &reason)
{
    Q_UNUSED(id);
    Q_UNUSED(reason);
    return false;
}

bool RobotsLayer::setGhostPath(const QString &id, const QVariantList &path)
{
    Q_UNUSED(id);
    Q_UNUSED(path);
    return false;
}

} // namespace plunio
