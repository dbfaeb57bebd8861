/*
 * Holds the tracker and display options it is given, replacing both together, and hands out a
 * server it does not own.
 */
#include "hosted/quorvel/devicemanager.h"

#include "hosted/quorvel/websocketserver.h"

namespace plunio {

QuorvelDeviceManager::QuorvelDeviceManager(QuorvelWebSocketServer *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
}

void QuorvelDeviceManager::setOptions(const QVariantMap &tracker, const QVariantMap &display)
{
    m_trackerOptions = tracker;
    m_displayOptions = display;
}

} // namespace plunio
