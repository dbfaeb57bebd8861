#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

namespace plunio {

class ConnectedClient;
class HostLink;

// The player's list of clients as a hosting root sees it, published as "connectedClientsModel":
// one client object per entry of the socket server's list, in connection order, so that a
// client's row is its client index.
class ConnectedClientsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { ClientRole = Qt::UserRole + 1, ClosedRole };

    // Follows the server's list; the server outlives the model.
    explicit ConnectedClientsModel(HostLink &server, QObject *parent = nullptr);

    int count() const { return int(m_clients.size()); }
    // The client object at `index`; null outside the list.
    Q_INVOKABLE plunio::ConnectedClient *get(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void follow();

    HostLink &m_server;
    QList<ConnectedClient *> m_clients;
};

} // namespace plunio
