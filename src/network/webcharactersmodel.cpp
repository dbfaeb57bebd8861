#include "network/webcharactersmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

WebCharactersModel::WebCharactersModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_slots{{u"main"_s, -1, false}, {u"b1"_s, -1, false}}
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
    case ConnectedRole:
        return slot.connected;
    default:
        return {};
    }
}

QHash<int, QByteArray> WebCharactersModel::roleNames() const
{
    return {{CharacterRole, "character"}, {ClientIdRole, "clientId"}, {ConnectedRole, "connected"}};
}

void WebCharactersModel::reset()
{
    for (int row = 0; row < m_slots.size(); ++row) {
        m_slots[row].clientId = -1;
        m_slots[row].connected = false;
    }
    emit dataChanged(index(0), index(int(m_slots.size()) - 1));
    emit changed();
}

QString WebCharactersModel::getDataOfClient(int clientId) const
{
    for (const Slot &slot : m_slots) {
        if (slot.clientId >= 0 && slot.clientId == clientId)
            return slot.character;
    }
    return u"?"_s;
}

bool WebCharactersModel::assign(int row, int clientId, bool connected)
{
    if (row < 0 || row >= m_slots.size())
        return false;
    m_slots[row].clientId = clientId;
    m_slots[row].connected = connected;
    emit dataChanged(index(row), index(row));
    emit changed();
    return true;
}

} // namespace plunio
