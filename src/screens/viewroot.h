#pragma once

#include "engine/promise.h"
#include "screens/blockcreation.h"
#include "screens/helpboardpicture.h"
#include "screens/helpcenter.h"
#include "screens/levelhelpstate.h"
#include "screens/levelliststate.h"
#include "screens/loadingsequence.h"
#include "screens/pagebook.h"
#include "screens/progressnotice.h"
#include "screens/screenset.h"
#include "screens/stepcounter.h"
#include "screens/tutorialflags.h"
#include "screens/welcomeprogress.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <optional>

namespace plunio {

class AppStateRecord;
class BoardPanel;
class GameDialogs;
class RecordListModel;
class Scheduler;
class TextLookup;
class TwoPlayerLink;
class ModeBar;
class PopupStack;
class Progress;

// What the screen switcher asks of the rest of the game besides its required collaborators.
// Every member may stay empty (no board, no level list, nothing to save).
struct ViewRootParts
{
    // The board panel that holds the heroes (not owned).
    BoardPanel *panel = nullptr;
    // The level list (rows {levelURL, mCategory, mName}) and the per-level help pages.
    RecordListModel *levels = nullptr;
    RecordListModel *levelPages = nullptr;
    // The two-player network controller (no role while unset).
    TwoPlayerLink *network = nullptr;
    // A style picture's URL by its path below the style's images ("popups.first_steps_1").
    HelpCenter::PictureLookup picture;
    // Keeps the program on the screen as the child's program of the open level (the host's
    // "savedCode" + its row).
    std::function<void()> saveLevelProgram;
    // The level's starting program holds placeholder blocks to be completed.
    std::function<bool()> startsWithBlocksToComplete;
    // The engine holds an empty block / no event list holds a block.
    std::function<bool()> hasEmptyBlock;
    std::function<bool()> programIsEmpty;
    // Host functions of a hosting player (this edition's root supplies none).
    std::function<void()> clearAppState;
    // A two-player client is connected to its host (taken as connected while unset).
    std::function<bool()> clientConnected;
    // Folder of the board picture (default: the user's cache folder).
    QString pictureFolder;
};

// The screen switcher (`viewRoot`): which screens and overlays are visible, the open level, and
// every move of the child between the welcome screen, the level list, the loading screen, the
// level help, the gameplay screen and the confirmations. The views only draw these members and
// forward presses to the operations below.
class ViewRoot : public QObject
{
    Q_OBJECT
    // Which screens are visible.
    Q_PROPERTY(plunio::ScreenSet *screens READ screens CONSTANT)
    // The welcome screen's load counter and the loading screen's run.
    Q_PROPERTY(plunio::WelcomeProgress *welcome READ welcome CONSTANT)
    Q_PROPERTY(plunio::LoadingSequence *loading READ loading CONSTANT)
    // The main menu's line that the progress is not being kept.
    Q_PROPERTY(plunio::ProgressNotice *progressNotice READ progressNotice CONSTANT)
    // The level help's pages and the page on show; the help section's; the first steps'.
    Q_PROPERTY(plunio::PageBook *levelHelpPages READ levelHelpPages CONSTANT)
    Q_PROPERTY(plunio::PageBook *helpSectionPages READ helpSectionPages CONSTANT)
    Q_PROPERTY(plunio::PageBook *firstStepsPages READ firstStepsPages CONSTANT)
    Q_PROPERTY(plunio::HelpCenter *helpCenter READ helpCenter CONSTANT)
    // Row of the open level in the level list; -1 before any level is opened.
    Q_PROPERTY(int levelIndex READ levelIndex WRITE setLevelIndex NOTIFY levelIndexChanged)
    // Category of the open level (shown after the level number).
    Q_PROPERTY(QString categoryName READ categoryName WRITE setCategoryName NOTIFY categoryNameChanged)
    // Indexes of the finished levels, as the progress holds them.
    Q_PROPERTY(QVariantList levelDoneIndex READ levelDoneIndex NOTIFY levelDoneIndexHasChanged)
    // Hero id of the last hero block created from the palette ("main" at start).
    Q_PROPERTY(QString currentCharacter READ currentCharacter NOTIFY currentCharacterChanged)
    // True exactly while the gameplay screen is in its level-editor state.
    Q_PROPERTY(bool isEditMode READ isEditMode NOTIFY isEditModeChanged)
    // The level is being played from the level editor.
    Q_PROPERTY(bool runFromEditor READ runFromEditor WRITE setRunFromEditor NOTIFY runFromEditorChanged)
    // The ruler button of the top bar: ruler shown while true, field tips while false.
    Q_PROPERTY(bool rullerEnabled MEMBER m_rullerEnabled NOTIFY rullerEnabledChanged)
    // The gameplay top bar offers its editor button (a level was opened for editing).
    Q_PROPERTY(bool btnEditorAvailable READ btnEditorAvailable NOTIFY btnEditorAvailableChanged)
    // True while any overlay covers the game (hover highlights elsewhere are off).
    Q_PROPERTY(bool isAnyPopupVisible READ isAnyPopupVisible NOTIFY isAnyPopupVisibleChanged)
    // One of the block-parameter popups or confirmations is open (the code editor's popup stack).
    Q_PROPERTY(bool popupsVisible READ popupsVisible NOTIFY isAnyPopupVisibleChanged)
    // Set by the composition root's view while the tutorial layer shows.
    Q_PROPERTY(bool tutorialVisible READ tutorialVisible WRITE setTutorialVisible NOTIFY isAnyPopupVisibleChanged)
    // The tutorial script is loaded (its layer exists); set by the composition root's view.
    Q_PROPERTY(bool tutorialLoaded READ tutorialLoaded WRITE setTutorialLoaded NOTIFY welcomeHoverEnabledChanged)
    // The welcome buttons' hover highlight: off while the tutorial layer shows when a script is
    // loaded; without one, off for a host while an overlay is up.
    Q_PROPERTY(bool welcomeHoverEnabled READ welcomeHoverEnabled NOTIFY welcomeHoverEnabledChanged)
    // The top bars offer the level choice: the gameplay screen shows and this is no two-player
    // client.
    Q_PROPERTY(bool isLevelChooseAvailable READ isLevelChooseAvailable NOTIFY isLevelChooseAvailableChanged)
    // The mode bar's repair-code bar is up.
    Q_PROPERTY(bool repairBarVisible READ repairBarVisible WRITE setRepairBarVisible NOTIFY isAnyPopupVisibleChanged)
    // Steps left of the level's step limit (0 when no limit runs).
    Q_PROPERTY(int stepCounter READ stepCounter WRITE setStepCounter NOTIFY stepCounterChanged)
    // The level list's state, highlighted entry and opener.
    Q_PROPERTY(plunio::LevelListState *levelList READ levelList CONSTANT)
    // Who opened the level help.
    Q_PROPERTY(plunio::LevelHelpState *levelHelpState READ levelHelpState CONSTANT)
    // URL of the board picture file ("" until one has been written).
    Q_PROPERTY(QString boardImageUrl READ boardImageUrl NOTIFY boardImageUrlChanged)
    // The board panel (heroes, ghosts and field rules); present from the start, never replaced.
    Q_PROPERTY(QObject *gridPanel READ gridPanelObject CONSTANT)
    // The gameplay screen's mode bar (its state and switchStateTo).
    Q_PROPERTY(QObject *centerToolbar READ centerToolbar CONSTANT)
    // The level help's learning pages {mTitle, mInstruction, mImgPath}, filled by initHelpModel().
    Q_PROPERTY(QVariantList helpPages READ helpPages NOTIFY helpPagesChanged)
    // True once initViews() has activated the screen and popup loaders.
    Q_PROPERTY(bool viewsInitialized READ viewsInitialized NOTIFY viewsInitializedChanged)
    // True while the welcome screen shows its main menu.
    Q_PROPERTY(bool mainMenuVisible READ mainMenuVisible NOTIFY mainMenuVisibleChanged)
    // A see-through full-screen overlay lies over the welcome screen (the lobby, the server-error
    // notice): the welcome then draws only its background, so its menu does not show through.
    Q_PROPERTY(bool welcomeCovered READ welcomeCovered NOTIFY welcomeCoveredChanged)
    // Rows of the event list shown by the main, second and third program strip (-1: none).
    Q_PROPERTY(QVariantList eventStrips READ eventStrips NOTIFY eventStripsChanged)
    // The exit confirmation or the level list lies over the level: its run waits until the child
    // has answered.
    Q_PROPERTY(bool levelCovered READ levelCovered NOTIFY levelCoveredChanged)
public:
    ViewRoot(const TextLookup &texts, GameDialogs &dialogs, ModeBar &modeBar, Scheduler &scheduler, AppStateRecord &appState,
             Progress &progress, ViewRootParts parts = {}, QObject *parent = nullptr);
    ~ViewRoot() override;

