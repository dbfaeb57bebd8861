/*
 * Turns the engine's flat blocks, linked by id, into the nested records and rows the editor shows.
 * rebuildRows clears the editor, adds the functions and then the events, and fills the rows' block
 * lists through describeQueue. That calls describe for each id in a queue, and describe calls
 * itself for the blocks inside loops and branches. The engine is only read; what is written are
 * the editor's rows.
 */
#include "game/editorrebuild.h"

#include "board/recordlistmodel.h"
#include "editor/editorcontroller.h"
#include "engine/engineblock.h"
#include "engine/queueengine.h"

#include <QtCore/QtDebug>

using namespace Qt::StringLiterals;

namespace plunio::editorrebuild {

// The editor-side record of one engine block and its contents.
QVariantMap describe(const QueueEngine &engine, int id, int depth)
{
    using Kind = EngineBlock::Kind;
    // An id that yields an empty record gives an empty result, which callers leave out of their
    // lists. The depth limit of 64 ends the recursion if blocks contain each other in a circle.
    const QVariantMap block = engine.getBlockById(id).toMap();
    if (block.isEmpty() || depth > 64)
        return {};
    const QString type = block.value(u"type"_s).toString();
    // Definitions, containers and calls all show as a function block.
    const Kind kind = EngineBlock::kindFromType(type).value_or(Kind::Function);
    QVariantMap d{{u"blockId"_s, id}, {u"parentBlockId"_s, block.value(u"parentId"_s)}, {u"engineType"_s, type}};
    const auto children = [&](const QVariant &queue) {
        QVariantList list;
        for (const QVariant &child : queue.toList()) {
            const QVariantMap c = describe(engine, child.toInt(), depth + 1);
            if (!c.isEmpty())
                list << c;
        }
        return list;
    };
    const QVariantList queue = block.value(u"queue"_s).toList();
    const bool repeat = kind == Kind::Repeat || kind == Kind::RepeatFromContext;
    // A move or wait is stored as a one-task repeat loop: the editor shows one block with a count.
    if (queue.size() == 1 && repeat) {
        // A repeat of 3 around one wait task becomes a single wait block with the text "3"; a
        // repeat from context shows its name field instead of a number. A lone task of another
        // kind falls through and stays a loop with one child.
        const QVariantMap inner = engine.getBlockById(queue.first().toInt()).toMap();
        const QString name = inner.value(u"action"_s).toMap().value(u"data"_s).toMap().value(u"name"_s).toString();
        if (name == u"wait"_s || name.startsWith(u"move-"_s)) {
            d.insert({{u"name"_s, name}, {u"group"_s, name == u"wait"_s ? u"action"_s : u"movement"_s},
                      {u"type"_s, u"action"_s},
                      {u"text"_s, kind == Kind::Repeat ? block.value(u"repeats"_s).toString()
                                                       : block.value(u"name"_s).toString()}});
            return d;
        }
    }
    switch (kind) {
    case Kind::Task:
    case Kind::Empty: {
        const QVariantMap action = block.value(u"action"_s).toMap();
        const bool empty = kind == Kind::Empty;
        d.insert({{u"name"_s, empty ? u"empty"_s : action.value(u"data"_s).toMap().value(u"name"_s).toString()},
                  {u"type"_s, empty ? u"empty"_s : u"action"_s},
                  {u"data"_s, action.value(u"data"_s).toMap().value(u"data"_s)}});
        break;
    }
    case Kind::Repeat:
    case Kind::RepeatFromContext:
        d.insert({{u"name"_s, u"repeat"_s}, {u"type"_s, u"loop"_s},
                  {u"text"_s, block.contains(u"repeats"_s) ? block.value(u"repeats"_s).toString()
                                                           : block.value(u"name"_s).toString()},
                  {u"blocks"_s, children(queue)}});
        break;
    case Kind::While:
        d.insert({{u"name"_s, u"while"_s}, {u"type"_s, u"loop"_s}, {u"text"_s, block.value(u"condition"_s)},
                  {u"blocks"_s, children(queue)}});
        break;
    case Kind::Condition:
    case Kind::ConditionIfElse: {
        const bool ifElse = kind == Kind::ConditionIfElse;
        d.insert({{u"name"_s, ifElse ? u"condition-ifelse"_s : u"condition"_s},
                  {u"type"_s, ifElse ? u"condition-ifelse"_s : u"condition"_s},
                  {u"text"_s, block.value(u"condition"_s)}});
        // Each branch is a block of its own, reached by ifId or elseId, and only its queue is
        // shown.
        const QVariantMap ifBlock = engine.getBlockById(block.value(u"ifId"_s).toInt()).toMap();
        d.insert(u"blocks"_s, children(ifBlock.value(u"queue"_s)));
        if (ifElse) {
            const QVariantMap elseBlock = engine.getBlockById(block.value(u"elseId"_s).toInt()).toMap();
            d.insert(u"elseBlocks"_s, children(elseBlock.value(u"queue"_s)));
        }
        break;
    }
    case Kind::Variable: {
        // An assignment to character shows as a character block named after its value; other
        // variables keep the name variable and carry theirs in variableName.
        const bool character = block.value(u"name"_s).toString() == u"character"_s;
        d.insert({{u"name"_s, character ? block.value(u"value"_s).toString() : u"variable"_s},
                  {u"type"_s, character ? u"character"_s : u"variable"_s},
                  {u"variableName"_s, block.value(u"name"_s)}, {u"value"_s, block.value(u"value"_s)}});
        break;
    }
    case Kind::Function:
    case Kind::Container:
    case Kind::Call:
        // No children are listed, so a function that calls itself is not unfolded here; the bodies
        // of functions come from rebuildRows.
        d.insert({{u"name"_s, u"function"_s}, {u"type"_s, u"function"_s}, {u"subname"_s, block.value(u"subname"_s)}});
        break;
    }
    return d;
}

QVariantList describeQueue(const QueueEngine &engine, const QVariant &queue)
{
    QVariantList list;
    for (const QVariant &id : queue.toList()) {
        // A failure in one block costs only that block: it is logged and the rest of the queue is
        // still listed.
        try {
            const QVariantMap d = describe(engine, id.toInt());
            if (!d.isEmpty())
                list << d;
        } catch (...) {
            qWarning().noquote() << u"[parsing] error: "_s << id.toInt();
        }
    }
    return list;
}

void rebuildRows(QueueEngine &engineRef, EditorController &editorRef, const QVariantList &blocks,
                 const QVariantList &events)
{
    QueueEngine *engine = &engineRef;
    EditorController *editor = &editorRef;
    editor->clearRows();
    for (const QVariant &entry : blocks) {
        const QVariantMap block = entry.toMap();
        // A function with the subname Main gets no row of its own; the second loop below reads
        // event bodies by id.
        if (block.value(u"type"_s).toString() != u"FunctionBlock"_s || block.value(u"subname"_s).toString() == u"Main"_s)
            continue;
        const int id = block.value(u"id"_s).toInt();
        // The entry serves only for type, subname and id; the content comes from the engine's
        // present block. Of two functions with the same name the first gets the row.
        const QVariantMap held = engine->getBlockById(id).toMap();
        const QString name = held.value(u"subname"_s).toString();
        if (held.isEmpty() || editor->isFunctionWithName(name))
            continue;
        // The leading character parameter is hidden from the editor: character, a, b is shown as a
        // and b.
        QVariantList parameters = held.value(u"readFromContext"_s).toList();
        if (!parameters.isEmpty() && parameters.first().toString() == u"character"_s)
            parameters.removeFirst();
        editor->appendFunction(id, parameters, name);
        editor->setFunctionBlocks(editor->functions()->count() - 1, describeQueue(*engine, held.value(u"queue"_s)));
    }
    for (const QVariant &entry : events) {
        const QVariantMap loop = entry.toMap();
        // The type carries its details between underscores: MESSAGE_x_y gives the envelope x_y,
        // COLLISION_x_y the item x and the hero y. A prefix other than the three tested here
        // becomes play-btn.
        const QStringList parts = loop.value(u"type"_s).toString().split(u'_');
        const QString prefix = parts.value(0);
        QString action = prefix == u"MESSAGE"_s ? u"receive-message"_s
                         : prefix == u"CLICK"_s ? u"click-on-board"_s
                         : prefix == u"COLLISION"_s ? u"collision"_s
                                                  : u"play-btn"_s;
        QString envelope, item, heroId;
        if (action == u"receive-message"_s)
            envelope = parts.value(1) + u"_"_s + parts.value(2);
        else if (action == u"collision"_s) {
            item = parts.value(1);
            heroId = parts.value(2);
        }
        editor->appendEvent(loop.value(u"id"_s).toInt(), action, envelope, item, heroId);
        const QVariantList events = loop.value(u"events"_s).toList();
        // The first id in events is the block with the event's program. Without one the row stays,
        // with an empty block list.
        if (!events.isEmpty()) {
            const QVariantMap main = engine->getBlockById(events.first().toInt()).toMap();
            editor->setEventBlocks(editor->events()->count() - 1, describeQueue(*engine, main.value(u"queue"_s)));
        }
    }
}

} // namespace plunio::editorrebuild
