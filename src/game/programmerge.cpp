#include "game/programmerge.h"

#include "game/gamerecords.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

using gamerecords::compact;

QVariantMap mergePrograms(const QStringList &texts)
{
    QStringList rest = texts;
    if (rest.isEmpty())
        return {};
    if (rest.size() == 1)
        return QJsonDocument::fromJson(rest.first().toUtf8()).object().toVariantMap();
    const QJsonObject first = QJsonDocument::fromJson(rest.takeFirst().toUtf8()).object();
    const QJsonObject second = QJsonDocument::fromJson(rest.takeFirst().toUtf8()).object();
    const auto maxOf = [](const QJsonArray &list, const QString &key) {
        int max = -1;
        for (const QJsonValue &v : list)
            max = std::max(max, key.isEmpty() ? v.toInt() : v.toObject().value(key).toInt());
        return max;
    };
    const QJsonArray firstBlocks = first.value(u"blocks"_s).toArray();
    const QJsonArray firstLoops = first.value(u"eventsLoop"_s).toArray();
    const QJsonArray firstParallel = first.value(u"parallel"_s).toObject().value(u"eventsLoops"_s).toArray();
    const int b = maxOf(firstBlocks, u"id"_s) + 1;
    const int v = maxOf(firstLoops, u"id"_s) + 1;
    const int p = maxOf(firstParallel, {}) + 1;
    const auto shifted = [](const QJsonArray &list, int by) {
        QJsonArray out;
        for (const QJsonValue &x : list)
            out.append(x.toInt() + by);
        return out;
    };
    QJsonArray blocks = firstBlocks;
    for (const QJsonValue &value : second.value(u"blocks"_s).toArray()) {
        QJsonObject block = value.toObject();
        block[u"id"_s] = block.value(u"id"_s).toInt() + b;
        if (block.contains(u"parentId"_s) && !block.value(u"parentId"_s).isNull())
            block[u"parentId"_s] = block.value(u"parentId"_s).toInt() + b;
        if (block.contains(u"queue"_s))
            block[u"queue"_s] = shifted(block.value(u"queue"_s).toArray(), b);
        if (block.contains(u"ifId"_s) && !block.value(u"ifId"_s).isNull())
            block[u"ifId"_s] = block.value(u"ifId"_s).toInt() + b;
        if (block.contains(u"elseId"_s) && block.value(u"elseId"_s).toInt(-1) > -1)
            block[u"elseId"_s] = block.value(u"elseId"_s).toInt() + b;
        blocks.append(block);
    }
    QJsonArray loops = firstLoops;
    for (const QJsonValue &value : second.value(u"eventsLoop"_s).toArray()) {
        QJsonObject loop = value.toObject();
        loop[u"id"_s] = loop.value(u"id"_s).toInt() + v;
        loop[u"events"_s] = shifted(loop.value(u"events"_s).toArray(), b);
        loops.append(loop);
    }
    QJsonArray parallel = firstParallel;
    for (const QJsonValue &x : second.value(u"parallel"_s).toObject().value(u"eventsLoops"_s).toArray())
        parallel.append(x.toInt() + p);
    const QJsonObject merged{{u"blocks"_s, blocks}, {u"eventsLoop"_s, loops},
                             {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, parallel}}}};
    if (rest.isEmpty())
        return merged.toVariantMap();
    rest.prepend(compact(merged));
    return mergePrograms(rest);
}

} // namespace plunio
