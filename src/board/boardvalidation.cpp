/*
 * Walks a board's JSON from the outside in and returns the first error found, so nothing later is
 * looked at. validateBoard settles the size and the field count, then hands each field to
 * validateRecord. That method checks type, links, drawing values and index lists, and calls itself
 * for the candidates of a random field. The text in `where` grows with the depth, so an error can
 * begin with "field 3, candidate 0".
 */
#include "board/boardvalidation.h"

#include "board/directions.h"
#include "board/fieldrecord.h"
#include "board/levelbounds.h"
#include "board/fieldtypes.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

namespace K = FieldKeys;
namespace T = FieldTypes;

// `cells` is the number of cells on the board and bounds each index checked here. With `candidate`
// set, the text of data_fields isn't parsed, which limits the recursion to one level.
QString BoardValidation::validateRecord(const QJsonValue &value, qsizetype cells, const QString &where,
                                        bool candidate)
{
    if (!value.isObject())
        return u"%1 is not an object"_s.arg(where);
    const QJsonObject object = value.toObject();
    const QJsonValue type = object.value(K::type);
    if (!type.isString())
        return u"%1 has no field type"_s.arg(where);
    if (!T::isKnown(type.toString()))
        return u"%1 has the unknown field type \"%2\""_s.arg(where, type.toString());

    const auto inBoard = [cells](qint64 i) { return i >= 0 && i < cells; };
    // The editor writes -1 for a link it has not made yet.
    for (const QString &key : {K::data_out_index, K::data_in_index}) {
        const QJsonValue v = object.value(key);
        if (v.isUndefined() || v.isNull())
            continue;
        if (!FieldRecord::isWholeNumber(v))
            return u"%1: %2 is not a whole number"_s.arg(where, key);
        const qint64 i = qint64(v.toDouble());
        // The -1 exception holds for these two links only; a -1 inside one of the lists below is
        // refused as outside the board.
        if (i != -1 && !inBoard(i))
            return u"%1: %2 %3 is outside the board"_s.arg(where, key).arg(i);
    }

    // Values a cell is drawn or dealt by: a turn of its overlay, a random field's way of dealing.
    const QJsonValue orientation = object.value(K::orientation);
    // A missing or null orientation passes, as does a missing or null mode below; an empty mode
    // text is accepted as well.
    if (!orientation.isUndefined() && !orientation.isNull()
        && !(FieldRecord::isWholeNumber(orientation) && orientation.toDouble() >= double(Directions::OrientationRight)
             && orientation.toDouble() <= double(Directions::OrientationUp)))
        return u"%1: orientation must be 0, 1, 2 or 3"_s.arg(where);
    const QJsonValue mode = object.value(K::data_mode);
    if (!mode.isUndefined() && !mode.isNull()
        && !(mode.isString() && (mode.toString().isEmpty() || mode.toString() == u"RANDOM"_s || mode.toString() == u"SHUFFLE"_s)))
        return u"%1: data_mode must be \"RANDOM\" or \"SHUFFLE\""_s.arg(where);

    const FieldRecord record = FieldRecord::fromJson(object);
    const auto checkText = [&](const QString &key) -> QString {
        const QJsonValue v = object.value(key);
        if (!v.isUndefined() && !v.isNull() && !v.isString())
            return u"%1: %2 is not a text"_s.arg(where, key);
        return {};
    };
    // The order matters for the message: a value that isn't text is reported as such before the
    // parser's verdict or its indexes count. On a board of 20 cells, the list may name 0 to 19.
    const auto checkList = [&](const QString &key, const QList<int> &list, bool ok) -> QString {
        if (QString e = checkText(key); !e.isEmpty())
            return e;
        if (!ok)
            return u"%1: %2 is malformed"_s.arg(where, key);
        for (int i : list) {
            if (!inBoard(i))
                return u"%1: %2 names cell %3, outside the board"_s.arg(where, key).arg(i);
        }
        return {};
    };
    // One flag serves all four parses. A failed parse returns through checkList, so the flag is
    // true again whenever the next parse begins.
    bool ok = true;
    QList<int> list = record.dataOutIndexes(&ok);
    if (QString e = checkList(K::data_out_indexes, list, ok); !e.isEmpty())
        return e;
    list = record.dataRelatedFields(&ok);
    if (QString e = checkList(K::data_related_fields, list, ok); !e.isEmpty())
        return e;
    list = record.dataPositions(&ok);
    if (QString e = checkList(K::data_positions, list, ok); !e.isEmpty())
        return e;
    const QList<QList<int>> sections = record.dataSections(&ok);
    // Sections are flattened only for the range check: [[1,2],[7]] is checked as 1, 2, 7.
    QList<int> flat;
    for (const QList<int> &s : sections)
        flat += s;
    if (QString e = checkList(K::data_sections, flat, ok); !e.isEmpty())
        return e;

    // A candidate's data_fields must still be text, although its content is not examined.
    if (QString e = checkText(K::data_fields); !e.isEmpty())
        return e;
    if (candidate)
        return {};
    const QString fieldsText = record.text(K::data_fields);
    // Blank text means no candidates and passes; any other text must parse as a JSON array.
    if (!fieldsText.trimmed().isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(fieldsText.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray())
            return u"%1: data_fields is malformed"_s.arg(where);
        const QJsonArray candidates = doc.array();
        for (qsizetype c = 0; c < candidates.size(); ++c) {
            // Candidates get the same `cells`, because their links name cells of the board, not
            // places in the candidate list.
            const QString e = validateRecord(candidates.at(c), cells,
                                             u"%1, candidate %2"_s.arg(where).arg(c), true);
            if (!e.isEmpty())
                return e;
        }
    }
    return {};
}

QString BoardValidation::validateBoard(const QJsonValue &board)
{
    if (!board.isObject())
        return u"the board is not an object"_s;
    const QJsonObject object = board.toObject();
    const QJsonValue columns = object.value(u"columns"_s);
    const QJsonValue rows = object.value(u"rows"_s);
    if (!FieldRecord::isWholeNumber(columns) || !FieldRecord::isWholeNumber(rows))
        return u"the board's columns and rows must be whole numbers"_s;
    const qint64 c = qint64(columns.toDouble());
    const qint64 r = qint64(rows.toDouble());
    // The size is limited before c * r is computed, so the product compared below stays within
    // bounds.
    if (!LevelBounds::boardFits(c, r))
        return u"the board size %1 x %2 is not allowed (at most %3 x %4)"_s.arg(c).arg(r)
            .arg(LevelBounds::MaxColumns).arg(LevelBounds::MaxRows);
    const QJsonValue fields = object.value(u"fields"_s);
    if (!fields.isArray())
        return u"the board has no list of fields"_s;
    const QJsonArray list = fields.toArray();
    // The count must match exactly: 5 x 4 needs 20 fields, and 19 or 21 are refused. From here on,
    // list.size() is the cell count.
    if (list.size() != c * r)
        return u"the board has %1 fields, but %2 x %3 needs %4"_s.arg(list.size()).arg(c).arg(r).arg(c * r);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString e = validateRecord(list.at(i), list.size(), u"field %1"_s.arg(i), false);
        if (!e.isEmpty())
            return e;
    }
    return {};
}

} // namespace plunio
