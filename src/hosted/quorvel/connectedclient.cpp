/*
 * Represents one server connection by its id and caches its closed flag, so closedChanged is
 * emitted only when refresh() finds a difference.
 */
#include "hosted/quorvel/connectedclient.h"

#include "network/hostlink.h"

namespace plunio {

ConnectedClient::ConnectedClient(HostLink &server, int id, QObject *parent)
    : QObject(parent)
    , m_server(&server)
    , m_id(id)
    , m_closed(server.isClientClosed(id))
{
}

void ConnectedClient::sendTextMessage(const QString &text)
{
    if (m_server && !m_closed)
        m_server->sendMessage(text, m_id);
}

void ConnectedClient::refresh()
{
    // A destroyed server leaves the QPointer null, which counts as closed.
    const bool closed = !m_server || m_server->isClientClosed(m_id);
    if (closed == m_closed)
        return;
    m_closed = closed;
    emit closedChanged();
}

} // namespace plunio
