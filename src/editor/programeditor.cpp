/*
 * Turns edits into commands on the engine's program and keeps the lists of block items in step
 * with it. An edit works out its place from the selection, applies a command, then looks in the
 * lists for the result, because m_lists follows the program as the command is applied. Loading
 * runs the other way: beginRebuild makes the rows and queues their contents in m_filling, and
 * rebuildMore drains that queue. Following is off from beginRebuild until the rebuildMore call
 * that finishes, so edits belong before or after a rebuild, not between its parts.
 */
#include "editor/programeditor.h"

#include "board/recordlistmodel.h"
#include "editor/blockfactory.h"
#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/blocktranslator.h"
#include "editor/editorcontroller.h"
#include "editor/openprogram.h"
#include "editor/programstrips.h"
#include "engine/eventtypes.h"
#include "engine/insertblockscommand.h"
#include "engine/queueengine.h"
#include "engine/removeblockscommand.h"
#include "engine/replacewithemptycommand.h"
#include "engine/setblockcommand.h"

#include <QtCore/QDebug>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

Q_LOGGING_CATEGORY(lcEditing, "plunio.editor.editing", QtWarningMsg)

constexpr int kMaxMoveCount = 99;

// A Function block named "Main" does not count. removeBlock refuses the blocks that do, and
// beginRebuild gives only them a function row.
bool isFunctionDefinition(const EngineBlock &b)
{
    return b.kind == EngineBlock::Kind::Function && b.subname != u"Main"_s;
}

} // namespace

