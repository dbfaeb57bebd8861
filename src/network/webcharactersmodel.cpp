/*
 * Keeps two player slots, each with a hero name, a client id and two flags, and shows them to
 * views as list rows. Lookups go through rowOfClient() and rowOfHero(), which return the first
 * match or -1, and changes are reported per row with dataChanged. A client id of -1 marks a free
 * slot. Several methods named like queries also change a slot, and snapshot() and applySnapshot()
 * carry the slots across as JSON.
 */
#include "network/webcharactersmodel.h"

#include "network/networklog.h"

using namespace Qt::StringLiterals;

namespace plunio {

WebCharactersModel::WebCharactersModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_slots(2)
{
}

int WebCharactersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_slots.size());
}

QVariant WebCharactersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_slots.size())
        return {};
    const Slot &slot = m_slots.at(index.row());
    switch (role) {
    case CharacterRole:
        return slot.character;
    case ClientIdRole:
        return slot.clientId;
    case IsChosenRole:
        return slot.isChosen;
    case ConnectedRole:
        return slot.connected;
    default:
        return {};
    }
}

QHash<int, QByteArray> WebCharactersModel::roleNames() const
{
    return {{CharacterRole, "character"}, {ClientIdRole, "clientId"}, {IsChosenRole, "isChosen"},
            {ConnectedRole, "connected"}};
}

// The names a slot may hold, used to check incoming snapshots. "?" counts as valid because
// clearHeroes() writes it for a slot without a hero.
bool WebCharactersModel::isSlotHero(const QString &name)
{
    return name == u"?"_s || name == u"main"_s || name == u"b1"_s || name == u"b2"_s;
}

void WebCharactersModel::rowChanged(int row)
{
    emit dataChanged(index(row), index(row));
}

int WebCharactersModel::rowOfClient(int clientId) const
{
    for (int row = 0; row < m_slots.size(); ++row) {
        if (m_slots.at(row).clientId == clientId)
            return row;
    }
    return -1;
}

int WebCharactersModel::rowOfHero(const QString &name) const
{
    for (int row = 0; row < m_slots.size(); ++row) {
        if (m_slots.at(row).character == name)
            return row;
    }
    return -1;
}

void WebCharactersModel::reset()
{
    for (Slot &slot : m_slots)
        slot = Slot();
    // Views hear of the reset through dataChanged alone; changed() is not raised, unlike in
    // clearHeroes().
    emit dataChanged(index(0), index(int(m_slots.size()) - 1));
}

bool WebCharactersModel::isHeroChoosen(const QString &name) const
{
    // True as soon as a slot carries the name, whatever its isChosen flag says.
    return rowOfHero(name) >= 0;
}

// Claims the slot it finds, so each successful call uses one up. The row becomes the client id:
// with both slots free the first call returns 0, the second 1, and a third reports emptySlot false
// with id -1.
QVariantMap WebCharactersModel::isEmptySlot()
{
    const int row = rowOfClient(-1);
    if (row < 0)
        return {{u"emptySlot"_s, false}, {u"clientId"_s, -1}};
    m_slots[row].clientId = row;
    m_slots[row].connected = true;
    rowChanged(row);
    emit changed();
    return {{u"emptySlot"_s, true}, {u"clientId"_s, row}};
}

QVariantMap WebCharactersModel::getDataForReconectedPlayer(int clientId)
{
    const int row = rowOfClient(clientId);
    // An empty map tells the caller that no slot belongs to this client, so there is nothing to
    // restore.
    if (row < 0)
        return {};
    m_slots[row].connected = true;
    rowChanged(row);
    emit changed();
    return {{u"clientId"_s, clientId}, {u"character"_s, m_slots.at(row).character}};
}

void WebCharactersModel::setNameByClientId(int clientId, const QString &name)
{
    const int row = rowOfClient(clientId);
    if (row < 0)
        return;
    Slot &slot = m_slots[row];
    slot.character = name;
    // With -1 the lookup matches a free slot: it takes the name but stays unchosen and
    // unconnected.
    slot.isChosen = clientId != -1;
    slot.connected = clientId != -1;
    rowChanged(row);
    emit changed();
}

