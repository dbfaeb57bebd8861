#pragma once

// Stand-ins for the two ends of a two-player connection: a host's server with its client list
// (FakeHostLink) and a client's socket (FakeClientSocket). Both record what they are given to
// send and can be joined in-process (see joinClient()).
#include "network/clientsocket.h"
#include "network/hostlink.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include <functional>

namespace plunio::test {

// A client's socket that opens only when told (accept()) and hands every frame to `sent`.
class FakeClientSocket : public ClientSocket
{
public:
    Status status() const override { return m_status; }
    void open(const QUrl &url) override
    {
        openedUrls << url;
        setStatus(Connecting);
        if (autoAccept)
            accept();
    }
    void close() override
    {
        if (m_status != Closed)
            setStatus(Closed);
        if (closing)
            closing();
    }
    void sendTextMessage(const QString &message) override
    {
        if (m_status != Open)
            return;
        frames << message;
        if (sent)
            sent(message);
    }
    // A host that still answers pongs each ping at once; a silent one (answersPings false)
    // does not.
    void ping() override
    {
        ++pings;
        if (m_status == Open && answersPings)
            emit pong();
    }
    // What a dropped connection reports: closed, without an error.
    void abort() override
    {
        ++aborts;
        close();
    }

    // The host answered the connection.
    void accept()
    {
        if (opening)
            opening();
        setStatus(Open);
    }
    // The connection failed or was lost (an error, then closed).
    void fail()
    {
        setStatus(Error);
        setStatus(Closed);
        if (closing)
            closing();
    }
    // A frame from the host.
    void receive(const QString &message) { emit textMessageReceived(message); }

    QList<QUrl> openedUrls;
    QStringList frames;
    std::function<void(const QString &)> sent;
    // Called as the socket opens (before anyone hears of it) and after it closed.
    std::function<void()> opening;
    std::function<void()> closing;
    bool autoAccept = false;
    bool answersPings = true;
    int pings = 0;
    int aborts = 0;

private:
    void setStatus(Status status)
    {
        m_status = status;
        emit statusChanged(status);
    }
    Status m_status = Closed;
};

// A host's server: its connections by id (an entry stays in `clients` after it closed, but
// counts no more), the frames sent to each connection and to all, and the edition id the
// access check compares.
class FakeHostLink : public HostLink
{
public:
    struct Client {
        bool closed = false;
        QStringList received;
        // The client end that frames for this connection go to, when joined.
        QPointer<FakeClientSocket> socket;
    };

    int clientCount() const override
    {
        int open = 0;
        for (const Client &client : clients)
            open += client.closed ? 0 : 1;
        return open;
    }
    bool isClientClosed(int id) const override
    {
        return id < 0 || id >= clients.size() || clients.at(id).closed;
    }
    void sendMessage(const QString &message, int id) override
    {
        if (isClientClosed(id))
            return;
        clients[id].received << message;
        if (clients.at(id).socket)
            clients.at(id).socket->receive(message);
    }
    void sendMessageToAllClients(const QString &message) override
    {
        toAll << message;
        if (onAll)
            onAll(message);
        for (int i = 0; i < clients.size(); ++i)
            sendMessage(message, i);
    }
    void closeClient(int id) override
    {
        if (isClientClosed(id))
            return;
        clients[id].closed = true;
        closedByHost << id;
        emit clientsChanged();
        emit clientDisconnected(id);
        // The client end hears that its connection is gone.
        if (FakeClientSocket *socket = clients.at(id).socket)
            socket->fail();
    }
    QString editionId() const override { return edition; }

    // A new connection; returns its id.
    int connectClient(FakeClientSocket *socket = nullptr)
    {
        clients.append(Client{false, {}, socket});
        const int id = int(clients.size()) - 1;
        emit clientsChanged();
        emit clientConnected(id);
        return id;
    }
    // The connection `id` closes from the client's side.
    void dropClient(int id)
    {
        if (isClientClosed(id))
            return;
        clients[id].closed = true;
        emit clientsChanged();
        emit clientDisconnected(id);
    }
    // A frame from the connection `id`.
    void receive(int id, const QString &message) { emit messageReceived(message, id); }

    // Joins a client socket to this server: each time the client opens, a new connection of
    // the list; its frames arrive here as that connection's.
    void joinClient(FakeClientSocket &socket)
    {
        socket.opening = [this, s = &socket] { connectClient(s); };
        socket.closing = [this, s = &socket] {
            const int id = idOf(s);
            if (id >= 0)
                dropClient(id);
        };
        socket.sent = [this, s = &socket](const QString &message) { receive(idOf(s), message); };
    }
    // The open connection of that client end; -1 for none.
    int idOf(const FakeClientSocket *socket) const
    {
        for (int i = int(clients.size()) - 1; i >= 0; --i) {
            if (clients.at(i).socket == socket && !clients.at(i).closed)
                return i;
        }
        return -1;
    }

    QList<Client> clients;
    QStringList toAll;
    // Connections the host closed itself.
    QList<int> closedByHost;
    std::function<void(const QString &)> onAll;
    QString edition = QStringLiteral("0739a3ca2b79bf5d3dffb51d80d72492");
};

} // namespace plunio::test
