/*
 * Keeps a player's program on that player's hero, in two separate ways. otherHeroSteered() scans a
 * decoded store and returns the first reason it finds, while ledByHero() works on the JSON
 * document and puts a hero block in front of event queues that lack one. ledByHero() does not
 * compare names: a queue that already starts with a hero block stays as it is, even when that
 * block names another hero, which is for otherHeroSteered() to report.
 */
#include "network/playerprogram.h"

#include "engine/engineblock.h"
#include "engine/heros.h"
#include "engine/programstore.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

using Kind = EngineBlock::Kind;

const QString kHero = u"character"_s;

// A call hands its caller's hero on when its context list copies "character" and sets no
// value of that name itself.
bool handsOnHero(const QJsonArray &context)
{
    // A string entry copies the caller's value, an object entry sets its own. A hero set here
    // decides at once, wherever it stands in the list, and an empty list hands nothing on.
    bool copied = false;
    for (const QJsonValue &entry : context) {
        if (entry.isString())
            copied = copied || entry.toString() == kHero;
        else if (entry.toObject().value(u"name"_s).toString() == kHero)
            return false;
    }
    return copied;
}

bool isHeroBlock(const QJsonObject &block)
{
    const std::optional<Kind> kind = EngineBlock::kindFromType(block.value(u"type"_s).toString());
    return kind == Kind::Variable && block.value(u"name"_s).toString() == kHero;
}

} // namespace

QString otherHeroSteered(const ProgramStore &program, const QString &hero)
{
    for (const int id : program.sortedIds()) {
        const EngineBlock &block = *program.block(id);
        // The name is text from the player's program, so only its first 32 characters go into the
        // reason.
        if (block.kind == Kind::Variable && block.name == kHero && block.value.toString() != hero)
            return u"its hero block %1 names \"%2\""_s.arg(id).arg(block.value.toString().left(32));
        if (block.kind == Kind::Call && !handsOnHero(block.readFromContext))
            return u"its call block %1 does not hand its hero to the function"_s.arg(id);
    }
    return {};
}

QJsonObject ledByHero(const QJsonObject &program, const QString &hero)
{
    if (hero == Heros::PLUNIO)
        return program;
    QJsonArray blocks = program.value(u"blocks"_s).toArray();
    QHash<int, qsizetype> place;
    place.reserve(blocks.size());
    qint64 highest = -1;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const int id = blocks.at(i).toObject().value(u"id"_s).toInt(-1);
        place.insert(id, i);
        highest = std::max<qint64>(highest, id);
    }
    // Needs a queue with at least one entry, as first() may not be called on an empty array; the
    // caller tests isEmpty() first.
    const auto leadsWithHero = [&](const QJsonArray &queue) {
        const auto at = place.constFind(queue.first().toInt(-1));
        return at != place.cend() && isHeroBlock(blocks.at(*at).toObject());
    };
    bool led = false;
    for (const QJsonValue &loop : program.value(u"eventsLoop"_s).toArray()) {
        for (const QJsonValue &entry : loop.toObject().value(u"events"_s).toArray()) {
            const int programId = entry.toInt(-1);
            const auto at = place.constFind(programId);
            if (at == place.cend())
                continue;
            QJsonObject block = blocks.at(*at).toObject();
            QJsonArray queue = block.value(u"queue"_s).toArray();
            if (queue.isEmpty() || leadsWithHero(queue))
                continue;
            // With 7 as the highest id, the queue [3,4] becomes [8,3,4], and the next event's
            // program gets 9.
            const qint64 id = ++highest;
            queue.prepend(double(id));
            // JSON values are copies, so the changed queue has to be written back into the block
            // and the block into the array.
            block[u"queue"_s] = queue;
            blocks.replace(*at, block);
            blocks.append(QJsonObject{{u"id"_s, double(id)}, {u"name"_s, kHero}, {u"parentId"_s, programId},
                                      {u"type"_s, u"VARIABLE"_s}, {u"value"_s, hero}});
            // Indexing the new block lets a program that is listed under a second event be seen as
            // led already, so it gets no second hero block.
            place.insert(int(id), blocks.size() - 1);
            led = true;
        }
    }
    if (!led)
        return program;
    QJsonObject out = program;
    out[u"blocks"_s] = blocks;
    return out;
}

} // namespace plunio
