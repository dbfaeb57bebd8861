#include "hosted/quorvel/connectedclient.h"

#include "network/hostlink.h"

namespace plunio {

ConnectedClient::ConnectedClient(HostLink &server, int index, QObject *parent)
    : QObject(parent)
    , m_server(&server)
    , m_index(index)
    , m_closed(server.isClientClosed(index))
{
}

void ConnectedClient::sendTextMessage(const QString &text)
{
    if (m_server)
        m_server->sendMessage(text, m_index);
}

void ConnectedClient::refresh()
{
    const bool closed = !m_server || m_server->isClientClosed(m_index);
    if (closed == m_closed)
        return;
    m_closed = closed;
    emit closedChanged();
}

} // namespace plunio
