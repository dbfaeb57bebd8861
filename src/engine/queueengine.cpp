/*
 * Builds, edits and loads a block program in m_store and runs it through m_interpreter, one tick
 * per call of runEventsLoops(). A run starts with prepareEventLoops(), which copies each loop's
 * programs into eventsBuffor; ticks then step and shrink that buffer while events stays whole for
 * the next run. In a tick, stepLoop() runs one program step for each ready loop, and its callback
 * counts the steps down until the last one settles the tick's promise. Failures empty the buffers
 * concerned, set lastError and emit stepFailed before the promise is rejected.
 */
#include "engine/queueengine.h"
#include "engine/recordtypes.h"

#include "engine/blockcodec.h"
#include "engine/removeblockscommand.h"
#include "engine/setblockcommand.h"

#include <QtCore/QDebug>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

using Kind = EngineBlock::Kind;

// m_store and m_globals are declared before m_interpreter in the class, so both are already
// constructed when its constructor receives them; keep that order.
QueueEngine::QueueEngine(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_interpreter(scheduler, m_store, m_globals)
{
}

void QueueEngine::setDispatcher(TaskDispatcher dispatcher)
{
    m_interpreter.setDispatcher(std::move(dispatcher));
}

void QueueEngine::setTaskMiddlewares(QList<Middleware> middlewares)
{
    m_interpreter.setMiddlewares(std::move(middlewares));
}

void QueueEngine::addTaskMiddleware(Middleware middleware)
{
    m_interpreter.addMiddleware(std::move(middleware));
}

void QueueEngine::setLastError(const QString &message)
{
    // The same message twice in a row gives one lastErrorChanged. Listeners that must hear of each
    // failed step use stepFailed, which is emitted without this check.
    if (m_lastError == message)
        return;
    m_lastError = message;
    emit lastErrorChanged();
}

// --- Program document ---

QJsonObject QueueEngine::serialize() const
{
    return m_store.toJson();
}

// Returns the message it has logged and stored, so a loader can refuse and leave in one statement,
// before it has touched the held program.
QString QueueEngine::refuseDocument(const QString &why)
{
    const QString message = u"the program cannot be loaded: "_s + why;
    qWarning().noquote() << message;
    setLastError(message);
    return message;
}

// Brings the accepted forms to one QJsonObject and passes it to the object overload, which does
// the real loading. Text is parsed as UTF-8 bytes, and valid JSON whose top level is an array is
// refused like broken text.
QString QueueEngine::deserialize(const QVariant &document)
{
    QJsonObject object;
    if (document.typeId() == QMetaType::QString || document.typeId() == QMetaType::QByteArray) {
        QJsonParseError parseError;
        const QByteArray text = document.typeId() == QMetaType::QString ? document.toString().toUtf8()
                                                                        : document.toByteArray();
        const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
        if (parseError.error != QJsonParseError::NoError || !doc.isObject())
            return refuseDocument(u"it is not a JSON object"_s);
        object = doc.object();
    } else if (document.typeId() == QMetaType::QJsonObject) {
        object = document.toJsonObject();
    } else if (document.typeId() == QMetaType::QJsonValue && document.toJsonValue().isObject()) {
        object = document.toJsonValue().toObject();
    } else if (document.typeId() == QMetaType::QVariantMap) {
        object = QJsonObject::fromVariantMap(document.toMap());
    } else {
        return refuseDocument(u"it is not an object"_s);
    }
    return deserialize(object);
}

QString QueueEngine::deserialize(const QJsonObject &document)
{
    QString why;
    std::optional<ProgramStore> parsed = ProgramStore::fromJson(document, &why);
    return deserialize(std::move(parsed), why, document);
}

QString QueueEngine::deserialize(std::optional<ProgramStore> parsed, const QString &why, const QJsonObject &document)
{
    // This test comes before the first change, which is what keeps the held program, the running
    // steps and the deserialized records as they were after a refusal.
    if (!parsed)
        return refuseDocument(why);
    // The old program's steps under way are abandoned with it.
    m_interpreter.reset();
    m_store = std::move(*parsed);
    // The records are taken from the document and not from the new store, so they stay in the form
    // they were given. A key that is absent or holds no array yields an empty list.
    m_deserializedBlocks = document.value(u"blocks"_s).toArray();
    m_deserializedEvents = document.value(u"eventsLoop"_s).toArray();
    // Clearing the error comes before deserializedChanged, so a listener that rebuilds from the
    // new records no longer reads the failure of an earlier load.
    setLastError({});
    emit deserializedChanged();
    return {};
}

// --- Building ---

int QueueEngine::createWithAction(Kind kind, const QVariant &action)
{
    EngineBlock &b = m_store.create(kind);
    b.action = QJsonValue::fromVariant(action);
    return b.id;
}

int QueueEngine::createTask(const QVariant &action)
{
    return createWithAction(Kind::Task, action);
}

int QueueEngine::createEmpty(const QVariant &action)
{
    return createWithAction(Kind::Empty, action);
}

QVariantMap QueueEngine::getEmptyBlock(const QVariant &action)
{
    // The block exists only in the returned map. Its id comes from the store's own counter, so
    // blocks created later do not get the same number.
    EngineBlock b;
    b.kind = Kind::Empty;
    b.id = m_store.takeBlockId();
    b.action = QJsonValue::fromVariant(action);
    return BlockCodec::toVariant(b);
}

int QueueEngine::createVariable(const QString &name, const QVariant &value)
{
    EngineBlock &b = m_store.create(Kind::Variable);
    b.name = name;
    // An invalid variant would turn into JSON null; an empty string is stored in its place, so a
    // variable made without a value still holds text.
    b.value = value.isValid() ? QJsonValue::fromVariant(value) : QJsonValue(QString());
    return b.id;
}

int QueueEngine::createRepeatLoop(const QVariant &repeats)
{
    EngineBlock &b = m_store.create(Kind::Repeat);
    b.repeats = QJsonValue::fromVariant(repeats);
    return b.id;
}

int QueueEngine::createRepeatLoopFromContext(const QString &name)
{
    EngineBlock &b = m_store.create(Kind::RepeatFromContext);
    b.contextVariable = name;
    return b.id;
}

int QueueEngine::createWhileLoop(const QString &condition)
{
    EngineBlock &b = m_store.create(Kind::While);
    b.condition = condition;
    return b.id;
}

int QueueEngine::createContainer()
{
    return m_store.create(Kind::Container).id;
}

QVariantMap QueueEngine::createFieldCondition(const QString &condition)
{
    // The branch container is created first because the condition refers to it by id. A missing
    // else branch is -1 in the block but null in the returned map.
    const int ifId = createContainer();
    EngineBlock &b = m_store.create(Kind::Condition);
    b.ifId = ifId;
    b.elseId = -1;
    b.condition = condition;
    return {{u"ifId"_s, ifId}, {u"elseId"_s, QVariant::fromValue(nullptr)}, {u"id"_s, b.id}};
}

QVariantMap QueueEngine::createFieldConditionIfElse(const QString &condition)
{
    const int ifId = createContainer();
    const int elseId = createContainer();
    // Both containers must exist before the condition is filled in, since it holds only their ids;
    // blocks are added to the branches later through those.
    EngineBlock &b = m_store.create(Kind::ConditionIfElse);
    b.ifId = ifId;
    b.elseId = elseId;
    b.condition = condition;
    return {{u"ifId"_s, ifId}, {u"elseId"_s, elseId}, {u"id"_s, b.id}};
}

QVariantMap QueueEngine::createEquipmentCondition(const QString &condition)
{
    return createFieldConditionIfElse(condition);
}

int QueueEngine::createFunc(const QVariantList &contextVariables)
{
    EngineBlock &b = m_store.create(Kind::Function);
    b.readFromContext = QJsonArray::fromVariantList(contextVariables);
    b.subname = u"Main"_s;
    return b.id;
}

int QueueEngine::createFunctionContainer(const QVariantList &contextVariables)
{
    EngineBlock &b = m_store.create(Kind::Call);
    // A call made without context variables reads "character"; a list that is given replaces this
    // default and is not added to it.
    b.readFromContext = contextVariables.isEmpty() ? QJsonArray{u"character"_s}
                                                   : QJsonArray::fromVariantList(contextVariables);
    return b.id;
}

bool QueueEngine::addBlockToLoop(int loopId, int blockId, int prevBlockId, bool beforeBlock)
{
    return m_store.addToQueue(loopId, blockId, prevBlockId, beforeBlock);
}

bool QueueEngine::addBlockToConditionIfById(int conditionId, int blockId)
{
    const EngineBlock *c = m_store.block(conditionId);
    // False covers an unknown id, a block that is no condition and a refusal by the store; the
    // checks run in this order, so ifId is read only from a condition.
    return c && c->isCondition() && m_store.addToQueue(c->ifId, blockId);
}

bool QueueEngine::addBlockToConditionElseById(int conditionId, int blockId)
{
    const EngineBlock *c = m_store.block(conditionId);
    // Only the if-else kind has an else container. A plain condition carries elseId -1, so it is
    // turned away here before that id reaches the store.
    return c && c->kind == Kind::ConditionIfElse && m_store.addToQueue(c->elseId, blockId);
}

// --- Fetching and storing ---

QVariant QueueEngine::getBlockById(int id) const
{
    const EngineBlock *b = m_store.block(id);
    return b ? QVariant(BlockCodec::toVariant(*b)) : QVariant();
}

QVariant QueueEngine::getBlockByIfId(int id) const
{
    // The argument is the id of a branch container. The store finds the condition that owns it,
    // and a negative answer means there is none.
    const int condition = m_store.conditionOfBranch(id);
    return condition >= 0 ? getBlockById(condition) : QVariant();
}

QString QueueEngine::updateBlockById(const QVariantMap &block, int id)
{
    QJsonObject record = QJsonObject::fromVariantMap(block);
    // The id argument overrides an id inside the record, so a record copied from another block
    // still lands on the block named by the caller.
    record.insert(u"id"_s, id);
    QString why;
    auto b = BlockCodec::read(record, &why);
    if (!b) {
        qWarning().noquote() << u"updateBlockById:"_s << why;
        return why;
    }
    // Only a record that could be read becomes a command. The text returned is then that of
    // apply(), so the caller gets a reason from either stage in the same way.
    SetBlockCommand edit(std::move(*b));
    return apply(edit);
}

void QueueEngine::deleteBlock(int blockId)
{
    // The command is local and gone on return, so this edit cannot be taken back with revert(). An
    // editor that needs undo must keep its own command and call apply().
    RemoveBlocksCommand edit({blockId}, RemoveBlocksCommand::Depth::Alone);
    apply(edit);
}

void QueueEngine::deleteFunction(int funId)
{
    RemoveBlocksCommand edit({funId}, RemoveBlocksCommand::Depth::WithAllItHolds);
    apply(edit);
}

// The command is taken by reference because it carries what revert() needs; the caller must keep
// it for as long as the edit may be undone. programEdited is emitted only after a successful
// change, so listeners find the store already updated.
QString QueueEngine::apply(ProgramCommand &command)
{
    const QString why = command.apply(m_store);
    if (why.isEmpty())
        emit programEdited(command.touched());
    return why;
}

void QueueEngine::revert(ProgramCommand &command)
{
    // A command that was refused or has already been reverted has nothing to take back, so the
    // store stays as it is and no signal goes out.
    if (!command.isApplied())
        return;
    command.revert(m_store);
    emit programEdited(command.touched());
}

bool QueueEngine::isAnyEmptyBlock() const
{
    return std::any_of(m_store.blocks().cbegin(), m_store.blocks().cend(),
                       [](const auto &entry) { return entry.second.kind == Kind::Empty; });
}

bool QueueEngine::isAnyCopyOfFunction(int funcId) const
{
    return std::any_of(m_store.blocks().cbegin(), m_store.blocks().cend(), [funcId](const auto &entry) {
        const EngineBlock &b = entry.second;
        // A call counts if its queue is exactly the one function or if it names it in
        // orginalFunctionId. For funcId 7 the queue {7} matches, while {7, 9} matches only through
        // orginalFunctionId.
        return b.kind == Kind::Call
            && (b.queue == QList<int>{funcId} || b.orginalFunctionId == funcId);
    });
}

// --- Event loops ---

int QueueEngine::createEventLoop(const QString &type)
{
    return m_store.createEventLoop(type);
}

bool QueueEngine::addBlockToEventsLoop(int id, int blockId)
{
    EventLoop *loop = m_store.eventLoop(id);
    if (!loop)
        return false;
    // Only events grows. Ticks step eventsBuffor, so a program added during a run joins in after
    // the next prepareEventLoops() or restart of the loop.
    loop->events.append(blockId);
    return true;
}

void QueueEngine::editEvent(const QString &eventType, int eventId)
{
    if (EventLoop *loop = m_store.eventLoop(eventId))
        loop->type = eventType;
}

void QueueEngine::deleteEvent(int eventId)
{
    const EventLoop *loop = m_store.eventLoop(eventId);
    if (!loop)
        return;
    // The program id is read before removeEventLoop(), because loop points into the store and must
    // not be used afterwards. -1 stands for a loop without programs, which leaves no blocks to
    // remove.
    const int program = loop->events.value(0, -1);
    m_store.removeEventLoop(eventId);
    if (program >= 0)
        m_store.deepRemove(program);
}

bool QueueEngine::hasEventType(const QString &type) const
{
    // Searches the parallel list, the same one the ticks run from, so a loop outside it does not
    // count. An id without a loop is skipped.
    for (int id : m_store.parallel()) {
        const EventLoop *loop = m_store.eventLoop(id);
        if (loop && loop->type == type)
            return true;
    }
    return false;
}

// --- Running ---

void QueueEngine::prepareEventLoops()
{
    // Finished programs have been taken out of eventsBuffor and failed loops have had it emptied,
    // so without this refill such loops would not step again. The idle count starts afresh as
    // well.
    for (auto &[id, loop] : m_store.eventLoops()) {
        loop.index = 0;
        loop.eventsBuffor = loop.events;
        loop.eventsCount = int(loop.events.size());
    }
    m_idleTicks = 0;
}

void QueueEngine::runEventType(const QString &type)
{
    // Keeps the set free of duplicates and the signal tied to real changes. The next
    // runEventsLoops() replaces the whole set with its own argument.
    if (m_types.contains(type))
        return;
    m_types.append(type);
    emit runningEventTypesChanged();
}

void QueueEngine::clearRunningEvents()
{
    if (m_types.isEmpty())
        return;
    m_types.clear();
    emit runningEventTypesChanged();
}

void QueueEngine::removeContaining(const QString &text)
{
    // Matches any part of the type name and not just the whole: the text "UN" takes out "RUN".
    const qsizetype removed = m_types.removeIf([&](const QString &t) { return t.contains(text); });
    if (removed)
        emit runningEventTypesChanged();
}

void QueueEngine::restartType(const QString &type)
{
    // Only notes the wish; the restart happens at the start of the next runEventsLoops(). Asking
    // several times before that restarts the loops once.
    if (!m_typesToReset.contains(type))
        m_typesToReset.append(type);
}

void QueueEngine::stop()
{
    m_interpreter.reset();
    m_globals.clear();
    m_store.clearBlocks();
    // The steps under way were given up with the reset, and a loop left marked as stepping would
    // be kept out of the following ticks.
    for (auto &[id, loop] : m_store.eventLoops())
        loop.stepping = false;
}

void QueueEngine::setGlobalVariable(const QString &name, const QVariant &value)
{
    m_globals.insert(name, value);
}

bool QueueEngine::typeRuns(const QString &type) const
{
    return m_types.contains(u"*"_s) || m_types.contains(type);
}

bool QueueEngine::runnable(const EventLoop &loop) const
{
    // Says whether the loop has work, not whether it is free: a loop in the middle of a step still
    // counts. Code that starts steps must check stepping as well.
    return !loop.eventsBuffor.isEmpty() && typeRuns(loop.type);
}

void QueueEngine::restartLoop(EventLoop &loop)
{
    // The interpreter knows a program's workspace by name, "main_" and the block id, such as
    // "main_12" for block 12. Each program of the loop is restarted, including those that had
    // finished, and the buffer is then refilled to match.
    for (int program : loop.events)
        m_interpreter.restartFrom(u"main_"_s + QString::number(program));
    loop.eventsBuffor = loop.events;
    m_interpreter.emitRecord(QVariantMap{{u"type"_s, recordTypeName(RecordType::StartEvent)}, {u"id"_s, loop.id}});
    loop.index = 0;
}

Promise QueueEngine::runEventsLoops(const QStringList &types)
{
    Promise tick(m_scheduler);
    // A copy, because signal handlers may change the program while the tick is under way. For the
    // same reason the loops are looked up again by id instead of keeping pointers.
    const QList<int> snapshot = m_store.parallel();
    if (m_types != types) {
        m_types = types;
        emit runningEventTypesChanged();
    }
    if (!m_typesToReset.isEmpty()) {
        // The list is emptied before the restarts, so a type asked for while they run is kept for
        // the next tick and not lost.
        const QStringList reset = std::exchange(m_typesToReset, {});
        for (int id : snapshot) {
            EventLoop *loop = m_store.eventLoop(id);
            if (loop && reset.contains(loop->type))
                restartLoop(*loop);
        }
    }
    QList<int> ready;
    ready.reserve(snapshot.size());
    for (int id : snapshot) {
        const EventLoop *loop = m_store.eventLoop(id);
        // A loop whose earlier step has not ended is left out, so it never has two steps open at
        // once.
        if (loop && runnable(*loop) && !loop->stepping)
            ready.append(id);
    }
    std::sort(ready.begin(), ready.end(), std::greater<int>());
    if (ready.isEmpty()) {
        emit codeEnded();
        m_interpreter.emitRecord(QVariantMap{{u"type"_s, recordTypeName(RecordType::CodeEnded)}});
        // The invalid reason tells the caller that the work has run out; a failure carries a map
        // instead. Rejecting before the return is fine, as continuations attached later are still
        // run by the scheduler.
        tick.reject(QVariant());
        return tick;
    }
    struct TickState {
        int left = 0;
        bool failed = false;
        bool acted = false;
        QList<int> snapshot;
    };
    auto state = std::make_shared<TickState>();
    // The full count must stand before the first stepLoop(), which may call back at once. If it
    // grew with each start, a step ending early would bring it to 0 and settle the tick too soon.
    state->left = int(ready.size());
    state->snapshot = snapshot;
    for (int id : ready) {
        stepLoop(id, [this, state, tick, id](const StepEnd &end) {
            // The first failure rejects the tick without waiting for the other steps. Those still
            // run to their end, but failed then keeps them from settling it again or being judged
            // idle.
            if (end.failed && !state->failed) {
                state->failed = true;
                tick.reject(QVariantMap{{u"type"_s, recordTypeName(RecordType::EngineError)},
                                        {u"message"_s, end.message},
                                        {u"loop"_s, id}});
            }
            state->acted = state->acted || end.acted;
            // With three ready loops left goes 2, 1, 0, so only the step that ends last gets past
            // this line and closes the tick.
            if (--state->left > 0 || state->failed)
                return;
            if (const auto failure = idleTickFailure(state->acted, state->snapshot)) {
                state->failed = true;
                tick.reject(QVariantMap{{u"type"_s, recordTypeName(RecordType::EngineError)},
                                        {u"message"_s, *failure},
                                        {u"loop"_s, id}});
                return;
            }
            bool more = false;
            // Asks whether another tick would find work. If not, lastBlock is emitted before the
            // promise resolves, so it is announced ahead of the tick's continuations.
            for (int other : state->snapshot) {
                const EventLoop *loop = m_store.eventLoop(other);
                more = more || (loop && runnable(*loop));
            }
            if (!more)
                emit lastBlock();
            tick.resolve();
        });
    }
    return tick;
}

void QueueEngine::stepLoop(int loopId, std::function<void(const StepEnd &)> done)
{
    EventLoop *loop = m_store.eventLoop(loopId);
    if (!loop || loop->eventsBuffor.isEmpty()) {
        done({});
        return;
    }
    // The buffer may have changed since the last step, so an index outside it goes back to the
    // first program.
    if (loop->index < 0 || loop->index >= loop->eventsBuffor.size())
        loop->index = 0;
    const int program = loop->eventsBuffor.at(loop->index);
    loop->stepping = true;
    m_interpreter.runStep(program, [this, loopId, done](const Interpreter::Result &r) {
        // Looked up again by id, because the loop may have been deleted while the step was
        // running. A vanished loop or an aborted step reports a plain end, so the tick's count
        // still reaches 0.
        EventLoop *loop = m_store.eventLoop(loopId);
        if (loop)
            loop->stepping = false;
        if (!loop || r.flow == Interpreter::Flow::Aborted) {
            done({});
            return;
        }
        QString failure;
        switch (r.flow) {
        case Interpreter::Flow::Step:
            // The programs of a loop take turns, one step each: with three of them the index goes
            // 0, 1, 2 and back to 0.
            loop->index = (loop->index + 1) % int(loop->eventsBuffor.size());
            done({false, {}, r.performedTask});
            return;
        case Interpreter::Flow::Finished: {
            loop->eventsBuffor.removeAt(loop->index);
            const int left = int(loop->eventsBuffor.size());
            // Removal moves the next program into the freed place, so the index stays. If the last
            // of three finishes, index 2 becomes 2 % 2 = 0; an empty buffer is handled apart, as
            // it would mean a division by zero.
            loop->index = left ? loop->index % left : 0;
            m_interpreter.emitRecord(QVariantMap{{u"type"_s, recordTypeName(RecordType::EndEvent)}, {u"id"_s, loopId}});
            done({false, {}, r.performedTask});
            return;
        }
        default:
            failure = r.error;
            if (r.record.isValid())
                qWarning().noquote() << u"Error!"_s;
            break;
        }
        // The failed loop stops; the tick reports why.
        loop->eventsBuffor.clear();
        qWarning().noquote() << u"engine:"_s << failure;
        // lastError is set before stepFailed and done(), so whoever reacts to either can already
        // read the reason.
        setLastError(failure);
        emit stepFailed(failure);
        done({true, failure});
    });
}

// Counts ticks in which no loop acted; one acting loop clears the count for all. With
// kMaxIdleTicks at 40, idle ticks 1 to 40 pass and the 41st in a row empties the given loops'
// buffers and returns the reason.
std::optional<QString> QueueEngine::idleTickFailure(bool acted, const QList<int> &loops)
{
    if (acted) {
        m_idleTicks = 0;
        return std::nullopt;
    }
    if (++m_idleTicks <= kMaxIdleTicks)
        return std::nullopt;
    // Starts the count again, so a program run after this stop gets the full allowance.
    m_idleTicks = 0;
    const QString failure = u"the program took %1 steps in a row without any action"_s.arg(kMaxIdleTicks);
    for (int id : loops) {
        if (EventLoop *loop = m_store.eventLoop(id))
            loop->eventsBuffor.clear();
    }
    qWarning().noquote() << u"engine:"_s << failure;
    setLastError(failure);
    emit stepFailed(failure);
    return failure;
}

} // namespace plunio
