#include "hosted/quorvel/connectedclientsmodel.h"

#include "hosted/quorvel/connectedclient.h"
#include "network/hostlink.h"

namespace plunio {

ConnectedClientsModel::ConnectedClientsModel(HostLink &server, QObject *parent)
    : QAbstractListModel(parent)
    , m_server(server)
{
    connect(&server, &HostLink::clientsChanged, this, &ConnectedClientsModel::follow);
    follow();
}

ConnectedClient *ConnectedClientsModel::get(int index) const
{
    return index >= 0 && index < m_clients.size() ? m_clients.at(index) : nullptr;
}

int ConnectedClientsModel::rowCount(const QModelIndex &parent) const
{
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
    return {};
}

QHash<int, QByteArray> ConnectedClientsModel::roleNames() const
{
    return {{ClientRole, "client"}, {ClosedRole, "closed"}};
}

void ConnectedClientsModel::follow()
{
    // The server's list only grows: closed clients keep their place.
    const int length = m_server.clientCount();
    if (length > count()) {
        beginInsertRows({}, count(), length - 1);
        for (int i = count(); i < length; ++i)
            m_clients << new ConnectedClient(m_server, i, this);
        endInsertRows();
        emit countChanged();
    }
    for (int row = 0; row < count(); ++row) {
        const bool was = m_clients.at(row)->closed();
        m_clients.at(row)->refresh();
        if (m_clients.at(row)->closed() != was)
            emit dataChanged(index(row), index(row), {ClosedRole});
    }
}

} // namespace plunio
