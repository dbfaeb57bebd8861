/*
 * Runs the host's WebSocket server and holds its clients to limits on number, input, unread output
 * and silence. accept() gives each new socket an id; its frames then pass frameReceived() and
 * spend() before they are announced, and messages to it leave through send(). A connection ends in
 * closeClient(), cut() or disconnected(), which all remove the entry before they signal, so
 * listeners already find it closed. Records of cut peers are kept by address and outlive the
 * connections.
 */
#include "hosted/quorvel/websocketserver.h"

#include "network/networklog.h"

#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {
const QString kStatus = u"WEB SOCKET SERVER STATUS: "_s;
// A peer address not cut for this long is forgotten.
constexpr qint64 kPeerMemoryMs = 60 * 1000;
// At most one line about cut connections of one peer in this time.
constexpr qint64 kCutLogIntervalMs = 10 * 1000;
}

QuorvelWebSocketServer::QuorvelWebSocketServer(Scheduler &scheduler, QObject *parent)
    : HostLink(parent)
    , m_scheduler(scheduler)
    , m_server(new QWebSocketServer(u"Plunio"_s, QWebSocketServer::NonSecureMode, this))
{
    // Bounds only the sockets waiting for accept(), which checks the number of connected clients
    // itself.
    m_server->setMaxPendingConnections(kMaxClients);
    connect(m_server, &QWebSocketServer::newConnection, this, &QuorvelWebSocketServer::accept);
    connect(m_server, &QWebSocketServer::serverError, this, [this] {
        emit statusLogged(kStatus + u"Error: "_s + m_server->errorString());
    });
}

QuorvelWebSocketServer::~QuorvelWebSocketServer()
{
    // The timer's callback uses this object, so it must not fire after destruction.
    m_scheduler.cancel(m_keepAlive);
    // The sockets are children of the server object; their signals must not reach us any more.
    for (const Client &client : std::as_const(m_clients)) {
        if (client.socket)
            client.socket->disconnect(this);
    }
}

int QuorvelWebSocketServer::port() const
{
    // With port 0 the system picks a free port, and only the listening server knows which.
    return m_server->isListening() ? int(m_server->serverPort()) : int(m_port);
}

void QuorvelWebSocketServer::setPort(int port)
{
    // The range is tested before the cast, which would turn 65536 into 0. A new port takes effect
    // at the next listen().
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
    // Listening again moves the server to the new address; clients already connected stay.
    if (m_server->isListening())
        m_server->close();
    emit statusLogged(kStatus + u"Initializing"_s);
    if (!m_server->listen(address, m_port)) {
        emit statusLogged(kStatus + u"Error: "_s + m_server->errorString());
        // Needed on failure too, since a server that was listening has just been closed above.
        emit activeChanged();
        emit listenFailed(m_server->errorString());
        return false;
    }
    emit statusLogged(kStatus + u"Listening on port: "_s + QString::number(m_server->serverPort()));
    emit activeChanged();
    emit portChanged();
    return true;
}

void QuorvelWebSocketServer::close()
{
    // Remembered before closing, so that the status is reported only if the server was listening.
    // Clients are closed either way.
    const bool was = m_server->isListening();
    m_server->close();
    const QList<int> ids = clientIds();
    for (int id : ids)
        closeClient(id);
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
        records << QVariantMap{{u"id"_s, client.id}, {u"closed"_s, false}};
    return records;
}

QList<int> QuorvelWebSocketServer::clientIds() const
{
    QList<int> ids;
    for (const Client &client : m_clients)
        ids << client.id;
    return ids;
}

// The pointer leads into the client list and holds only until that list changes, so callers look
// the id up again after anything that may remove a client.
QuorvelWebSocketServer::Client *QuorvelWebSocketServer::find(int id)
{
    for (Client &client : m_clients) {
        if (client.id == id)
            return &client;
    }
    return nullptr;
}

QuorvelWebSocketServer::Client *QuorvelWebSocketServer::find(const QWebSocket *socket)
{
    for (Client &client : m_clients) {
        if (client.socket == socket)
            return &client;
    }
    return nullptr;
}

