/*
 * Holds rows of key and value pairs and shows them to Qt views through roles numbered from the
 * role list. Changes go through the methods here because each pairs its change with the model
 * signals that views depend on.
 */
#include "board/recordlistmodel.h"

namespace plunio {

RecordListModel::RecordListModel(QStringList roles, QObject *parent)
    : QAbstractListModel(parent), m_roles(std::move(roles))
{
}

void RecordListModel::setRecords(const QList<QVariantMap> &records)
{
    // The count is taken before the reset so that countChanged() is sent only when the number of
    // rows differs.
    const int before = count();
    beginResetModel();
    m_records = records;
    endResetModel();
    if (before != count())
        emit countChanged();
}

void RecordListModel::append(const QVariantMap &record)
{
    beginInsertRows({}, count(), count());
    m_records.append(record);
    endInsertRows();
    emit countChanged();
}

void RecordListModel::update(int row, const QVariantMap &values)
{
    if (row < 0 || row >= count())
        return;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        m_records[row].insert(it.key(), it.value());
    emit dataChanged(index(row), index(row));
}

// With an equal number of rows the new values are merged, so a key absent from `rows` keeps its
// old value; a different number replaces the rows whole.
void RecordListModel::refresh(const QList<QVariantMap> &rows)
{
    if (rows.size() == count()) {
        for (int i = 0; i < rows.size(); ++i)
            update(i, rows.at(i));
    } else {
        setRecords(rows);
    }
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    // Undoes the numbering of roleNames(): Qt::UserRole + 1 is the first role, k = 0. Both places
    // must keep the same offset.
    const int k = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= count() || k < 0 || k >= m_roles.size())
        return {};
    return m_records.at(index.row()).value(m_roles.at(k));
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int k = 0; k < m_roles.size(); ++k)
        names.insert(Qt::UserRole + 1 + k, m_roles.at(k).toUtf8());
    return names;
}

} // namespace plunio
