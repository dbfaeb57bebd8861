/*
 * Walks a program of nested blocks one step at a time. Each pass starts again at the program block
 * and follows the index saved in each workspace down to the current child, so the position lives
 * in m_workspaces and not on the call stack. A variable restarts the walk, while a task hands
 * control to a runner and continueAfterTask later climbs the recorded path, advancing each
 * container. The shared Descent carries the path, the error and the generation; reset raises the
 * generation, which makes steps under way abort. Function bodies run on temporary copies kept in
 * the store.
 */
#include "engine/interpreter.h"
#include "engine/recordtypes.h"

#include "engine/conditionparser.h"
#include "engine/expressionparser.h"
#include "engine/heros.h"
#include "engine/jsrules.h"
#include "engine/promise.h"

#include <QtCore/QDebug>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

using Kind = EngineBlock::Kind;

// Cuts only the first occurrence; a text without the part stays as it is.
void removeFirst(QString &text, QStringView part)
{
    const qsizetype at = text.indexOf(part);
    if (at >= 0)
        text.remove(at, part.size());
}

// A record is named by its "type" entry; a map without one falls through to the general text form.
QString describe(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = value.toMap();
        if (m.contains(u"type"_s))
            return JsRules::toString(m.value(u"type"_s));
    }
    if (!value.isValid())
        return u"no reason given"_s;
    return JsRules::toString(value);
}

} // namespace

Interpreter::Interpreter(Scheduler &scheduler, ProgramStore &store, QVariantMap &globals)
    : m_scheduler(scheduler), m_store(store), m_globals(globals)
{
}

void Interpreter::emitRecord(const QVariant &record)
{
    // A middleware may register others; walk a copy.
    const QList<Middleware> list = m_middlewares;
    for (const Middleware &m : list) {
        if (m)
            m(record);
    }
}

// The Descent lives on the heap because a task may settle long after this call has returned. It
// notes the current generation, against which stale compares later.
void Interpreter::runStep(int programId, Done done)
{
    auto d = std::make_shared<Descent>();
    d->generation = m_generation;
    d->done = std::move(done);
    d->programId = programId;
    runFromTop(d);
}

// Repeats the descent for as long as passes only set variables. Pending returns without calling
// done, because continueAfterTask reports the result of a dispatched task.
void Interpreter::runFromTop(const Shared &sd)
{
    Descent &d = *sd;
    // An event's program starts with an empty context.
    const Context start = std::make_shared<QVariantMap>();
    // Path, call count and error belong to one pass and start afresh, while d.runs counts on
    // through the whole step.
    for (;;) {
        d.path.clear();
        d.calls = 0;
        d.error.clear();
        const Inner r = descend(d.programId, u"main"_s, start, sd);
        switch (r) {
        // The limit allows 10,000 variable passes in one step; the next one fails. Without it, a
        // While loop holding only variables could keep this loop from ever returning.
        case Inner::Immediate:
            if (++d.runs > kMaxRunsWithoutStep) {
                d.done({Flow::Failed,
                        u"the program sets variables over and over without taking a step"_s});
                return;
            }
            continue;
        case Inner::Pending:
            return;
        case Inner::Step:
            d.done({Flow::Step});
            return;
        case Inner::Finished:
            d.done({Flow::Finished});
            return;
        case Inner::Failed:
            d.done({Flow::Failed, d.error});
            return;
        case Inner::Aborted:
            d.done({Flow::Aborted});
            return;
        }
    }
}

