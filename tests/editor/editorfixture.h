/*
 * Builds a code editor on a real engine and gives tests and benchmarks short ways to load, edit
 * and inspect a program. Loading goes through the engine first, and the editor's lists are then
 * rebuilt from the records it read. Edits start from descriptor maps made by the small helper
 * functions and go through the program editor. To check the result, the editor's lists and the
 * engine's queues are written in one text notation and compared, and a walk over the engine's
 * store finds blocks that an edit left behind.
 */
#pragma once

// One code editor over a real engine, as the composition root wires it, without a window.
#include "board/recordlistmodel.h"
#include "board/toolsmodel.h"
#include "editor/blockfactory.h"
#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/blockpopupglue.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/programeditor.h"
#include "editor/programlistglue.h"
#include "editor/programstrips.h"
#include "editor/runningblockdisplay.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>

#include <memory>

namespace fixture {

using namespace Qt::StringLiterals;

// Declaration order matters: the engine takes the scheduler, the controller takes pointers to the
// engine, tools and blocks, and the mode bar takes the blocks, so each must be built before its
// user.
struct Editor {
    plunio::ManualScheduler scheduler;
    plunio::QueueEngine engine{scheduler};
    plunio::ToolsModel tools;
    plunio::BlocksController blocks;
    plunio::EditorController editor{plunio::EditorControllerParts{&engine, &tools, nullptr, nullptr, &blocks}};
    plunio::ModeBar modeBar{blocks};
    std::unique_ptr<plunio::CodeEditor> code;
    QString startingProgram;
    bool editMode = false;

    Editor()
    {
        plunio::CodeEditorParts parts{engine, editor, blocks, modeBar};
        parts.tools = &tools;
        // The callbacks capture `this`, so `editMode` and `startingProgram` are read when called
        // and a test may change them after construction. The Editor must stay at its address.
        parts.isEditMode = [this] { return editMode; };
        parts.restoreStartingProgram = [this] { load(startingProgram); };
        code = std::make_unique<plunio::CodeEditor>(parts);
    }

    plunio::ProgramEditor &program() { return code->program(); }
    // Rows count from 0, so event(1) is the list of the second event.
    plunio::BlockList *event(int row = 0) { return editor.eventLists()->list(row); }
    plunio::BlockList *function(int row = 0) { return editor.functionLists()->list(row); }

    // Loads a program document into the engine and rebuilds the editor from it.
    bool load(const QString &json, bool removable = true)
    {
        // An empty result means success. On a refusal the editor's lists are not rebuilt.
        if (!engine.deserialize(QVariant(json)).isEmpty())
            return false;
        program().rebuild(engine.deserializedBlockRecords(), engine.deserializedEventRecords(), removable);
        return true;
    }
    // An empty program with one Play event.
    void loadEmpty() { load(QString::fromUtf8(QJsonDocument(engine.getEmptyCode()).toJson(QJsonDocument::Compact))); }

    // Reads the engine, not the editor's lists, so after an edit it shows what reached the
    // program. The text has the form load() takes.
    QString saved() const { return QString::fromUtf8(QJsonDocument(engine.serialize()).toJson(QJsonDocument::Compact)); }