bool QuorvelWebSocketServer::isClientClosed(int id) const
{
    // An id that was never given out counts as closed too.
    return std::none_of(m_clients.cbegin(), m_clients.cend(), [id](const Client &c) { return c.id == id; });
}

void QuorvelWebSocketServer::send(Client &client, const QString &message)
{
    if (!client.socket)
        return;
    client.socket->sendTextMessage(message);
    // A peer that reads nothing would make the host buffer every message for it.
    if (client.socket->bytesToWrite() > kMaxPendingOutput)
        cut(client, u"it leaves the host's messages unread"_s);
}

void QuorvelWebSocketServer::sendMessage(const QString &message, int id)
{
    if (Client *client = find(id))
        send(*client, message);
}

void QuorvelWebSocketServer::sendMessageToAllClients(const QString &message)
{
    // send() may cut a connection, which removes it from the list.
    const QList<int> ids = clientIds();
    // The id is looked up anew each time, so a client that went away during the loop is skipped.
    for (int id : ids)
        sendMessage(message, id);
}

void QuorvelWebSocketServer::closeClient(int id)
{
    Client *client = find(id);
    if (!client)
        return;
    // Copied first, because the client pointer dangles once the entry is removed.
    QPointer<QWebSocket> socket = client->socket;
    m_clients.removeIf([id](const Client &c) { return c.id == id; });
    if (socket) {
        // Without this, closing the socket could also run disconnected() for it.
        socket->disconnect(this);
        socket->close();
        socket->deleteLater();
    }
    emit clientsChanged();
    emit clientDisconnected(id);
}

void QuorvelWebSocketServer::markAdmitted(int id)
{
    if (Client *client = find(id))
        client->admitted = true;
}

void QuorvelWebSocketServer::cut(Client &client, const QString &why, bool flood)
{
    // The id and socket are copied because the reference points into the list and ends with the
    // removal below.
    const int id = client.id;
    QPointer<QWebSocket> socket = client.socket;
    const qint64 now = m_scheduler.now();
    PeerRecord &record = m_peers[client.peer.toString()];
    // Only a flooding peer is barred for a while; one cut for another reason may reconnect at
    // once.
    if (flood)
        record.turnedAwayUntil = now + kFloodCooldownMs;
    // A peer that comes back to be cut again gets one line every few seconds, not one per try.
    if (record.loggedAt < 0 || now - record.loggedAt >= kCutLogIntervalMs) {
        // For cuts at 1, 4 and 12 seconds, the first is logged, the second only counted, and the
        // third logged with "and 1 more".
        qCWarning(lcNetwork).noquote() << "host cut connection" << id << "of" << client.peer.toString() << "as" << why
                                       << (record.unlogged ? u"(and %1 more since the last line)"_s.arg(record.unlogged) : QString());
        record.loggedAt = now;
        record.unlogged = 0;
    } else {
        ++record.unlogged;
    }
    m_clients.removeIf([id](const Client &c) { return c.id == id; });
    if (socket) {
        // Nothing more is read or written for it, even what is already buffered.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    emit clientsChanged();
    emit clientDisconnected(id);
}

// Charges input against an allowance that refills with time; false means it is overdrawn. The
// first call only starts the clock. Half a second of quiet adds half of kInputBytesPerSecond, but
// the balance never rises above kInputBurstBytes, so a long silence cannot be saved up for a
// larger burst. Spending down to exactly 0 is still allowed.
bool QuorvelWebSocketServer::spend(Budget &budget, qint64 bytes)
{
    const qint64 now = m_scheduler.now();
    if (budget.at < 0)
        budget.at = now;
    budget.bytes = std::min<double>(kInputBurstBytes, budget.bytes + double(now - budget.at) * kInputBytesPerSecond / 1000.0);
    budget.at = now;
    budget.bytes -= double(bytes);
    return budget.bytes >= 0;
}

void QuorvelWebSocketServer::accept()
{
    // One signal may stand for several waiting sockets, so the queue is emptied until it gives
    // null.
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        const qint64 now = m_scheduler.now();
        // Keeps the table from growing with every address seen. The later of the two times counts:
        // barred until 100 s and logged at 70 s, a peer is forgotten after 160 s. The lookup comes
        // afterwards because removal invalidates iterators.
        m_peers.removeIf([now](const QHash<QString, PeerRecord>::iterator it) {
            return now - std::max(it->turnedAwayUntil, it->loggedAt) > kPeerMemoryMs;
        });
        // The address carries no port, so all connections from one address share a record.
        const auto record = m_peers.constFind(socket->peerAddress().toString());
        const bool turnedAway = record != m_peers.cend() && now < record->turnedAwayUntil;
        // A full host gives up the longest connected client that was not admitted. A barred peer
        // does not get this far, so it cannot push anyone out.
        if (m_clients.size() >= kMaxClients && !turnedAway) {
            const auto stranger = std::find_if(m_clients.begin(), m_clients.end(), [](const Client &c) { return !c.admitted; });
            if (stranger != m_clients.end())
                cut(*stranger, u"it was never let in, and a new device needs its place"_s);
        }
        // The size is tested again, since the cut above may have made room. If every client is
        // admitted, the newcomer is refused.
        if (m_clients.size() >= kMaxClients || turnedAway) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          turnedAway ? u"sent too much, try later"_s : u"too many clients"_s);
            socket->deleteLater();
            continue;
        }
        // Both limits are needed because one message can arrive in several frames.
        socket->setMaxAllowedIncomingMessageSize(quint64(kMaxFrameBytes));
        socket->setMaxAllowedIncomingFrameSize(quint64(kMaxFrameBytes));
        // The handlers capture the socket rather than the entry, whose address changes as the list
        // does.
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &frame) { frameReceived(socket, frame); });
        connect(socket, &QWebSocket::pong, this, [this, socket] {
            if (Client *client = find(socket))
                client->lastHeard = m_scheduler.now();
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { disconnected(socket); });
        const int id = m_nextId++;
        // Added before the signals, so a listener can send to the new id at once.
        m_clients.append(Client{id, socket, socket->peerAddress(), now, Budget()});
        if (!m_keepAlive)
            m_keepAlive = m_scheduler.after(kPingIntervalMs, [this] { keepAlive(); });
        emit clientsChanged();
        emit clientConnected(id);
    }
}

