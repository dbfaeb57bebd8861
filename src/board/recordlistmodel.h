#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QVariantMap>

namespace plunio {

// A list model of plain records with a fixed set of roles, one per record key (the help pages,
// the level list and the legacy program lists are such lists).
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    // Number of rows.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit RecordListModel(QStringList roles, QObject *parent = nullptr);

    int count() const { return int(m_records.size()); }
    const QList<QVariantMap> &records() const { return m_records; }
    void setRecords(const QList<QVariantMap> &records);
    void append(const QVariantMap &record);
    // Merges `values` into row `row`; ignored outside the list.
    void update(int row, const QVariantMap &values);
    // Puts `rows` in: row by row when the number of rows stays (the views keep their items and
    // see only changed data), otherwise as a new list.
    void refresh(const QList<QVariantMap> &rows);
    Q_INVOKABLE void clear() { setRecords({}); }
    // The row as a plain object (empty outside the list).
    Q_INVOKABLE QVariantMap get(int row) const { return m_records.value(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QStringList m_roles;
    QList<QVariantMap> m_records;
};

} // namespace plunio