    // The returned id can be given to program().removeBlock() to undo the addition.
    int add(const QVariantMap &descriptor) { return program().addBlock(descriptor); }
};

inline QVariantMap move(const QString &name, int count = 1)
{
    return {{u"name"_s, name}, {u"group"_s, u"movement"_s}, {u"type"_s, u"action"_s},
            {u"data"_s, QVariantMap{{u"repetitions"_s, count}}}};
}
inline QVariantMap action(const QString &name)
{
    return {{u"name"_s, name}, {u"group"_s, u"action"_s}, {u"type"_s, u"action"_s},
            {u"data"_s, QVariantMap{{u"direction"_s, -1}}}};
}
// The count goes in twice, as the block's text and as its repetitions, and the two must agree.
inline QVariantMap loop(int count)
{
    return {{u"name"_s, u"repeat"_s}, {u"group"_s, u"loop"_s}, {u"type"_s, u"loop"_s}, {u"text"_s, count},
            {u"data"_s, QVariantMap{{u"repetitions"_s, count}}}};
}
inline QVariantMap condition(const QString &name, const QString &text)
{
    // "while" is filed as a loop in both group and type; another name keeps itself as type and
    // goes in the group "condition".
    return {{u"name"_s, name}, {u"group"_s, name == u"while"_s ? u"loop"_s : u"condition"_s},
            {u"type"_s, name == u"while"_s ? u"loop"_s : name}, {u"text"_s, text},
            {u"data"_s, QVariantMap{{u"condition"_s, text}}}};
}

// The editor's tree of a list as text: "name[text](children|else)" joined by blanks.
inline QString shape(const plunio::BlockList *list)
{
    QStringList parts;
    if (!list)
        return u"<none>"_s;
    for (plunio::BlockItem *b : list->items()) {
        QString s = b->name();
        // Text of stacked blocks is left out because engineShape() writes no count or condition
        // for loops and branches. A move-up with text 3 still gives move-up[3].
        if (!b->text().isEmpty() && b->family() != plunio::BlockFamily::Stacked
            && b->family() != plunio::BlockFamily::StackedDouble)
            s += u'[' + b->text() + u']';
        // An empty body still prints its brackets, as in repeat(), and a second list follows a
        // bar, as in condition-ifelse(collect|move-up[1]).
        if (b->model())
            s += u'(' + shape(b->model()) + (b->modelSecond() ? u'|' + shape(b->modelSecond()) : QString()) + u')';
        parts << s;
    }
    return parts.join(u' ');
}

// The same tree read from the engine's queues, so that the two can be compared.
inline QString engineShape(const plunio::QueueEngine &engine, int containerId)
{
    using Kind = plunio::EngineBlock::Kind;
    const plunio::ProgramStore &program = engine.program();
    const plunio::EngineBlock *container = program.block(containerId);
    if (!container)
        return u"<none>"_s;
    QStringList parts;
    // A missing level in the action reads as an empty object, so a task without a name gives an
    // empty string rather than a failure.
    const auto taskName = [](const plunio::EngineBlock &b) {
        return b.action.toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
    };
    for (int id : container->queue) {
        const plunio::EngineBlock *b = program.block(id);
        // An id without a block is written out instead of skipped, so a broken queue makes the
        // comparison fail.
        if (!b) {
            parts << u"<missing>"_s;
            continue;
        }
        // The engine stores a move or wait as a repeat around one task, which the editor shows as
        // one block: three repeats of move-up give move-up[3]. A real loop around that move holds
        // a repeat, not a task, so it gives repeat(move-up[3]).
        const plunio::EngineBlock *only = b->queue.size() == 1 ? program.block(b->queue.first()) : nullptr;
        if (b->kind == Kind::Repeat && only && only->kind == Kind::Task
            && (taskName(*only) == u"wait"_s || taskName(*only).startsWith(u"move-"_s))) {
            parts << taskName(*only) + u'[' + b->repeats.toVariant().toString() + u']';
            continue;
        }
        switch (b->kind) {
        case Kind::Task:
            parts << taskName(*b);
            break;
        case Kind::Empty:
            parts << u"empty"_s;
            break;
        case Kind::Repeat:
        case Kind::RepeatFromContext:
            parts << u"repeat("_s + engineShape(engine, id) + u')';
            break;
        case Kind::While:
            parts << u"while("_s + engineShape(engine, id) + u')';
            break;
        case Kind::Condition:
            // A condition's body is in the separate container `ifId`, not in its own queue.
            parts << u"condition("_s + engineShape(engine, b->ifId) + u')';
            break;
        case Kind::ConditionIfElse:
            parts << u"condition-ifelse("_s + engineShape(engine, b->ifId) + u'|' + engineShape(engine, b->elseId) + u')';
            break;
        case Kind::Variable:
            // A hero block is written as the bare hero name, such as b1; other variables show
            // their value in brackets.
            parts << (b->name == u"character"_s ? b->value.toString() : u"variable[%1]"_s.arg(b->value.toString()));
            break;
        case Kind::Call:
            // The function's body is not followed, so a function that calls itself cannot make
            // this recursion endless.
            parts << u"function"_s;
            break;
        default:
            parts << u"?"_s;
        }
    }
    return parts.join(u' ');
}

// Ids of every engine block that no event or function reaches (left behind by an edit).
inline QSet<int> unreachable(const plunio::QueueEngine &engine)
{
    const plunio::ProgramStore &program = engine.program();
    QSet<int> seen;
    QList<int> pending;
    for (const auto &[id, loop] : program.eventLoops())
        pending << loop.events;
    // Functions other than Main are starting points even when nothing calls them. Main counts only
    // through an event, so one that lost its event is reported with its contents.
    for (const auto &[id, block] : program.blocks()) {
        if (block.kind == plunio::EngineBlock::Kind::Function && block.subname != u"Main"_s)
            pending << id;
    }
    while (!pending.isEmpty()) {
        const int id = pending.takeLast();
        // Skipping ids already seen also ends the walk when blocks refer to each other in a
        // circle.
        if (seen.contains(id))
            continue;
        seen.insert(id);
        const plunio::EngineBlock *b = program.block(id);
        if (!b)
            continue;
        if (b->kind != plunio::EngineBlock::Kind::Call)
            pending << b->queue;
        else
            seen.insert(id);
        // Branches hang on these two ids, not on the queue; without this step the contents of each
        // condition would be reported as left behind. An id with no block is dropped by the null
        // check above.
        if (b->isCondition())
            pending << b->ifId << b->elseId;
    }
    QSet<int> left;
    // If a loop 5 holding task 6 is taken out of its queue but both stay in the store, the result
    // is {5, 6}.
    for (const auto &[id, block] : program.blocks()) {
        if (!seen.contains(id))
            left.insert(id);
    }
    return left;
}

} // namespace fixture