    ScreenSet *screens() { return &m_screens; }
    WelcomeProgress *welcome() { return &m_welcome; }
    ProgressNotice *progressNotice() { return &m_progressNotice; }
    LoadingSequence *loading() { return &m_loading; }
    PageBook *levelHelpPages() { return &m_levelHelp; }
    PageBook *helpSectionPages() { return &m_helpSection; }
    PageBook *firstStepsPages() { return &m_firstSteps; }
    HelpCenter *helpCenter() { return &m_helpCenter; }

    int levelIndex() const { return m_levelIndex; }
    void setLevelIndex(int index);
    QString categoryName() const { return m_categoryName; }
    void setCategoryName(const QString &name);
    QVariantList levelDoneIndex() const;
    Progress &progress() const { return m_progress; }
    bool btnEditorAvailable() const { return m_btnEditorAvailable; }
    bool isAnyPopupVisible() const { return m_isAnyPopupVisible; }
    bool levelCovered() const { return m_levelCovered; }
    bool popupsVisible() const;
    // The code editor's popup stack, made after the switcher (none: no popup counts as open).
    void setPopupStack(PopupStack *stack);
    bool tutorialVisible() const { return m_tutorial.visible(); }
    void setTutorialVisible(bool on) { m_tutorial.setVisible(on); }
    bool repairBarVisible() const { return m_repairBarVisible; }
    void setRepairBarVisible(bool on);
    bool tutorialLoaded() const { return m_tutorial.loaded(); }
    void setTutorialLoaded(bool on) { m_tutorial.setLoaded(on); }
    // The tutorial's flags, the step counter, the board picture and the block creation, each its
    // own object: the members here that name them forward to these.
    TutorialFlags *tutorial() { return &m_tutorial; }
    StepCounter *steps() { return &m_steps; }
    HelpBoardPicture *boardPicture() { return &m_boardPicture; }
    BlockCreation *blockCreation() { return &m_blockCreation; }
    bool welcomeHoverEnabled() const;
    bool isLevelChooseAvailable() const { return m_isLevelChooseAvailable; }
    LevelListState *levelList() { return &m_levelList; }
    LevelHelpState *levelHelpState() { return &m_levelHelpState; }
    QString boardImageUrl() const { return m_boardPicture.url(); }
    QObject *gridPanelObject() const;
    QObject *centerToolbar() const;
    QVariantList helpPages() const { return m_helpPages; }
    bool viewsInitialized() const { return m_viewsInitialized; }
    bool mainMenuVisible() const;
    bool welcomeCovered() const;
    QVariantList eventStrips() const { return m_eventStrips; }
    void setEventStrips(const QList<int> &rows);
    void setNetwork(TwoPlayerLink *network);
    bool runFromEditor() const { return m_runFromEditor; }
    void setRunFromEditor(bool on);
    bool isEditMode() const { return m_isEditMode; }
    // The gameplay screen's state, which the edit mode follows (its one writer is the wiring of
    // the gameplay screen).
    void gameplayStateChanged(bool editor);
    int stepCounter() const { return m_steps.steps(); }
    void setStepCounter(int steps) { m_steps.setSteps(steps); }
    QString currentCharacter() const { return m_blockCreation.currentCharacter(); }
    void setCurrentCharacter(const QString &hero) { m_blockCreation.setCurrentCharacter(hero); }
    // The two-player host role is set.
    bool isServer() const;

