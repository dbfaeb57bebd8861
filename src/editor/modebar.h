#pragma once

#include "editor/modebarview.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace plunio {

class BlocksController;
class EditorController;
class ToolsModel;
class TwoPlayerLink;
struct ModeBarState;

// The mode bar's state: which of the six views the code area shows (ModeBarView), what the bar
// shows in it and what its buttons do. The bar's view draws from it; the screen switcher, the
// dialog set and the editor change it through this object. The views and the tutorial script
// name the views by their names (modeBarViewName).
class ModeBar : public QObject
{
    Q_OBJECT
    // The name of the shown view (the event view at start). Every change clears the whole
    // selection.
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    // The state before the last switchStateTo (empty at start).
    Q_PROPERTY(QString lastState READ lastState NOTIFY lastStateChanged)
    // Two-player client: the program has been sent to the host.
    Q_PROPERTY(bool codeSended READ codeSended WRITE setCodeSended NOTIFY codeSendedChanged)
    // The number shown after "Program": the open program's row + 1, once the child has opened
    // a program from the list on this level (empty before).
    Q_PROPERTY(QString selectedEventNumber READ selectedEventNumber NOTIFY selectionChanged)
    // The function view was opened from the function list (its back arrow is then shown).
    Q_PROPERTY(bool functionOpenedFromList READ functionOpenedFromList WRITE setFunctionOpenedFromList NOTIFY selectionChanged)
    // The function of the selection's selectedFunctionId: its name and its row (-1: none).
    Q_PROPERTY(QString selectedFunctionSubname READ selectedFunctionSubname NOTIFY selectionChanged)
    Q_PROPERTY(int selectedFunctionIndex READ selectedFunctionIndex NOTIFY selectionChanged)

    // What the state shows (follow the state, the toolbox and the lists).
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY viewChanged)
    Q_PROPERTY(QString titleSuffix READ titleSuffix NOTIFY viewChanged)
    Q_PROPERTY(QString background READ background NOTIFY viewChanged)
    Q_PROPERTY(bool blocksToolbarVisible READ blocksToolbarVisible NOTIFY viewChanged)
    Q_PROPERTY(bool charactersCategoryEnabled READ charactersCategoryEnabled NOTIFY viewChanged)
    Q_PROPERTY(bool backArrowVisible READ backArrowVisible NOTIFY viewChanged)
    Q_PROPERTY(bool addButtonVisible READ addButtonVisible NOTIFY viewChanged)
    Q_PROPERTY(bool previewButtonVisible READ previewButtonVisible NOTIFY viewChanged)
    Q_PROPERTY(bool startGroupVisible READ startGroupVisible NOTIFY viewChanged)
    // The start option's text key ("startOption1" ...), empty for none.
    Q_PROPERTY(QString startOptionKey READ startOptionKey NOTIFY viewChanged)
    Q_PROPERTY(bool placementGroupVisible READ placementGroupVisible NOTIFY viewChanged)
    // The placement group's before and after buttons: shown while a block is selected, but not
    // for a two-player client's own hero block, which nothing may be put before.
    Q_PROPERTY(bool sideButtonsVisible READ sideButtonsVisible NOTIFY sideButtonsVisibleChanged)
    Q_PROPERTY(bool functionControlsVisible READ functionControlsVisible NOTIFY viewChanged)
    Q_PROPERTY(QString functionParameters READ functionParameters NOTIFY viewChanged)
    Q_PROPERTY(bool parametersAllowed READ parametersAllowed NOTIFY viewChanged)
    Q_PROPERTY(bool switchButtonVisible READ switchButtonVisible NOTIFY viewChanged)
    Q_PROPERTY(QString switchTextKey READ switchTextKey NOTIFY viewChanged)
    // Colour slots of the palette's category column, the main strip and the list area.
    Q_PROPERTY(QString paletteBackground READ paletteBackground NOTIFY viewChanged)
    Q_PROPERTY(QString stripBackground READ stripBackground NOTIFY viewChanged)
    Q_PROPERTY(QString listsBackground READ listsBackground NOTIFY viewChanged)
    // The preview shown: 0 none, 1 programs, 2 functions.
    Q_PROPERTY(int preview READ preview NOTIFY viewChanged)
    // The repair overlay after a failed run.
    Q_PROPERTY(bool repairVisible READ repairVisible WRITE setRepairVisible NOTIFY repairVisibleChanged)
    // Two-player host: the "Get players' code" button is shown.
    Q_PROPERTY(bool downloadButtonVisible READ downloadButtonVisible NOTIFY networkButtonsChanged)
    // Two-player client: the send button is shown, takes presses, and its text key
    // ("sendCodeButtonStateOn" or, once sent or asked for by the host, "sendCodeButtonStateOff").
    Q_PROPERTY(bool sendButtonVisible READ sendButtonVisible NOTIFY networkButtonsChanged)
    Q_PROPERTY(bool sendButtonEnabled READ sendButtonEnabled NOTIFY networkButtonsChanged)
    Q_PROPERTY(QString sendTextKey READ sendTextKey NOTIFY networkButtonsChanged)