// Enters one container, finds its current child and runs or enters that. The result tells the
// caller what became of this container: Finished makes the caller advance past it, and Failed
// makes each level erase its own workspace on the way out.
Interpreter::Inner Interpreter::descend(int cid, const QString &caller, const Context &parentContext,
                                        const Shared &sd)
{
    Descent &d = *sd;
    if (int(d.path.size()) >= kMaxDescentDepth) {
        d.error = u"blocks nest more than %1 levels deep"_s.arg(kMaxDescentDepth);
        return Inner::Failed;
    }
    EngineBlock *c = m_store.block(cid);
    if (!c) {
        d.error = u"block %1 does not exist"_s.arg(cid);
        return Inner::Failed;
    }
    if (!c->hasQueue()) {
        d.error = u"block %1 (%2) cannot be run as a container"_s.arg(cid).arg(c->runtimeType());
        return Inner::Failed;
    }
    // The name spells the route from the top, so block 7 inside program 3 gets "main_3_7". The
    // same block reached by another route keeps a separate place, and restartFrom can find
    // everything below a name by its prefix.
    QString w;
    w.reserve(caller.size() + 8);
    w.append(caller).append(u'_').append(QString::number(cid));
    auto it = m_workspaces.find(w);
    // The parent context matters only when the workspace is first made. Later passes find the
    // stored one, so variables set earlier are still there.
    if (it == m_workspaces.end()) {
        if (!createWorkspace(*c, w, parentContext, d))
            return Inner::Failed;
        it = m_workspaces.find(w);
    }
    // Deeper levels add workspaces to the same map. A reference into an unordered_map outlives
    // those insertions, whereas the iterator may not.
    Workspace &ws = it->second;
    // A loop with a count of 0 or an empty container ends here without running a child. A
    // container whose last child was a variable also ends here, on the pass after it.
    const int end = endTest(*c, ws, d);
    if (end != 0) {
        m_workspaces.erase(w);
        return end > 0 ? Inner::Finished : Inner::Failed;
    }
    const int childId = c->queue.at(ws.index);
    const EngineBlock *child = m_store.block(childId);
    if (!child) {
        d.error = u"block %1 holds the id %2, which names no block"_s.arg(cid).arg(childId);
        m_workspaces.erase(w);
        return Inner::Failed;
    }
    if (!m_middlewares.isEmpty()) {
        emitRecord(QVariantMap{{u"type"_s, recordTypeName(RecordType::Accid)}, {u"id"_s, accidId(*child, ws.index)}});
        // A middleware may have called reset, which clears the map that ws points into, so this
        // test has to come before ws is used again.
        if (stale(d))
            return Inner::Aborted;
        // A middleware may have edited the program.
        child = m_store.block(childId);
        c = m_store.block(cid);
        if (!child || !c) {
            d.error = u"block %1 was removed while it ran"_s.arg(child ? cid : childId);
            m_workspaces.erase(w);
            return Inner::Failed;
        }
    }

    // The frame goes in before the child runs, because a dispatched task needs the full path to
    // climb back up.
    d.path.push_back({cid, w});
    // This copy of the shared pointer keeps the variables alive even if the workspace is erased
    // while the child runs.
    const Context context = ws.context;
    Inner r = Inner::Failed;
    switch (child->kind) {
    case Kind::Task:
        if (dispatchTask(childId, context, sd))
            return Inner::Pending;
        r = Inner::Failed;
        break;
    case Kind::Empty:
        d.error = u"the program still holds an empty block (%1)"_s.arg(childId);
        r = Inner::Failed;
        break;
    case Kind::Variable:
        // The index moves on at once and the walk restarts from the top, so the next pass does the
        // end test. On failure r keeps its initial Failed.
        if (runVariable(*child, context, d)) {
            advance(*c, ws);
            r = Inner::Immediate;
        }
        break;
    case Kind::Condition:
    case Kind::ConditionIfElse:
        r = runCondition(childId, w, context, sd);
        break;
    case Kind::Call: {
        // The copy is made on the first pass through the call; later passes see copyOfFunction set
        // and go on in the same copy.
        if (child->copyOfFunction < 0 && !makeWorkingCopy(childId, d)) {
            r = Inner::Failed;
            break;
        }
        // Once the copy exists the call's queue names it, so the function's name is read through
        // the queue.
        const EngineBlock *call = m_store.block(childId);
        const EngineBlock *copy = call && !call->queue.isEmpty() ? m_store.block(call->queue.first()) : nullptr;
        if (!m_middlewares.isEmpty()) {
            emitRecord(QVariantMap{{u"type"_s, recordTypeName(RecordType::StartFunc)},
                                   {u"name"_s, copy ? copy->subname : QString()}});
            if (stale(d))
                return Inner::Aborted;
        }
        // Counts the calls around the current block, which makeWorkingCopy checks against its
        // limit. Pending leaves the count raised, and runFromTop sets it to 0 before each pass.
        ++d.calls;
        r = descend(childId, w, context, sd);
        if (r == Inner::Pending)
            return r;
        --d.calls;
        break;
    }
    default:
        r = descend(childId, w, context, sd);
        break;
    }
    // The task now owns the rest of the step, so the path must stay as it is for
    // continueAfterTask.
    if (r == Inner::Pending)
        return r;
    d.path.pop_back();
    // A finished child moves this container on by one. If that ends this container too, Finished
    // goes up another level; otherwise the step is over.
    switch (r) {
    case Inner::Finished:
        return resolveAt({cid, w}, d);
    case Inner::Failed:
        m_workspaces.erase(w);
        return r;
    default:
        return r;
    }
}

