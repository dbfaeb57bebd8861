#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

// The package table: one row per edition of the product family. The row of type 27 is this
// edition; its serialId names the level folder. Roles: serialId, type, hasTutorial.
class AppsModel : public QAbstractListModel
{
    Q_OBJECT
    // Number of rows (39 for the shipped table).
    Q_PROPERTY(int count READ count CONSTANT)
public:
    struct Row {
        QString serialId; // 32 lowercase hexadecimal digits
        int type = 0;     // 1 to 39, the row's position
        bool hasTutorial = false;
    };
    enum Roles { SerialIdRole = Qt::UserRole + 1, TypeRole, HasTutorialRole };

    // The shipped table of 39 editions.
    explicit AppsModel(QObject *parent = nullptr);
    // Any table (tests and hosting roots).
    explicit AppsModel(QList<Row> rows, QObject *parent = nullptr);

    static QList<Row> standardRows();
    // This edition's package type.
    static constexpr int editionType = 27;

    int count() const { return int(m_rows.size()); }
    const QList<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row as a record {serialId, type, hasTutorial}; an empty record out of range.
    Q_INVOKABLE QVariantMap get(int row) const;
    // serialId of the first row of that type; invalid (undefined in scripts) when there is none.
    Q_INVOKABLE QVariant serialIdOfType(int type) const;
    // hasTutorial of the first row of that type; invalid when there is none.
    Q_INVOKABLE QVariant hasTutorialOfType(int type) const;
    // The edition ids a two-player client offers in its access handshake: rows 26 and 28 to 39.
    Q_INVOKABLE QStringList accessIds() const;

private:
    // The first row of that type, or null.
    const Row *rowOfType(int type) const;

    QList<Row> m_rows;
};

} // namespace plunio
