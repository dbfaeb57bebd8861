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

private:
    void setStatus(Status status)
    {
        m_status = status;
        emit statusChanged(status);
    }
    Status m_status = Closed;
};

// A host's server: a client list that keeps closed clients in place, the frames sent to each
// client and to all, and the edition id the access check compares.
class FakeHostLink : public HostLink
{
public:
    struct Client {
        bool closed = false;
        QStringList received;
        // The client end that frames for this client go to, when joined.
        QPointer<FakeClientSocket> socket;
    };

    int clientCount() const override { return int(clients.size()); }
    bool isClientClosed(int index) const override
    {
        return index < 0 || index >= clients.size() || clients.at(index).closed;
    }
    void sendMessage(const QString &message, int index) override
    {
        if (isClientClosed(index))
            return;
        clients[index].received << message;
        if (clients.at(index).socket)
            clients.at(index).socket->receive(message);
    }
    void sendMessageToAllClients(const QString &message) override
    {
        toAll << message;
        if (onAll)
            onAll(message);
        for (int i = 0; i < clients.size(); ++i)
            sendMessage(message, i);
    }
    QString editionId() const override { return edition; }

    // A new client at the end of the list; returns its index.
    int connectClient(FakeClientSocket *socket = nullptr)
    {
        clients.append(Client{false, {}, socket});
        const int index = int(clients.size()) - 1;
        emit clientConnected(index);
        emit clientsChanged();
        return index;
    }
    void closeClient(int index)
    {
        clients[index].closed = true;
        emit clientsChanged();
    }
    void reopenClient(int index)
    {
        clients[index].closed = false;
        emit clientsChanged();
        emit clientReconnected(index);
    }
    // A frame from the client at `index`.
    void receive(int index, const QString &message) { emit messageReceived(message, index); }

    // Joins a client socket to this server: when the client opens it becomes a new client of
    // the list (or its old entry opens again), and its frames arrive here.
    void joinClient(FakeClientSocket &socket)
    {
        socket.opening = [this, s = &socket] {
            const int index = indexOf(s);
            if (index < 0)
                connectClient(s);
            else
                reopenClient(index);
        };
        socket.closing = [this, s = &socket] {
            const int index = indexOf(s);
            if (index >= 0 && !clients.at(index).closed)
                closeClient(index);
        };
        socket.sent = [this, s = &socket](const QString &message) { receive(indexOf(s), message); };
    }
    int indexOf(const FakeClientSocket *socket) const
    {
        for (int i = 0; i < clients.size(); ++i) {
            if (clients.at(i).socket == socket)
                return i;
        }
        return -1;
    }

    QList<Client> clients;
    QStringList toAll;
    std::function<void(const QString &)> onAll;
    QString edition = QStringLiteral("0739a3ca2b79bf5d3dffb51d80d72492");
};

} // namespace plunio::test
