#pragma once

#include "board/fieldkeys.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QVariantMap>

namespace plunio {

// One board cell as the level file and the board model hold it: an open set of keys (records
// keep keys their type does not use, and a key may change the type of its value, a string
// becoming null for example), with typed readers for every key the format defines. A reader
// answers the neutral value (empty text, 0, false) when the key is missing, null or of another
// type. Writing is a merge: merge() changes only the keys it names.
class FieldRecord
{
public:
    FieldRecord() = default;
    explicit FieldRecord(QVariantMap values) : m_values(std::move(values)) {}
    static FieldRecord fromJson(const QJsonObject &object);

    QJsonObject toJson() const { return QJsonObject::fromVariantMap(m_values); }
    const QVariantMap &values() const { return m_values; }
    QVariant value(const QString &key) const { return m_values.value(key); }
    bool has(const QString &key) const { return m_values.contains(key); }
    // True when the key is missing or holds null.
    bool isNull(const QString &key) const;
    void set(const QString &key, const QVariant &value) { m_values.insert(key, value); }
    void merge(const QVariantMap &partial);

    QString text(const QString &key) const;
    int number(const QString &key, int fallback = 0) const;
    bool flag(const QString &key) const;

    QString type() const { return text(FieldKeys::type); }
    QString image() const { return text(FieldKeys::image); }
    QString foreground() const { return text(FieldKeys::foreground); }
    int orientation() const { return number(FieldKeys::orientation); }
    QString objectName() const { return text(FieldKeys::objectName); }
    QString item() const { return text(FieldKeys::item); }
    QString itemType() const { return text(FieldKeys::item_type); }
    QString prevType() const { return text(FieldKeys::prevType); }
    int dataItemCount() const { return number(FieldKeys::data_item_count); }
    QString dataKey() const { return text(FieldKeys::data_key); }
    QString dataCharacter() const { return text(FieldKeys::data_character); }
    QString dataItem() const { return text(FieldKeys::data_item); }
    QString dataItemIcon() const { return text(FieldKeys::data_item_icon); }
    QString dataItemType() const { return text(FieldKeys::data_item_type); }
    QString dataDeathType() const { return text(FieldKeys::data_death_type); }
    bool dataToggleState() const { return flag(FieldKeys::data_toggle_state); }
    QString dataOpenImage() const { return text(FieldKeys::data_open_image); }
    QString dataCloseImage() const { return text(FieldKeys::data_close_image); }
    int dataOutIndex() const { return number(FieldKeys::data_out_index, -1); }
    int dataInIndex() const { return number(FieldKeys::data_in_index, -1); }
    int dataDirection() const { return number(FieldKeys::data_direction); }
    QString dataMode() const { return text(FieldKeys::data_mode); }
    int dataHp() const { return number(FieldKeys::data_hp); }
    int dataEnergy() const { return number(FieldKeys::data_energy); }
    int dataFrequency() const { return number(FieldKeys::data_frequency); }
    bool dataReturning() const { return flag(FieldKeys::data_returning); }
    int dataCurrentPosition() const { return number(FieldKeys::data_current_position); }
    int dataCurrentSection() const { return number(FieldKeys::data_current_section); }
    QString dataImage() const { return text(FieldKeys::data_image); }
    QString dataEffect() const { return text(FieldKeys::data_effect); }
    QString typeBeforeGhost() const { return text(FieldKeys::typeBeforeGhost); }

    // The keys that hold JSON text or lists, parsed. `ok` (when given) is false when the text
    // is present but malformed; a missing or empty key gives an empty list and ok true.
    QList<int> dataOutIndexes(bool *ok = nullptr) const;
    QList<FieldRecord> dataFields(bool *ok = nullptr) const;
    QList<int> dataRelatedFields(bool *ok = nullptr) const;
    QList<int> dataPositions(bool *ok = nullptr) const;
    QList<QList<int>> dataSections(bool *ok = nullptr) const;

    bool operator==(const FieldRecord &other) const { return m_values == other.m_values; }

    // True for a JSON number without a fractional part (the level format's indexes and sizes),
    // small enough to be counted exactly (a larger one would not even convert to an integer).
    static bool isWholeNumber(const QJsonValue &value)
    {
        if (!value.isDouble())
            return false;
        const double d = value.toDouble();
        return d > -9.0e15 && d < 9.0e15 && d == double(qint64(d));
    }

private:
    QVariantMap m_values;
};

} // namespace plunio
