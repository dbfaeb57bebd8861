#pragma once

#include "engine/scheduler.h"
#include "network/hostlink.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtNetwork/QHostAddress>

class QWebSocket;
class QWebSocketServer;

namespace plunio {

// The player's WebSocket server of the two-player host. It keeps the open connections only,
// each under an id of its own, and bounds what one peer can cost the host: frames above a size,
// more input than a peer's budget, output the peer does not read and a peer that stops
// answering the keep-alive all end the connection. Every text frame is handed on with its
// connection's id (messageReceived); the network controller runs the access check on each
// before the game sees it.
class QuorvelWebSocketServer : public HostLink
{
    Q_OBJECT
    // The port listened on (12349 unless set; 0 asks the system for a free one).
    Q_PROPERTY(int port READ port NOTIFY portChanged)
    // Listening; the server starts only when a launcher makes it active.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    // One record {id, closed} per open connection, in the order they opened.
    Q_PROPERTY(QVariantList clients READ clients NOTIFY clientsChanged)
public:
    static constexpr quint16 kPort = 12349;
    // Longest frame a client may send; longer ones close its connection. A program document
    // of a child is a few kilobytes; this takes several thousand blocks.
    static constexpr qint64 kMaxFrameBytes = 1 << 20;
    // Most open connections. At the cap a new device takes the place of the oldest connection
    // that was never let in (a device that never asked, or was denied, keeps no child out);
    // only when every connection was let in is it turned away.
    static constexpr int kMaxClients = 16;
    // Output a connection may leave unread before it is closed: a few of the largest messages
    // the host sends one player (a reconnection carrying a program).
    static constexpr qint64 kMaxPendingOutput = 4 * kMaxFrameBytes;
    // What one connection may make the host read: a burst and a steady rate. A child's device
    // sends a few small frames per minute; a flood is cut after the burst, and its address is
    // turned away for a while, so coming back at once buys no new burst.
    static constexpr qint64 kInputBurstBytes = 2 * kMaxFrameBytes;
    static constexpr qint64 kInputBytesPerSecond = 256 * 1024;
    static constexpr int kFloodCooldownMs = 3000;
    // Keep-alive: every open connection is pinged this often, and one that has sent nothing,
    // not even a pong, for the silence limit counts as gone.
    static constexpr int kPingIntervalMs = 2000;
    static constexpr int kSilenceLimitMs = 6000;

    // The keep-alive runs on `scheduler`, which outlives the server.
    explicit QuorvelWebSocketServer(Scheduler &scheduler, QObject *parent = nullptr);
    ~QuorvelWebSocketServer() override;

    int port() const;
    Q_INVOKABLE void setPort(int port);
    bool isActive() const;
    void setActive(bool on);
    // Listens on `address` (every interface by default; the tests use the local one).
    bool listen(const QHostAddress &address = QHostAddress::Any);
    // Where `active` listens.
    void setListenAddress(const QHostAddress &address) { m_address = address; }
    void close();
    void setEditionId(const QString &id) { m_editionId = id; }
    // The server's error text after a failed listen.
    QString errorString() const;
    QVariantList clients() const;
    // The ids of the open connections, in the order they opened.
    QList<int> clientIds() const;

    // HostLink.
    int clientCount() const override { return int(m_clients.size()); }
    bool isClientClosed(int id) const override;
    Q_INVOKABLE void sendMessage(const QString &message, int id) override;
    Q_INVOKABLE void sendMessageToAllClients(const QString &message) override;
    void closeClient(int id) override;
    QString editionId() const override { return m_editionId; }
    void markAdmitted(int id) override;

signals:
    void portChanged();
    void activeChanged();
    // One line for the root's debug log ("WEB SOCKET SERVER STATUS: ...").
    void statusLogged(const QString &line);
    // listen() failed, with the server's reason: no client can reach this host.
    void listenFailed(const QString &why);

private:
    // What a connection may still make the host read, refilled with time.
    struct Budget {
        double bytes = kInputBurstBytes;
        qint64 at = -1;
    };
    struct Client {
        int id = -1;
        QPointer<QWebSocket> socket;
        QHostAddress peer;
        // When the peer was last heard (a frame or a pong), on the scheduler's clock.
        qint64 lastHeard = 0;
        Budget budget;
        // Passed the access check.
        bool admitted = false;
    };
    // A peer address whose connection was cut: until when it is turned away, and when a cut
    // connection of it was last logged.
    struct PeerRecord {
        qint64 turnedAwayUntil = -1;
        qint64 loggedAt = -1;
        int unlogged = 0;
    };
    void accept();
    void frameReceived(QWebSocket *socket, const QString &frame);
    void disconnected(QWebSocket *socket);
    void send(Client &client, const QString &message);
    // Drops a connection at once: the peer broke a bound (a flood also turns its address away
    // for a while).
    void cut(Client &client, const QString &why, bool flood = false);
    bool spend(Budget &budget, qint64 bytes);
    void keepAlive();
    Client *find(int id);
    Client *find(const QWebSocket *socket);

    Scheduler &m_scheduler;
    QWebSocketServer *m_server;
    quint16 m_port = kPort;
    QHostAddress m_address = QHostAddress::Any;
    QString m_editionId;
    QList<Client> m_clients;
    QHash<QString, PeerRecord> m_peers;
    int m_nextId = 0;
    Scheduler::Handle m_keepAlive = 0;
};

} // namespace plunio
