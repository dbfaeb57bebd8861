/*
 * Builds one robots layer at construction and hands it out as a QObject.
 */
#include "screens/gridpanel.h"

#include "screens/robotslayer.h"

namespace plunio {

GridPanel::GridPanel(QObject *parent)
    : QObject(parent)
    , m_robots(new RobotsLayer(this))
{
}

QObject *GridPanel::robots() const
{
    return m_robots;
}

} // namespace plunio