    // --- start-up ---
    // Fills the learning pages from the texts' app.views.viewLevelHelp.data; with no table (or
    // no such list) the pages stay empty.
    Q_INVOKABLE void initHelpModel();
    // Activates the screen and popup loaders (once); fills the help centre and first steps.
    Q_INVOKABLE void initViews();
    // A new language: the learning pages, the help centre's tiles, the section on show and the
    // first steps are read again from the texts, each keeping the page the child is on.
    void textsChanged();

    // --- welcome menu ---
    Q_INVOKABLE void startClicked();
    Q_INVOKABLE void learnClicked();
    Q_INVOKABLE void languageClicked();
    Q_INVOKABLE void endClicked();

    // --- showing screens ---
    Q_INVOKABLE void showLearnView();
    Q_INVOKABLE void showFirstSteps(bool fromMenu);
    Q_INVOKABLE void showHelpCenterView();
    Q_INVOKABLE void showLevelListView(const QString &state = QStringLiteral("SERVER"), bool calledFromSuccesView = false);
    Q_INVOKABLE void showGameplayView(int levelIndex);
    Q_INVOKABLE void showLevelHelp(bool isCalledFromGameplay);
    Q_INVOKABLE void showQuitConfirmation();
    // The loading screen for a level (the level list's Go, the next level after a win).
    Q_INVOKABLE void showLoadingScreen(int levelIndex, bool levelHelp);
    // Shows the welcome screen with level 0 as the current row; hides every level screen.
    Q_INVOKABLE void showMainMenu();
    // Leaves the open level: saves the program, the gameplay screen back to its edit view.
    Q_INVOKABLE void requestExitLevel();
    // The game ends (its window closes, the application quits): the program of a level on the
    // screen is kept as leaving it to the menu keeps it.
    void keepLevelOnEnd();
    // A retry of the open level that keeps the current program (no loading screen).
    Q_INVOKABLE void reloadLevel(bool loadScreen = true);
    // Hides the level list and shows the gameplay screen in its level-editor state.
    Q_INVOKABLE void showLevelEditor();
    // Switches the gameplay screen to its edit view.
    Q_INVOKABLE void showLevelGameplay();
    // Hides the exit confirmation, the popups and the level help; mode bar to its events.
    Q_INVOKABLE void resetView();
    // Leaves the level for the menu and resets the screens, as a hosting root or the dialog
    // set's server error asks: the same road as the exit confirmation's Quit.
    Q_INVOKABLE void resetToMainMenu();

