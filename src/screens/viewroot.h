#pragma once

#include "network/websocketcontroller.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

class BoardPanel;
class GameDialogs;
class ModeBar;
class Translations;

// Navigation state of the screen switcher in its start state: no level open, the welcome
// screen due, every popup hidden. The screens themselves draw from these members.
class ViewRoot : public QObject
{
    Q_OBJECT
    // Row of the open level in the level list; -1 before any level is opened.
    Q_PROPERTY(int levelIndex READ levelIndex WRITE setLevelIndex NOTIFY levelIndexChanged)
    // Indexes of the finished levels.
    Q_PROPERTY(QVariantList levelDoneIndex READ levelDoneIndex WRITE setLevelDoneIndex NOTIFY levelDoneIndexHasChanged)
    // Hero id of the last hero block created from the palette ("main" at start).
    Q_PROPERTY(QString currentCharacter MEMBER m_currentCharacter NOTIFY currentCharacterChanged)
    // True exactly while the gameplay screen is in its level-editor state.
    Q_PROPERTY(bool isEditMode MEMBER m_isEditMode NOTIFY isEditModeChanged)
    // The level is being played from the level editor.
    Q_PROPERTY(bool runFromEditor MEMBER m_runFromEditor NOTIFY runFromEditorChanged)
    // The ruler button of the top bar: ruler shown while true, field tips while false.
    Q_PROPERTY(bool rullerEnabled MEMBER m_rullerEnabled NOTIFY rullerEnabledChanged)
    // True while any screen, popup, confirmation or the tutorial covers the gameplay.
    Q_PROPERTY(bool isAnyPopupVisible MEMBER m_isAnyPopupVisible NOTIFY isAnyPopupVisibleChanged)
    // Steps left of the level's step limit (0 when no limit runs).
    Q_PROPERTY(int stepCounter MEMBER m_stepCounter NOTIFY stepCounterChanged)
    // The board panel (heroes, ghosts and field rules); present from the start, never replaced.
    Q_PROPERTY(QObject *gridPanel READ gridPanelObject CONSTANT)
    // The gameplay screen's mode bar, once that screen exists (null at start).
    Q_PROPERTY(QObject *centerToolbar READ centerToolbar WRITE setCenterToolbar NOTIFY centerToolbarChanged)
    // The mode bar's state ("STATE_EVENT" at start).
    Q_PROPERTY(QString modeBarState READ modeBarState NOTIFY modeBarStateChanged)
    // The level help's learning pages {mTitle, mInstruction, mImgPath}, filled by initHelpModel().
    Q_PROPERTY(QVariantList helpPages READ helpPages NOTIFY helpPagesChanged)
    // True once initViews() has activated the screen and popup loaders.
    Q_PROPERTY(bool viewsInitialized READ viewsInitialized NOTIFY viewsInitializedChanged)
    // True while the welcome screen with the main menu is the shown screen.
    Q_PROPERTY(bool mainMenuVisible READ mainMenuVisible NOTIFY mainMenuVisibleChanged)
    // Rows of the event list shown by the main, second and third program strip (-1: none).
    Q_PROPERTY(QVariantList eventStrips READ eventStrips NOTIFY eventStripsChanged)
public:
    // boardPanel is not owned and may be null (no board).
    ViewRoot(Translations &translations, GameDialogs &dialogs, ModeBar &modeBar, BoardPanel *boardPanel,
             QObject *parent = nullptr);

    int levelIndex() const { return m_levelIndex; }
    void setLevelIndex(int index);
    QVariantList levelDoneIndex() const { return m_levelDoneIndex; }
    void setLevelDoneIndex(const QVariantList &levels);
    QObject *gridPanelObject() const;
    QObject *centerToolbar() const { return m_centerToolbar; }
    void setCenterToolbar(QObject *toolbar);
    QString modeBarState() const;
    QVariantList helpPages() const { return m_helpPages; }
    bool viewsInitialized() const { return m_viewsInitialized; }
    bool mainMenuVisible() const { return m_mainMenuVisible; }
    QVariantList eventStrips() const { return m_eventStrips; }
    void setEventStrips(const QList<int> &rows);
    // The two-player network controller (may stay unset: no role).
    void setNetwork(WebSocketController *network) { m_network = network; }

