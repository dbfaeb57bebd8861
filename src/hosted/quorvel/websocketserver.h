#pragma once

#include "network/hostlink.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtNetwork/QHostAddress>

class QWebSocket;
class QWebSocketServer;

namespace plunio {

// The player's WebSocket server of the two-player host. Clients are kept in a list by index;
// a client that closes keeps its place, and a connection from the same address takes the
// closed place again, so a returning device finds its slot. Every text frame is handed on with
// the sender's index (messageReceived); the network controller runs the access check on each
// before the game sees it.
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

    explicit QuorvelWebSocketServer(QObject *parent = nullptr);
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

    // HostLink.
    int clientCount() const override { return int(m_clients.size()); }
    bool isClientClosed(int index) const override;
    Q_INVOKABLE void sendMessage(const QString &message, int index) override;
    Q_INVOKABLE void sendMessageToAllClients(const QString &message) override;
    QString editionId() const override { return m_editionId; }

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
    };
    void accept();
    void frameReceived(QWebSocket *socket, const QString &frame);
    void disconnected(QWebSocket *socket);
    int indexOf(const QWebSocket *socket) const;

    QWebSocketServer *m_server;
    quint16 m_port = kPort;
    QHostAddress m_address = QHostAddress::Any;
    QString m_editionId;
    QList<Client> m_clients;
};

} // namespace plunio
