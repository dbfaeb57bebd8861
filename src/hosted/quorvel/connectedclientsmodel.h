#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

namespace plunio {

class ConnectedClient;
class QuorvelWebSocketServer;

// The player's list of clients as a hosting root sees it, published as "connectedClientsModel":
// one client object per open connection of the socket server, in the order they opened. A
// connection that closes leaves the list, so the list is as long as the open connections.
class ConnectedClientsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { ClientRole = Qt::UserRole + 1, ClosedRole, IdRole };

    // Follows the server's connections; the server outlives the model.
    explicit ConnectedClientsModel(QuorvelWebSocketServer &server, QObject *parent = nullptr);

    int count() const { return int(m_clients.size()); }
    // The client object at `row`; null outside the list.
    Q_INVOKABLE plunio::ConnectedClient *get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void connected(int id);
    void disconnected(int id);

    QuorvelWebSocketServer &m_server;
    QList<ConnectedClient *> m_clients;
};

} // namespace plunio
