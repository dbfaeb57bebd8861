/*
 * Turns a block descriptor into engine blocks in two steps. mapBlockToAction picks an action
 * record from the descriptor's type and name, then addBlockToCode reads that record back, has the
 * engine create the matching blocks and puts the outermost one into a container. The record's type
 * string links the two steps, so a new kind of block needs a branch in both. No state is kept
 * here: what gets created lives in the QueueEngine that is passed in. The other functions build
 * event type strings and create event loops and functions in the same engine.
 */
#include "editor/blocktranslator.h"

#include "engine/eventtypes.h"
#include "engine/heros.h"
#include "engine/queueengine.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// Goes through the text form, so the number 3 and the string "3" both pass, while "a", "2.5" and a
// missing value fail.
bool isInt(const QVariant &value)
{
    bool ok = false;
    value.toString().toInt(&ok);
    return ok;
}

QVariantMap record(const QString &type, const QVariantMap &data)
{
    return {{u"type"_s, type}, {u"data"_s, data}};
}

} // namespace

// The first match wins. A block named "push" becomes a task whatever its type, because its name is
// tested before the later types are.
QVariantMap BlockTranslator::mapBlockToAction(const BlockDescriptor &block)
{
    const QString &type = block.type;
    const QString &name = block.name;
    const QVariantMap &data = block.data;
    if (type == u"empty"_s)
        return {{u"type"_s, u"EMPTY"_s}, {u"name"_s, name}};
    if (type == u"action"_s || type == u"configurator"_s || name == u"push"_s) {
        // These names carry a repetition count instead of a data map, and addBlockToCode relies on
        // it to wrap the task in a repeat loop.
        if (name == u"wait"_s || name == u"move-up"_s || name == u"move-down"_s || name == u"move-right"_s
            || name == u"move-left"_s)
            return record(u"CREATE_TASK"_s, {{u"name"_s, name}, {u"repetitions"_s, data.value(u"repetitions"_s)}});
        // A task without values keeps a null data record, as the engine's files hold it.
        const QVariant inner = data.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(data);
        return record(u"CREATE_TASK"_s, {{u"name"_s, name}, {u"data"_s, inner}});
    }
    if (type == u"character"_s)
        return record(u"CREATE_VARIABLE"_s, {{u"name"_s, u"character"_s}, {u"value"_s, name}});
    if (type == u"loop"_s && name == u"repeat"_s)
        return record(u"CREATE_LOOP_REPEAT"_s, {{u"repetitions"_s, data.value(u"repetitions"_s)}});
    if (type == u"loop"_s && name == u"while"_s)
        return record(u"CREATE_LOOP_WHILE"_s, {{u"condition"_s, data.value(u"condition"_s)}});
    if (type == u"condition"_s)
        return record(u"CREATE_CONDITION"_s, {{u"condition"_s, data.value(u"condition"_s)}});
    if (type == u"condition-ifelse"_s)
        return record(u"CREATE_CONDITION_IF_ELSE"_s, {{u"condition"_s, data.value(u"condition"_s)}});
    if (type == u"variable"_s)
        return record(u"CREATE_VARIABLE"_s, {{u"name"_s, block.variableName}, {u"value"_s, block.value}});
    if (type == u"function"_s) {
        QVariantMap r = record(u"SET_FUNCTION"_s, {{u"functionId"_s, block.functionId}});
        // The parameter values sit beside "data", not inside it, and addBlockToCode reads them
        // from the record itself.
        r.insert(u"params"_s, block.paramValues);
        return r;
    }
    // The empty record has an empty type, so addBlockToCode matches no branch and answers -1.
    return {};
}

