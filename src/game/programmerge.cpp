/*
 * Merges several programs into one document by renumbering every program after the first, so that
 * ids from different programs never collide. Texts are parsed into JSON objects, their lists are
 * checked, and each list is appended with its ids moved past the highest seen so far. Blocks,
 * event loops and parallel entries are numbered separately, each with its own offset. The first
 * problem found is kept as the reason, and the whole merge then yields an empty result instead of
 * a partial one.
 */
#include "game/programmerge.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// Held in 64 bits so that an id plus its offset cannot wrap before it is compared with this limit.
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
        // A value that is not a number becomes -1 here and is refused below; 2.5 is refused
        // because it differs from its floor.
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > double(kLargestId) || number != std::floor(number)) {
            fail(u"%1 is not an id"_s.arg(what));
            return std::nullopt;
        }
        return qint64(number);
    }
    // The id moved past the programs before it: refused when it would pass the largest id.
    // `highest` follows the largest id given.
    QJsonValue shifted(const QJsonValue &value, qint64 by, const QString &what, qint64 *highest = nullptr)
    {
        const std::optional<qint64> v = id(value, what);
        if (!v)
            return value;
        // With a highest id of 2147483647 before it, the offset is 2147483648, so even id 0 is
        // refused.
        if (*v + by > kLargestId) {
            fail(u"%1 %2 is too large to follow the first program's ids"_s.arg(what).arg(*v));
            return value;
        }
        // Passed only for an entry's own id; references such as a parent or queued id leave the
        // running maximum alone.
        if (highest)
            *highest = std::max(*highest, *v + by);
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
        // Starting at -1 makes the next offset 0 for an empty list, so the following program's ids
        // stay unchanged.
        qint64 max = -1;
        for (const QJsonValue &v : list) {
            if (const std::optional<qint64> n = id(key.isEmpty() ? v : v.toObject().value(key), what))
                max = std::max(max, *n);
        }
        return max;
    }
};

bool hasProgramLists(const QJsonObject &document, int position, QString *error)
{
    if (document.value(u"blocks"_s).isArray() && document.value(u"eventsLoop"_s).isArray()
        && document.value(u"parallel"_s).toObject().value(u"eventsLoops"_s).isArray())
        return true;
    if (error)
        *error = u"program %1 lacks its blocks, event loops or parallel list"_s.arg(position + 1);
    return false;
}

QJsonArray parallelOf(const QJsonObject &document)
{
    return document.value(u"parallel"_s).toObject().value(u"eventsLoops"_s).toArray();
}

} // namespace

// Writes error only on failure, so a caller that reuses the string must clear it first. An empty
// list of documents gives an empty object without a reason.
QJsonObject mergeProgramDocuments(const QList<QJsonObject> &documents, QString *error)
{
    if (documents.isEmpty())
        return {};
    for (int i = 0; i < documents.size(); ++i) {
        if (!hasProgramLists(documents.at(i), i, error))
            return {};
    }
    // A single program comes back as it is: its ids are not checked, and keys beyond the three
    // lists survive, which a real merge drops.
    if (documents.size() == 1)
        return documents.first();
    // The documents are folded into one in a single pass, each shifted past the ids of all
    // before it, so that no document is copied again for every one that follows it.
    Merge m;
    const QJsonObject &first = documents.first();
    QJsonArray blocks = first.value(u"blocks"_s).toArray();
    QJsonArray loops = first.value(u"eventsLoop"_s).toArray();
    QJsonArray parallel = parallelOf(first);
    qint64 highestBlock = m.highest(blocks, u"id"_s, u"a block id"_s);
    qint64 highestLoop = m.highest(loops, u"id"_s, u"an event loop id"_s);
    qint64 highestParallel = m.highest(parallel, {}, u"a parallel entry"_s);
    for (int i = 1; i < documents.size() && !m.failed(); ++i) {
        const QJsonObject &next = documents.at(i);
        // The offsets are fixed before the loops because the maxima rise while this program is
        // shifted. If the blocks so far end at id 4, the offset is 5: block 0 becomes 5 and a
        // parentId of 2 becomes 7, so links inside the program still match.
        const qint64 b = highestBlock + 1;
        const qint64 v = highestLoop + 1;
        const qint64 p = highestParallel + 1;
        for (const QJsonValue &value : next.value(u"blocks"_s).toArray()) {
            QJsonObject block = value.toObject();
            block[u"id"_s] = m.shifted(block.value(u"id"_s), b, u"block id"_s, &highestBlock);
            // A missing or null parent is left as it is, whereas a block without a valid id of its
            // own fails the merge.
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
        for (const QJsonValue &value : next.value(u"eventsLoop"_s).toArray()) {
            QJsonObject loop = value.toObject();
            loop[u"id"_s] = m.shifted(loop.value(u"id"_s), v, u"event loop id"_s, &highestLoop);
            // Events take the block offset, not the loop offset. The list is required here, so a
            // loop without one fails the merge, while a block may lack its queue.
            loop[u"events"_s] = m.shiftedList(loop.value(u"events"_s), b, u"event block id"_s);
            loops.append(loop);
        }
        for (const QJsonValue &x : parallelOf(next))
            parallel.append(m.shifted(x, p, u"parallel entry"_s, &highestParallel));
    }
    // Entries after a bad one may already have been appended unshifted, so nothing gathered is
    // handed out.
    if (m.failed()) {
        if (error)
            *error = m.error;
        return {};
    }
    return {{u"blocks"_s, blocks}, {u"eventsLoop"_s, loops}, {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, parallel}}}};
}

QVariantMap mergePrograms(const QStringList &texts, QString *error)
{
    QList<QJsonObject> documents;
    documents.reserve(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QJsonParseError parse;
        const QJsonDocument doc = QJsonDocument::fromJson(texts.at(i).toUtf8(), &parse);
        // Valid JSON whose top level is an array is refused too. One bad text stops the merge, and
        // programs are counted from 1 in the message.
        if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
            if (error)
                *error = u"program %1 is not a program document"_s.arg(i + 1);
            return {};
        }
        documents.append(doc.object());
    }
    const QJsonObject merged = mergeProgramDocuments(documents, error);
    // An empty map stands both for a refused merge and for an empty list of texts; only the
    // refusal sets error.
    return merged.isEmpty() ? QVariantMap() : merged.toVariantMap();
}

} // namespace plunio
