#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace plunio {

class HostLink;

// One entry of the player's client list: the client at `index` of the socket server's list.
// It stays in the list when its connection closes and opens again when the device returns.
class ConnectedClient : public QObject
{
    Q_OBJECT
    // True while the client has no open connection.
    Q_PROPERTY(bool closed READ closed NOTIFY closedChanged)
public:
    ConnectedClient(HostLink &server, int index, QObject *parent = nullptr);

    bool closed() const { return m_closed; }
    int index() const { return m_index; }
    // One text frame to this client; nothing while it is closed.
    Q_INVOKABLE void sendTextMessage(const QString &text);
    // Reads the closed flag from the server again.
    void refresh();

signals:
    void closedChanged();

private:
    QPointer<HostLink> m_server;
    int m_index;
    bool m_closed;
};

} // namespace plunio