// m_lists makes its items through makeItem, which reads m_factory, m_context and m_editor; those
// members are declared, and so initialised, before it.
ProgramEditor::ProgramEditor(QueueEngine &engine, EditorController &editor, BlocksController &blocks,
                             ProgramStrips &strips, OpenProgram &open, const BlockFactory &factory, Context context,
                             QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_editor(editor)
    , m_blocks(blocks)
    , m_strips(strips)
    , m_open(open)
    , m_factory(factory)
    , m_context(std::move(context))
    , m_lists(engine, editor, factory,
              [this](const BlockDescriptor &d, int index) { return makeItem(d, true, index); })
{
    connect(&m_editor, &EditorController::functionEdited, this,
            [this](int, const QVariant &names, const QString &subname) {
                followFunctionParameters(names.toString(), subname);
            });
}

BlockList *ProgramEditor::editedList() const
{
    return m_open.list();
}

// For an event this is the first id in its loop's list of programs, the same one beginRebuild
// fills the row from. It is -1 when the event is unknown or has no program.
int ProgramEditor::editedContainer() const
{
    if (m_open.isFunction())
        return m_blocks.selectedFunctionId();
    const EventLoop *loop = m_engine.program().eventLoop(m_blocks.selectedEventId());
    return loop ? loop->events.value(0, -1) : -1;
}

QString ProgramEditor::heroAtSelection() const
{
    BlockItem *selected = m_blocks.selectedItem();
    // The top-level block the selection lies in (a slot belongs to its container).
    BlockItem *top = selected && selected->isSlot() ? selected->slotOf() : selected;
    BlockList *list = editedList();
    // Climbs from list to owning block until `top` lies directly in the edited list. With no
    // selection, or one outside that list, `top` ends null, the loop below never stops early, and
    // the last hero block of the whole list wins.
    while (top && top->parentModel() && top->parentModel() != list)
        top = qobject_cast<BlockItem *>(top->parentModel()->parent());
    QString hero = u"main"_s;
    if (!list)
        return hero;
    // A block put before the selected one does not follow a hero block that is the selection.
    const bool before = selected && !selected->isSlot() && m_blocks.addBeforeBlock();
    for (BlockItem *block : list->items()) {
        if (block == top && before)
            break;
        // The name is taken before the stop test, so a selected hero block counts for what follows
        // it. In "b1, move, main" with the move selected the answer is "b1"; with the last block
        // selected it is "main", or "b1" when adding before it.
        if (block->family() == BlockFamily::Character)
            hero = block->name();
        if (block == top)
            break;
    }
    return hero;
}

// Returns null when the factory cannot make the block, so callers must check. The item is not yet
// in a list: addBlock holds it in a unique_ptr until it is offered, and rebuildInto appends it.
BlockItem *ProgramEditor::makeItem(const BlockDescriptor &descriptor, bool removable, int index)
{
    QString error;
    BlockItem *item = m_factory.create(descriptor, &error);
    if (!item) {
        qCDebug(lcEditing).noquote() << error;
        return nullptr;
    }
    const bool clientHero = m_context.isClient && m_context.isClient() && item->group() == u"character"_s;
    // Developer mode overrides both the caller's `removable` and the lock on a client's hero
    // blocks.
    item->setRemovable((removable && !clientHero) || m_editor.isDeveloperMode());
    // The tutorial's value clicks find a block by its place in its list.
    item->setObjectName(u"blockInPath"_s + QString::number(index));
    return item;
}

int ProgramEditor::addBlock(const BlockDescriptor &descriptor)
{
    const BlockKind *kind = BlockKinds::find(descriptor.name);
    if (!kind)
        return -1;
    BlockItem *selected = m_blocks.selectedItem();

    // A move onto the same move: one block with a higher count.
    if (selected && !selected->isSlot() && descriptor.group == u"movement"_s
        && selected->name() == kind->name) {
        // A move is stored as a Repeat block, and its count lives in `repeats`.
        const EngineBlock *stored = m_engine.program().block(selected->blockId());
        if (!stored || stored->kind != EngineBlock::Kind::Repeat)
            return -1;
        bool number = false;
        const int count = BlockDescriptor::textOf(stored->repeats.toVariant()).toInt(&number);
        // A count that is not a plain number, or is already 99, refuses the edit outright; no
        // second block is added beside the first. So 98 becomes 99, and the next attempt returns
        // -1.
        if (!number || count >= kMaxMoveCount)
            return -1;
        EngineBlock loop = *stored;
        loop.repeats = count + 1;
        SetBlockCommand raise(std::move(loop));
        // A non-empty answer from apply means that the edit was refused.
        if (!m_engine.apply(raise).isEmpty())
            return -1;
        return selected->blockId();
    }

    int container = -1;
    int previous = -1;
    bool before = m_blocks.addBeforeBlock();
    BlockList *list = nullptr;
    int index = 0;
    bool replacing = false;
    if (selected && selected->isSlot()) {
        container = selected->slotContainerId();
        list = selected->slotList();
        // The slot heads its list: the new block goes first, in the engine too.
        const EngineBlock *target = m_engine.program().block(container);
        // The engine places a block relative to a neighbour, so the head of the queue is that
        // neighbour and `before` is forced on, whatever the mode bar says. An empty queue leaves
        // -1.
        previous = target && !target->queue.isEmpty() ? target->queue.first() : -1;
        before = true;
    } else if (selected) {
        container = selected->parentBlockId();
        list = selected->parentModel();
        previous = selected->blockId();
        // With block 3 selected, the new one is numbered 3 when put before it and 4 when put after
        // it. The number only goes into the item's object name; the engine's position comes from
        // `previous` and `before`.
        index = selected->blockModelIndex() + (before ? 0 : 1);
        replacing = selected->family() == BlockFamily::Empty && !(m_context.isEditMode && m_context.isEditMode());
        // The placeholder disappears, so the new block takes over its number.
        if (replacing)
            index = selected->blockModelIndex();
    } else {
        container = editedContainer();
        list = editedList();
        index = list ? list->count() : 0;
    }
    if (!list || !m_engine.program().block(container))
        return -1;

    BlockDescriptor d = descriptor;
    d.parentBlockId = container;
    // The container changes, a called function (its holder is noted) and a placeholder taken out.
    QList<int> changed{container};
    if (d.functionId >= 0)
        changed << d.functionId;
    const int placeholder = replacing ? selected->blockId() : -1;
    if (replacing)
        changed << placeholder;
    // The editor's block is made with the engine's (both or neither), and the list takes it
    // when it follows the edit.
    InsertBlocksCommand insert(changed, [&](ProgramStore &store) {
        const int made = BlockTranslator::addBlockToCode(m_engine, d, container, previous, before);
        if (made < 0)
            return -1;
        // The engine's ids, including both branch ids of a condition, must be in the descriptor
        // before the item is made from it; findBlock later searches by them.
        const EngineBlock *b = store.block(made);
        d.blockId = made;
        if (b && b->isCondition()) {
            d.ifId = b->ifId;
            d.elseId = b->elseId;
        }
        std::unique_ptr<BlockItem> shown(makeItem(d, true, index));
        if (!shown)
            return -1;
        shown->setCreatedAtEmptyBlock(replacing);
        m_lists.offer(std::move(shown));
        // The placeholder is also `previous`, the neighbour the insertion was placed by, so it can
        // go only after the new block is in.
        if (placeholder >= 0)
            store.remove(placeholder);
        return made;
    });
    if (!m_engine.apply(insert).isEmpty()) {
        // Withdraws the offer, so that an item from a failed edit is not left for a later one.
        m_lists.offer(nullptr);
        return -1;
    }
    const int id = insert.madeId();
    BlockItem *item = findBlock(id, list);
    if (!item) {
        // A list the editor does not follow: both or neither.
        m_engine.revert(insert);
        return -1;
    }
    if (item->isContainer())
        recalculate();
    // Selecting a container's slot makes the next added block land inside it.
    select(item->isContainer() ? item->emptyBlock() : item);
    emit blockCreatedAndSelected(m_blocks.selectedItem(), list);
    return id;
}

void ProgramEditor::removeBlock(int blockId, bool replaceWithEmpty)
{
    const EngineBlock *b = m_engine.program().block(blockId);
    if (!b || isFunctionDefinition(*b))
        return;
    BlockItem *item = findAnywhere(blockId);
    // Only blocks of the program are removed, never a branch container reached through its id.
    if (item && item->blockId() != blockId)
        return;
    BlockList *list = item ? item->parentModel() : nullptr;
    // The index is read before the edit, which takes the item out of its list; afterwards the same
    // index holds the placeholder.
    const int index = list ? list->indexOf(item) : -1;

    if (replaceWithEmpty) {
        ReplaceWithEmptyCommand empty(blockId);
        m_engine.apply(empty);
        if (!list)
            return;
        select(list->at(index));
        recalculate();
        return;
    }

    // The next selection: the block after it, else before it, else the container that held it.
    BlockItem *next = nullptr;
    if (list) {
        // Chosen while the block is still in its list. Of three blocks, removing the middle one
        // selects the third, and removing the third selects the second.
        next = list->at(index + 1) ? list->at(index + 1) : list->at(index - 1);
        // The parent id may be a branch id; findBlock matches those too and answers with the
        // condition that owns the branch.
        if (!next)
            next = findAnywhere(item->parentBlockId());
    }
    RemoveBlocksCommand remove({blockId}, RemoveBlocksCommand::Depth::WithAllItHolds);
    m_engine.apply(remove);
    if (next)
        select(next);
    else
        unselect();
    recalculate();
}

void ProgramEditor::destroyBlocks(BlockList *list)
{
    if (!list)
        return;
    // The ids are copied first because applying the command changes the list being read.
    QList<int> ids;
    ids.reserve(list->count());
    for (BlockItem *block : list->items())
        ids.append(block->blockId());
    RemoveBlocksCommand remove(std::move(ids), RemoveBlocksCommand::Depth::WithAllItHolds);
    m_engine.apply(remove);
}

// Searches depth first, the first branch before the second. A negative id means no block and is
// rejected at once, so it cannot match an unset id.
BlockItem *ProgramEditor::findBlock(int id, const BlockList *list)
{
    if (!list || id < 0)
        return nullptr;
    for (BlockItem *block : list->items()) {
        if (block->blockId() == id || block->fblockId() == id || block->sblockId() == id)
            return block;
        if (block->isContainer()) {
            if (BlockItem *found = findBlock(id, block->model()))
                return found;
            if (BlockItem *found = findBlock(id, block->modelSecond()))
                return found;
        }
    }
    return nullptr;
}

// Events come before functions, so findAnywhere looks through the event lists first.
QList<BlockList *> ProgramEditor::allLists() const
{
    QList<BlockList *> lists;
    for (BlockListSet *set : {m_editor.eventLists(), m_editor.functionLists()}) {
        for (int row = 0; row < set->count(); ++row)
            lists << set->list(row);
    }
    return lists;
}

BlockItem *ProgramEditor::findAnywhere(int id) const
{
    for (BlockList *list : allLists()) {
        if (BlockItem *found = findBlock(id, list))
            return found;
    }
    return nullptr;
}

void ProgramEditor::select(BlockItem *block)
{
    m_blocks.select(block);
}

void ProgramEditor::unselect()
{
    m_blocks.select(nullptr);
}

void ProgramEditor::recalculate()
{
    for (BlockList *list : allLists()) {
        for (BlockItem *block : list->items())
            block->recalculateLevel();
    }
    // Sent after the loops, so listeners read levels that are already up to date.
    emit m_blocks.recalculate();
}

// The count includes nested blocks, which is what rebuildMore measures its progress by. An id that
// cannot be described or made is logged and skipped with its contents, and the rest of the queue
// still loads.
int ProgramEditor::rebuildInto(BlockList *list, const QList<int> &queue, int containerId, bool removable)
{
    // The list takes its blocks in one change, each made with what it holds.
    int count = 0;
    QList<BlockItem *> made;
    made.reserve(queue.size());
    for (int id : queue) {
        const BlockDescriptor d = m_factory.describe(m_engine.program(), id, containerId);
        // The list does not grow until the append at the end, so the blocks waiting in `made` are
        // added to its count: with 20 already listed, the third new one is numbered 22.
        BlockItem *item = d.isEmpty() ? nullptr : makeItem(d, removable, list->count() + int(made.size()));
        if (!item) {
            qWarning().noquote() << u"[parsing] error: "_s << id;
            continue;
        }
        made.append(item);
        ++count;
        const EngineBlock *b = m_engine.program().block(id);
        // A condition's contents hang on a separate branch block, so their container is that
        // branch's id; a loop holds its queue itself.
        if (item->family() == BlockFamily::Stacked && b->isCondition()) {
            if (const EngineBlock *branch = m_engine.program().block(b->ifId))
                count += rebuildInto(item->model(), branch->queue, b->ifId, removable);
        } else if (item->family() == BlockFamily::Stacked) {
            count += rebuildInto(item->model(), b->queue, id, removable);
        } else if (item->family() == BlockFamily::StackedDouble) {
            if (const EngineBlock *branch = m_engine.program().block(b->ifId))
                count += rebuildInto(item->model(), branch->queue, b->ifId, removable);
            if (const EngineBlock *branch = m_engine.program().block(b->elseId))
                count += rebuildInto(item->modelSecond(), branch->queue, b->elseId, removable);
        }
    }
    list->append(made);
    return count;
}

void ProgramEditor::rebuild(const QJsonArray &blocks, const QJsonArray &events, bool removable)
{
    beginRebuild(blocks, events, removable);
    // With the largest int as its limit, a single call drains the whole queue.
    rebuildMore(std::numeric_limits<int>::max());
}

void ProgramEditor::beginRebuild(const QJsonArray &blocks, const QJsonArray &events, bool removable)
{
    m_filling.clear();
    m_rebuilding = true;
    // The rebuild makes its lists from the program itself.
    m_lists.setFollowing(false);
    m_removable = removable;
    // The selection and the main strip let go of the old blocks before the rows are cleared.
    unselect();
    m_strips.setBlocksModel(nullptr);
    m_editor.clearRows();
    const ProgramStore &program = m_engine.program();
    for (const QJsonValue &entry : blocks) {
        const int id = entry.toObject().value(u"id"_s).toInt(-1);
        const EngineBlock *b = program.block(id);
        // Of several definitions with one name, only the first gets a row.
        if (!b || !isFunctionDefinition(*b) || m_editor.isFunctionWithName(b->subname))
            continue;
        // A leading "character" entry is not a parameter: "character, n" gives the row just "n".
        // followFunctionParameters puts the entry back in front when it writes a call.
        QVariantList parameters = b->readFromContext.toVariantList();
        if (!parameters.isEmpty() && parameters.first().toString() == u"character"_s)
            parameters.removeFirst();
        m_editor.appendFunction(id, parameters, b->subname);
        // The row just appended is the last one. The queue is copied, so filling goes by the
        // program as it stood here.
        m_filling.append({m_editor.functionLists()->list(m_editor.functions()->count() - 1), b->queue, id});
    }
    for (const QJsonValue &entry : events) {
        const QJsonObject loop = entry.toObject();
        // The detail between kind and hero may hold underscores itself ("ENVELOPE_3", "KEY_BLUE").
        const EventType type = EventType::fromString(loop.value(u"type"_s).toString());
        using Kind = EventType::Kind;
        // Every kind other than these three is shown as the play button event.
        const QString action = type.kind == Kind::Message     ? u"receive-message"_s
                               : type.kind == Kind::Click     ? u"click-on-board"_s
                               : type.kind == Kind::Collision ? u"collision"_s
                                                              : u"play-btn"_s;
        QString envelope, item, hero;
        if (type.kind == Kind::Message) {
            envelope = type.detail;
        } else if (type.kind == Kind::Collision) {
            item = type.detail;
            hero = type.hero;
        }
        m_editor.appendEvent(loop.value(u"id"_s).toInt(), action, envelope, item, hero);
        const QJsonArray programs = loop.value(u"events"_s).toArray();
        // Only the event's first program is loaded. If it has no block in the engine, the row
        // stays but nothing is queued for it.
        const int main = programs.isEmpty() ? -1 : programs.first().toInt(-1);
        if (const EngineBlock *b = program.block(main))
            m_filling.append({m_editor.eventLists()->list(m_editor.events()->count() - 1), b->queue, main});
    }
}

bool ProgramEditor::rebuildMore(int blocks)
{
    int made = 0;
    while (!m_filling.isEmpty() && made < blocks) {
        Filling &f = m_filling.first();
        // Limits the top-level blocks only, while `made` counts nested ones too, so a call can
        // overshoot. A flat queue of 25 with a limit of 10 goes in parts of 10, 10 and 5; a loop
        // holding 30 blocks is still made whole.
        const qsizetype take = std::min<qsizetype>(f.queue.size() - f.next, qsizetype(blocks) - made);
        if (f.list && take > 0)
            made += rebuildInto(f.list, f.queue.mid(f.next, take), f.containerId, m_removable);
        // Advances by what was taken, not by what was made, so blocks that fail are not tried
        // again.
        f.next += take;
        // A list destroyed in the meantime is dropped, as is an empty or finished queue.
        if (!f.list || f.next >= f.queue.size())
            m_filling.removeFirst();
    }
    if (!m_filling.isEmpty())
        return false;
    // The closing steps run once per rebuild; later calls just return true.
    if (m_rebuilding) {
        m_rebuilding = false;
        m_lists.setFollowing(true);
        // Without events the strip keeps the null model that beginRebuild gave it.
        if (m_editor.events()->count() > 0) {
            m_blocks.setSelectedEventId(m_editor.events()->get(0).value(u"mId"_s).toInt());
            m_strips.setBlocksModel(m_editor.eventLists()->list(0));
        }
        recalculate();
    }
    return true;
}

void ProgramEditor::eachCall(BlockList *list, const std::function<void(BlockItem &)> &visit) const
{
    if (!list)
        return;
    for (BlockItem *block : list->items()) {
        if (block->family() == BlockFamily::Function)
            visit(*block);
        // Both lists are visited for every block; the null check at the top ends the descent where
        // a block has none.
        eachCall(block->model(), visit);
        eachCall(block->modelSecond(), visit);
    }
}

void ProgramEditor::followFunctionParameters(const QString &names, const QString &subname)
{
    // Values are matched by name alone. If a call stores a=1 and c=2 and the new names are "a b",
    // it ends with a=1 and an empty b, and c is dropped; a renamed parameter therefore loses its
    // value.
    const QStringList newNames = names.split(u' ', Qt::SkipEmptyParts);
    const auto follow = [&](BlockItem &call) {
        const EngineBlock *stored = m_engine.program().block(call.blockId());
        if (call.subname() != subname || !stored)
            return;
        QVariantList context{u"character"_s};
        for (const QString &name : newNames) {
            QVariant value = QString();
            for (const QJsonValue &entry : stored->readFromContext) {
                // The "character" entry is a plain string, so its name reads as empty and matches
                // nothing, since empty names were skipped in the split.
                if (entry.toObject().value(u"name"_s).toString() == name)
                    value = entry.toObject().value(u"value"_s).toVariant();
            }
            context << QVariantMap{{u"name"_s, name}, {u"value"_s, value}};
        }
        EngineBlock block = *stored;
        block.readFromContext = QJsonArray::fromVariantList(context);
        SetBlockCommand parameters(std::move(block));
        m_engine.apply(parameters);
    };
    for (BlockList *list : allLists())
        eachCall(list, follow);
}

} // namespace plunio
