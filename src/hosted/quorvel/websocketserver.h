#pragma once

#include "network/hostlink.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtNetwork/QHostAddress>

#include <functional>

class QWebSocket;
class QWebSocketServer;

namespace plunio {

// The player's WebSocket server of the two-player host. Clients are kept in a list by index;
// a client that closes keeps its place, and a connection from the same address takes the
// closed place again, so a returning device finds its slot. Every frame passes the access
// check first: a request for access is answered here, and only the frames of clients that
// were allowed reach the game (messageReceived).
class QuorvelWebSocketServer : public HostLink
{
    Q_OBJECT
    // The port listened on (12349 unless set; 0 asks the system for a free one).
    Q_PROPERTY(int port READ port NOTIFY portChanged)
    // Listening; the server starts only when a launcher makes it active.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    // One record {closed} per client of the list, in index order.
    Q_PROPERTY(QVariantList clients READ clients NOTIFY clientsChanged)
public:
    static constexpr quint16 kPort = 12349;
    // Longest frame a client may send; longer ones close its connection.
    static constexpr qint64 kMaxFrameBytes = 1 << 20;
    // Most clients the list takes; later devices are turned away.
    static constexpr int kMaxClients = 16;

    // The access check of one frame. It answers the text to send back to the client (empty for
    // none) and whether the client is allowed from then on; `allowed` comes in as the client's
    // current standing.
    struct Verdict {
        QString reply;
        bool allowed = false;
        // The frame was the access request itself (not a game message).
        bool accessRequest = false;
    };
    using AccessCheck = std::function<Verdict(const QString &frame, const QString &ownEditionId, bool allowed)>;

    QuorvelWebSocketServer(AccessCheck check, QObject *parent = nullptr);
    ~QuorvelWebSocketServer() override;

    int port() const;
    Q_INVOKABLE void setPort(int port);
    bool isActive() const;
    void setActive(bool on);
    // Listens on `address` (every interface by default; the tests use the local one).
    bool listen(const QHostAddress &address = QHostAddress::Any);
    void close();
    void setEditionId(const QString &id) { m_editionId = id; }
    // The server's error text after a failed listen.
    QString errorString() const;
    QVariantList clients() const;

    // HostLink.
    int clientCount() const override { return int(m_clients.size()); }
    bool isClientClosed(int index) const override;
    Q_INVOKABLE void sendMessage(const QString &message, int index) override;
    Q_INVOKABLE void sendMessageToAllClients(const QString &message) override;
    QString editionId() const override { return m_editionId; }
    // Whether the client at `index` passed the access check on its current connection.
    bool isClientAllowed(int index) const;

signals:
    void portChanged();
    void activeChanged();
    // One line for the root's debug log ("WEB SOCKET SERVER STATUS: ...").
    void statusLogged(const QString &line);

private:
    struct Client {
        QPointer<QWebSocket> socket;
        QHostAddress peer;
        bool closed = false;
        bool allowed = false;
    };
    void accept();
    void frameReceived(QWebSocket *socket, const QString &frame);
    void disconnected(QWebSocket *socket);
    int indexOf(const QWebSocket *socket) const;

    AccessCheck m_check;
    QWebSocketServer *m_server;
    quint16 m_port = kPort;
    QHostAddress m_address = QHostAddress::Any;
    QString m_editionId;
    QList<Client> m_clients;
};

} // namespace plunio
