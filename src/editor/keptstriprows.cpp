/*
 * Maintains a list model with one row for each block list that a strip has to hold ready. Each
 * setter stores its value and runs update, which first drops the rows that no longer qualify and
 * then has keep append the missing ones. The change signal comes last, so its receivers find the
 * rows already settled.
 */
#include "keptstriprows.h"

namespace plunio {

KeptStripRows::KeptStripRows(QObject *parent)
    : QAbstractListModel(parent)
{
}

void KeptStripRows::setShown(QObject *list)
{
    if (list == m_shown)
        return;
    m_shown = list;
    update();
    emit shownChanged();
}

void KeptStripRows::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    update();
    emit runningChanged();
}

void KeptStripRows::setAhead(QObject *object)
{
    auto *lists = qobject_cast<BlockListSet *>(object);
    if (lists == m_ahead)
        return;
    if (m_ahead)
        disconnect(m_ahead, nullptr, this, nullptr);
    m_ahead = lists;
    if (lists)
        connect(lists, &BlockListSet::countChanged, this, &KeptStripRows::update);
    update();
    emit aheadChanged();
}

void KeptStripRows::update()
{
    // During a run a row stays until its list is destroyed; outside one only the shown list's.
    for (int i = int(m_lists.size()) - 1; i >= 0; --i) {
        // Walking from the end keeps the lower indexes valid after a removal. A destroyed list
        // reads as null here, because QPointer is cleared before destroyed is emitted.
        QObject *list = m_lists.at(i);
        if (!list || (!m_running && list != m_shown))
            remove(i);
    }
    keep(m_shown);
    if (m_running && m_ahead) {
        for (int i = 0; i < m_ahead->count(); ++i)
            keep(m_ahead->list(i));
    }
}

void KeptStripRows::keep(QObject *list)
{
    if (!list)
        return;
    for (const QPointer<QObject> &kept : std::as_const(m_lists)) {
        if (kept == list)
            return;
    }
    // remove leaves this connection in place, so a list that is dropped and later shown again
    // would otherwise be connected twice.
    connect(list, &QObject::destroyed, this, &KeptStripRows::update, Qt::UniqueConnection);
    const int row = int(m_lists.size());
    beginInsertRows({}, row, row);
    m_lists << list;
    endInsertRows();
}

void KeptStripRows::remove(int row)
{
    beginRemoveRows({}, row, row);
    m_lists.removeAt(row);
    endRemoveRows();
}

int KeptStripRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lists.size());
}

QVariant KeptStripRows::data(const QModelIndex &index, int role) const
{
    if (role != ListRole || !index.isValid() || index.row() >= m_lists.size())
        return {};
    return QVariant::fromValue(m_lists.at(index.row()).data());
}

QHash<int, QByteArray> KeptStripRows::roleNames() const
{
    return {{ListRole, "list"}};
}

} // namespace plunio
