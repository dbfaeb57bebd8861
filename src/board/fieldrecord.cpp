/*
 * Reads typed values out of a record's open key map without ever failing hard: a value of the
 * wrong type gives the neutral answer. The list readers first fetch their key with text(), so a
 * missing, null or non-text value counts as blank and gives an empty list. Text that is present is
 * then parsed as a whole, and one bad element empties the result and sets *ok to false, so callers
 * never see half a list.
 */
#include "board/fieldrecord.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace plunio {

namespace {

// Parses JSON text holding an array; null when the text is not a JSON array.
std::optional<QJsonArray> parseArray(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    return doc.array();
}

std::optional<QList<int>> intList(const QJsonArray &array)
{
    QList<int> out;
    out.reserve(array.size());
    for (const QJsonValue &v : array) {
        // One bad element rejects the whole list: [1,2.5] gives null, not [1].
        if (!FieldRecord::isWholeNumber(v))
            return std::nullopt;
        out.append(v.toInt());
    }
    return out;
}

void setOk(bool *ok, bool value)
{
    // Callers may pass no flag at all, so every write to it goes through this check.
    if (ok)
        *ok = value;
}

// The JSON array held by the text `t` (*ok true); blank text holds an empty array. Null, with
// *ok false, when the text is not a JSON array.
std::optional<QJsonArray> arrayText(const QString &t, bool *ok)
{
    setOk(ok, true);
    if (t.trimmed().isEmpty())
        return QJsonArray();
    const auto array = parseArray(t);
    if (!array)
        setOk(ok, false);
    return array;
}

// Reads text holding a JSON array of whole numbers; blank text is an empty list.
QList<int> intArrayText(const QString &t, bool *ok)
{
    // "[3,4]" gives 3 and 4, blank text an empty list, both with ok true. "[3,null]" passes
    // arrayText but fails in intList, so ok turns false here.
    const auto array = arrayText(t, ok);
    const auto list = array ? intList(*array) : std::nullopt;
    setOk(ok, bool(list));
    return list.value_or(QList<int>());
}

} // namespace

FieldRecord FieldRecord::fromJson(const QJsonObject &object)
{
    return FieldRecord(object.toVariantMap());
}

bool FieldRecord::isNull(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.constEnd() || it->isNull();
}

void FieldRecord::merge(const QVariantMap &partial)
{
    // Overwrites key by key. A null value is stored like any other and does not remove its key.
    for (auto it = partial.constBegin(); it != partial.constEnd(); ++it)
        m_values.insert(it.key(), it.value());
}

QString FieldRecord::text(const QString &key) const
{
    const QVariant v = m_values.value(key);
    // No conversion: a number 5 stored under the key gives empty text, not "5".
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

int FieldRecord::number(const QString &key, int fallback) const
{
    const QVariant v = m_values.value(key);
    // JSON numbers may arrive as doubles or as 64-bit integers and code stores plain ints, so all
    // of these count as numbers. Numeric text does not and gives the fallback, which is -1 for
    // cell links because 0 is a valid index.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toInt();
    default:
        return fallback;
    }
}

bool FieldRecord::flag(const QString &key) const
{
    const QVariant v = m_values.value(key);
    return v.typeId() == QMetaType::Bool && v.toBool();
}

QList<int> FieldRecord::dataOutIndexes(bool *ok) const
{
    return intArrayText(text(FieldKeys::data_out_indexes), ok);
}

QList<FieldRecord> FieldRecord::dataFields(bool *ok) const
{
    const auto array = arrayText(text(FieldKeys::data_fields), ok);
    if (!array)
        return {};
    QList<FieldRecord> out;
    for (const QJsonValue &v : *array) {
        // Each element must be an object, which becomes a record of its own with the same readers.
        if (!v.isObject()) {
            setOk(ok, false);
            return {};
        }
        out.append(fromJson(v.toObject()));
    }
    return out;
}

QList<int> FieldRecord::dataRelatedFields(bool *ok) const
{
    return intArrayText(text(FieldKeys::data_related_fields), ok);
}

QList<int> FieldRecord::dataPositions(bool *ok) const
{
    setOk(ok, true);
    const QString t = text(FieldKeys::data_positions).trimmed();
    if (t.isEmpty())
        return {};
    QList<int> out;
    for (const QString &part : t.split(u',')) {
        bool good = false;
        // Spaces around a number are allowed, so "3, 4" gives 3 and 4. An empty part is not a
        // number: "3,,4" or a trailing comma makes the whole text malformed.
        const int v = part.trimmed().toInt(&good);
        if (!good) {
            setOk(ok, false);
            return {};
        }
        out.append(v);
    }
    return out;
}

QList<QList<int>> FieldRecord::dataSections(bool *ok) const
{
    const auto array = arrayText(text(FieldKeys::data_sections), ok);
    if (!array)
        return {};
    QList<QList<int>> out;
    for (const QJsonValue &section : *array) {
        // An element that is no array fails just like an array with a bad number. An empty inner
        // array is valid and stays as an empty section.
        const auto list = section.isArray() ? intList(section.toArray()) : std::nullopt;
        if (!list) {
            setOk(ok, false);
            return {};
        }
        out.append(*list);
    }
    return out;
}

} // namespace plunio
