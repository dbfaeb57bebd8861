#include "hosted/quorvel/websocketserver.h"

#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {
const QString kStatus = u"WEB SOCKET SERVER STATUS: "_s;
}

QuorvelWebSocketServer::QuorvelWebSocketServer(QObject *parent)
    : HostLink(parent)
    , m_server(new QWebSocketServer(u"Plunio"_s, QWebSocketServer::NonSecureMode, this))
{
    m_server->setMaxPendingConnections(kMaxClients);
    connect(m_server, &QWebSocketServer::newConnection, this, &QuorvelWebSocketServer::accept);
    connect(m_server, &QWebSocketServer::serverError, this, [this] {
        emit statusLogged(kStatus + u"Error: "_s + m_server->errorString());
    });
}

QuorvelWebSocketServer::~QuorvelWebSocketServer()
{
    // The sockets are children of the server object; their signals must not reach us any more.
    for (const Client &client : std::as_const(m_clients)) {
        if (client.socket)
            client.socket->disconnect(this);
    }
}

int QuorvelWebSocketServer::port() const
{
    return m_server->isListening() ? int(m_server->serverPort()) : int(m_port);
}

void QuorvelWebSocketServer::setPort(int port)
{
    if (port < 0 || port > 65535 || quint16(port) == m_port)
        return;
    m_port = quint16(port);
    emit portChanged();
}

bool QuorvelWebSocketServer::isActive() const { return m_server->isListening(); }

void QuorvelWebSocketServer::setActive(bool on)
{
    if (on == isActive())
        return;
    if (on)
        listen(m_address);
    else
        close();
}

bool QuorvelWebSocketServer::listen(const QHostAddress &address)
{
    m_address = address;
    if (m_server->isListening())
        m_server->close();
    emit statusLogged(kStatus + u"Initializing"_s);
    if (!m_server->listen(address, m_port)) {
        emit statusLogged(kStatus + u"Error: "_s + m_server->errorString());
        emit activeChanged();
        return false;
    }
    emit statusLogged(kStatus + u"Listening on port: "_s + QString::number(m_server->serverPort()));
    emit activeChanged();
    emit portChanged();
    return true;
}

void QuorvelWebSocketServer::close()
{
    const bool was = m_server->isListening();
    m_server->close();
    for (Client &client : m_clients) {
        if (client.socket)
            client.socket->close();
    }
    if (was) {
        emit statusLogged(kStatus + u"Closed"_s);
        emit activeChanged();
    }
}

QString QuorvelWebSocketServer::errorString() const { return m_server->errorString(); }

QVariantList QuorvelWebSocketServer::clients() const
{
    QVariantList records;
    for (const Client &client : m_clients)
        records << QVariantMap{{u"closed"_s, client.closed}};
    return records;
}

bool QuorvelWebSocketServer::isClientClosed(int index) const
{
    return index < 0 || index >= m_clients.size() || m_clients.at(index).closed;
}

void QuorvelWebSocketServer::sendMessage(const QString &message, int index)
{
    if (isClientClosed(index) || !m_clients.at(index).socket)
        return;
    m_clients.at(index).socket->sendTextMessage(message);
}

void QuorvelWebSocketServer::sendMessageToAllClients(const QString &message)
{
    for (const Client &client : std::as_const(m_clients)) {
        if (!client.closed && client.socket)
            client.socket->sendTextMessage(message);
    }
}

int QuorvelWebSocketServer::indexOf(const QWebSocket *socket) const
{
    for (int i = 0; i < m_clients.size(); ++i) {
        if (m_clients.at(i).socket == socket)
            return i;
    }
    return -1;
}

void QuorvelWebSocketServer::accept()
{
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        const QHostAddress peer = socket->peerAddress();
        // A returning device takes its old place: the first closed entry of its address.
        int index = -1;
        for (int i = 0; i < m_clients.size(); ++i) {
            if (m_clients.at(i).closed && m_clients.at(i).peer.isEqual(peer)) {
                index = i;
                break;
            }
        }
        if (index < 0 && m_clients.size() >= kMaxClients) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, u"too many clients"_s);
            socket->deleteLater();
            continue;
        }
        socket->setMaxAllowedIncomingMessageSize(quint64(kMaxFrameBytes));
        socket->setMaxAllowedIncomingFrameSize(quint64(kMaxFrameBytes));
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &frame) { frameReceived(socket, frame); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { disconnected(socket); });
        const bool returning = index >= 0;
        if (returning) {
            Client &client = m_clients[index];
            client.socket = socket;
            client.closed = false;
        } else {
            m_clients.append(Client{socket, peer, false});
            index = int(m_clients.size()) - 1;
        }
        emit clientsChanged();
        if (returning)
            emit clientReconnected(index);
        else
            emit clientConnected(index);
    }
}

void QuorvelWebSocketServer::frameReceived(QWebSocket *socket, const QString &frame)
{
    const int index = indexOf(socket);
    if (index >= 0 && !m_clients.at(index).closed)
        emit messageReceived(frame, index);
}

void QuorvelWebSocketServer::disconnected(QWebSocket *socket)
{
    const int index = indexOf(socket);
    socket->deleteLater();
    if (index < 0)
        return;
    Client &client = m_clients[index];
    client.socket.clear();
    client.closed = true;
    emit clientsChanged();
}

} // namespace plunio
