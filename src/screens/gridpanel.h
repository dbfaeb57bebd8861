#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariant>

namespace plunio {

class RobotsLayer;

// The board panel in its start state: its game layer holds no heroes until a level is loaded.
// It is also the serializer's owner of a level file's "ghosts".
class GridPanel : public QObject
{
    Q_OBJECT
    // The game layer (heroes and ghosts); never null.
    Q_PROPERTY(QObject *robots READ robots CONSTANT)
public:
    explicit GridPanel(QObject *parent = nullptr);

    QObject *robots() const;
    RobotsLayer *robotsLayer() const { return m_robots; }

    // Level-file "ghosts": nothing is held yet, so this gives an empty list and takes anything.
    Q_INVOKABLE QVariant serialize() const { return QVariantList(); }
    Q_INVOKABLE void deserialize(const QVariant &ghosts) { Q_UNUSED(ghosts); }
    Q_INVOKABLE void refresh() {}
    Q_INVOKABLE void reset() {}

private:
    RobotsLayer *m_robots;
};

} // namespace plunio
