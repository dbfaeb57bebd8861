/*
 * Counts a hero's effects down in a list model that reports each change to its views. An effect
 * enters through upsertEffect(), loses one round per decrementEffects() and stays listed at round
 * 0 until clearEffects() takes it out. isWorking() therefore still answers true between those last
 * two calls.
 */
#include "characters/effects.h"

namespace plunio {

Effects::Effects(QObject *parent) : QAbstractListModel(parent) {}

int Effects::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant Effects::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &e = m_entries.at(index.row());
    if (role == EffectRole)
        return e.effect;
    if (role == RoundRole)
        return e.round;
    return {};
}

QHash<int, QByteArray> Effects::roleNames() const
{
    return {{EffectRole, "effect"}, {RoundRole, "round"}};
}

int Effects::find(const QString &name) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).effect == name)
            return i;
    }
    return -1;
}

void Effects::upsertEffect(const QString &name, int round)
{
    const int i = find(name);
    if (i >= 0) {
        // Rounds are not added up: with 5 left, a new 3 changes nothing and a new 8 sets the entry
        // to 8.
        if (round > m_entries[i].round) {
            m_entries[i].round = round;
            emit dataChanged(this->index(i), this->index(i), {RoundRole});
        }
        return;
    }
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size()));
    m_entries.append({name, round});
    endInsertRows();
    emit countChanged();
}

void Effects::decrementEffects()
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].round > 0) {
            --m_entries[i].round;
            emit dataChanged(index(i), index(i), {RoundRole});
        }
    }
}

void Effects::clearEffects()
{
    // Going backwards, a removal does not shift the rows still to be visited. Only a count of
    // exactly 0 is spent; a negative one is neither decremented nor removed.
    for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
        if (m_entries.at(i).round == 0) {
            beginRemoveRows({}, i, i);
            m_entries.removeAt(i);
            endRemoveRows();
            emit countChanged();
        }
    }
}

bool Effects::isWorking(const QString &name) const
{
    return find(name) >= 0;
}

int Effects::rounds(const QString &name) const
{
    const int i = find(name);
    return i >= 0 ? m_entries.at(i).round : -1;
}

} // namespace plunio
