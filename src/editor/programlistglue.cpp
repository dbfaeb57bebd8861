/*
 * Turns clicks in the program and function lists into popups, and the popups' answers into edits
 * or signals. A request opens a popup with the row index and id in its arguments; the answer
 * arrives later through another method, where an index of -1 means something new. Deletions are
 * carried out here on both the editor and the engine, while additions and changes leave as
 * signals. Nothing about a pending request is kept here between the two calls, so the arguments
 * have to carry it. Methods that show another program drop the block selection first.
 */
#include "editor/programlistglue.h"

#include "board/recordlistmodel.h"
#include "board/toolsmodel.h"
#include "editor/blockfactory.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/openprogram.h"
#include "editor/programeditor.h"
#include "editor/programstrips.h"
#include "engine/queueengine.h"

using namespace Qt::StringLiterals;

namespace plunio {

ProgramListGlue::ProgramListGlue(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    // The property has no stored value, so a change of the toolbox is passed on and bindings ask
    // getActive again. It fires on every toolsChanged, even when the answer stays the same.
    if (m_parts.tools)
        connect(m_parts.tools, &ToolsModel::toolsChanged, this, &ProgramListGlue::programsManagedChanged);
}

bool ProgramListGlue::programsManaged() const
{
    return m_parts.tools && m_parts.tools->getActive(u"event"_s);
}

bool ProgramListGlue::parametersAllowed() const
{
    return m_parts.tools && m_parts.tools->isParamsInFunctionIsAvailable();
}

void ProgramListGlue::open(PopupStack::Popup popup, const QString &titleKey, const QString &headerKey,
                           const QVariantMap &arguments, const QString &colorSlot)
{
    if (!m_parts.stack)
        return;
    PopupHeading heading;
    heading.titleColor = m_parts.factory ? m_parts.factory->color(colorSlot) : QString();
    heading.titleKey = titleKey;
    heading.headerKey = headerKey;
    m_parts.stack->show(popup, heading, arguments);
}

void ProgramListGlue::close(PopupStack::Popup popup)
{
    if (m_parts.stack)
        m_parts.stack->close(popup);
}

void ProgramListGlue::openEvent(int row, bool fromPreview)
{
    // An empty record means there is no such row; returning here leaves the selection and the mode
    // bar untouched.
    if (m_parts.editor.events()->get(row).isEmpty())
        return;
    m_parts.program.unselect();
    m_parts.open.openEvent(row);
    // The list numbers its programs; the title does so from now on.
    if (!fromPreview)
        m_parts.modeBar.setEventNumbered(true);
}

void ProgramListGlue::openFunction(int row, bool fromPreview)
{
    if (m_parts.editor.functions()->get(row).isEmpty())
        return;
    if (!fromPreview)
        m_parts.modeBar.setFunctionOpenedFromList(true);
    m_parts.program.unselect();
    m_parts.open.openFunction(row);
}

void ProgramListGlue::processEditFunctionFromToolbar(int funcId, const QString &name, int index)
{
    Q_UNUSED(name);
    // The function of that id, wherever its row now stands.
    const int row = m_parts.editor.functionRowOf(funcId);
    m_parts.program.unselect();
    // The id decides and the index is only the fallback. If the palette passes index 3 but the
    // function now stands in row 2, row 2 opens; index 3 is used only when the id is not found.
    m_parts.open.openFunction(row >= 0 ? row : index);
}

void ProgramListGlue::backToSelectedEvent()
{
    m_parts.program.unselect();
    // With no row of that id the first program is the selected one.
    int row = m_parts.editor.eventRowOf(m_parts.blocks.selectedEventId());
    // The fallback stores the id as well as the row, so the selected id and the strip name the
    // same program. With programs 4 and 9 and a selected id of 6, row becomes 0 and 4 becomes the
    // selected id.
    if (row < 0 && m_parts.editor.events()->count() > 0) {
        row = 0;
        m_parts.blocks.setSelectedEventId(m_parts.editor.events()->get(0).value(u"mId"_s).toInt());
    }
    // The mode bar stays where its button took it; the strip holds the selected program.
    m_parts.strips.setBlocksModel(m_parts.editor.eventLists()->list(row));
}

void ProgramListGlue::addFunctionClicked(bool switchState)
{
    // With parameters allowed, nothing is added yet: functionParametersChosen emits functionAdded
    // once the popup answers. Otherwise the signal goes out at once with an empty parameter list.
    if (parametersAllowed()) {
        open(PopupStack::Popup::FunctionParameters, u"app.popups.functionCreatePopup.createTitleBarText"_s,
             u"app.popups.functionCreatePopup.headerText"_s,
             {{u"switchState"_s, switchState}, {u"edit"_s, false}, {u"index"_s, -1}}, u"color16"_s);
        return;
    }
    emit functionAdded({}, switchState);
}

void ProgramListGlue::editFunctionClicked(int index, int funcId)
{
    // Parameters are all that this popup edits, so without them the click does nothing.
    if (!parametersAllowed())
        return;
    // The current parameters are looked up by index, not by funcId, and travel with the request.
    const QVariantMap row = m_parts.editor.functions()->get(index);
    open(PopupStack::Popup::FunctionParameters, u"app.popups.functionCreatePopup.createTitleBarText"_s,
         u"app.popups.functionCreatePopup.headerText"_s,
         {{u"edit"_s, true}, {u"index"_s, index}, {u"id"_s, funcId}, {u"parameters"_s, row.value(u"mParameters"_s)}},
         u"color16"_s);
}

void ProgramListGlue::removeFunctionClicked(int index, int funcId)
{
    // A function that still has copies is not offered for deletion; the error popup gets no index
    // or id. Otherwise both go to the confirmation, because deleteFunctionAccepted needs the index
    // for the editor's row and the id for the engine.
    if (m_parts.engine.isAnyCopyOfFunction(funcId)) {
        open(PopupStack::Popup::DeleteFunctionError, {}, {});
        return;
    }
    open(PopupStack::Popup::DeleteFunction, {}, {}, {{u"index"_s, index}, {u"id"_s, funcId}});
}

void ProgramListGlue::addEventClicked()
{
    // Adding does not ask programsManaged, unlike editing and removing. eventFollowUpRejected also
    // comes through here to start over.
    open(PopupStack::Popup::Event, u"app.popups.eventCreatePopup.createTitleBarText"_s, {}, {{u"edit"_s, false}});
}

void ProgramListGlue::editEventClicked(int index, int eventId)
{
    if (!programsManaged())
        return;
    open(PopupStack::Popup::Event, u"app.popups.eventCreatePopup.editTitleBarText"_s, {},
         {{u"edit"_s, true}, {u"index"_s, index}, {u"id"_s, eventId}});
}

void ProgramListGlue::removeEventClicked(int index, int eventId)
{
    if (!programsManaged())
        return;
    open(PopupStack::Popup::DeleteEvent, {}, {}, {{u"index"_s, index}, {u"id"_s, eventId}});
}

void ProgramListGlue::deleteCodeClicked()
{
    // Replacing the program under a running engine is refused.
    if (m_parts.blocks.gameRunning())
        return;
    open(PopupStack::Popup::DeleteCode, {}, {});
}

void ProgramListGlue::deleteCodeAccepted()
{
    close(PopupStack::Popup::DeleteCode);
    // The game may have started while the confirmation was open, so the check is repeated. The
    // popup is closed either way.
    if (m_parts.blocks.gameRunning())
        return;
    // The selection is dropped before the blocks it may refer to are destroyed. The starting
    // program comes back only after that, so its new blocks are not among those destroyed.
    m_parts.program.unselect();
    m_parts.program.destroyBlocks(m_parts.strips.blocksModel());
    if (m_parts.restoreStartingProgram)
        m_parts.restoreStartingProgram();
    m_parts.modeBar.switchTo(ModeBarView::Event);
}

void ProgramListGlue::deleteFunctionAccepted(int index, int funcId)
{
    close(PopupStack::Popup::DeleteFunction);
    // The editor removes by row and the engine by id, so both arguments must name the same
    // function.
    m_parts.editor.removeFunctionRow(index);
    m_parts.engine.deleteFunction(funcId);
    // In the function view the strip may be showing the function just deleted, so it goes back to
    // the selected event. In other views the strip is left alone.
    if (m_parts.modeBar.view() == ModeBarView::Function) {
        m_parts.modeBar.switchTo(ModeBarView::Event);
        backToSelectedEvent();
    }
}

void ProgramListGlue::deleteEventAccepted(int index, int eventId)
{
    close(PopupStack::Popup::DeleteEvent);
    // Compared before the removal, because afterwards the same index names the next program or
    // none.
    const bool shown = m_parts.strips.blocksModel() == m_parts.editor.eventLists()->list(index);
    m_parts.editor.removeEventRow(index);
    m_parts.engine.deleteEvent(eventId);
    // The open program moves to one that still exists, without leaving the list it is shown in.
    if (eventId == m_parts.blocks.selectedEventId() || shown) {
        // Read after the removal, so this is the first program left: deleting row 0 of ids 3 and 5
        // selects 5. An empty record means no program is left, and the selected id becomes -1.
        const QVariantMap first = m_parts.editor.events()->get(0);
        m_parts.program.unselect();
        m_parts.blocks.setSelectedEventId(first.isEmpty() ? -1 : first.value(u"mId"_s).toInt());
    }
}

void ProgramListGlue::emptyBlockRejected()
{
    close(PopupStack::Popup::EmptyBlock);
    m_parts.program.unselect();
    // Opens the first program directly rather than through this class's openEvent, so the bar's
    // numbering is not switched on.
    m_parts.open.openEvent(0);
}

void ProgramListGlue::eventChosen(const QString &action, int index)
{
    close(PopupStack::Popup::Event);
    // A message or collision start needs a second popup, so the edited row is handed on to it.
    // Index 2 gives edit true, -1 gives edit false. Other start kinds are complete with their name
    // and are signalled below.
    const QVariantMap arguments{{u"edit"_s, index >= 0}, {u"index"_s, index}};
    if (action == u"receive-message"_s) {
        open(PopupStack::Popup::Receive, u"app.popups.receiveMsgPopup.titleBarText"_s,
             u"app.popups.receiveMsgPopup.headerText"_s, arguments);
        return;
    }
    if (action == u"collision"_s) {
        open(PopupStack::Popup::Collision, u"app.popups.collisionPopup.titleBarText"_s,
             u"app.popups.collisionPopup.objects"_s, arguments);
        return;
    }
    if (index >= 0)
        emit eventEdited({{u"name"_s, action}}, index);
    else
        emit eventAdded({{u"name"_s, action}});
}

void ProgramListGlue::envelopeChosen(const QString &envelope, int index)
{
    close(PopupStack::Popup::Receive);
    // Uses the same name that eventChosen matched, with the second popup's answer added to it.
    const QVariantMap action{{u"name"_s, u"receive-message"_s}, {u"envelope"_s, envelope}};
    if (index >= 0)
        emit eventEdited(action, index);
    else
        emit eventAdded(action);
}

void ProgramListGlue::collisionChosen(const QString &hero, const QString &item, int index)
{
    close(PopupStack::Popup::Collision);
    const QVariantMap action{{u"name"_s, u"collision"_s}, {u"item"_s, item}, {u"hero"_s, hero}};
    if (index >= 0)
        emit eventEdited(action, index);
    else
        emit eventAdded(action);
}

void ProgramListGlue::eventFollowUpRejected()
{
    // The call does not say which of the two popups was left, so both are closed.
    close(PopupStack::Popup::Receive);
    close(PopupStack::Popup::Collision);
    addEventClicked();
}

void ProgramListGlue::variableChosen(const QString &variable)
{
    // Appended before the signal, so listeners already find the variable in the editor.
    m_parts.editor.appendVariable(variable);
    emit variableAdded(variable);
}

void ProgramListGlue::functionParametersChosen(const QVariantList &parameters, int editingIndex, bool switchState)
{
    close(PopupStack::Popup::FunctionParameters);
    // Row 0 counts as an edit. switchState matters only for a new function and is dropped for an
    // edited one.
    if (editingIndex >= 0)
        emit functionEdited(editingIndex, parameters);
    else
        emit functionAdded(parameters, switchState);
}

} // namespace plunio
