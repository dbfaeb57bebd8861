#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// The game layer of the board panel in its start state: no heroes and no ghosts yet.
class RobotsLayer : public QObject
{
    Q_OBJECT
public:
    explicit RobotsLayer(QObject *parent = nullptr);

    // The hero with that id, or null.
    Q_INVOKABLE QObject *getCharacter(const QString &id) const;
    Q_INVOKABLE QVariantList getRobots() const { return {}; }
    // The ghost with that id, or null.
    Q_INVOKABLE QObject *getGhost(const QString &id) const;
    Q_INVOKABLE QVariantList getGhosts() const { return {}; }
    // Removes a hero from the board; returns false when there is no such hero.
    Q_INVOKABLE bool killRobot(const QString &id, const QString &reason);
    // Hands a recorded ghost path to a hero's ghost; false when there is no such ghost.
    Q_INVOKABLE bool setGhostPath(const QString &id, const QVariantList &path);
};

} // namespace plunio
