/*
 * Holds a program as blocks that refer to each other by id, and moves it between memory and its
 * JSON document. fromJson reads the blocks, then checks the references among them, then reads the
 * event loops and the parallel list, since each stage looks up ids from the one before. The
 * editing methods do not repeat those checks, so callers must pass ids that make sense. Blocks sit
 * in an unordered map, so code whose result depends on order goes through sortedIds or looks for
 * the lowest id.
 */
#include "engine/eventtypes.h"
#include "engine/heros.h"
#include "engine/programstore.h"

#include "engine/blockcodec.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

using Kind = EngineBlock::Kind;

// Gives false so that a check can report and leave in one return statement; a null error drops the
// text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The loader's way out: sets *error and gives no store.
std::nullopt_t refuse(QString *error, const QString &text)
{
    fail(error, text);
    return std::nullopt;
}

// Ids are appended as they are read, so after a failure out still holds those before the bad entry
// and must be thrown away.
bool readIdList(const QJsonValue &v, QList<int> &out, int maxLength)
{
    if (!v.isArray())
        return false;
    const QJsonArray a = v.toArray();
    if (a.size() > maxLength)
        return false;
    for (const QJsonValue &e : a) {
        if (!BlockCodec::isId(e))
            return false;
        out.append(e.toInt());
    }
    return true;
}

} // namespace

