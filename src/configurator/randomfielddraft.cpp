/*
 * Builds variant records by laying a converted modifier over a base record made from a field
 * entry. addVariant() either appends the result at once or hands back the modifier's type, in
 * which case the caller collects an answer and calls addConfiguredVariant() with the same two
 * indices. finish() turns the gathered list into JSON text and empties it, while the mode and the
 * related cells stay as they are.
 */
#include "configurator/randomfielddraft.h"

#include "board/fieldtypes.h"
#include "configurator/companions.h"
#include "configurator/configuratorscript.h"
#include "configurator/elementplacement.h"
#include "configurator/palettemodel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

namespace T = FieldTypes;

namespace {
const QString LightSwitch = u"LIGHT_SWITCH"_s;
} // namespace

RandomFieldDraft::RandomFieldDraft(const PaletteModel &fields, const PaletteModel &modificators,
                                   const PaletteModel &items, QObject *parent)
    : QObject(parent), m_fields(fields)
{
    // Both palettes share one index range, modificators first: with 10 modificators, index 12 is
    // the third item. The entries are copied here, so this order must match what callers index by.
    for (const PaletteModel *palette : {&modificators, &items}) {
        for (const QVariantMap &entry : palette->entries())
            m_modifierEntries.append(entry);
    }
}

QVariantList RandomFieldDraft::fieldEntries() const
{
    QVariantList out;
    for (const QVariantMap &entry : m_fields.entries())
        out.append(entry);
    return out;
}

void RandomFieldDraft::setShuffle(bool on)
{
    if (on == m_shuffle)
        return;
    m_shuffle = on;
    emit shuffleChanged();
}

void RandomFieldDraft::setRelatedFields(const QVariantList &cells)
{
    QList<int> sorted;
    for (const QVariant &cell : cells)
        sorted.append(cell.toInt());
    // Sorting before the comparison makes the order of picking irrelevant: 7, 3 after 3, 7 counts
    // as no change and emits nothing. Duplicates are kept.
    std::sort(sorted.begin(), sorted.end());
    QVariantList out;
    for (const int cell : sorted)
        out.append(cell);
    if (out == m_related)
        return;
    m_related = out;
    emit relatedFieldsChanged();
}

QVariantMap RandomFieldDraft::baseVariant(int fieldIndex) const
{
    const QVariantMap entry = m_fields.get(fieldIndex);
    // The item is a null value rather than an empty string, so it is written as null in the JSON
    // of finish().
    QVariantMap variant{{u"type"_s, entry.value(u"type"_s)},
                        {u"image"_s, entry.value(u"image"_s)},
                        {u"foreground"_s, QString()},
                        {u"item"_s, QVariant::fromValue(nullptr)}};
    // toString() turns a missing entry into an empty string, so these keys are present in every
    // variant.
    for (const QString &key : {u"data_character"_s, u"data_death_type"_s, u"data_key"_s})
        variant.insert(key, entry.value(key).toString());
    return variant;
}

void RandomFieldDraft::append(const QVariantMap &variant)
{
    m_variants.append(variant);
    emit variantsChanged();
}

QVariantMap RandomFieldDraft::modifierRecord(int modifierIndex) const
{
    // An index out of range gives an empty record. Its type is then empty too, which makes
    // addConfiguredVariant() add nothing.
    if (modifierIndex < 0 || modifierIndex >= m_modifierEntries.size())
        return {};
    return ConfiguratorScript::convertModificatorTemplate(m_modifierEntries.at(modifierIndex).toMap());
}

QString RandomFieldDraft::addVariant(int fieldIndex, int modifierIndex)
{
    if (!m_fields.contains(fieldIndex) || modifierIndex < 0 || modifierIndex >= m_modifierEntries.size())
        return {};
    const QString type = m_modifierEntries.at(modifierIndex).toMap().value(u"type"_s).toString();
    if (type == T::CONTAINER || type == LightSwitch)
        return type;
    QVariantMap variant = baseVariant(fieldIndex);
    // Inserting a map overwrites keys already present, so the modifier wins wherever both records
    // hold a key. An EMPTY modifier is skipped and leaves the plain field.
    if (type != T::EMPTY)
        variant.insert(modifierRecord(modifierIndex));
    append(variant);
    return {};
}

void RandomFieldDraft::addConfiguredVariant(int fieldIndex, int modifierIndex, const QVariant &answer)
{
    if (!m_fields.contains(fieldIndex))
        return;
    const QVariantMap record = modifierRecord(modifierIndex);
    const QString type = record.value(u"type"_s).toString();
    QVariantMap variant = baseVariant(fieldIndex);
    if (type == T::CONTAINER) {
        variant.insert(ElementPlacement::completedChest(record, answer.toMap()));
    } else if (type == LightSwitch) {
        QStringList cells;
        for (const QVariant &cell : answer.toList())
            cells.append(QString::number(cell.toInt()));
        variant.insert(record);
        // Set after the record is merged, so the picked cells replace any data_fields it brought
        // along; cells 4 and 9 become "4,9".
        variant.insert(u"data_fields"_s, cells.join(u','));
    } else {
        // Other types need no answer and belong to addVariant(), so nothing is appended or
        // signalled.
        return;
    }
    append(variant);
}

QVariantMap RandomFieldDraft::finish()
{
    // The variants must be serialised before the list is cleared below. They go into data_fields
    // as one compact JSON string, not as a nested list.
    const QJsonArray list = QJsonArray::fromVariantList(m_variants);
    QVariantMap out{{u"data_mode"_s, m_shuffle ? u"SHUFFLE"_s : u"RANDOM"_s},
                    {u"data_fields"_s, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))}};
    if (m_shuffle) {
        QList<int> cells;
        for (const QVariant &cell : m_related)
            cells.append(cell.toInt());
        out.insert(u"data_related_fields"_s, Companions::indexText(cells));
    }
    m_variants.clear();
    emit variantsChanged();
    return out;
}

} // namespace plunio
