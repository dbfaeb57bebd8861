/*
 * Holds the editor's selection and run state and tells listeners about changes. Each setter
 * returns early on an equal value, so a signal means a real change and a handler that writes the
 * same value back causes no loop. The id readers answer from the selected block's record and, when
 * that is empty, from the selected function or event id.
 */
#include "game/blockscontroller.h"

using namespace Qt::StringLiterals;

namespace plunio {

void BlocksController::setSelectedBlock(const QVariantMap &block)
{
    if (block == m_selectedBlock)
        return;
    m_selectedBlock = block;
    emit selectedBlockChanged();
}

void BlocksController::setGameRunning(bool on)
{
    if (on == m_gameRunning)
        return;
    m_gameRunning = on;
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

void BlocksController::setCodeState(const QString &state)
{
    if (state == m_codeState)
        return;
    m_codeState = state;
    emit codeStateChanged();
}

void BlocksController::setAddBeforeBlock(bool on)
{
    if (on == m_addBeforeBlock)
        return;
    m_addBeforeBlock = on;
    emit addBeforeBlockChanged();
}

void BlocksController::clearSelection()
{
    // The event and function ids stay, so the id readers then fall back to the open event or
    // function.
    setSelectedBlock({});
    if (m_isAnyBlockSelected) {
        m_isAnyBlockSelected = false;
        emit isAnyBlockSelectedChanged();
    }
}

int BlocksController::getSelectedBlockId() const
{
    if (!m_selectedBlock.isEmpty())
        return m_selectedBlock.value(u"blockId"_s).toInt();
    return isCodeStateFunctions() ? m_selectedFunctionId : m_selectedEventId;
}

int BlocksController::getSelectedParentBlockId() const
{
    // A record whose parentBlockId is missing or not a number gives 0; the fallback ids serve only
    // an empty record.
    if (!m_selectedBlock.isEmpty())
        return m_selectedBlock.value(u"parentBlockId"_s).toInt();
    return isCodeStateFunctions() ? m_selectedFunctionId : m_selectedEventId;
}

bool BlocksController::isSelectedBlockWait() const
{
    return m_selectedBlock.value(u"name"_s).toString() == u"wait"_s;
}

bool BlocksController::isSelectedBlockMove() const
{
    return m_selectedBlock.value(u"group"_s).toString() == u"movement"_s;
}

} // namespace plunio