// A condition has no workspace or frame of its own. The chosen branch is entered directly under
// the caller's name, so when the branch finishes, resolveAt advances the enclosing container past
// the whole condition.
Interpreter::Inner Interpreter::runCondition(int conditionId, const QString &caller,
                                             const Context &context, const Shared &sd)
{
    Descent &d = *sd;
    const EngineBlock *b = m_store.block(conditionId);
    QString why;
    const auto test = ConditionParser::compile(b->condition, &why);
    if (!test) {
        d.error = u"condition block %1: %2"_s.arg(conditionId).arg(why);
        return Inner::Failed;
    }
    // A branch with a pass in progress keeps the choice made when it was entered.
    const QString prefix = caller + u'_';
    // An open branch is recognised by its workspace. Testing the condition again could switch
    // sides halfway through, for example when the first action in the branch changes the value
    // being tested.
    int chosen;
    if (m_workspaces.count(prefix + QString::number(b->ifId)))
        chosen = b->ifId;
    else if (b->elseId >= 0 && m_workspaces.count(prefix + QString::number(b->elseId)))
        chosen = b->elseId;
    else
        chosen = ConditionParser::evaluate(*test, ValueScope(context.get(), &m_globals)) ? b->ifId : b->elseId;
    // A false condition without an else branch counts as finished, so the enclosing container
    // moves past it.
    if (chosen < 0)
        return Inner::Finished;
    return descend(chosen, caller, context, sd);
}

// Records that the current child of this container is done. Step means more work remains here;
// Finished means the workspace is gone and the container above has to be advanced in turn.
Interpreter::Inner Interpreter::resolveAt(const Frame &frame, Descent &d)
{
    // The workspace may have been dropped by restartFrom while a task was running. There is then
    // no place left to advance.
    const auto it = m_workspaces.find(frame.workspace);
    if (it == m_workspaces.end())
        return Inner::Aborted;
    EngineBlock *c = m_store.block(frame.containerId);
    if (!c) {
        d.error = u"block %1 was removed while it ran"_s.arg(frame.containerId);
        m_workspaces.erase(it);
        return Inner::Failed;
    }
    Workspace &ws = it->second;
    advance(*c, ws);
    const int end = endTest(*c, ws, d);
    if (end == 0)
        return Inner::Step;
    // The workspace goes before the record is sent, so a middleware that asks hasWorkspace no
    // longer finds it.
    m_workspaces.erase(frame.workspace);
    if (end < 0)
        return Inner::Failed;
    if ((c->kind == Kind::Function || c->kind == Kind::Call) && !m_middlewares.isEmpty()) {
        emitRecord(QVariantMap{{u"type"_s, recordTypeName(RecordType::EndFunc)}, {u"id"_s, frame.containerId}});
        if (stale(d))
            return Inner::Aborted;
    }
    return Inner::Finished;
}

