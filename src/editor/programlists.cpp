/*
 * Brings the editor's block lists in line with the engine's program after each edit. A caller
 * first offers the block it has made, then edits the engine, whose programEdited signal runs
 * follow with the changed ids. That pass gathers the lists through eachList, lets followQueue
 * match the rows of changed containers to their queues, and then redraws or replaces the changed
 * blocks. An offered block is owned here until a list takes it.
 */
#include "editor/programlists.h"

#include "board/recordlistmodel.h"
#include "editor/blockdescriptor.h"
#include "editor/blockfactory.h"
#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/editorcontroller.h"
#include "engine/queueengine.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace plunio {

ProgramLists::ProgramLists(QueueEngine &engine, EditorController &editor, const BlockFactory &factory,
                           MakeBlock make, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_editor(editor)
    , m_factory(factory)
    , m_make(std::move(make))
{
    connect(&m_engine, &QueueEngine::programEdited, this, &ProgramLists::follow);
}

void ProgramLists::offer(std::unique_ptr<BlockItem> block)
{
    // An earlier offer that no list took is destroyed here.
    m_offered = std::move(block);
}

void ProgramLists::eachList(const std::function<void(BlockList &, int container)> &visit) const
{
    QList<std::pair<BlockList *, int>> pending;
    const ProgramStore &program = m_engine.program();
    for (int row = 0; row < m_editor.events()->count(); ++row) {
        // An event's list shows the first container of its loop; -1 stands for a missing loop or
        // one without events.
        const EventLoop *loop = program.eventLoop(m_editor.events()->get(row).value(u"mId"_s).toInt());
        pending.append({m_editor.eventLists()->list(row), loop ? loop->events.value(0, -1) : -1});
    }
    for (int row = 0; row < m_editor.functions()->count(); ++row)
        pending.append({m_editor.functionLists()->list(row), m_editor.functions()->get(row).value(u"mId"_s).toInt()});
    // A stack takes the place of recursion. Inner lists are pushed only when their outer list is
    // taken off, which keeps outer before inner; rows come out last first.
    while (!pending.isEmpty()) {
        const auto [list, container] = pending.takeLast();
        if (!list)
            continue;
        for (BlockItem *block : list->items()) {
            if (!block->isContainer())
                continue;
            // A condition's lists show its branches, a loop's list the loop itself.
            pending.append({block->model(), block->fblockId() >= 0 ? block->fblockId() : block->blockId()});
            if (block->modelSecond())
                pending.append({block->modelSecond(), block->sblockId()});
        }
        visit(*list, container);
    }
}

void ProgramLists::followQueue(BlockList &list, int container)
{
    const EngineBlock *c = m_engine.program().block(container);
    const QList<int> queue = c ? c->queue : QList<int>();
    const QSet<int> held(queue.cbegin(), queue.cend());
    // An unknown container and an empty queue are treated alike: the list is emptied.
    if (held.isEmpty()) {
        list.clear();
    } else {
        // Runs backwards so that taking a row does not shift those still to be checked. The taken
        // block belongs to the caller, hence the delete.
        for (int row = list.count() - 1; row >= 0; --row) {
            if (!held.contains(list.at(row)->blockId()))
                delete list.take(row);
        }
    }
    // The offer is kept if this queue does not hold it, since a later list in the same pass may.
    if (!m_offered || !held.contains(m_offered->blockId()))
        return;
    // Its place: after the blocks before it in the queue that the list shows.
    QSet<int> shown;
    for (BlockItem *block : list.items())
        shown.insert(block->blockId());
    // Counts only blocks the list shows. With queue 4, 7, 9, 12, an offered 9 and a list showing 4
    // and 12, the count is 1, so 9 goes between them.
    int at = 0;
    for (int id : queue) {
        if (id == m_offered->blockId())
            break;
        at += shown.contains(id) ? 1 : 0;
    }
    // Noted before release, which leaves m_offered null.
    m_taken = m_offered.get();
    list.insert(at, m_offered.release());
}

void ProgramLists::follow(const QList<int> &changed)
{
    if (!m_following || changed.isEmpty())
        return;
    const QSet<int> edited(changed.cbegin(), changed.cend());
    const ProgramStore &program = m_engine.program();
    m_taken = nullptr;
    // The lists to look at: those of the containers changed and of the containers that hold a
    // changed block (a block of a list that names no holder has every list looked at).
    QSet<int> holders = edited;
    bool everyList = false;
    for (int id : changed) {
        const EngineBlock *b = program.block(id);
        if (b && b->hasParent())
            holders.insert(b->parentId.toInt());
        else if (b && b->kind != EngineBlock::Kind::Function && b->kind != EngineBlock::Kind::Container)
            everyList = true;
    }
    // A list goes when the block that holds it does.
    QList<std::pair<QPointer<BlockList>, int>> lists;
    // All lists are gathered before any is changed, because followQueue deletes blocks whose inner
    // lists eachList would still have pending.
    eachList([&](BlockList &list, int container) { lists.append({&list, container}); });
    for (const auto &[list, container] : lists) {
        if (!list || (!everyList && !holders.contains(container)))
            continue;
        // Rows are added or removed only where the container itself changed. A list that merely
        // holds a changed block keeps its rows and goes straight to the redraw below.
        if (edited.contains(container))
            followQueue(*list, container);
        for (int row = 0; row < list->count(); ++row) {
            BlockItem *block = list->at(row);
            if (block == m_taken || !edited.contains(block->blockId()))
                continue;
            const EngineBlock *b = program.block(block->blockId());
            // A block turned into a placeholder changes family, so it is replaced instead of
            // redrawn.
            if (b && b->kind == EngineBlock::Kind::Empty && block->family() != BlockFamily::Empty) {
                BlockDescriptor shown;
                shown.name = shown.group = u"empty"_s;
                shown.blockId = block->blockId();
                shown.parentBlockId = block->parentBlockId();
                // Made before the old block is deleted, so if none is made the row stays as it is.
                // Take and insert use the same row, so the loop's count and position still hold.
                if (BlockItem *placeholder = m_make ? m_make(shown, row) : nullptr) {
                    delete list->take(row);
                    list->insert(row, placeholder);
                }
            } else {
                m_factory.showStored(*block, program);
            }
        }
    }
    // The pointer does not own the block and is meaningful only during this pass, so it is not
    // kept beyond it.
    m_taken = nullptr;
}

} // namespace plunio
