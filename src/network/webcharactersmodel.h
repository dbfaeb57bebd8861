#pragma once

#include "dialogs/playerheroes.h"
#include "network/heroslot.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// The two hero slots of the two-player mode: row 0 is player I, row 1 player II. A slot holds
// the hero id (`character`, "?" while none is chosen), the client that took it (`clientId`, -1
// while free), whether its player confirmed the hero and whether its client is connected.
// The names of the operations are the ones the screens and the host's peers know, spelling
// included.
class WebCharactersModel : public QAbstractListModel, public PlayerHeroes
{
    Q_OBJECT
    // Always 2.
    Q_PROPERTY(int count READ count CONSTANT)
public:
    using Slot = HeroSlot;
    enum Roles { CharacterRole = Qt::UserRole + 1, ClientIdRole, IsChosenRole, ConnectedRole };

    explicit WebCharactersModel(QObject *parent = nullptr);

    int count() const { return int(m_slots.size()); }
    const Slot &slot(int row) const { return m_slots.at(row); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Both rows back to no hero, no client, not chosen, not connected; no changed().
    Q_INVOKABLE void reset() override;
    // True when some row holds hero `name`.
    Q_INVOKABLE bool isHeroChoosen(const QString &name) const;
    // Gives the first free row to a new client: {emptySlot: true, clientId: row}; with no free
    // row {emptySlot: false, clientId: -1}.
    Q_INVOKABLE QVariantMap isEmptySlot();
    // Marks the row of a returning client connected: {clientId, character}; empty when no row
    // holds that client.
    Q_INVOKABLE QVariantMap getDataForReconectedPlayer(int clientId);
    // The row of that client takes hero `name`; chosen and connected unless clientId is -1.
    Q_INVOKABLE void setNameByClientId(int clientId, const QString &name);
    // The other player's pick as a client hears it: the first row that is free or already
    // holds that client takes the hero, chosen and connected; emits otherPlayerChose().
    Q_INVOKABLE void setOtherPlayerData(int clientId, const QString &name);
    // Sets isChosen of the first row holding hero `name`.
    Q_INVOKABLE void setIsChosenByName(bool isChosen, const QString &name);
    // `connected` of the first row holding that hero; undefined when none does.
    Q_INVOKABLE QVariant isHeroConnected(const QString &heroName) const;
    // The hero of that client's row, "?" when no row holds it.
    Q_INVOKABLE QString getDataOfClient(int clientId) const override;
    // Marks that client's row not connected and answers its hero; "" when no row holds it.
    Q_INVOKABLE QString getHeroOfClient(int clientId);
    // Writes a whole row (a slot freed, or filled for the host's test mode); emits changed().
    void setSlot(int row, const Slot &slot);
    // Every row gives its hero back ("?", not chosen), keeping its client; emits changed().
    void clearHeroes();

    // A hero id a slot can hold ("main", "b1", "b2") or "?" for none.
    static bool isSlotHero(const QString &name);

    // The slot snapshot that messages carry: hero1_* from row 0, hero2_* from row 1.
    QJsonObject snapshot() const;
    // Writes both rows from a snapshot, keeping `connected`. False (and nothing changed) when a
    // key is missing or of the wrong type.
    bool applySnapshot(const QJsonObject &snapshot);

signals:
    // A slot's client, hero or connection changed through an operation that announces it.
    void changed();
    void otherPlayerChose(const QString &name, int clientId);
    // A reconnection brought this client's hero back.
    void reconnect(const QString &name);

private:
    int rowOfClient(int clientId) const;
    int rowOfHero(const QString &name) const;
    void rowChanged(int row);

    QList<Slot> m_slots;
};

} // namespace plunio
