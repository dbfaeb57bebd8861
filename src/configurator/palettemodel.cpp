/*
 * Serves one palette's entry records to a list view and to script calls, and keeps the index of
 * the chosen entry. The factories take the records and the key list from PaletteTables. The key
 * list fixes the roles: key number i is role Qt::UserRole + i in both data() and roleNames(). The
 * entries are set by the constructor and not changed afterwards, so no row signals are needed.
 */
#include "configurator/palettemodel.h"

#include "configurator/palettetables.h"

using namespace Qt::StringLiterals;

namespace plunio {

PaletteModel::PaletteModel(QString kind, QList<QVariantMap> entries, QStringList keys, QObject *parent)
    : QAbstractListModel(parent)
    , m_kind(std::move(kind))
    , m_entries(std::move(entries))
    , m_keys(std::move(keys))
{
}

PaletteModel *PaletteModel::fieldsPalette(QObject *parent)
{
    return new PaletteModel(PaletteTables::Fields, PaletteTables::fields(), PaletteTables::fieldKeys(), parent);
}

PaletteModel *PaletteModel::modificatorsPalette(QObject *parent)
{
    return new PaletteModel(PaletteTables::Modificators, PaletteTables::modificators(),
                            PaletteTables::modificatorKeys(), parent);
}

PaletteModel *PaletteModel::itemsPalette(QObject *parent)
{
    return new PaletteModel(PaletteTables::Items, PaletteTables::items(), PaletteTables::itemKeys(), parent);
}

// The comparison comes after the range check, so a bad index while nothing is chosen emits no
// signal: with 11 entries, 11 becomes -1.
void PaletteModel::setCurrentIndex(int index)
{
    const int next = contains(index) ? index : -1;
    if (next == m_current)
        return;
    m_current = next;
    emit currentIndexChanged();
}

int PaletteModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant PaletteModel::data(const QModelIndex &index, int role) const
{
    // Roles below Qt::UserRole, such as Qt::DisplayRole, give a negative key and so an empty
    // result. In the fields palette Qt::UserRole + 1 is key 1, "image".
    const int key = role - Qt::UserRole;
    if (!index.isValid() || !contains(index.row()) || key < 0 || key >= m_keys.size())
        return {};
    return m_entries.at(index.row()).value(m_keys.at(key));
}

QHash<int, QByteArray> PaletteModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_keys.size(); ++i)
        names.insert(Qt::UserRole + i, m_keys.at(i).toUtf8());
    return names;
}

QVariantMap PaletteModel::get(int index) const { return contains(index) ? m_entries.at(index) : QVariantMap(); }

QVariant PaletteModel::getTemplateByType(const QString &type) const
{
    for (const QVariantMap &entry : m_entries) {
        if (entry.value(u"type"_s).toString() == type)
            return entry;
    }
    // A variant holding nullptr reaches QML as null, where an invalid QVariant would arrive as
    // undefined.
    return QVariant::fromValue(nullptr);
}

QVariantList PaletteModel::getGatherModificators() const
{
    QVariantList out;
    for (const QVariantMap &entry : m_entries) {
        if (entry.value(u"type"_s).toString() == u"GATHER"_s)
            out.append(entry);
    }
    return out;
}

// Filters the gathered entries once more, so palette order stays. The items palette gives NOTE_1
// and NOTE_2, the other two palettes nothing.
QVariantList PaletteModel::getNoteModificators() const
{
    QVariantList out;
    for (const QVariant &entry : getGatherModificators()) {
        if (entry.toMap().value(u"item"_s).toString().startsWith(u"NOTE_"_s))
            out.append(entry);
    }
    return out;
}

} // namespace plunio
