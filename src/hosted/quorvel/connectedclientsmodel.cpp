/*
 * Keeps a list model of one object per open socket connection in step with the server. The
 * constructor first takes over the connections that are already open, then follows the server's
 * two signals: connected() appends at the end and disconnected() removes by id. Views read through
 * rowCount() and data(), which rest on count() and get().
 */
#include "hosted/quorvel/connectedclientsmodel.h"

#include "hosted/quorvel/connectedclient.h"
#include "hosted/quorvel/websocketserver.h"

namespace plunio {

ConnectedClientsModel::ConnectedClientsModel(QuorvelWebSocketServer &server, QObject *parent)
    : QAbstractListModel(parent)
    , m_server(server)
{
    for (int id : server.clientIds())
        m_clients << new ConnectedClient(server, id, this);
    connect(&server, &HostLink::clientConnected, this, &ConnectedClientsModel::connected);
    connect(&server, &HostLink::clientDisconnected, this, &ConnectedClientsModel::disconnected);
}

ConnectedClient *ConnectedClientsModel::get(int row) const
{
    return row >= 0 && row < m_clients.size() ? m_clients.at(row) : nullptr;
}

int ConnectedClientsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no rows; otherwise a view could look for children
    // below each client.
    return parent.isValid() ? 0 : count();
}

QVariant ConnectedClientsModel::data(const QModelIndex &index, int role) const
{
    ConnectedClient *client = index.isValid() ? get(index.row()) : nullptr;
    if (!client)
        return {};
    if (role == ClientRole)
        return QVariant::fromValue(client);
    if (role == ClosedRole)
        return client->closed();
    if (role == IdRole)
        return client->id();
    return {};
}

QHash<int, QByteArray> ConnectedClientsModel::roleNames() const
{
    return {{ClientRole, "client"}, {ClosedRole, "closed"}, {IdRole, "clientId"}};
}

void ConnectedClientsModel::connected(int id)
{
    const int row = count();
    // Must come before the append. The old count is the new row: with two clients held, the third
    // becomes row 2.
    beginInsertRows({}, row, row);
    m_clients << new ConnectedClient(m_server, id, this);
    endInsertRows();
    emit countChanged();
}

void ConnectedClientsModel::disconnected(int id)
{
    for (int row = 0; row < count(); ++row) {
        ConnectedClient *client = m_clients.at(row);
        if (client->id() != id)
            continue;
        // Whoever still holds the object learns that it closed before it goes.
        client->refresh();
        beginRemoveRows({}, row, row);
        m_clients.removeAt(row);
        endRemoveRows();
        // Views and bindings reacting to the removal may still hold the pointer, so deletion waits
        // for the event loop.
        client->deleteLater();
        emit countChanged();
        return;
    }
}

} // namespace plunio
