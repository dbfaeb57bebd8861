#include "editor/modebar.h"

#include "board/recordlistmodel.h"
#include "board/toolsmodel.h"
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
    m_blocks.setCodeState(m_state);
    // The start option follows the selected program.
    connect(&m_blocks, &BlocksController::selectedEventIdChanged, this, &ModeBar::viewChanged);
}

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
    }
    if (network) {
        connect(network, &TwoPlayerLink::multiModeChanged, this, &ModeBar::viewChanged);
        connect(network, &TwoPlayerLink::typeChanged, this, &ModeBar::networkButtonsChanged);
        connect(network, &TwoPlayerLink::serverDownloadCodeChanged, this, &ModeBar::networkButtonsChanged);
    }
    emit viewChanged();
    emit networkButtonsChanged();
}

const ModeBarState &ModeBar::current() const
{
    const ModeBarState *state = modeBarState(m_state);
    return state ? *state : *modeBarState(u"STATE_EVENT"_s);
}

void ModeBar::setState(const QString &state)
{
    if (!modeBarState(state))
        return;
    if (state == m_state)
        return;
    // Every change of view clears the whole selection, not only the selected block.
    m_blocks.clearSelection();
    m_state = state;
    m_blocks.setCodeState(state);
    emit stateChanged();
    emit viewChanged();
}

void ModeBar::switchStateTo(const QString &state)
{
    if (!modeBarState(state))
        return;
    if (m_lastState != m_state) {
        m_lastState = m_state;
        emit lastStateChanged();
    }
    setState(state);
}

void ModeBar::setCodeSended(bool sent)
{
    if (sent == m_codeSended)
        return;
    m_codeSended = sent;
    emit codeSendedChanged();
    emit networkButtonsChanged();
}

void ModeBar::setSelectedEventNumber(const QString &number)
{
    if (number == m_eventNumber)
        return;
    m_eventNumber = number;
    emit selectionChanged();
    emit viewChanged();
}

void ModeBar::setFunctionOpenedFromList(bool on)
{
    if (on == m_fromList)
        return;
    m_fromList = on;
    emit selectionChanged();
    emit viewChanged();
}

void ModeBar::setSelectedFunction(const QString &name, int index)
{
    m_functionName = name;
    m_functionIndex = index;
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
    return m_editor ? m_editor->functions()->get(m_functionIndex).value(u"mId"_s, -1).toInt() : -1;
}

QString ModeBar::titleKey() const { return current().titleKey; }

QString ModeBar::titleSuffix() const
{
    if (current().titleWithEvent)
        return m_eventNumber;
    return current().titleWithFunction ? m_functionName : QString();
}

QString ModeBar::background() const { return current().background; }
bool ModeBar::blocksToolbarVisible() const { return current().paletteShown; }
bool ModeBar::charactersCategoryEnabled() const { return current().heroesAllowed; }

bool ModeBar::backArrowVisible() const
{
    if (!current().backArrow)
        return false;
    if (m_state == u"STATE_EVENT"_s)
        return (toolboxActive(u"event"_s) && !multiMode()) || (m_editor && m_editor->isServerEditMode());
    return m_fromList;
}

bool ModeBar::addButtonVisible() const
{
    if (!current().addButton)
        return false;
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
    return m_editor ? keys.value(m_editor->getAcctualEventRunOption()) : QString();
}

bool ModeBar::placementGroupVisible() const { return current().placementGroup; }
bool ModeBar::functionControlsVisible() const { return current().functionControls; }

QString ModeBar::functionParameters() const
{
    return m_editor ? m_editor->functions()->get(m_functionIndex).value(u"mParameters"_s).toString() : QString();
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
    switchStateTo(state.backTo);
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
        switchStateTo(current().previewTo);
}

void ModeBar::switchClicked()
{
    if (!switchButtonVisible())
        return;
    const ModeBarState &state = current();
    if (m_state == u"STATE_FUNCTION"_s)
        setFunctionOpenedFromList(false);
    const bool back = state.switchRaisesBack;
    switchStateTo(state.switchTo);
    if (m_state == u"STATE_FUNCTIONS"_s)
        emit btnFunctionsClicked();
    if (back)
        emit btnBackClicked();
}

void ModeBar::removeFunctionClicked()
{
    if (functionControlsVisible())
        emit btnRemoveFunctionClicked(m_functionIndex, selectedFunctionId());
}

void ModeBar::editParametersClicked()
{
    if (functionControlsVisible() && parametersAllowed())
        emit btnEditFunctionParams(m_functionIndex, selectedFunctionId());
}

void ModeBar::repairAccepted()
{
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
    const bool sent = m_codeSended || (m_network && m_network->serverDownloadCode());
    return sent ? u"sendCodeButtonStateOff"_s : u"sendCodeButtonStateOn"_s;
}

void ModeBar::sendCodeClicked()
{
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