// Returns true once the runner has been started, which the caller treats as Pending. False comes
// with d.error set and means that no runner was started.
bool Interpreter::dispatchTask(int taskId, const Context &context, const Shared &sd)
{
    Descent &d = *sd;
    const EngineBlock *task = m_store.block(taskId);
    // The converted action is kept on the block, so a task inside a loop converts it only once.
    if (!task->actionVariant.isValid())
        task->actionVariant = task->action.toVariant();
    const QVariant action = task->actionVariant;
    TaskRunner runner = m_dispatcher ? m_dispatcher(action) : TaskRunner();
    // The dispatcher is outside code and may have reset the engine, so the generation is checked
    // before the runner is used.
    if (stale(d)) {
        d.error = u"the engine was stopped"_s;
        return false;
    }
    if (!runner) {
        d.error = u"nobody can perform the task %1"_s.arg(taskId);
        return false;
    }
    Promise settled(m_scheduler);
    // The handlers are attached before the runner starts, so an early settlement finds them in
    // place. They hold sd by value, which keeps the Descent alive until the task settles.
    settled.then(
        [this, sd](const QVariant &v) {
            continueAfterTask(sd, true, v);
            return QVariant();
        },
        [this, sd](const QVariant &v) {
            continueAfterTask(sd, false, v);
            return QVariant();
        });
    runner([settled](const QVariant &v) { settled.resolve(v); },
           [settled](const QVariant &v) { settled.reject(v); }, *context, m_globals);
    return true;
}

// Takes up a step after its task has settled. The result goes to the middlewares whether the task
// succeeded or not, and the generation is checked both before and after, since a middleware may
// stop the engine.
void Interpreter::continueAfterTask(const Shared &sd, bool fulfilled, const QVariant &result)
{
    Descent &d = *sd;
    if (stale(d)) {
        d.done({Flow::Aborted});
        return;
    }
    emitRecord(result);
    if (stale(d)) {
        d.done({Flow::Aborted});
        return;
    }
    if (!fulfilled) {
        // A rejected task abandons every container on the path, so the next runStep starts this
        // program from the beginning.
        dropPath(d);
        Result r{Flow::Failed, u"a hero action failed (%1)"_s.arg(describe(result)), result, true};
        d.done(r);
        return;
    }
    // Climbs from the innermost container outwards while each one finishes. With one task in a
    // loop of 2, the first completion gives index 0 and repeat 1, so the loop answers Step. The
    // second gives repeat 2, the loop finishes and the container around it advances.
    for (int i = int(d.path.size()) - 1; i >= 0; --i) {
        const Inner r = resolveAt(d.path[size_t(i)], d);
        if (r == Inner::Finished)
            continue;
        if (r == Inner::Step) {
            d.done({Flow::Step, {}, {}, true});
            return;
        }
        if (r == Inner::Failed) {
            // Frame i and those inside it have already lost their workspaces, so only the outer
            // ones remain to be dropped. A failure at i = 1 leaves just frame 0.
            d.path.resize(size_t(i));
            dropPath(d);
            d.done({Flow::Failed, d.error, {}, true});
            return;
        }
        d.done({Flow::Aborted, {}, {}, true});
        return;
    }
    // Every frame finished, the program block included.
    d.done({Flow::Finished, {}, {}, true});
}

// Functions and calls get a map of their own holding only the listed variables. Every other
// container shares its parent's map, so a variable set inside a loop is still visible after it.
bool Interpreter::createWorkspace(const EngineBlock &c, const QString &name,
                                  const Context &parentContext, Descent &d)
{
    Workspace ws;
    if (c.kind == Kind::Function || c.kind == Kind::Call)
        ws.context = std::make_shared<QVariantMap>(
            pickContext(c.readFromContext, *parentContext, c.kind == Kind::Function));
    else
        ws.context = parentContext;
    // The count is read once, here, so changing the variable during the loop does not change the
    // number of passes. Repeats of 3 or "3" are used directly, and other text is taken as a
    // variable name. A null count reads as 0 and gives no passes.
    if (c.kind == Kind::Repeat || c.kind == Kind::RepeatFromContext) {
        if (c.kind == Kind::Repeat && JsRules::readsAsNumber(c.repeats.toVariant())) {
            ws.count = c.repeats.toVariant();
        } else {
            const QString key = c.kind == Kind::Repeat ? JsRules::toString(c.repeats.toVariant())
                                                       : c.contextVariable;
            ws.count = ValueScope(ws.context.get(), &m_globals).value(key, JsRules::null());
        }
        // A count that is no number would never end the loop.
        if (!JsRules::readsAsNumber(ws.count)) {
            d.error = u"loop %1 repeats \"%2\" times, which is not a number"_s
                          .arg(c.id).arg(JsRules::toString(ws.count));
            return false;
        }
        ws.countNumber = JsRules::toNumber(ws.count);
    }
    m_workspaces.insert_or_assign(name, std::move(ws));
    return true;
}