    // --- level list ---
    Q_INVOKABLE void levelEntryClicked(int index);
    // The Go button of the highlighted entry.
    Q_INVOKABLE void levelGoClicked(int index);
    Q_INVOKABLE void levelListCloseClicked();
    // The gameplay top bar's level arrow: open over the level / close.
    Q_INVOKABLE void showLevelChooseView();
    Q_INVOKABLE void hideLevelChooseView();
    Q_INVOKABLE void levelEditClicked(int index);
    // The level list's reset button: the reset confirmation; its answer settles the promise
    // (a promise of an earlier showing that is still open is dropped).
    Q_INVOKABLE void resetLevelsClicked();
    Promise showResetConfirmation();
    Q_INVOKABLE void resetConfirmed();
    Q_INVOKABLE void resetRejected();
    // Resets the progress and puts back the start state record.
    void resetProgress();

    // --- level help ---
    Q_INVOKABLE void levelHelpPlay();
    Q_INVOKABLE void levelHelpBack();
    Q_INVOKABLE void levelHelpBackToMenu();
    Q_INVOKABLE void levelHelpToggle();

    // --- gameplay screen ---
    Q_INVOKABLE void playClicked();
    Q_INVOKABLE void pauseClicked();
    Q_INVOKABLE void gameplayHelpClicked() { showLevelHelp(true); }
    Q_INVOKABLE void gameplayCloseClicked() { showQuitConfirmation(); }

