/*
 * Holds the editor's selection and mode flags and announces their changes. Setters compare first
 * and return when nothing changes, so bound views are not notified for nothing. Blocks are held
 * through guarded pointers that become null when a block is destroyed; for the selected block a
 * handler also sends the change signals. When no block is selected, id queries fall back to the
 * open event or function, depending on the mode bar's view.
 */
#include "editor/blockscontroller.h"

#include "editor/blockitem.h"
#include "editor/blocklist.h"

#include <QtCore/QLoggingCategory>

using namespace Qt::StringLiterals;

namespace plunio {

// Off unless enabled (QT_LOGGING_RULES="plunio.editor.selection.debug=true").
Q_LOGGING_CATEGORY(lcSelection, "plunio.editor.selection", QtInfoMsg)

BlocksController::BlocksController(QObject *parent)
    : QObject(parent)
{
    // Connected in the constructor, so the log lines run before the handlers that others connect
    // later.
    logChanges();
}

void BlocksController::logChanges()
{
    connect(this, &BlocksController::selectedBlockChanged, this, [this] {
        // With no selection the log shows the id -1 and an empty name.
        qCDebug(lcSelection).noquote() << u"selectedBlock:"_s << (m_selected ? m_selected->blockId() : -1)
                                       << (m_selected ? m_selected->name() : QString());
    });
    connect(this, &BlocksController::gameRunningChanged, this,
            [this] { qCDebug(lcSelection) << "gameRunning:" << m_gameRunning; });
    connect(this, &BlocksController::isAnyBlockSelectedChanged, this,
            [this] { qCDebug(lcSelection) << "isAnyBlockSelected:" << isAnyBlockSelected(); });
    connect(this, &BlocksController::isEditingBlockChanged, this,
            [this] { qCDebug(lcSelection) << "isEditingBlock:" << m_isEditingBlock; });
}

QObject *BlocksController::selectedBlockObject() const
{
    return m_selected.data();
}

QObject *BlocksController::selectedBlock1Object() const
{
    return m_running1.data();
}

QObject *BlocksController::selectedBlock2Object() const
{
    return m_running2.data();
}

void BlocksController::select(BlockItem *block)
{
    if (block == m_selected)
        return;
    // Taken before the pointer changes, so the second signal goes out only when a selection
    // appears or disappears. Moving from block A to block B sends just selectedBlockChanged.
    const bool wasAny = isAnyBlockSelected();
    m_selected = block;
    // A selected block that goes away leaves no selection behind.
    if (block)
        connect(block, &QObject::destroyed, this, &BlocksController::forgetDestroyed, Qt::UniqueConnection);
    // Connections to earlier selections are not removed, and the unique connection keeps a block
    // selected twice from being connected twice.
    emit selectedBlockChanged();
    if (wasAny != isAnyBlockSelected())
        emit isAnyBlockSelectedChanged();
}

// Also runs when a block selected earlier is destroyed; a pointer that is still set means the
// current selection is another, living block, so nothing is announced.
void BlocksController::forgetDestroyed()
{
    // The pointer has already let go of the destroyed block.
    if (m_selected)
        return;
    emit selectedBlockChanged();
    emit isAnyBlockSelectedChanged();
}

void BlocksController::setRunningBlock(int strip, BlockItem *block)
{
    // Strip 0 has no running block of its own: it shares the selection, with its signals and
    // destroy handling. A strip number outside 0 to 2 is ignored.
    if (strip == 0) {
        select(block);
    } else if (strip == 1 && m_running1 != block) {
        m_running1 = block;
        emit selectedBlock1Changed();
    } else if (strip == 2 && m_running2 != block) {
        m_running2 = block;
        emit selectedBlock2Changed();
    }
}

void BlocksController::setEditingBlock(bool on)
{
    if (on == m_isEditingBlock)
        return;
    m_isEditingBlock = on;
    emit isEditingBlockChanged();
}

void BlocksController::setGameRunning(bool on)
{
    if (on == m_gameRunning)
        return;
    m_gameRunning = on;
    // The other two strips are cleared before gameRunningChanged, so its listeners find no running
    // block there. Strip 0 is left alone, because its block is also the editor's selection.
    if (!on) {
        setRunningBlock(1, nullptr);
        setRunningBlock(2, nullptr);
    }
    emit gameRunningChanged();
}

void BlocksController::setSelectedEventId(int id)
{
    if (id == m_selectedEventId)
        return;
    m_selectedEventId = id;
    emit selectedEventIdChanged();
}

void BlocksController::setSelectedFunctionId(int id)
{
    if (id == m_selectedFunctionId)
        return;
    m_selectedFunctionId = id;
    emit selectedFunctionIdChanged();
}

void BlocksController::setCodeState(ModeBarView view)
{
    if (view == m_codeState)
        return;
    m_codeState = view;
    emit codeStateChanged();
}

void BlocksController::setAddBeforeBlock(bool on)
{
    if (on == m_addBeforeBlock)
        return;
    m_addBeforeBlock = on;
    emit addBeforeBlockChanged();
}

int BlocksController::getSelectedBlockId() const
{
    // A selected block wins over the fallback, even if its own id is 0.
    if (m_selected)
        return m_selected->blockId();
    return isCodeStateFunctions() ? m_selectedFunctionId : m_selectedEventId;
}

int BlocksController::getSelectedParentBlockId() const
{
    if (m_selected)
        return m_selected->parentBlockId();
    return isCodeStateFunctions() ? m_selectedFunctionId : m_selectedEventId;
}

bool BlocksController::isThisBlockStacked(QObject *block) const
{
    // The cast gives null for a null pointer and for an object that is not a block, and both count
    // as not stacked.
    auto *item = qobject_cast<BlockItem *>(block);
    return item && item->isContainer();
}

bool BlocksController::isSelectedBlockStacked() const
{
    return isThisBlockStacked(m_selected);
}

bool BlocksController::isSelectedBlockParentIsStacked() const
{
    if (!m_selected)
        return false;
    // A slot's container, or the container whose list (a loop's, or a branch) holds the block.
    if (m_selected->isSlot())
        return true;
    BlockList *list = m_selected->parentModel();
    // A branch's list has its container as parent. The list of an event or function row has a
    // BlockListEntry as parent, so the cast fails and the answer is false.
    return list && isThisBlockStacked(list->parent());
}

bool BlocksController::isSelectedBlockWait() const
{
    return m_selected && m_selected->name() == u"wait"_s;
}

bool BlocksController::isSelectedBlockMove() const
{
    return m_selected && m_selected->group() == u"movement"_s;
}

} // namespace plunio
