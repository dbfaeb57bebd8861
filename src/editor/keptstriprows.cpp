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
    if (list)
        connect(list, &QObject::destroyed, this, &KeptStripRows::update, Qt::UniqueConnection);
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

void KeptStripRows::update()
{
    bool kept = false;
    for (int i = int(m_lists.size()) - 1; i >= 0; --i) {
        QObject *list = m_lists.at(i);
        if (list && list == m_shown)
            kept = true;
        else if (!list || !m_running)
            remove(i);
    }
    if (m_shown && !kept) {
        const int row = int(m_lists.size());
        beginInsertRows({}, row, row);
        m_lists << m_shown;
        endInsertRows();
    }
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