    // --- exit confirmation ---
    Q_INVOKABLE void exitToMenu();
    Q_INVOKABLE void exitToLevelList();
    Q_INVOKABLE void exitBack();

    // --- help centre, help section, first steps, language ---
    Q_INVOKABLE void helpCenterBack();
    Q_INVOKABLE void helpSectionChosen(int section);
    Q_INVOKABLE void helpSectionClosed();
    Q_INVOKABLE void firstStepsConfirmed(bool skip);
    Q_INVOKABLE void languageBack();

    // --- board picture ---
    // Asks the view for the board picture of the level help.
    Q_INVOKABLE void prepareImage() { m_boardPicture.prepare(); }
    // The view's answer: the picture as PNG bytes (empty when grabbing failed).
    Q_INVOKABLE bool boardPictureTaken(const QByteArray &png) { return m_boardPicture.taken(png); }
    QString boardPictureError() const { return m_boardPicture.error(); }

    // --- the game controller's side ---
    // Empties the level editor's grid.
    Q_INVOKABLE void clearEditorGrid();
    // The running-block display: each record of a run goes to the program strip.
    Q_INVOKABLE void blockPathMiddleware(const QVariantMap &record);
    // Creates a block widget from a descriptor, as the palette does.
    Q_INVOKABLE void requestCreateBlock(const QVariantMap &descriptor) { m_blockCreation.requestCreateBlock(descriptor); }
    // A two-player host opens a new level: the clients' programs are to be dropped (answered
    // by the network layer).
    Q_INVOKABLE void cleanCodesFromClients();
    // The two-player lobby screen is to be reset (answered by the network layer).
    Q_INVOKABLE void resetMainPanelView();

signals:
    void levelSelected(int levelIndex, bool restartLvl, bool levelHelp, bool loadScreen);
    void levelPrepared(int levelIndex, bool showLevelHelp);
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
    // To the gameplay screen: 0 its edit view (afterFail keeps the strip's place), 1 its run view.
    void switchGameplayState(int state, bool afterFail);
    // To the gameplay screen: empty its palette and inventories / its level-editor state.
    void gameplayClearRequested();
    void gameplayEditorRequested();
    // To the editor: unselect the strip's block; show the first event's program in strip one.
    void unSelectBlockRequested();
    void firstEventStripRequested();
    // To the popup layer: the empty-block notice; every popup hidden.
    void emptyBlockNoticeRequested();
    void popupsResetRequested();
    void levelDoneIndexHasChanged();
    void exitLevelRequested();
    // The view is to grab the board area and answer with boardPictureTaken().
    void boardImageRequested();
    void boardPictureFailed(const QString &error);
    // The finished levels and the coins are to be forgotten (the game controller's share).
    void progressReset();
    // The tutorial is to end / to start at a level (answered by the composition root's view).
    void tutorialEndRequested();
    void tutorialStartRequested(int levelIndex);
    // The application is to quit (the welcome screen's End).
    void appCloseRequested();
    void blockPathRecord(const QVariantMap &record);
    void createBlockRequested(const QVariantMap &descriptor);
    void editorGridCleared();
    // The two-player answers: the clients' programs and the strips' sent marks are cleared; the
    // lobby is reset; the lobby is to show for a player ("CLIENT") or the host ("SERVER"; the
    // network side chooses the host's first page).
    void codesFromClientsCleaned();
    void mainPanelViewReset();
    void mainPanelRequested(const QString &state);