    // Fills the learning pages from the loaded table's app.views.viewLevelHelp.data; with no
    // table (or no such list) the pages stay empty.
    Q_INVOKABLE void initHelpModel();
    // Activates the screen and popup loaders (once).
    Q_INVOKABLE void initViews();
    // Hides every popup, puts the mode bar on the event view and resets the dialog set.
    Q_INVOKABLE void resetView();
    // Shows the welcome screen with level 0 as the current row.
    Q_INVOKABLE void showMainMenu();
    // Leaves the open level: announces it (storing the program and the edit view belong to the
    // gameplay screen).
    Q_INVOKABLE void requestExitLevel();
    // Switches the mode bar (its switchStateTo).
    Q_INVOKABLE void switchModeBarTo(const QString &state);
    // Hides the level list and shows the gameplay screen in its level-editor state.
    Q_INVOKABLE void showLevelEditor();
    // Switches the gameplay screen to its edit view.
    Q_INVOKABLE void showLevelGameplay();
    // Empties the level editor's grid.
    Q_INVOKABLE void clearEditorGrid();
    // Asks for the board picture of the level help (the gameplay screen grabs it).
    Q_INVOKABLE void prepareImage();
    // The running-block display: each record of a run goes to the program strip.
    Q_INVOKABLE void blockPathMiddleware(const QVariantMap &record);
    // Creates a block widget from a descriptor, as the palette does.
    Q_INVOKABLE void requestCreateBlock(const QVariantMap &descriptor);
    // A two-player host opens a new level: the clients' programs are dropped and the strips
    // forget that they were sent.
    Q_INVOKABLE void cleanCodesFromClients();
    // Resets the two-player lobby screen (announced for the lobby, which draws from it).
    Q_INVOKABLE void resetMainPanelView();

signals:
    void levelSelected(int levelIndex, bool restartLvl, bool levelHelp, bool loadScreen);
    void runClicked();
    void runFromEditorClicked();
    void editLevel(int levelIndex, bool restartLvl);
    void editorClicked();
    void boardClicked();
    void blockAdded(const QVariant &block);
    void variableAdded(const QVariant &variable);
    void eventAdded(const QVariant &action);
    void eventEdited(const QVariant &action, int index);
    void functionAdded(const QVariant &parameters, bool switchState);
    void functionEdited(int index, const QVariant &parameters);
    void switchGameplayState(int state, bool afterFail);
    void levelDoneIndexHasChanged();
    void exitLevelRequested();
    void boardImageRequested();
    void blockPathRecord(const QVariantMap &record);
    void createBlockRequested(const QVariantMap &descriptor);
    void editorGridCleared();
    // The strips' sent marks are cleared; their play mark becomes `serverClickPlayButton`.
    void mainPanelViewReset();
    void codesFromClientsCleaned(bool serverClickPlayButton);

    void levelIndexChanged();
    void currentCharacterChanged();
    void isEditModeChanged();
    void runFromEditorChanged();
    void rullerEnabledChanged();
    void isAnyPopupVisibleChanged();
    void stepCounterChanged();
    void centerToolbarChanged();
    void modeBarStateChanged();
    void helpPagesChanged();
    void viewsInitializedChanged();
    void mainMenuVisibleChanged();
    void eventStripsChanged();

private:
    Translations &m_translations;
    GameDialogs &m_dialogs;
    ModeBar &m_modeBar;
    QPointer<BoardPanel> m_gridPanel;
    QPointer<QObject> m_centerToolbar;
    int m_levelIndex = -1;
    QVariantList m_levelDoneIndex;
    QString m_currentCharacter = QStringLiteral("main");
    bool m_isEditMode = false;
    bool m_runFromEditor = false;
    bool m_rullerEnabled = false;
    bool m_isAnyPopupVisible = false;
    int m_stepCounter = 0;
    QVariantList m_helpPages;
    bool m_viewsInitialized = false;
    bool m_mainMenuVisible = true;
    QVariantList m_eventStrips{0};
    QPointer<WebSocketController> m_network;
};

} // namespace plunio