// Also cleans up after a call, so it is more than a query: once the copy has run, the block gets
// its original queue back.
int Interpreter::endTest(EngineBlock &c, Workspace &ws, Descent &d)
{
    switch (c.kind) {
    case Kind::Function:
    case Kind::Container:
        return ws.index >= c.queue.size() ? 1 : 0;
    case Kind::Call:
        // Index 0 means the working copy has yet to finish; advance then moves the index to 1.
        if (ws.index < 1 && !c.queue.isEmpty())
            return 0;
        if (c.orginalFunctionId >= 0) {
            // The call is over: it names its function again and its working copy goes.
            const int copy = c.copyOfFunction;
            c.queue = QList<int>{c.orginalFunctionId};
            c.copyOfFunction = -1;
            c.orginalFunctionId = -1;
            if (copy >= 0)
                m_store.deepRemove(copy);
        }
        return 1;
    case Kind::Repeat:
    case Kind::RepeatFromContext:
        // Repeat counts completed passes, so a count of 2.5 gives three: 2 is still below it and 3
        // is not.
        return (c.queue.isEmpty() || ws.repeat >= ws.countNumber) ? 1 : 0;
    case Kind::While: {
        // An empty body ends the loop even if its condition holds, since there would be nothing to
        // run.
        if (c.queue.isEmpty())
            return 1;
        // The condition is tested only between passes, so a change halfway through lets the pass
        // run to its end. A test that holds in resolveAt is made again when the next step enters
        // the loop.
        if (ws.index != 0)
            return 0;
        QString why;
        const auto holds = ConditionParser::test(c.condition, ValueScope(ws.context.get(), &m_globals), &why);
        if (!holds) {
            d.error = u"loop %1: %2"_s.arg(c.id).arg(why);
            return -1;
        }
        return *holds ? 0 : 1;
    }
    default:
        d.error = u"block %1 cannot be run as a container"_s.arg(c.id);
        return -1;
    }
}

// Loops wrap around: with three children, index 2 goes to 0, and a counted loop then adds a pass.
// In other containers the index runs past the last child, which is how endTest sees that they are
// done.
void Interpreter::advance(const EngineBlock &c, Workspace &ws)
{
    switch (c.kind) {
    case Kind::Repeat:
    case Kind::RepeatFromContext:
        ws.index = c.queue.isEmpty() ? 0 : (ws.index + 1) % int(c.queue.size());
        if (ws.index == 0)
            ++ws.repeat;
        break;
    case Kind::While:
        ws.index = c.queue.isEmpty() ? 0 : (ws.index + 1) % int(c.queue.size());
        break;
    default:
        ++ws.index;
        break;
    }
}

// Works out a value and stores it under the variable's name in the context; globals are read but
// not written. The sources are tried in a fixed order, so a global named by the result wins over a
// context entry named by the raw text.
bool Interpreter::runVariable(const EngineBlock &v, const Context &context, Descent &d)
{
    const ValueScope scope(context.get(), &m_globals);
    const QString text = JsRules::toString(v.value.toVariant());
    QString why;
    const auto value = ExpressionParser::evaluate(text, scope, &why);
    if (!value) {
        d.error = u"variable block %1: %2"_s.arg(v.id).arg(why);
        return false;
    }
    const QString key = JsRules::toString(*value);
    QVariant stored;
    // The lookup uses the evaluated result, not the text: an expression that gives 7 looks for a
    // global called "7".
    if (m_globals.contains(key)) {
        stored = m_globals.value(key);
    } else if (context->contains(text)) {
        stored = context->value(text);
    } else if (!text.contains(u' ') && !JsRules::isLiteralToken(text) && context->contains(u"character"_s)
               && m_globals.contains(text + u'_' + JsRules::toString(context->value(u"character"_s)))) {
        // After a hero block an item name stands for that hero's count of the item.
        stored = m_globals.value(text + u'_' + JsRules::toString(context->value(u"character"_s)));
    } else {
        stored = *value;
    }
    context->insert(v.name, stored);
    return true;
}