std::optional<ProgramStore> ProgramStore::fromJson(const QJsonObject &doc, QString *error)
{
    ProgramStore store;
    const QJsonValue blocks = doc.value(u"blocks"_s);
    const QJsonValue loops = doc.value(u"eventsLoop"_s);
    const QJsonValue parallel = doc.value(u"parallel"_s);
    if (!blocks.isArray())
        return refuse(error, u"the program has no list of blocks"_s);
    if (!loops.isArray())
        return refuse(error, u"the program has no list of event loops"_s);
    if (!parallel.isObject())
        return refuse(error, u"the program has no parallel list"_s);
    const QJsonArray blockList = blocks.toArray();
    // Tested before the reserve below, so an oversized list is refused before memory is set aside
    // for it.
    if (blockList.size() > kMaxBlocks)
        return refuse(error, u"the program has more than %1 blocks"_s.arg(kMaxBlocks));
    store.m_blocks.reserve(size_t(blockList.size()));
    int highest = -1;
    for (const QJsonValue &record : blockList) {
        QString why;
        auto b = BlockCodec::read(record, &why);
        if (!b)
            return refuse(error, why);
        if (store.m_blocks.count(b->id))
            return refuse(error, u"block id %1 is used twice"_s.arg(b->id));
        // Starting from -1 makes an empty list give a next id of 0; ids 0, 4 and 9 give 10.
        highest = std::max(highest, b->id);
        const int id = b->id;
        store.m_blocks.emplace(id, std::move(*b));
    }
    store.m_nextBlockId = highest + 1;

    // Every reference names a block of the right kind, and every block has at most one holder
    // (a queue or a branch of a condition); a call's function is referenced, not held.
    QHash<int, int> holder;
    holder.reserve(blockList.size());
    // Records container as the one holder of child. It refuses a second holder, and also a second
    // mention by the same container, so a queue cannot list a block twice and a condition cannot
    // use one block for both branches.
    const auto hold = [&](int container, int child, QString *err) {
        const EngineBlock *c = store.block(child);
        if (!c)
            return fail(err, u"block %1 names block %2, which does not exist"_s.arg(container).arg(child));
        if (holder.contains(child))
            return fail(err, u"block %1 is held by both block %2 and block %3"_s
                                 .arg(child).arg(holder.value(child)).arg(container));
        holder.insert(child, container);
        return true;
    };
    // Ascending order makes the reference error reported the same for the same document; the map's
    // own order is unspecified.
    for (const int id : store.sortedIds()) {
        const EngineBlock &b = store.m_blocks.at(id);
        if (b.kind == Kind::Call) {
            if (b.queue.size() != 1)
                return refuse(error, u"call block %1 must name exactly one function"_s.arg(id));
            const EngineBlock *f = store.block(b.queue.first());
            if (!f || f->kind != Kind::Function)
                return refuse(error, u"call block %1 names block %2, which is not a function"_s.arg(id).arg(b.queue.first()));
            // The function is not entered in holder, so many calls may name it, even a call inside
            // that function.
            continue;
        }
        for (int child : b.queue) {
            if (!hold(id, child, error))
                return std::nullopt;
        }
        if (b.isCondition()) {
            const int cid = id;
            const auto branch = [&](int branchId) {
                const EngineBlock *c = store.block(branchId);
                if (!c || !c->hasQueue() || c->kind == Kind::Call)
                    return fail(error, u"condition %1 names branch %2, which is not a container"_s.arg(cid).arg(branchId));
                return hold(cid, branchId, error);
            };
            if (!branch(b.ifId))
                return std::nullopt;
            // An if-else must have its else branch, while other conditions are checked for one
            // only when elseId is not negative.
            if ((b.kind == Kind::ConditionIfElse || b.elseId >= 0) && !branch(b.elseId))
                return std::nullopt;
        }
    }
    // Walks from each block up through its holders. A cycle has no top, so it runs past the limit
    // as well: a block that holds itself is refused at step 101. This bound is what makes the walk
    // end.
    for (const auto &[id, b] : store.m_blocks) {
        int depth = 0;
        for (int at = id; holder.contains(at); at = holder.value(at)) {
            if (++depth > kMaxNesting)
                return refuse(error, u"block %1 lies deeper than %2 levels or inside itself"_s.arg(id).arg(kMaxNesting));
        }
    }

    const QJsonArray loopList = loops.toArray();
    if (loopList.size() > kMaxEventLoops)
        return refuse(error, u"the program has more than %1 event loops"_s.arg(kMaxEventLoops));
    int highestLoop = -1;
    for (const QJsonValue &record : loopList) {
        // toObject gives an empty object for a record of another type, so reading the id first
        // does no harm and the test below refuses both cases.
        const QJsonObject o = record.toObject();
        const QJsonValue idValue = o.value(u"id"_s);
        if (!record.isObject() || !BlockCodec::isId(idValue))
            return refuse(error, u"an event loop has no valid id"_s);
        EventLoop loop;
        loop.id = idValue.toInt();
        const QJsonValue type = o.value(u"type"_s);
        if (type.isString() && type.toString().size() <= BlockCodec::kMaxTextLength)
            loop.type = type.toString();
        else if (!type.isUndefined())
            return refuse(error, u"event loop %1 has a type that is not a text"_s.arg(loop.id));
        if (!readIdList(o.value(u"events"_s), loop.events, BlockCodec::kMaxListLength))
            return refuse(error, u"event loop %1 has no valid list of events"_s.arg(loop.id));
        // Events are references and not holders, so several loops may name the same block.
        for (int ev : loop.events) {
            const EngineBlock *b = store.block(ev);
            if (!b || !b->hasQueue() || b->kind == Kind::Call)
                return refuse(error, u"event loop %1 names block %2, which is not a program"_s.arg(loop.id).arg(ev));
        }
        if (store.m_loops.count(loop.id))
            return refuse(error, u"event loop id %1 is used twice"_s.arg(loop.id));
        highestLoop = std::max(highestLoop, loop.id);
        store.m_loops.emplace(loop.id, loop);
    }
    store.m_nextLoopId = highestLoop + 1;

    QList<int> order;
    if (!readIdList(parallel.toObject().value(u"eventsLoops"_s), order, kMaxEventLoops))
        return refuse(error, u"the parallel list is not a list of event loop ids"_s);
    // Each listed loop must exist and appear once, but a loop missing from the list is accepted.
    QSet<int> seen;
    for (int id : order) {
        if (!store.m_loops.count(id))
            return refuse(error, u"the parallel list names event loop %1, which does not exist"_s.arg(id));
        if (seen.contains(id))
            return refuse(error, u"the parallel list names event loop %1 twice"_s.arg(id));
        seen.insert(id);
    }
    store.m_parallel = order;
    return store;
}

