#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace plunio {

class HostLink;

// One entry of the player's client list: the open connection `id` of the socket server. The
// entry leaves the list when its connection closes; a device that comes back is a new entry.
class ConnectedClient : public QObject
{
    Q_OBJECT
    // True once the connection has closed.
    Q_PROPERTY(bool closed READ closed NOTIFY closedChanged)
public:
    ConnectedClient(HostLink &server, int id, QObject *parent = nullptr);

    bool closed() const { return m_closed; }
    int id() const { return m_id; }
    // One text frame to this client; nothing once it is closed.
    Q_INVOKABLE void sendTextMessage(const QString &text);
    // Reads the closed flag from the server again.
    void refresh();

signals:
    void closedChanged();

private:
    QPointer<HostLink> m_server;
    int m_id;
    bool m_closed;
};

} // namespace plunio
