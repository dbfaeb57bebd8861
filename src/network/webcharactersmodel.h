#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QString>

namespace plunio {

// The two hero slots of the two-player mode. Each slot holds the hero id (`character`), the
// client that took it (`clientId`, -1 when free) and whether that client is connected.
// Roles: character, clientId, connected.
class WebCharactersModel : public QAbstractListModel
{
    Q_OBJECT
    // Always 2.
    Q_PROPERTY(int count READ count CONSTANT)
public:
    struct Slot {
        QString character;
        int clientId = -1;
        bool connected = false;
    };
    enum Roles { CharacterRole = Qt::UserRole + 1, ClientIdRole, ConnectedRole };

    explicit WebCharactersModel(QObject *parent = nullptr);

    int count() const { return int(m_slots.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Frees both slots (hero "main" and "b1", no client).
    Q_INVOKABLE void reset();
    // The hero id of the slot taken by clientId, "?" when no slot is.
    Q_INVOKABLE QString getDataOfClient(int clientId) const;
    // Gives slot `row` to a client (used by the hosting role).
    Q_INVOKABLE bool assign(int row, int clientId, bool connected);

signals:
    // A slot's player or connection changed.
    void changed();

private:
    QList<Slot> m_slots;
};

} // namespace plunio
