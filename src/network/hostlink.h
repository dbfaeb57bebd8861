#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// What the host role needs of the program that runs the socket server: the game itself never
// listens on a port. The hosted edition supplies one (a WebSocket server on the two-player
// port); the standalone edition has none, so it can never act as a host. Each connection has
// an id of its own that is never given to another one: a device that comes back opens a new
// connection and has to say who it is (the host's admission decides, not the address).
class HostLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Number of open connections.
    virtual int clientCount() const = 0;
    // True unless `id` names an open connection.
    virtual bool isClientClosed(int id) const = 0;
    // One text frame to the connection `id`; nothing when it is closed or unknown.
    virtual void sendMessage(const QString &message, int id) = 0;
    // One text frame to every open connection.
    virtual void sendMessageToAllClients(const QString &message) = 0;
    // Ends the connection `id` (clientDisconnected follows); nothing when it is not open.
    virtual void closeClient(int id) = 0;
    // The edition id of the running application, checked against a client's access request.
    virtual QString editionId() const = 0;
    // The connection `id` passed the access check: a server that must make room for a new
    // device drops connections that never did first.
    virtual void markAdmitted(int id) { Q_UNUSED(id); }

signals:
    // Every text frame a connection sends, with its id.
    void messageReceived(const QString &message, int id);
    // A connection opened.
    void clientConnected(int id);
    // A connection closed, was refused or went silent; its id is spent.
    void clientDisconnected(int id);
    // The number of open connections changed.
    void clientsChanged();
};

} // namespace plunio