int BlockTranslator::addBlockToCode(QueueEngine &engine, const BlockDescriptor &block, int containerId,
                                    int prevBlockId, bool before)
{
    const QVariantMap action = mapBlockToAction(block);
    const QString type = action.value(u"type"_s).toString();
    const QVariantMap data = action.value(u"data"_s).toMap();
    // A count of 3 or "3" makes a loop with a fixed number of turns. Other text, such as "a", is
    // passed on as a name whose value the loop takes from the context.
    const auto repeatLoop = [&engine](const QVariant &repetitions) {
        return isInt(repetitions) ? engine.createRepeatLoop(repetitions.toString().toInt())
                                  : engine.createRepeatLoopFromContext(repetitions.toString());
    };
    int id = -1;
    if (type == u"EMPTY"_s) {
        id = engine.createEmpty(action);
    } else if (type == u"CREATE_TASK"_s) {
        const QString name = data.value(u"name"_s).toString();
        // A move with repetitions "3" becomes a repeat loop of 3 with the task inside. The loop is
        // the outermost block, so its id is the one placed and returned.
        if (name == u"wait"_s || name.startsWith(u"move-"_s)) {
            id = repeatLoop(data.value(u"repetitions"_s));
            engine.addBlockToLoop(id, engine.createTask(action));
        } else {
            id = engine.createTask(action);
        }
    } else if (type == u"CREATE_LOOP_REPEAT"_s) {
        id = repeatLoop(data.value(u"repetitions"_s));
    } else if (type == u"CREATE_LOOP_WHILE"_s) {
        id = engine.createWhileLoop(data.value(u"condition"_s).toString());
    } else if (type == u"CREATE_CONDITION"_s) {
        // The two condition calls answer with a record, not a plain id, so the id is read out of
        // it.
        id = engine.createFieldCondition(data.value(u"condition"_s).toString()).value(u"id"_s).toInt();
    } else if (type == u"CREATE_CONDITION_IF_ELSE"_s) {
        id = engine.createFieldConditionIfElse(data.value(u"condition"_s).toString()).value(u"id"_s).toInt();
    } else if (type == u"CREATE_VARIABLE"_s) {
        id = engine.createVariable(data.value(u"name"_s).toString(), data.value(u"value"_s));
    } else if (type == u"SET_FUNCTION"_s) {
        // The call gets a container of its own that holds the parameter values. The function is
        // then added to it by the id it already has, so no new definition is made.
        id = engine.createFunctionContainer(action.value(u"params"_s).toList());
        engine.addBlockToLoop(id, data.value(u"functionId"_s).toInt());
    }
    if (id < 0)
        return -1;
    // When the container refuses the block, it is deleted again, so the engine does not keep a
    // block that belongs to no container.
    if (!engine.addBlockToLoop(containerId, id, prevBlockId, before)) {
        engine.deleteBlock(id);
        return -1;
    }
    return id;
}

QString BlockTranslator::eventType(const QVariantMap &action)
{
    // A name that matches none of the three, or an empty record, falls through to the run event.
    const QString name = action.value(u"name"_s).toString();
    if (name == u"receive-message"_s)
        return EventType::message(action.value(u"envelope"_s).toString(), Heros::PLUNIO).toString();
    if (name == u"click-on-board"_s)
        return EventType::click(Heros::PLUNIO).toString();
    if (name == u"collision"_s)
        return EventType::collision(action.value(u"item"_s).toString(), action.value(u"hero"_s).toString()).toString();
    return EventType::run(Heros::PLUNIO).toString();
}

QVariantMap BlockTranslator::addEvent(QueueEngine &engine, const QString &type)
{
    // The loop and its main function are separate blocks, joined by the engine call below. Both
    // ids are returned so that the caller can address either one.
    const int loop = engine.createEventLoop(type);
    const int main = engine.createFunc({});
    engine.addBlockToEventsLoop(loop, main);
    return {{u"eventLoopId"_s, loop}, {u"mainId"_s, main}};
}

int BlockTranslator::addFunction(QueueEngine &engine, const QVariantList &parameters)
{
    // "character" comes before the parameters. EditorController::editFunction rebuilds the list in
    // the same order, so change both together.
    QVariantList context{u"character"_s};
    context.append(parameters);
    return engine.createFunc(context);
}

} // namespace plunio
