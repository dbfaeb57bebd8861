#include "game/programmerge.h"

#include "game/gamerecords.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace plunio {

using gamerecords::compact;

namespace {

constexpr qint64 kLargestId = std::numeric_limits<int>::max();

// The reasons stop a merge: each check sets the first one met.
struct Merge {
    QString error;
    bool failed() const { return !error.isEmpty(); }
    void fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
    }

    // A whole number from 0 to the largest id; nothing (and the reason kept) for any other value.
    std::optional<qint64> id(const QJsonValue &value, const QString &what)
    {
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > double(kLargestId) || number != std::floor(number)) {
            fail(u"%1 is not an id"_s.arg(what));
            return std::nullopt;
        }
        return qint64(number);
    }
    // The id moved past the first program's: refused when it would pass the largest id.
    QJsonValue shifted(const QJsonValue &value, qint64 by, const QString &what)
    {
        const std::optional<qint64> v = id(value, what);
        if (!v)
            return value;
        if (*v + by > kLargestId) {
            fail(u"%1 %2 is too large to follow the first program's ids"_s.arg(what).arg(*v));
            return value;
        }
        return QJsonValue(double(*v + by));
    }
    QJsonArray shiftedList(const QJsonValue &list, qint64 by, const QString &what)
    {
        if (!list.isArray()) {
            fail(u"%1 is not a list"_s.arg(what));
            return {};
        }
        QJsonArray out;
        for (const QJsonValue &x : list.toArray())
            out.append(shifted(x, by, what));
        return out;
    }
    // The highest id among the entries (under `key` when given); -1 for none.
    qint64 highest(const QJsonArray &list, const QString &key, const QString &what)
    {
        qint64 max = -1;
        for (const QJsonValue &v : list) {
            if (const std::optional<qint64> n = id(key.isEmpty() ? v : v.toObject().value(key), what))
                max = std::max(max, *n);
        }
        return max;
    }
};

std::optional<QJsonObject> document(const QString &text, int position, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = u"program %1 is not a program document"_s.arg(position + 1);
        return std::nullopt;
    }
    const QJsonObject object = doc.object();
    if (!object.value(u"blocks"_s).isArray() || !object.value(u"eventsLoop"_s).isArray()
        || !object.value(u"parallel"_s).toObject().value(u"eventsLoops"_s).isArray()) {
        if (error)
            *error = u"program %1 lacks its blocks, event loops or parallel list"_s.arg(position + 1);
        return std::nullopt;
    }
    return object;
}

} // namespace

QVariantMap mergePrograms(const QStringList &texts, QString *error)
{
    QStringList rest = texts;
    if (rest.isEmpty())
        return {};
    if (rest.size() == 1) {
        const std::optional<QJsonObject> only = document(rest.first(), 0, error);
        return only ? only->toVariantMap() : QVariantMap();
    }
    const std::optional<QJsonObject> first = document(rest.takeFirst(), 0, error);
    const std::optional<QJsonObject> second = first ? document(rest.takeFirst(), 1, error) : std::nullopt;
    if (!second)
        return {};
    Merge m;
    const QJsonArray firstBlocks = first->value(u"blocks"_s).toArray();
    const QJsonArray firstLoops = first->value(u"eventsLoop"_s).toArray();
    const QJsonArray firstParallel = first->value(u"parallel"_s).toObject().value(u"eventsLoops"_s).toArray();
    const qint64 b = m.highest(firstBlocks, u"id"_s, u"a block id"_s) + 1;
    const qint64 v = m.highest(firstLoops, u"id"_s, u"an event loop id"_s) + 1;
    const qint64 p = m.highest(firstParallel, {}, u"a parallel entry"_s) + 1;
    QJsonArray blocks = firstBlocks;
    for (const QJsonValue &value : second->value(u"blocks"_s).toArray()) {
        QJsonObject block = value.toObject();
        block[u"id"_s] = m.shifted(block.value(u"id"_s), b, u"block id"_s);
        if (block.contains(u"parentId"_s) && !block.value(u"parentId"_s).isNull())
            block[u"parentId"_s] = m.shifted(block.value(u"parentId"_s), b, u"parent id"_s);
        if (block.contains(u"queue"_s))
            block[u"queue"_s] = m.shiftedList(block.value(u"queue"_s), b, u"queued block id"_s);
        if (block.contains(u"ifId"_s) && !block.value(u"ifId"_s).isNull())
            block[u"ifId"_s] = m.shifted(block.value(u"ifId"_s), b, u"if-branch id"_s);
        // elseId -1 means no else branch and stays as it is.
        if (block.contains(u"elseId"_s) && block.value(u"elseId"_s).toDouble(-1) > -1)
            block[u"elseId"_s] = m.shifted(block.value(u"elseId"_s), b, u"else-branch id"_s);
        blocks.append(block);
    }
    QJsonArray loops = firstLoops;
    for (const QJsonValue &value : second->value(u"eventsLoop"_s).toArray()) {
        QJsonObject loop = value.toObject();
        loop[u"id"_s] = m.shifted(loop.value(u"id"_s), v, u"event loop id"_s);
        loop[u"events"_s] = m.shiftedList(loop.value(u"events"_s), b, u"event block id"_s);
        loops.append(loop);
    }
    QJsonArray parallel = firstParallel;
    for (const QJsonValue &x : second->value(u"parallel"_s).toObject().value(u"eventsLoops"_s).toArray())
        parallel.append(m.shifted(x, p, u"parallel entry"_s));
    if (m.failed()) {
        if (error)
            *error = m.error;
        return {};
    }
    const QJsonObject merged{{u"blocks"_s, blocks}, {u"eventsLoop"_s, loops},
                             {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, parallel}}}};
    if (rest.isEmpty())
        return merged.toVariantMap();
    rest.prepend(compact(merged));
    return mergePrograms(rest, error);
}

} // namespace plunio