void WebCharactersModel::setOtherPlayerData(int clientId, const QString &name)
{
    int row = -1;
    // Takes the lowest row that is free or already this client's; with both slots held by others
    // the call does nothing.
    for (int r = 0; r < m_slots.size() && row < 0; ++r) {
        if (m_slots.at(r).clientId == -1 || m_slots.at(r).clientId == clientId)
            row = r;
    }
    if (row < 0)
        return;
    m_slots[row] = Slot{name, clientId, true, true};
    rowChanged(row);
    // Listeners learn of this through otherPlayerChose, not changed().
    emit otherPlayerChose(name, clientId);
}

void WebCharactersModel::setIsChosenByName(bool isChosen, const QString &name)
{
    const int row = rowOfHero(name);
    if (row < 0)
        return;
    m_slots[row].isChosen = isChosen;
    rowChanged(row);
}

QVariant WebCharactersModel::isHeroConnected(const QString &heroName) const
{
    const int row = rowOfHero(heroName);
    // Three answers: an invalid QVariant when no slot has the hero, otherwise true or false for
    // that slot's connection.
    return row < 0 ? QVariant() : QVariant(m_slots.at(row).connected);
}

QString WebCharactersModel::getDataOfClient(int clientId) const
{
    for (int row = 0; row < m_slots.size(); ++row) {
        const Slot &s = m_slots.at(row);
        qCDebug(lcNetwork).noquote() << "slot" << row << s.character << s.clientId << s.isChosen << s.connected;
    }
    const int row = rowOfClient(clientId);
    // An unknown client gives "?" here, whereas getHeroOfClient() gives an empty string.
    return row < 0 ? u"?"_s : m_slots.at(row).character;
}

QString WebCharactersModel::getHeroOfClient(int clientId)
{
    const int row = rowOfClient(clientId);
    if (row < 0)
        return {};
    // Asking for the hero also marks the client as disconnected. The slot keeps its id and hero,
    // which is what getDataForReconectedPlayer() finds when the client returns.
    m_slots[row].connected = false;
    rowChanged(row);
    emit changed();
    return m_slots.at(row).character;
}

void WebCharactersModel::setSlot(int row, const Slot &slot)
{
    if (row < 0 || row >= m_slots.size())
        return;
    m_slots[row] = slot;
    rowChanged(row);
    emit changed();
}

// Only the picks are cleared: client ids and connected flags stay, so the players keep their
// slots.
void WebCharactersModel::clearHeroes()
{
    for (Slot &slot : m_slots) {
        slot.character = u"?"_s;
        slot.isChosen = false;
    }
    emit dataChanged(index(0), index(int(m_slots.size()) - 1));
    emit changed();
}

QJsonObject WebCharactersModel::snapshot() const
{
    QJsonObject data;
    for (int row = 0; row < m_slots.size(); ++row) {
        // Keys count from 1, so row 0 is written as "hero1_name", "hero1_clientId" and
        // "hero1_isChosen". The connected flag is not part of a snapshot.
        const QString prefix = u"hero%1_"_s.arg(row + 1);
        data.insert(prefix + u"name"_s, m_slots.at(row).character);
        data.insert(prefix + u"clientId"_s, m_slots.at(row).clientId);
        data.insert(prefix + u"isChosen"_s, m_slots.at(row).isChosen);
    }
    return data;
}

bool WebCharactersModel::applySnapshot(const QJsonObject &snapshot)
{
    // Works on a copy so that a bad second row cannot leave the first one applied. The copy also
    // preserves each row's connected flag, which the snapshot lacks.
    QList<Slot> rows = m_slots;
    for (int row = 0; row < rows.size(); ++row) {
        const QString prefix = u"hero%1_"_s.arg(row + 1);
        const QJsonValue name = snapshot.value(prefix + u"name"_s);
        const QJsonValue clientId = snapshot.value(prefix + u"clientId"_s);
        const QJsonValue isChosen = snapshot.value(prefix + u"isChosen"_s);
        // A slot number is -1, 0 or 1; anything else is not a snapshot this game wrote.
        if (!isSlotHero(name.toString()) || !clientId.isDouble() || !isChosen.isBool() || clientId.toDouble() < -1
            || clientId.toDouble() > 1 || clientId.toDouble() != double(clientId.toInt()))
            return false;
        rows[row].character = name.toString();
        rows[row].clientId = clientId.toInt();
        rows[row].isChosen = isChosen.toBool();
    }
    m_slots = rows;
    emit dataChanged(index(0), index(int(m_slots.size()) - 1));
    return true;
}

} // namespace plunio