public:
    explicit ModeBar(BlocksController &blocks, QObject *parent = nullptr);
    // The toolbox (event and function categories, parameters), the lists (start option,
    // parameters) and the network role; each may be null.
    void setSources(ToolsModel *tools, EditorController *editor, TwoPlayerLink *network);

    ModeBarView view() const { return m_view; }
    QString state() const { return modeBarViewName(m_view); }
    // A name no view has is ignored.
    void setState(const QString &state);
    QString lastState() const { return m_lastView ? modeBarViewName(*m_lastView) : QString(); }
    std::optional<ModeBarView> lastView() const { return m_lastView; }
    bool codeSended() const { return m_codeSended; }
    void setCodeSended(bool sent);
    QString selectedEventNumber() const;
    // The title numbers the open program (after the child opened one from the list).
    void setEventNumbered(bool on);
    bool functionOpenedFromList() const { return m_fromList; }
    void setFunctionOpenedFromList(bool on);
    QString selectedFunctionSubname() const;
    int selectedFunctionIndex() const;
    // A new level: the program view, no number in the title, no function opened from the list.
    void newLevel();

    QString titleKey() const;
    QString titleSuffix() const;
    QString background() const;
    bool blocksToolbarVisible() const;
    bool charactersCategoryEnabled() const;
    bool backArrowVisible() const;
    bool addButtonVisible() const;
    bool previewButtonVisible() const;
    bool startGroupVisible() const;
    QString startOptionKey() const;
    bool placementGroupVisible() const;
    bool sideButtonsVisible() const;
    bool functionControlsVisible() const;
    QString functionParameters() const;
    bool parametersAllowed() const;
    bool switchButtonVisible() const;
    QString switchTextKey() const;
    QString paletteBackground() const;
    QString stripBackground() const;
    QString listsBackground() const;
    int preview() const;
    bool repairVisible() const { return m_repairVisible; }
    void setRepairVisible(bool on);
    bool downloadButtonVisible() const;
    bool sendButtonVisible() const;
    bool sendButtonEnabled() const;
    QString sendTextKey() const;

    // lastState becomes the current state, then `view` the shown one.
    void switchTo(ModeBarView view);
    // The same by the view's name; a name no view has is ignored.
    Q_INVOKABLE void switchStateTo(const QString &state);
    // The bar's buttons, as a press on them does in the current state.
    Q_INVOKABLE void backClicked();
    Q_INVOKABLE void addClicked();
    Q_INVOKABLE void previewClicked();
    Q_INVOKABLE void switchClicked();
    Q_INVOKABLE void removeFunctionClicked();
    Q_INVOKABLE void editParametersClicked();
    // The repair overlay's button.
    Q_INVOKABLE void repairAccepted();
    // The client's send button: raises btnSendCodeToServer until the program is marked sent
    // (setCodeSended, by whoever sends it once the socket has taken it) and again once cleared.
    Q_INVOKABLE void sendCodeClicked();
    // The host's "Get players' code" button.
    Q_INVOKABLE void downloadCodeClicked();

signals:
    void stateChanged();
    void lastStateChanged();
    void viewChanged();
    void codeSendedChanged();
    void selectionChanged();
    void repairVisibleChanged();
    void networkButtonsChanged();
    void sideButtonsVisibleChanged();
    void btnBackClicked();
    void btnAddFunctionClicked(bool switchState);
    void btnAddEventClicked();
    void btnRemoveFunctionClicked(int funcIndex, int funcId);
    void btnEditFunctionParams(int funcIndex, int funcId);
    void btnFunctionsClicked();
    // Two-player: the client's program is to go to the host / every client is asked for its
    // program.
    void btnSendCodeToServer();
    void btnDownloadCodesFromPlayers();
    // The repair button was pressed (the overlay hides).
    void accepted();

private:
    const ModeBarState &current() const;
    // Shows `view`, leaving lastState as it is.
    void show(ModeBarView view);
    bool toolboxActive(const QString &category) const;
    bool multiMode() const;
    int selectedFunctionId() const;

    BlocksController &m_blocks;
    QPointer<ToolsModel> m_tools;
    QPointer<EditorController> m_editor;
    QPointer<TwoPlayerLink> m_network;
    ModeBarView m_view = ModeBarView::Event;
    std::optional<ModeBarView> m_lastView;
    bool m_codeSended = false;
    bool m_numbered = false;
    bool m_fromList = false;
    bool m_repairVisible = false;
};

} // namespace plunio
