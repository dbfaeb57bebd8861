/*
 * Keeps the main strip on the program that the selection's ids and the mode bar's view point to.
 * Opening stores the id, switches the view and calls show() directly; changes made elsewhere reach
 * show() through follow(), which holds back while stripsElsewhere says so. No copy of the open
 * program is kept: list() works it out anew each time.
 */
#include "editor/openprogram.h"

#include "board/recordlistmodel.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/programstrips.h"

using namespace Qt::StringLiterals;

namespace plunio {

OpenProgram::OpenProgram(EditorController &editor, BlocksController &blocks, ModeBar &modeBar,
                         ProgramStrips &strips, std::function<bool()> stripsElsewhere, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_blocks(blocks)
    , m_modeBar(modeBar)
    , m_strips(strips)
    , m_stripsElsewhere(std::move(stripsElsewhere))
{
    connect(&m_modeBar, &ModeBar::stateChanged, this, &OpenProgram::follow);
    connect(&m_blocks, &BlocksController::selectedEventIdChanged, this, &OpenProgram::follow);
    connect(&m_blocks, &BlocksController::selectedFunctionIdChanged, this, &OpenProgram::follow);
    connect(m_editor.events(), &RecordListModel::countChanged, this, &OpenProgram::follow);
    connect(m_editor.functions(), &RecordListModel::countChanged, this, &OpenProgram::follow);
}

bool OpenProgram::isFunction() const
{
    return m_blocks.isCodeStateFunctions();
}

BlockList *OpenProgram::list() const
{
    if (isFunction())
        return m_editor.functionLists()->list(m_editor.functionRowOf(m_blocks.selectedFunctionId()));
    return m_editor.eventLists()->list(m_editor.eventRowOf(m_blocks.selectedEventId()));
}

void OpenProgram::openEvent(int row)
{
    QVariantMap event = m_editor.events()->get(row);
    if (event.isEmpty())
        event = m_editor.events()->get(0);
    // With no events at all the old id stays, yet the view still switches.
    if (!event.isEmpty())
        m_blocks.setSelectedEventId(event.value(u"mId"_s).toInt());
    m_modeBar.switchTo(ModeBarView::Event);
    // Needed besides the signals raised above: they lead to follow(), which does nothing while the
    // strips follow something else.
    show();
}

void OpenProgram::openFunction(int row)
{
    const QVariantMap function = m_editor.functions()->get(row);
    if (function.isEmpty())
        return;
    m_blocks.setSelectedFunctionId(function.value(u"mId"_s).toInt());
    m_modeBar.switchTo(ModeBarView::Function);
    show();
}

void OpenProgram::openList(BlockList *list)
{
    const int function = m_editor.functionLists()->rowOf(list);
    if (list && function >= 0)
        openFunction(function);
    else
        openEvent(m_editor.eventLists()->rowOf(list));
}

void OpenProgram::follow()
{
    if (!m_stripsElsewhere || !m_stripsElsewhere())
        show();
}

void OpenProgram::show()
{
    if (!showsProgram(m_modeBar.view()))
        return;
    // A program that is gone (its row deleted, a new level) gives way to the first one.
    if (!isFunction() && m_editor.eventRowOf(m_blocks.selectedEventId()) < 0 && m_editor.events()->count() > 0)
        m_blocks.setSelectedEventId(m_editor.events()->get(0).value(u"mId"_s).toInt());
    // Read after the id is corrected, since the list depends on it.
    BlockList *shown = list();
    if (m_strips.blocksModel() != shown) {
        m_blocks.clearSelection();
        m_strips.setBlocksModel(shown);
    }
}

} // namespace plunio