void QuorvelWebSocketServer::keepAlive()
{
    // The timer that fired is used up; 0 means none is pending and lets a new one be started.
    m_keepAlive = 0;
    const qint64 now = m_scheduler.now();
    const QList<int> ids = clientIds();
    for (int id : ids) {
        // Listeners told of an earlier cut may have closed this client meanwhile.
        Client *client = find(id);
        if (!client)
            continue;
        // Silence counts from the last frame or pong, so a ping sent in this round is judged in a
        // later one.
        if (now - client->lastHeard > kSilenceLimitMs)
            cut(*client, u"it stopped answering"_s);
        else if (client->socket)
            client->socket->ping();
    }
    // With no clients left the timer rests until accept() starts it again.
    if (!m_clients.isEmpty())
        m_keepAlive = m_scheduler.after(kPingIntervalMs, [this] { keepAlive(); });
}

void QuorvelWebSocketServer::frameReceived(QWebSocket *socket, const QString &frame)
{
    Client *client = find(socket);
    if (!client)
        return;
    client->lastHeard = m_scheduler.now();
    // A frame counts by its characters: near enough to its bytes for a bound.
    if (!spend(client->budget, qint64(frame.size()))) {
        // The last argument bars the peer's address for kFloodCooldownMs, so reconnecting does not
        // bring a fresh allowance at once.
        cut(*client, u"it sends more than the host reads from one device"_s, true);
        return;
    }
    // The entry must not be used after this signal, as a listener may close the client.
    emit messageReceived(frame, client->id);
}

void QuorvelWebSocketServer::disconnected(QWebSocket *socket)
{
    // Deferred because this runs inside the socket's own signal, and done before the lookup so
    // that the socket is freed even without an entry.
    socket->deleteLater();
    Client *client = find(socket);
    if (!client)
        return;
    const int id = client->id;
    m_clients.removeIf([id](const Client &c) { return c.id == id; });
    emit clientsChanged();
    emit clientDisconnected(id);
}

} // namespace plunio
