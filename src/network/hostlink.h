#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// What the host role needs of the program that runs the socket server: the game itself never
// listens on a port. The hosted edition supplies one (a WebSocket server on the two-player
// port); the standalone edition has none, so it can never act as a host. Clients are addressed
// by their index in the server's client list, which keeps closed clients in place so that a
// returning client finds its index again.
class HostLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Length of the client list, closed clients included.
    virtual int clientCount() const = 0;
    // True while the client at `index` has no open connection (and for an index out of range).
    virtual bool isClientClosed(int index) const = 0;
    // One text frame to the client at `index`; nothing when it is closed or out of range.
    virtual void sendMessage(const QString &message, int index) = 0;
    // One text frame to every open client.
    virtual void sendMessageToAllClients(const QString &message) = 0;
    // The edition id of the running application, checked against a client's access request.
    virtual QString editionId() const = 0;

signals:
    // Every text frame a client sends, with its index.
    void messageReceived(const QString &message, int index);
    // A client joined the list at `index`.
    void clientConnected(int index);
    // A closed client of the list opened again at its old index.
    void clientReconnected(int index);
    // Some client's closed flag or the list's length changed.
    void clientsChanged();
};

} // namespace plunio
