#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace plunio {

// One of the level editor's palettes (fields, modifiers or items): its entry records, one role
// per key of the palette, and the entry the developer chose last, which stays chosen for the
// whole run, across levels and screen states.
class PaletteModel : public QAbstractListModel
{
    Q_OBJECT
    // "FIELDS", "MODIFICATORS" or "ITEMS".
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    // The chosen entry, -1 (none) at start.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    PaletteModel(QString kind, QList<QVariantMap> entries, QStringList keys, QObject *parent = nullptr);

    static PaletteModel *fieldsPalette(QObject *parent = nullptr);
    static PaletteModel *modificatorsPalette(QObject *parent = nullptr);
    static PaletteModel *itemsPalette(QObject *parent = nullptr);

    QString kind() const { return m_kind; }
    int count() const { return int(m_entries.size()); }
    int currentIndex() const { return m_current; }
    // An index outside the palette is taken as -1.
    void setCurrentIndex(int index);
    const QList<QVariantMap> &entries() const { return m_entries; }
    bool contains(int index) const { return index >= 0 && index < count(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A copy of the entry (empty outside the palette).
    Q_INVOKABLE QVariantMap get(int index) const;
    // The first entry of that type, or null.
    Q_INVOKABLE QVariant getTemplateByType(const QString &type) const;
    // The GATHER entries in palette order.
    Q_INVOKABLE QVariantList getGatherModificators() const;
    // The GATHER entries whose item is a note ("NOTE_...").
    Q_INVOKABLE QVariantList getNoteModificators() const;

signals:
    void currentIndexChanged();

private:
    QString m_kind;
    QList<QVariantMap> m_entries;
    QStringList m_keys;
    int m_current = -1;
};

} // namespace plunio