// Replaces the function id in the call's queue with the id of a fresh copy of that function. The
// definition stays untouched, and endTest undoes the replacement when the call is over.
bool Interpreter::makeWorkingCopy(int callId, Descent &d)
{
    EngineBlock *call = m_store.block(callId);
    if (call->queue.size() != 1) {
        d.error = u"call block %1 names no function"_s.arg(callId);
        return false;
    }
    const int functionId = call->queue.first();
    const EngineBlock *function = m_store.block(functionId);
    if (!function || function->kind != Kind::Function) {
        d.error = u"call block %1 names block %2, which is not a function"_s.arg(callId).arg(functionId);
        return false;
    }
    // d.calls holds the calls already around this one, so 31 still passes and 32 fails. A function
    // that calls itself without end stops here.
    if (d.calls + 1 > kMaxCallDepth) {
        d.error = u"function %1 calls functions more than %2 levels deep (a function that calls itself?)"_s
                      .arg(function->subname).arg(kMaxCallDepth);
        return false;
    }
    EngineBlock &copy = m_store.create(Kind::Function);
    const int copyId = copy.id;
    // The copy takes the call's parameter list, because pickContext reads the same list again when
    // the function's workspace is made.
    copy.readFromContext = call->readFromContext;
    copy.subname = function->subname;
    copy.parentId = callId;
    copy.loadedContainer = true;
    const QList<int> body = function->queue;
    // Assignment evaluates its right side first, so the block is looked up after all the children
    // have been added to the store.
    m_store.block(copyId)->queue = copyChildren(body, 0);
    call = m_store.block(callId);
    call->orginalFunctionId = functionId;
    call->copyOfFunction = copyId;
    call->queue = QList<int>{copyId};
    return true;
}

// Copies a block with what it holds under new ids and returns the new id, or -1 with a warning if
// the block is missing or too deep.
int Interpreter::deepCopy(int sourceId, int depth)
{
    if (depth > ProgramStore::kMaxNesting) {
        qWarning().noquote() << u"[copie function] error: "_s + u"blocks nest too deep"_s;
        return -1;
    }
    const EngineBlock *source = m_store.block(sourceId);
    if (!source) {
        qWarning().noquote() << u"[copie function] error: "_s
                + u"block %1 does not exist"_s.arg(sourceId);
        return -1;
    }
    EngineBlock copy = *source;
    copy.id = m_store.takeBlockId();
    const int id = copy.id;
    QList<int> children;
    if (copy.kind == Kind::Call) {
        // Calls are copied naming their function; the callee is copied only when reached.
        if (source->orginalFunctionId >= 0)
            copy.queue = QList<int>{source->orginalFunctionId};
        copy.copyOfFunction = -1;
        copy.orginalFunctionId = -1;
    } else if (copy.hasQueue() && copy.kind != Kind::Container) {
        children = copy.queue;
        // Emptied so that the stored copy does not list the source's children; the new ids are
        // filled in below.
        copy.queue.clear();
    }
    // The first "_" plus hero name is cut for each hero, in the copy only: for a hero X, "gold_X >
    // 5" becomes "gold > 5".
    if (copy.kind == Kind::ConditionIfElse) {
        for (const QString &hero : Heros::all())
            removeFirst(copy.condition, u'_' + hero);
    }
    // Read now, because the copy is moved into the store next.
    const int ifSource = copy.ifId;
    const int elseSource = copy.elseId;
    const Kind kind = copy.kind;
    m_store.put(std::move(copy));
    if (!children.isEmpty())
        m_store.block(id)->queue = copyChildren(children, depth + 1);
    if (kind == Kind::Condition || kind == Kind::ConditionIfElse) {
        const int newIf = copyBranch(ifSource, depth + 1);
        const int newElse = kind == Kind::ConditionIfElse ? copyBranch(elseSource, depth + 1) : -1;
        EngineBlock *b = m_store.block(id);
        b->ifId = newIf;
        if (kind == Kind::ConditionIfElse)
            b->elseId = newElse;
    }
    return id;
}

