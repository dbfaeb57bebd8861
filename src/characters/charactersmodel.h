#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QVariantMap>

namespace plunio {

// The three heroes and their picture sets, rows main, b1, b2. Picture names are relative to
// qrc:/plunioapp/qml/app/Characters/_media/<theme>/; a role a hero lacks (b2's battery and
// death pictures) is the empty text.
class CharactersModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    enum Roles {
        CharacterRole = Qt::UserRole + 1,
        FrontImageRole,
        BackImageRole,
        LeftImageRole,
        RightImageRole,
        FrontImageBatteryRole,
        BackImageBatteryRole,
        LeftImageBatteryRole,
        RightImageBatteryRole,
        TrapDeathImageHRole,
        TrapDeathImageVRole,
        BombDeathImageRole,
        NoEnergyDeathImageRole,
    };

    explicit CharactersModel(QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row as {character, front_image, ...}; an empty map for a row outside the table.
    Q_INVOKABLE QVariantMap get(int index) const;
    // The row of that hero id, or null.
    Q_INVOKABLE QVariant getCharacter(const QString &name) const;
    Q_INVOKABLE QStringList getCharactersName() const;

private:
    QList<QVariantMap> m_rows;
};

} // namespace plunio
