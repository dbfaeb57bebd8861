/*
 * Works out what a mode bar shows and turns its clicks into view changes and signals. Fixed
 * properties of a view come from its ModeBarState record, while toolbox, editor, network and
 * selection refine them. The getters compute their answers at each call, so a change in those
 * sources has to be announced through signals such as viewChanged. Click handlers test the
 * matching visibility or permission getter before acting. View changes end in show, which clears
 * the selection and passes the view to the blocks controller; switchTo also records the view being
 * left.
 */
#include "editor/modebar.h"

#include "board/recordlistmodel.h"
#include "board/toolsmodel.h"
#include "editor/blockitem.h"
#include "editor/blockscontroller.h"
#include "editor/editorcontroller.h"
#include "editor/modebarstates.h"
#include "editor/twoplayerlink.h"

#include <QtCore/QAbstractItemModel>

using namespace Qt::StringLiterals;

namespace plunio {

ModeBar::ModeBar(BlocksController &blocks, QObject *parent)
    : QObject(parent)
    , m_blocks(blocks)
{
    // Hands over the initial view, since show does so only when the view changes.
    m_blocks.setCodeState(m_view);
    connect(&m_blocks, &BlocksController::selectedBlockChanged, this, &ModeBar::sideButtonsVisibleChanged);
    // The title and the start option follow the open program.
    for (auto changed : {&BlocksController::selectedEventIdChanged, &BlocksController::selectedFunctionIdChanged}) {
        // Both signals share one member pointer type, which the braced list needs for auto to be
        // deduced.
        connect(&m_blocks, changed, this, &ModeBar::selectionChanged);
        connect(&m_blocks, changed, this, &ModeBar::viewChanged);
    }
}

// Any of the three sources may be null; the getters then fall back to hidden buttons, empty texts
// or -1. The signals at the end make readers evaluate everything again with the new sources.
void ModeBar::setSources(ToolsModel *tools, EditorController *editor, TwoPlayerLink *network)
{
    m_tools = tools;
    m_editor = editor;
    m_network = network;
    if (tools) {
        connect(tools, &ToolsModel::toolsChanged, this, &ModeBar::viewChanged);
        connect(tools, &QAbstractItemModel::modelReset, this, &ModeBar::viewChanged);
    }
    if (editor) {
        connect(editor->events(), &QAbstractItemModel::dataChanged, this, &ModeBar::viewChanged);
        connect(editor->events(), &RecordListModel::countChanged, this, &ModeBar::viewChanged);
        connect(editor->functions(), &QAbstractItemModel::dataChanged, this, &ModeBar::viewChanged);
        connect(editor->functions(), &RecordListModel::countChanged, this, &ModeBar::viewChanged);
        // Adding or removing rows can shift the selected row, and with it the event number or
        // function index, even though the selected id stays the same.
        connect(editor->events(), &RecordListModel::countChanged, this, &ModeBar::selectionChanged);
        connect(editor->functions(), &RecordListModel::countChanged, this, &ModeBar::selectionChanged);
    }
    if (network) {
        connect(network, &TwoPlayerLink::multiModeChanged, this, &ModeBar::viewChanged);
        connect(network, &TwoPlayerLink::typeChanged, this, &ModeBar::networkButtonsChanged);
        connect(network, &TwoPlayerLink::typeChanged, this, &ModeBar::sideButtonsVisibleChanged);
        connect(network, &TwoPlayerLink::serverDownloadCodeChanged, this, &ModeBar::networkButtonsChanged);
    }
    emit viewChanged();
    emit networkButtonsChanged();
    emit sideButtonsVisibleChanged();
}

const ModeBarState &ModeBar::current() const
{
    return modeBarState(m_view);
}

void ModeBar::setState(const QString &state)
{
    // A name that matches no view is ignored. Unlike switchStateTo, this path leaves the last view
    // as it was.
    if (const std::optional<ModeBarView> view = modeBarViewOf(state))
        show(*view);
}

void ModeBar::show(ModeBarView view)
{
    if (view == m_view)
        return;
    // Every change of view clears the whole selection, not only the selected block.
    m_blocks.clearSelection();
    // The new view is stored before the signals go out, because their receivers read it back
    // through current().
    m_view = view;
    m_blocks.setCodeState(view);
    emit stateChanged();
    emit viewChanged();
}

void ModeBar::switchTo(ModeBarView view)
{
    // Recorded before show overwrites m_view. Switching from Event to Functions leaves Event as
    // the last view. Asking for the view already open still makes it the last view, although show
    // then does nothing.
    if (m_lastView != m_view) {
        m_lastView = m_view;
        emit lastStateChanged();
    }
    show(view);
}

void ModeBar::switchStateTo(const QString &state)
{
    if (const std::optional<ModeBarView> view = modeBarViewOf(state))
        switchTo(*view);
}

void ModeBar::setCodeSended(bool sent)
{
    if (sent == m_codeSended)
        return;
    m_codeSended = sent;
    emit codeSendedChanged();
    // sendTextKey depends on this flag, so the network buttons are announced as well.
    emit networkButtonsChanged();
}

QString ModeBar::selectedEventNumber() const
{
    const int row = m_editor ? m_editor->eventRowOf(m_blocks.selectedEventId()) : -1;
    // Rows count from 0 and the shown number from 1, so row 0 gives "1". The text is empty while
    // numbering is off or when no event row has the selected id.
    return m_numbered && row >= 0 ? QString::number(row + 1) : QString();
}

void ModeBar::setEventNumbered(bool on)
{
    if (on == m_numbered)
        return;
    m_numbered = on;
    emit selectionChanged();
    emit viewChanged();
}

QString ModeBar::selectedFunctionSubname() const
{
    // The index is -1 when no function row matches, so get is also asked for that row.
    return m_editor ? m_editor->functions()->get(selectedFunctionIndex()).value(u"mSubname"_s).toString() : QString();
}

int ModeBar::selectedFunctionIndex() const
{
    return m_editor ? m_editor->functionRowOf(m_blocks.selectedFunctionId()) : -1;
}

// Both flags are reset before the switch, so receivers of its signals no longer see the previous
// level's numbering or list origin. If Event is already open, show returns early and the selection
// is not cleared here.
void ModeBar::newLevel()
{
    setEventNumbered(false);
    setFunctionOpenedFromList(false);
    switchTo(ModeBarView::Event);
}

void ModeBar::setFunctionOpenedFromList(bool on)
{
    if (on == m_fromList)
        return;
    m_fromList = on;
    emit selectionChanged();
    emit viewChanged();
}

void ModeBar::setRepairVisible(bool on)
{
    if (on == m_repairVisible)
        return;
    m_repairVisible = on;
    emit repairVisibleChanged();
}

bool ModeBar::toolboxActive(const QString &category) const
{
    return m_tools && m_tools->getActive(category);
}

bool ModeBar::multiMode() const
{
    return m_network && m_network->multiMode();
}

int ModeBar::selectedFunctionId() const
{
    // Goes through the row lookup so that an id without a function row is reported as -1 rather
    // than passed on.
    return selectedFunctionIndex() >= 0 ? m_blocks.selectedFunctionId() : -1;
}

QString ModeBar::titleKey() const { return current().titleKey; }

QString ModeBar::titleSuffix() const
{
    if (current().titleWithEvent)
        return selectedEventNumber();
    return current().titleWithFunction ? selectedFunctionSubname() : QString();
}

QString ModeBar::background() const { return current().background; }
bool ModeBar::blocksToolbarVisible() const { return current().paletteShown; }
bool ModeBar::charactersCategoryEnabled() const { return current().heroesAllowed; }

bool ModeBar::backArrowVisible() const
{
    if (!current().backArrow)
        return false;
    // In the Event view the arrow needs the toolbox's event category and no multi mode, but server
    // edit mode shows it regardless of both. Other views that permit an arrow show it only when
    // the function was opened from the list.
    if (m_view == ModeBarView::Event)
        return (toolboxActive(u"event"_s) && !multiMode()) || (m_editor && m_editor->isServerEditMode());
    return m_fromList;
}

bool ModeBar::addButtonVisible() const
{
    if (!current().addButton)
        return false;
    // Only adding an event depends on the toolbox; where the button adds a function, the view's
    // record alone decides.
    return current().addIsEvent ? toolboxActive(u"event"_s) : true;
}

bool ModeBar::previewButtonVisible() const { return current().previewButton; }
bool ModeBar::startGroupVisible() const { return current().startGroup; }

QString ModeBar::startOptionKey() const
{
    static const QHash<QString, QString> keys = {{u"play-btn"_s, u"startOption1"_s},
                                                 {u"receive-message"_s, u"startOption2"_s},
                                                 {u"click-on-board"_s, u"startOption3"_s},
                                                 {u"collision"_s, u"startOption4"_s}};
    // An action outside the table yields an empty key, as does a missing editor.
    return m_editor ? keys.value(m_editor->getAcctualEventRunOption()) : QString();
}

bool ModeBar::placementGroupVisible() const { return current().placementGroup; }
bool ModeBar::functionControlsVisible() const { return current().functionControls; }

bool ModeBar::sideButtonsVisible() const
{
    const BlockItem *selected = m_blocks.selectedItem();
    if (!selected)
        return false;
    // A network client gets no side buttons for a selected block of the character group; other
    // selected blocks keep theirs.
    return !(m_network && m_network->isClient() && selected->group() == u"character"_s);
}

QString ModeBar::functionParameters() const
{
    return m_editor ? m_editor->functions()->get(selectedFunctionIndex()).value(u"mParameters"_s).toString() : QString();
}

bool ModeBar::parametersAllowed() const
{
    return m_tools && m_tools->isParamsInFunctionIsAvailable();
}

bool ModeBar::switchButtonVisible() const
{
    return current().switchAlwaysShown || toolboxActive(u"function"_s);
}

QString ModeBar::switchTextKey() const { return current().switchTextKey; }
QString ModeBar::paletteBackground() const { return current().paletteBackground; }
QString ModeBar::stripBackground() const { return current().stripBackground; }
QString ModeBar::listsBackground() const { return current().listsBackground; }
int ModeBar::preview() const { return current().preview; }

void ModeBar::backClicked()
{
    const ModeBarState &state = current();
    if (!backArrowVisible())
        return;
    // The switch comes before the signal, so its receivers already find the bar in the target
    // view.
    switchTo(state.backTo);
    emit btnBackClicked();
}

void ModeBar::addClicked()
{
    if (!addButtonVisible())
        return;
    if (current().addIsEvent)
        emit btnAddEventClicked();
    else
        emit btnAddFunctionClicked(false);
}

void ModeBar::previewClicked()
{
    if (previewButtonVisible())
        switchTo(current().previewTo);
}

void ModeBar::switchClicked()
{
    if (!switchButtonVisible())
        return;
    const ModeBarState &state = current();
    // Leaving a function this way forgets that it came from the list, so the back arrow does not
    // reappear on that account when a function is opened later.
    if (m_view == ModeBarView::Function)
        setFunctionOpenedFromList(false);
    // Taken from the record of the view being left; after switchTo, current() describes the new
    // view.
    const bool back = state.switchRaisesBack;
    switchTo(state.switchTo);
    // Tests the view just entered, not the one in which the click happened.
    if (m_view == ModeBarView::Functions)
        emit btnFunctionsClicked();
    if (back)
        emit btnBackClicked();
}

void ModeBar::removeFunctionClicked()
{
    if (functionControlsVisible())
        emit btnRemoveFunctionClicked(selectedFunctionIndex(), selectedFunctionId());
}

void ModeBar::editParametersClicked()
{
    if (functionControlsVisible() && parametersAllowed())
        emit btnEditFunctionParams(selectedFunctionIndex(), selectedFunctionId());
}

void ModeBar::repairAccepted()
{
    // Hidden before accepted is emitted, so a receiver that shows the repair prompt again is not
    // overruled afterwards.
    setRepairVisible(false);
    emit accepted();
}

bool ModeBar::downloadButtonVisible() const { return m_network && m_network->isServer(); }
bool ModeBar::sendButtonVisible() const { return m_network && m_network->isClient(); }

// Once the host has asked for the program, it has it: the button stays inert until the host
// starts the next level or closes its end dialog.
bool ModeBar::sendButtonEnabled() const { return sendButtonVisible() && !m_network->serverDownloadCode(); }

QString ModeBar::sendTextKey() const
{
    // Either our own flag or the host's request is enough to switch the label to the sent state.
    const bool sent = m_codeSended || (m_network && m_network->serverDownloadCode());
    return sent ? u"sendCodeButtonStateOff"_s : u"sendCodeButtonStateOn"_s;
}

void ModeBar::sendCodeClicked()
{
    // sendButtonEnabled does not look at m_codeSended, so the flag is tested separately to stop a
    // second send. The flag is not set here but through setCodeSended.
    if (!sendButtonEnabled() || m_codeSended)
        return;
    emit btnSendCodeToServer();
}

void ModeBar::downloadCodeClicked()
{
    if (downloadButtonVisible())
        emit btnDownloadCodesFromPlayers();
}

} // namespace plunio