// Unlike deepCopy, this copies the queue whatever the block's kind. The depth limit is applied to
// the children, which for a condition at depth 0 are at depth 2.
int Interpreter::copyBranch(int branchId, int depth)
{
    const EngineBlock *source = m_store.block(branchId);
    if (!source) {
        qWarning().noquote() << u"[copie function] error: "_s
                + u"branch %1 does not exist"_s.arg(branchId);
        return -1;
    }
    EngineBlock copy = *source;
    copy.id = m_store.takeBlockId();
    const int id = copy.id;
    const QList<int> children = copy.queue;
    copy.queue.clear();
    m_store.put(std::move(copy));
    m_store.block(id)->queue = copyChildren(children, depth + 1);
    return id;
}

QList<int> Interpreter::copyChildren(const QList<int> &children, int depth)
{
    QList<int> queue;
    for (int child : children) {
        const int c = deepCopy(child, depth);
        if (c >= 0)
            queue.append(c);
    }
    return queue;
}

// Works by position, since a copy keeps the order of its definition. Only direct children of a
// function are translated; a block inside a loop reports its own id.
int Interpreter::accidId(const EngineBlock &child, int index) const
{
    // A block of a working copy is shown as the block of the function's definition.
    if (!child.hasParent())
        return child.id;
    const EngineBlock *parent = m_store.block(child.parentId.toInt());
    if (!parent || parent->kind != Kind::Function || parent->subname == u"Main")
        return child.id;
    const EngineBlock *definition = m_store.block(m_store.firstFunctionNamed(parent->subname));
    if (!definition || index >= definition->queue.size())
        return child.id;
    return definition->queue.at(index);
}

// Builds the variables a function or call starts with. Take a parameter n with the value "gold",
// where gold is 7: the call reads gold from its caller and stores n = 7. The function copy then
// finds n in the call's map, which holds no gold, and takes the 7 from there.
QVariantMap Interpreter::pickContext(const QJsonArray &list, const QVariantMap &parent,
                                     bool resolvedParameters) const
{
    QVariantMap out;
    for (const QJsonValue &entry : list) {
        if (entry.isString()) {
            out.insert(entry.toString(), parent.value(entry.toString()));
            continue;
        }
        const QJsonObject record = entry.toObject();
        const QString name = record.value(u"name"_s).toString();
        const QVariant value = record.value(u"value"_s).toVariant();
        if (JsRules::readsAsNumber(value))
            out.insert(name, value);
        else if (resolvedParameters && parent.contains(name))
            // The call has already read the argument's variable; the copy takes its value.
            out.insert(name, parent.value(name));
        else
            out.insert(name, parent.value(JsRules::toString(value)));
    }
    return out;
}

void Interpreter::dropPath(const Descent &d)
{
    for (const Frame &f : d.path)
        m_workspaces.erase(f.workspace);
}

// The added "_" keeps "main_1" from also matching "main_12".
void Interpreter::restartFrom(const QString &name)
{
    const QString below = name + u'_';
    for (auto it = m_workspaces.begin(); it != m_workspaces.end();) {
        if (it->first == name || it->first.startsWith(below))
            it = m_workspaces.erase(it);
        else
            ++it;
    }
}

// Clearing the map does not stop a running task. Raising the generation makes its continuation
// report Aborted when it settles.
void Interpreter::reset()
{
    m_workspaces.clear();
    ++m_generation;
}

} // namespace plunio