// Blocks are sorted here, the loops come sorted from their std::map, and the parallel list keeps
// its own order because that order has meaning. The id counters are not written: if block 5 of 0
// to 5 was removed, the next id here is still 6, but a store loaded from the document starts at 5.
QJsonObject ProgramStore::toJson() const
{
    QJsonArray blocks;
    for (const int id : sortedIds())
        blocks.append(BlockCodec::write(m_blocks.at(id)));
    QJsonArray loops;
    for (const auto &[id, loop] : m_loops) {
        QJsonArray events;
        for (int ev : loop.events)
            events.append(ev);
        loops.append(QJsonObject{{u"id"_s, loop.id}, {u"events"_s, events}, {u"type"_s, loop.type}});
    }
    QJsonArray parallel;
    for (int id : m_parallel)
        parallel.append(id);
    return QJsonObject{{u"blocks"_s, blocks},
                       {u"eventsLoop"_s, loops},
                       {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, parallel}}}};
}

// Block 0, event loop 0 and the parallel entry 0 refer to each other by these ids, so they have to
// change together.
QJsonObject ProgramStore::emptyDocument()
{
    const QJsonObject main{{u"id"_s, 0},
                           {u"queue"_s, QJsonArray()},
                           {u"readFromContext"_s, QJsonArray()},
                           {u"subname"_s, u"Main"_s},
                           {u"type"_s, u"FunctionBlock"_s}};
    const QJsonObject loop{{u"events"_s, QJsonArray{0}}, {u"id"_s, 0}, {u"type"_s, EventType::run(Heros::PLUNIO).toString()}};
    return QJsonObject{{u"blocks"_s, QJsonArray{main}},
                       {u"eventsLoop"_s, QJsonArray{loop}},
                       {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
}

const EngineBlock *ProgramStore::block(int id) const
{
    const auto it = m_blocks.find(id);
    return it == m_blocks.end() ? nullptr : &it->second;
}

EngineBlock *ProgramStore::block(int id)
{
    const auto it = m_blocks.find(id);
    return it == m_blocks.end() ? nullptr : &it->second;
}

const EventLoop *ProgramStore::eventLoop(int id) const
{
    const auto it = m_loops.find(id);
    return it == m_loops.end() ? nullptr : &it->second;
}

EventLoop *ProgramStore::eventLoop(int id)
{
    const auto it = m_loops.find(id);
    return it == m_loops.end() ? nullptr : &it->second;
}

void ProgramStore::put(EngineBlock block)
{
    const int id = block.id;
    // The counter only moves up here: with the next id at 5, putting block 7 makes it 8 and
    // putting block 3 leaves it at 5.
    if (id >= m_nextBlockId)
        m_nextBlockId = id + 1;
    m_blocks.insert_or_assign(id, std::move(block));
}

EngineBlock &ProgramStore::create(EngineBlock::Kind kind)
{
    EngineBlock b;
    b.kind = kind;
    b.id = takeBlockId();
    const int id = b.id;
    // The reference stays valid while other blocks are added, since an unordered_map does not move
    // its elements on a rehash; it ends when this block is erased.
    return m_blocks.insert_or_assign(id, std::move(b)).first->second;
}

// Only queues are cleaned. The children of the removed block stay in the store, and an ifId,
// elseId or event list that names it keeps the id.
void ProgramStore::remove(int id)
{
    m_blocks.erase(id);
    for (auto &[other, b] : m_blocks)
        b.queue.removeAll(id);
}

// Ids are taken from the end of pending, so what was added last is visited first. If condition 3
// has an empty queue and containers 4, holding 5, and 6, holding 7, pending becomes 5, 4, 7, 6 and
// the result is 3, 6, 7, 4, 5. An unknown id gives an empty list.
QList<int> ProgramStore::heldTree(int id) const
{
    // Iterative, so a deep program cannot exhaust the stack; a block reached twice is skipped.
    QList<int> order;
    QList<int> pending{id};
    QSet<int> seen;
    while (!pending.isEmpty()) {
        const int at = pending.takeLast();
        if (seen.contains(at))
            continue;
        seen.insert(at);
        const EngineBlock *b = block(at);
        if (!b)
            continue;
        order.append(at);
        // The queue of a Container is added by the condition that owns it, below. The queue of a
        // Call names a function it does not hold, so following it would delete a function that
        // other calls may use.
        if (b->kind != Kind::Container && b->kind != Kind::Call)
            pending.append(b->queue);
        if (b->kind == Kind::Call && b->copyOfFunction >= 0)
            pending.append(b->copyOfFunction);
        if (b->isCondition()) {
            if (const EngineBlock *c = block(b->ifId)) {
                pending.append(c->queue);
                pending.append(c->id);
            }
            if (const EngineBlock *c = block(b->elseId)) {
                pending.append(c->queue);
                pending.append(c->id);
            }
        }
    }
    return order;
}

void ProgramStore::deepRemove(int id)
{
    // The tree is collected before anything is erased, because the walk needs the blocks it passes
    // through.
    const QList<int> order = heldTree(id);
    QSet<int> removed(order.cbegin(), order.cend());
    for (int at : order)
        m_blocks.erase(at);
    for (auto &[other, b] : m_blocks)
        b.queue.removeIf([&](int q) { return removed.contains(q); });
}

bool ProgramStore::addToQueue(int loopId, int blockId, int prevBlockId, bool before)
{
    EngineBlock *loop = block(loopId);
    if (!loop)
        return false;
    // The end is the default, also when prevBlockId is not found in the queue. With block 2
    // holding 4 and 7, a prevBlockId of 4 gives index 1, or 0 with before set.
    qsizetype at = loop->queue.size();
    if (prevBlockId > loopId) {
        const qsizetype i = loop->queue.indexOf(prevBlockId);
        if (i >= 0)
            at = before ? i : i + 1;
    }
    loop->queue.insert(at, blockId);
    // The id is queued even if no such block is stored; then there is no parentId to set.
    if (EngineBlock *child = block(blockId))
        child->parentId = loopId;
    return true;
}

int ProgramStore::conditionOfBranch(int id) const
{
    int found = -1;
    for (const auto &[cid, b] : m_blocks) {
        // The map has no order, so the whole of it is scanned and a match replaces found only when
        // its id is lower.
        if (b.isCondition() && (b.ifId == id || b.elseId == id) && (found < 0 || cid < found))
            found = cid;
    }
    return found;
}

int ProgramStore::firstFunctionNamed(const QString &subname) const
{
    int found = -1;
    for (const auto &[id, b] : m_blocks) {
        // The cheap kind and id tests come first, so names are compared only for functions that
        // could still win.
        if (b.kind == Kind::Function && (found < 0 || id < found) && b.subname == subname)
            found = id;
    }
    return found;
}

std::vector<int> ProgramStore::sortedIds() const
{
    std::vector<int> ids;
    ids.reserve(m_blocks.size());
    for (const auto &entry : m_blocks)
        ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The new loop goes to the end of the parallel list. Its id is not reused after removeEventLoop,
// which leaves the counter alone.
int ProgramStore::createEventLoop(const QString &type)
{
    EventLoop loop;
    loop.id = m_nextLoopId++;
    loop.type = type;
    m_loops.emplace(loop.id, loop);
    m_parallel.append(loop.id);
    return loop.id;
}

void ProgramStore::removeEventLoop(int id)
{
    m_parallel.removeAll(id);
    m_loops.erase(id);
}

void ProgramStore::clearBlocks()
{
    m_blocks.clear();
    // Numbering starts again at 0, so an event loop that still names block 0 will refer to the
    // next block created.
    m_nextBlockId = 0;
}

} // namespace plunio