    void levelIndexChanged();
    void categoryNameChanged();
    void currentCharacterChanged();
    void isEditModeChanged();
    void runFromEditorChanged();
    void rullerEnabledChanged();
    void btnEditorAvailableChanged();
    void isAnyPopupVisibleChanged();
    void welcomeHoverEnabledChanged();
    void isLevelChooseAvailableChanged();
    void stepCounterChanged();
    void boardImageUrlChanged();
    void helpPagesChanged();
    void viewsInitializedChanged();
    void mainMenuVisibleChanged();
    void welcomeCoveredChanged();
    // showMainMenu() has run: the menu is what the screen shows (a host's game has ended).
    void mainMenuShown();
    void eventStripsChanged();
    void levelCoveredChanged();
    // The child leaves the open level (to the menu, to the level list, for another level): a
    // run of it ends without its dialog. Raised while what covers the level is still up.
    void levelLeft();

private:
    bool isClient() const;
    bool multiMode() const;
    bool clientConnected() const;
    QString text(const QString &key) const;
    void setBtnEditorAvailable(bool on);
    void updateAnyPopupVisible();
    void updateLevelCovered();
    // Announces levelLeft() once for a level on screen.
    void leaveLevel();
    void updateLevelChooseAvailable();
    // Follows the network role's changes (the level choice, the welcome's hover).
    void followNetwork();
    void refillLevelHelp();
    void saveProgramOnLeave();
    void loadingReady();
    void loadingClosed();
    void runLevel(int index);
    void resetBoard();
    void firstStepsInit();
    QVariantList firstStepsPagesFromTexts() const;
    // The style picture names[position], or "" past the names.
    template<std::size_t N>
    QString styledPicture(const char *const (&names)[N], int position) const;
    QString categoryOf(int index) const;
    // The category of a level of the list, read again when the list is made anew.
    void followListedCategory(int index);

    const TextLookup &m_texts;
    GameDialogs &m_dialogs;
    Scheduler &m_scheduler;
    AppStateRecord &m_appState;
    Progress &m_progress;
    ViewRootParts m_parts;
    ModeBar &m_modeBar;
    QPointer<BoardPanel> m_gridPanel;

    ScreenSet m_screens;
    WelcomeProgress m_welcome;
    ProgressNotice m_progressNotice;
    LoadingSequence m_loading;
    PageBook m_levelHelp;
    PageBook m_helpSection;
    PageBook m_firstSteps;
    HelpCenter m_helpCenter;
    LevelListState m_levelList;
    LevelHelpState m_levelHelpState;
    TutorialFlags m_tutorial;
    StepCounter m_steps;
    HelpBoardPicture m_boardPicture;
    BlockCreation m_blockCreation;
    QPointer<PopupStack> m_popups;
    QMetaObject::Connection m_popupsOpen;
    std::optional<Promise> m_resetAnswer;

    int m_levelIndex = -1;
    QString m_categoryName;
    bool m_categoryFromList = false;
    bool m_isEditMode = false;
    bool m_runFromEditor = false;
    bool m_rullerEnabled = false;
    bool m_btnEditorAvailable = false;
    bool m_isAnyPopupVisible = false;
    bool m_levelCovered = false;
    bool m_repairBarVisible = false;
    bool m_isLevelChooseAvailable = false;
    QMetaObject::Connection m_networkRole;
    bool m_firstStepsFromMenu = false;
    QVariantList m_helpPages;
    bool m_viewsInitialized = false;
    // The help centre's section whose pages the help section shows (-1: none yet).
    int m_helpSectionShown = -1;
    bool m_lastMainMenuVisible = true;
    bool m_lastWelcomeCovered = false;
    QVariantList m_eventStrips{0};
};

} // namespace plunio
