/*
 * Turns clicks, network roles, dialogs and loading events into screen flags and into signals that
 * other parts act on. A level picked in the list goes from levelGoClicked to the loading screen;
 * the loading sequence's ready signal leads through runLevel to showGameplayView, and its close
 * signal puts up the gameplay screen with the level help over it. Values drawn from several
 * sources, such as whether a popup is visible, are cached, worked out again when a source changes
 * and announced on a difference. Code that leaves a level through leaveLevel must call it while
 * the gameplay screen is still visible.
 */
#include "screens/viewroot.h"

#include "board/recordlistmodel.h"
#include "board/textlookup.h"
#include "characters/boardpanel.h"
#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "editor/modebar.h"
#include "editor/twoplayerlink.h"
#include "engine/outcome.h"
#include "popups/popupstack.h"
#include "screens/progress.h"
#include "uikit/appstatekeys.h"
#include "uikit/appstaterecord.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The learning pages' pictures, in page order.
const char *const kLearningPictures[] = {
    "instructions.base_instruction", "instructions.ruller_instruction", "instructions.if_instruction",
    "instructions.if_else_instruction", "instructions.loop_instruction", "instructions.loop_1_instruction",
    "instructions.while_instruction", "instructions.variable_instruction", "instructions.function_instruction",
    "instructions.empty_blocks_instruction",
};

// The first-steps guide's pictures, in page order.
const char *const kFirstStepsPictures[] = {
    "popups.first_steps_1", "popups.first_steps_2", "popups.first_steps_3",
};

} // namespace

// `parts` is moved into m_parts, so the initialisers after it read m_parts. Members are
// initialised in declaration order, so the class must declare m_parts before the members built
// from it.
ViewRoot::ViewRoot(const TextLookup &texts, GameDialogs &dialogs, ModeBar &modeBar, Scheduler &scheduler,
                   AppStateRecord &appState, Progress &progress, ViewRootParts parts, QObject *parent)
    : QObject(parent)
    , m_texts(texts)
    , m_dialogs(dialogs)
    , m_modeBar(modeBar)
    , m_scheduler(scheduler)
    , m_appState(appState)
    , m_progress(progress)
    , m_parts(std::move(parts))
    , m_gridPanel(m_parts.panel)
    , m_loading(scheduler)
    , m_helpCenter(texts, m_parts.picture)
    , m_boardPicture(m_parts.pictureFolder, m_parts.levelPages, [this] { return !multiMode(); })
{
    connect(&m_tutorial, &TutorialFlags::visibleChanged, this, [this] {
        updateAnyPopupVisible();
        emit welcomeHoverEnabledChanged();
    });
    // Loading the tutorial changes which rule welcomeHoverEnabled uses, even while its layer stays
    // hidden.
    connect(&m_tutorial, &TutorialFlags::loadedChanged, this, &ViewRoot::welcomeHoverEnabledChanged);
    connect(&m_steps, &StepCounter::changed, this, &ViewRoot::stepCounterChanged);
    connect(&m_boardPicture, &HelpBoardPicture::requested, this, &ViewRoot::boardImageRequested);
    connect(&m_boardPicture, &HelpBoardPicture::failed, this, &ViewRoot::boardPictureFailed);
    connect(&m_boardPicture, &HelpBoardPicture::urlChanged, this, &ViewRoot::boardImageUrlChanged);
    connect(&m_blockCreation, &BlockCreation::currentCharacterChanged, this, &ViewRoot::currentCharacterChanged);
    connect(&m_blockCreation, &BlockCreation::createBlockRequested, this, &ViewRoot::createBlockRequested);
    connect(&m_progress, &Progress::doneLevelsChanged, this, &ViewRoot::levelDoneIndexHasChanged);
    connect(&m_screens, &ScreenSet::changed, this, &ViewRoot::updateAnyPopupVisible);
    // The list is made again in a new language: a category it named is read again from it.
    if (m_parts.levels)
        connect(m_parts.levels, &QAbstractItemModel::modelReset, this, [this] {
            // A category given by a host is left alone, and the index is checked again because the
            // new list may be shorter.
            if (m_categoryFromList && m_levelIndex >= 0 && m_levelIndex < m_parts.levels->count())
                followListedCategory(m_levelIndex);
        });
    connect(&m_screens, &ScreenSet::changed, this, &ViewRoot::updateLevelChooseAvailable);
    connect(&m_screens, &ScreenSet::changed, this, &ViewRoot::updateLevelCovered);
    connect(this, &ViewRoot::isAnyPopupVisibleChanged, this, &ViewRoot::welcomeHoverEnabledChanged);
    // Sets up the role connection for a network handed over in the parts and works out the values
    // that depend on the role.
    followNetwork();
    connect(&m_screens, &ScreenSet::changed, this, [this] {
        const bool menu = mainMenuVisible();
        // ScreenSet has one signal for all its screens, so the last value is kept to avoid
        // announcing the menu when some other screen changes.
        if (menu != m_lastMainMenuVisible) {
            m_lastMainMenuVisible = menu;
            emit mainMenuVisibleChanged();
        }
    });
    const auto followCover = [this] {
        const bool covered = welcomeCovered();
        if (covered != m_lastWelcomeCovered) {
            m_lastWelcomeCovered = covered;
            emit welcomeCoveredChanged();
        }
    };
    // The cover depends on the main panel and on the server error dialog, so both the screens and
    // the dialogs have to trigger the check.
    connect(&m_screens, &ScreenSet::changed, this, followCover);
    connect(&m_dialogs, &GameDialogs::openDialogChanged, this, followCover);
    connect(&m_loading, &LoadingSequence::ready, this, &ViewRoot::loadingReady);
    connect(&m_loading, &LoadingSequence::close, this, &ViewRoot::loadingClosed);
    if (m_parts.levelPages) {
        // A level load refills the per-level pages: the level help follows unless it shows the
        // learning pages.
        const auto follow = [this] {
            // This runs for each inserted or changed row. updatePages keeps the page on show,
            // where setPages would send the reader back to the first page each time.
            if (!m_levelHelpState.fromMainMenu())
                m_levelHelp.updatePages(m_parts.levelPages ? QVariantList(m_parts.levelPages->records().cbegin(),
                                                                          m_parts.levelPages->records().cend())
                                                           : QVariantList());
        };
        connect(m_parts.levelPages, &QAbstractItemModel::modelReset, this, follow);
        connect(m_parts.levelPages, &QAbstractItemModel::dataChanged, this, follow);
        connect(m_parts.levelPages, &QAbstractItemModel::rowsInserted, this, follow);
        connect(m_parts.levelPages, &QAbstractItemModel::rowsRemoved, this, follow);
    }
    // setLevelIndex writes this title only when the index changes, so it needs a first value here.
    m_levelHelp.setTitleOfUntitledPage(text(u"app.views.viewLevelHelp.title"_s) + u" 0"_s);
    // The notice is seen where the child sees the menu: the welcome screen in its menu state,
    // with nothing laid over it.
    const auto followMenu = [this] {
        // Laying the main panel or the server error dialog over the menu therefore counts as
        // leaving it, and a notice that was on the screen becomes seen.
        m_progressNotice.setMenuOnScreen(m_screens.welcome() && m_welcome.isMenu() && !welcomeCovered());
    };
    connect(&m_screens, &ScreenSet::changed, this, followMenu);
    connect(&m_welcome, &WelcomeProgress::stateChanged, this, followMenu);
    connect(&m_dialogs, &GameDialogs::openDialogChanged, this, followMenu);
}

QObject *ViewRoot::centerToolbar() const
{
    return &m_modeBar;
}

ViewRoot::~ViewRoot() = default;

QString ViewRoot::text(const QString &key) const
{
    // A missing, empty or non-string text shows as its key, so a label is never blank unless the
    // key is.
    const QVariant value = m_texts.lookup(key);
    return value.typeId() == QMetaType::QString && !value.toString().isEmpty() ? value.toString() : key;
}

bool ViewRoot::isClient() const { return m_parts.network && m_parts.network->isClient(); }
bool ViewRoot::isServer() const { return m_parts.network && m_parts.network->isServer(); }
// Without a callback the client counts as connected, and loading goes ahead.
bool ViewRoot::clientConnected() const { return !m_parts.clientConnected || m_parts.clientConnected(); }
bool ViewRoot::multiMode() const { return m_parts.network && m_parts.network->multiMode(); }

void ViewRoot::setLevelIndex(int index)
{
    if (index == m_levelIndex)
        return;
    m_levelIndex = index;
    // Index 7 gives the title text followed by " 7", shown for help pages without a title of their
    // own.
    m_levelHelp.setTitleOfUntitledPage(text(u"app.views.viewLevelHelp.title"_s) + u' ' + QString::number(index));
    // The category follows the level wherever the index comes from.
    if (m_parts.levels && index >= 0 && index < m_parts.levels->count())
        followListedCategory(index);
    m_levelList.followOpenLevel(index);
    // Sent last, so that listeners find the category and the level list already on the new level.
    emit levelIndexChanged();
}

QString ViewRoot::categoryOf(int index) const
{
    return m_parts.levels ? m_parts.levels->get(index).value(u"mCategory"_s).toString() : QString();
}

void ViewRoot::followListedCategory(int index)
{
    // setCategoryName clears the flag, so the flag must be set after the call, not before.
    setCategoryName(categoryOf(index));
    m_categoryFromList = true;
}

void ViewRoot::setCategoryName(const QString &name)
{
    // A name given from outside (a host's start message) stays until a level of the list is opened.
    m_categoryFromList = false;
    if (name == m_categoryName)
        return;
    m_categoryName = name;
    emit categoryNameChanged();
}

QVariantList ViewRoot::levelDoneIndex() const
{
    return m_progress.doneLevels();
}

void ViewRoot::setBtnEditorAvailable(bool on)
{
    if (on == m_btnEditorAvailable)
        return;
    m_btnEditorAvailable = on;
    emit btnEditorAvailableChanged();
}

bool ViewRoot::popupsVisible() const
{
    return m_popups && m_popups->anyOpen();
}

void ViewRoot::setPopupStack(PopupStack *stack)
{
    // Without this, a stack that has been replaced would go on triggering updates.
    disconnect(m_popupsOpen);
    m_popups = stack;
    if (stack)
        m_popupsOpen = connect(stack, &PopupStack::openChanged, this, &ViewRoot::updateAnyPopupVisible);
    // The new stack may already have something open, or the old one may have had, so the value is
    // worked out without waiting for a signal.
    updateAnyPopupVisible();
}

void ViewRoot::setRepairBarVisible(bool on)
{
    if (on == m_repairBarVisible)
        return;
    m_repairBarVisible = on;
    updateAnyPopupVisible();
}

bool ViewRoot::welcomeHoverEnabled() const
{
    // A loaded tutorial decides alone: hover is off while its layer shows. Otherwise a visible
    // popup turns it off, and only for the server.
    if (m_tutorial.loaded())
        return !m_tutorial.visible();
    return !(isServer() && m_isAnyPopupVisible);
}

void ViewRoot::setNetwork(TwoPlayerLink *network)
{
    m_parts.network = network;
    followNetwork();
}

void ViewRoot::followNetwork()
{
    // Drops the connection to the previous link, whose role changes no longer matter.
    disconnect(m_networkRole);
    if (m_parts.network) {
        m_networkRole = connect(m_parts.network, &TwoPlayerLink::typeChanged, this, [this] {
            updateLevelChooseAvailable();
            emit welcomeHoverEnabledChanged();
        });
    }
    // The new link may already have another role than the old one, so the dependent values are
    // refreshed at once.
    updateLevelChooseAvailable();
    emit welcomeHoverEnabledChanged();
}

void ViewRoot::updateLevelChooseAvailable()
{
    // A client never chooses levels, even with the gameplay screen visible.
    const bool available = m_screens.gameplay() && !isClient();
    if (available == m_isLevelChooseAvailable)
        return;
    m_isLevelChooseAvailable = available;
    emit isLevelChooseAvailableChanged();
}

// The result is cached, so each source in the condition needs a path to this function: the
// screens, the tutorial's visibility and the popup stack are connected to it, and
// setRepairBarVisible calls it directly. A new source needs the same.
void ViewRoot::updateAnyPopupVisible()
{
    const ScreenSet &s = m_screens;
    // The welcome screen, language choice, hero choice, reconnect and connection-info screens
    // and the end-of-run dialogs do not count.
    const bool any = s.resetLevels() || s.levelList() || s.exitConfirmation() || s.mainPanel()
        || s.manualConnection() || s.levelHelp() || s.firstSteps() || s.helpSection() || s.helpCenter()
        || s.loading() || popupsVisible() || m_repairBarVisible || m_tutorial.visible();
    if (any == m_isAnyPopupVisible)
        return;
    m_isAnyPopupVisible = any;
    emit isAnyPopupVisibleChanged();
}

void ViewRoot::updateLevelCovered()
{
    const bool covered = m_screens.gameplay() && (m_screens.exitConfirmation() || m_screens.levelList());
    if (covered == m_levelCovered)
        return;
    m_levelCovered = covered;
    emit levelCoveredChanged();
}

void ViewRoot::leaveLevel()
{
    // Callers must come here before they hide the gameplay screen, or the signal is lost.
    if (m_screens.gameplay())
        emit levelLeft();
}

QObject *ViewRoot::gridPanelObject() const
{
    return m_gridPanel.data();
}

bool ViewRoot::mainMenuVisible() const
{
    return m_screens.welcome();
}

bool ViewRoot::welcomeCovered() const
{
    const RunDialog *serverError = m_dialogs.runDialog(DialogKind::ServerError);
    return m_screens.mainPanel() || (serverError && serverError->visible());
}

void ViewRoot::setEventStrips(const QList<int> &rows)
{
    QVariantList list;
    for (int row : rows)
        list << row;
    if (list == m_eventStrips)
        return;
    m_eventStrips = list;
    emit eventStripsChanged();
}

// --- start-up ---

template<std::size_t N>
QString ViewRoot::styledPicture(const char *const (&names)[N], int position) const
{
    // N is the length of the name table. With three first-steps pictures, position 3 gives an
    // empty path, as does a missing picture lookup.
    return position < int(N) && m_parts.picture ? m_parts.picture(QString::fromLatin1(names[position])) : QString();
}

void ViewRoot::initHelpModel()
{
    const QVariantList pages = PageBook::withPictures(
        m_texts.lookup(u"app.views.viewLevelHelp.data"_s), [this](int n) { return styledPicture(kLearningPictures, n); });
    m_helpPages = pages;
    emit helpPagesChanged();
    // If the learning pages are in use, they take the new contents and stay on the same page.
    if (m_levelHelpState.fromMainMenu())
        m_levelHelp.updatePages(m_helpPages);
}

void ViewRoot::initViews()
{
    if (m_viewsInitialized)
        return;
    m_helpCenter.init();
    firstStepsInit();
    // Set after the help centre and the guide are filled, so that listeners to the signal find
    // them ready. textsChanged also uses the flag to tell whether there is anything to refresh.
    m_viewsInitialized = true;
    emit viewsInitializedChanged();
}

void ViewRoot::firstStepsInit()
{
    m_firstSteps.setTitleWithoutPage(text(u"app.views.viewFirstSteps.title"_s));
    m_firstSteps.setPages(firstStepsPagesFromTexts());
}

QVariantList ViewRoot::firstStepsPagesFromTexts() const
{
    return PageBook::withPictures(m_texts.lookup(u"app.views.viewFirstSteps.data"_s),
                                  [this](int n) { return styledPicture(kFirstStepsPictures, n); });
}

void ViewRoot::textsChanged()
{
    // The learning pages are filled by initHelpModel and not by initViews, so they are refreshed
    // before the flag is checked.
    if (!m_helpPages.isEmpty())
        initHelpModel();
    if (!m_viewsInitialized)
        return;
    m_helpCenter.init();
    m_firstSteps.setTitleWithoutPage(text(u"app.views.viewFirstSteps.title"_s));
    m_firstSteps.updatePages(firstStepsPagesFromTexts());
    // The help centre has to be read again first, as the section's pages come from it.
    if (m_helpSectionShown >= 0)
        m_helpSection.updatePages(m_helpCenter.sectionPages(m_helpSectionShown));
}

// --- welcome menu ---

void ViewRoot::startClicked()
{
    // A client goes to its connection panel, a server to the first steps or its panel, and a
    // single player straight to the level list.
    if (isClient()) {
        emit mainPanelRequested(u"CLIENT"_s);
    } else if (isServer()) {
        if (m_appState.field(AppStateKeys::showFirstStep).toBool())
            showFirstSteps(false);
        else
            emit mainPanelRequested(u"SERVER"_s);
    } else {
        showLevelListView();
    }
}

void ViewRoot::learnClicked()
{
    // The help centre opens over the welcome screen, while the learning pages replace it.
    if (multiMode())
        showHelpCenterView();
    else
        showLearnView();
}

void ViewRoot::languageClicked()
{
    m_screens.hide(ScreenSet::Welcome);
    m_screens.show(ScreenSet::LanguageSet);
}

void ViewRoot::endClicked()
{
    // The clients are told before the close is requested, while the link is still there to carry
    // the message.
    if (isServer() && m_parts.network)
        m_parts.network->sendMessageToAllClients(m_parts.network->appIsClosedSignal());
    emit appCloseRequested();
}

// --- showing screens ---

void ViewRoot::showLearnView()
{
    m_screens.hide(ScreenSet::Welcome);
    // Set before the pages change: while it is on, level loads leave these pages alone and new
    // texts refresh them.
    m_levelHelpState.setFromMainMenu(true);
    m_levelHelp.setPages(m_helpPages);
    m_screens.show(ScreenSet::LevelHelp);
}

void ViewRoot::showFirstSteps(bool fromMenu)
{
    m_firstStepsFromMenu = fromMenu;
    // The guide keeps its page between showings, so it is turned back to the start.
    m_firstSteps.first();
    m_screens.show(ScreenSet::FirstSteps);
}

void ViewRoot::showHelpCenterView()
{
    m_screens.show(ScreenSet::HelpCenter);
}

void ViewRoot::showLevelListView(const QString &state, bool calledFromSuccesView)
{
    m_screens.hide(ScreenSet::Welcome);
    m_screens.hide(ScreenSet::ChooseCharacter);
    m_levelList.open(state, calledFromSuccesView);
    m_screens.show(ScreenSet::LevelList);
}

void ViewRoot::showGameplayView(int levelIndex)
{
    if (m_parts.network)
        m_parts.network->setServerDownloadCode(false);
    m_screens.hide(ScreenSet::Welcome);
    m_screens.hide(ScreenSet::ChooseCharacter);
    // The index and its category are in place before levelSelected goes out. After runLevel this
    // call finds the same index and changes nothing.
    setLevelIndex(levelIndex);
    setBtnEditorAvailable(false);
    emit gameplayClearRequested();
    emit levelSelected(levelIndex, false, true, true);
}

void ViewRoot::showLevelHelp(bool isCalledFromGameplay)
{
    m_levelHelpState.setCalledFromGameplay(isCalledFromGameplay);
    refillLevelHelp();
    m_screens.show(ScreenSet::LevelHelp);
    // Help from the gameplay's own button opens over its edit view, which stays as it was: the
    // child comes back to the program or function that was open.
    if (!isCalledFromGameplay)
        emit switchGameplayState(0, false);
}

// Picks the learning pages or the level's pages and starts at the first one. Without a model of
// level pages the present ones stay and are only turned back.
void ViewRoot::refillLevelHelp()
{
    if (m_levelHelpState.fromMainMenu())
        m_levelHelp.setPages(m_helpPages);
    else if (m_parts.levelPages)
        m_levelHelp.setPages(QVariantList(m_parts.levelPages->records().cbegin(), m_parts.levelPages->records().cend()));
    else
        m_levelHelp.first();
}

void ViewRoot::showLoadingScreen(int levelIndex, bool levelHelp)
{
    m_screens.show(ScreenSet::Loading);
    // The sequence answers through loadingReady, which starts the level, and loadingClosed, which
    // shows it.
    m_loading.show(levelIndex, levelHelp);
}

void ViewRoot::setRunFromEditor(bool on)
{
    if (on == m_runFromEditor)
        return;
    m_runFromEditor = on;
    emit runFromEditorChanged();
}

void ViewRoot::showQuitConfirmation()
{
    m_screens.show(ScreenSet::ExitConfirmation);
}

void ViewRoot::showMainMenu()
{
    // The gameplay screen goes here without levelLeft being sent, so a caller that leaves a
    // running level calls requestExitLevel first.
    m_screens.hide(ScreenSet::MainPanel);
    m_screens.hide(ScreenSet::Gameplay);
    m_screens.hide(ScreenSet::ChooseCharacter);
    m_screens.hide(ScreenSet::LevelHelp);
    m_levelHelp.first();
    m_levelHelpState.setCalledFromGameplay(false);
    setLevelIndex(0);
    m_screens.hide(ScreenSet::LevelList);
    emit gameplayClearRequested();
    if (m_gridPanel)
        m_gridPanel->refresh();
    m_screens.show(ScreenSet::Welcome);
    emit mainMenuShown();
}

void ViewRoot::requestExitLevel()
{
    // Save first: the signals below let others change or clear the program.
    saveProgramOnLeave();
    leaveLevel();
    emit switchGameplayState(0, false);
    if (isServer() && m_parts.network)
        m_parts.network->sendMessageToAllClients(m_parts.network->getExitToMenuMessage());
    emit exitLevelRequested();
}

void ViewRoot::saveProgramOnLeave()
{
    // A level in the level editor, or played from it, is the designer's, and its program never
    // the child's.
    if (multiMode() || m_runFromEditor || m_isEditMode)
        return;
    // A program that began as blocks to complete is not kept. A missing check means the level is
    // treated as an ordinary one.
    if (m_parts.startsWithBlocksToComplete && m_parts.startsWithBlocksToComplete())
        return;
    if (m_parts.saveLevelProgram)
        m_parts.saveLevelProgram();
}

void ViewRoot::keepLevelOnEnd()
{
    // Keeps the program without the signals and network messages of requestExitLevel; with no
    // level on the screen there is nothing to keep.
    if (m_levelIndex >= 0 && m_screens.gameplay())
        saveProgramOnLeave();
}

void ViewRoot::reloadLevel(bool loadScreen)
{
    // Selects the same level again, with the second and third flags the reverse of those
    // showGameplayView sends.
    emit levelSelected(m_levelIndex, true, false, loadScreen);
}

void ViewRoot::showLevelEditor()
{
    m_screens.hide(ScreenSet::LevelList);
    m_screens.show(ScreenSet::Gameplay);
    // However the editor was reached (an entry's pencil or the top bar's), a level played from it
    // has the way back.
    setBtnEditorAvailable(true);
    emit gameplayEditorRequested();
}

void ViewRoot::showLevelGameplay()
{
    emit switchGameplayState(0, false);
}

void ViewRoot::gameplayStateChanged(bool editor)
{
    // Records the state that is reported back; showLevelGameplay only asks for a change by signal.
    // saveProgramOnLeave reads the value, so a late report could let a designer's program be saved
    // as the child's.
    if (editor == m_isEditMode)
        return;
    m_isEditMode = editor;
    emit isEditModeChanged();
}

// Closes the overlays and popups but leaves the gameplay and welcome flags alone; callers that
// want the menu call showMainMenu afterwards.
void ViewRoot::resetView()
{
    m_screens.hide(ScreenSet::ExitConfirmation);
    m_screens.hide(ScreenSet::Reconnect);
    m_screens.hide(ScreenSet::ConnectionInfo);
    m_screens.hide(ScreenSet::LevelHelp);
    emit popupsResetRequested();
    if (m_popups)
        m_popups->closeAll();
    m_modeBar.switchTo(ModeBarView::Event);
    m_dialogs.resetViews();
}

void ViewRoot::resetToMainMenu()
{
    // The program is saved and the exit announced before the resets below touch the editor's
    // popups and the screens.
    requestExitLevel();
    // The end of a tutorial resets the screens through the composition root; without one the
    // reset is done here.
    emit tutorialEndRequested();
    // Running this again after a reset by the composition root does no harm to the screens: hiding
    // a hidden one sends no signal.
    resetView();
    showMainMenu();
}

// --- level list ---

void ViewRoot::levelEntryClicked(int index)
{
    if (m_loading.isRunning())
        return;
    m_levelList.setCurrentIndex(index);
    // While a level is on the screen, a click only marks the entry. m_levelIndex still names the
    // level being played, which reloading and saving depend on.
    if (!m_screens.gameplay())
        setLevelIndex(index);
}

void ViewRoot::levelGoClicked(int index)
{
    if (m_loading.isRunning() || !m_levelList.offersGo())
        return;
    emit tutorialEndRequested();
    // Opened from the success view, the list skips the save; otherwise the program of the level
    // still on the screen is kept before another one loads.
    if (!m_levelList.calledFromSuccesView() && m_levelIndex >= 0 && m_screens.gameplay())
        saveProgramOnLeave();
    leaveLevel();
    m_levelList.levelChosen();
    showLoadingScreen(index, true);
    // runLevel puts the category into the clients' start message before it calls setLevelIndex, so
    // the category must already be that of the chosen level.
    followListedCategory(index);
}

void ViewRoot::levelListCloseClicked()
{
    m_screens.hide(ScreenSet::LevelList);
    // With a level beneath, closing the list uncovers it; without one the menu has to be brought
    // back.
    if (!m_screens.gameplay())
        m_screens.show(ScreenSet::Welcome);
}

void ViewRoot::showLevelChooseView()
{
    if (!m_isLevelChooseAvailable)
        return;
    // Entries clicked during an earlier showing may have moved the mark, so it returns to the
    // level being played.
    m_levelList.setCurrentIndex(m_levelIndex);
    m_screens.show(ScreenSet::LevelList);
}

void ViewRoot::hideLevelChooseView()
{
    m_screens.hide(ScreenSet::LevelList);
}

void ViewRoot::levelEditClicked(int index)
{
    emit gameplayClearRequested();
    setLevelIndex(index);
    emit editLevel(index, false);
}

void ViewRoot::resetLevelsClicked()
{
    if (m_loading.isRunning())
        return;
    showResetConfirmation();
}

Promise ViewRoot::showResetConfirmation()
{
    // One answer, one continuation: an answer still owed to an earlier showing is dropped.
    m_resetAnswer = Promise(m_scheduler);
    m_screens.show(ScreenSet::ResetLevels);
    // The caller gets a copy of the promise; resetConfirmed resolves it and resetRejected rejects
    // it.
    return *m_resetAnswer;
}

void ViewRoot::resetConfirmed()
{
    m_screens.hide(ScreenSet::ResetLevels);
    std::optional<Promise> answer;
    // The answer is taken out of the member first, so that a continuation which opens the question
    // again gets a fresh promise that is not overwritten here.
    answer.swap(m_resetAnswer);
    resetProgress();
    // Resolved after the reset, so that whoever waits finds the progress already cleared.
    if (answer)
        answer->resolve();
}

void ViewRoot::resetRejected()
{
    m_screens.hide(ScreenSet::ResetLevels);
    std::optional<Promise> answer;
    answer.swap(m_resetAnswer);
    if (answer)
        answer->reject(u"back"_s);
}

void ViewRoot::resetProgress()
{
    m_progress.reset();
    // Back to the start record: the first steps and the download page are offered again.
    m_appState.setRecord(m_appState.startRecord());
    // Listeners find both the progress and the application record at their start values; the
    // host's own clearing comes last.
    emit progressReset();
    if (m_parts.clearAppState)
        m_parts.clearAppState();
}

// --- level help ---

void ViewRoot::levelHelpPlay()
{
    m_screens.hide(ScreenSet::LevelHelp);
    emit tutorialStartRequested(m_levelIndex);
}

void ViewRoot::levelHelpBack()
{
    // With the gameplay screen hidden, closing the list later leads to the welcome screen.
    m_screens.hide(ScreenSet::Gameplay);
    m_screens.hide(ScreenSet::LevelHelp);
    // Back to the list at the level whose help this was, however the level was reached.
    m_levelList.setCurrentIndex(m_levelIndex);
    m_screens.show(ScreenSet::LevelList);
}

void ViewRoot::levelHelpBackToMenu()
{
    // Cleared before the refill, which would otherwise choose the learning pages again. The screen
    // is hidden first so that the change of pages is not seen.
    m_levelHelpState.setFromMainMenu(false);
    m_screens.hide(ScreenSet::LevelHelp);
    refillLevelHelp();
    m_screens.show(ScreenSet::Welcome);
}

void ViewRoot::levelHelpToggle()
{
    m_screens.hide(ScreenSet::LevelHelp);
}

// --- loading screen ---

void ViewRoot::loadingReady()
{
    // A client without a connection starts no level; loadingClosed then just takes the loading
    // screen away.
    if (isClient() && !clientConnected())
        return;
    runLevel(m_loading.levelIndex());
}

void ViewRoot::runLevel(int index)
{
    setRepairBarVisible(false);
    // The clients hear of the level before it is selected here.
    if (isServer() && m_parts.network)
        m_parts.network->sendMessageToAllClients(m_parts.network->getStartMessage(index, m_categoryName));
    setLevelIndex(index);
    showGameplayView(index);
    m_modeBar.setFunctionOpenedFromList(false);
}

void ViewRoot::loadingClosed()
{
    if (!isClient() || clientConnected()) {
        // Uses the index that runLevel stored, so the ready step has to come before this one.
        emit levelPrepared(m_levelIndex, true);
        m_screens.hide(ScreenSet::LevelList);
        m_screens.show(ScreenSet::Gameplay);
        emit unSelectBlockRequested();
        showLevelHelp(false);
    }
    // Hidden last: the loading screen lies above the others, so the change to gameplay and help
    // happens out of sight.
    m_screens.hide(ScreenSet::Loading);
}

// --- gameplay screen ---

void ViewRoot::resetBoard()
{
    if (m_gridPanel) {
        m_gridPanel->refresh();
        m_gridPanel->reset();
    }
}

void ViewRoot::playClicked()
{
    // A program with an empty block is not run: the notice appears and the level is selected
    // again.
    if (m_parts.hasEmptyBlock && m_parts.hasEmptyBlock()) {
        emit emptyBlockNoticeRequested();
        resetBoard();
        reloadLevel();
        return;
    }
    if (m_parts.programIsEmpty && m_parts.programIsEmpty()) {
        // The dialog's answer may come after this object is gone, so the continuation holds a
        // guarded pointer and checks it.
        QPointer<ViewRoot> self(this);
        m_dialogs.showGameOver(outcomeCauseName(OutcomeCause::CodeEnd)).then([self](const QVariant &) {
            if (self) {
                self->resetBoard();
                self->reloadLevel(false);
            }
            return QVariant();
        });
        return;
    }
    emit unSelectBlockRequested();
    emit runClicked();
    emit switchGameplayState(1, false);
}

void ViewRoot::pauseClicked()
{
    // The same signal as reloadLevel(false): stopping a run selects the level afresh, then asks
    // for the first event strip and the editing state.
    emit levelSelected(m_levelIndex, true, false, false);
    emit firstEventStripRequested();
    emit switchGameplayState(0, false);
    if (isServer() && m_parts.network)
        m_parts.network->sendMessageToAllClients(m_parts.network->getCloseEndPopupMessage());
}

// --- exit confirmation ---

void ViewRoot::exitToMenu()
{
    // Leaves the level while its screen is still visible; the confirmation is hidden at the end,
    // once the menu is in place.
    requestExitLevel();
    showMainMenu();
    emit tutorialEndRequested();
    m_screens.hide(ScreenSet::ExitConfirmation);
}

void ViewRoot::exitToLevelList()
{
    // Unlike exitToMenu, this sends no exit message to the clients and no exitLevelRequested, and
    // the gameplay screen stays visible beneath the list.
    saveProgramOnLeave();
    leaveLevel();
    m_screens.hide(ScreenSet::ExitConfirmation);
    emit tutorialEndRequested();
    showLevelListView();
}

void ViewRoot::exitBack()
{
    m_screens.hide(ScreenSet::ExitConfirmation);
}

// --- help centre, help section, first steps, language ---

void ViewRoot::helpCenterBack()
{
    m_screens.hide(ScreenSet::HelpCenter);
}

void ViewRoot::helpSectionChosen(int section)
{
    const QVariantList pages = m_helpCenter.sectionPages(section);
    // A section without pages leaves the help centre open, and the section shown before stays
    // remembered.
    if (pages.isEmpty())
        return;
    m_helpSection.setPages(pages);
    // textsChanged uses this number to fetch the open section again in a new language.
    m_helpSectionShown = section;
    m_screens.hide(ScreenSet::HelpCenter);
    m_screens.show(ScreenSet::HelpSection);
}

void ViewRoot::helpSectionClosed()
{
    m_screens.hide(ScreenSet::HelpSection);
    m_screens.show(ScreenSet::HelpCenter);
}

void ViewRoot::firstStepsConfirmed(bool skip)
{
    m_screens.hide(ScreenSet::FirstSteps);
    // The whole record is read, one field changed and the record written back, so the other fields
    // survive. With skip true the field becomes false, and the server's next start goes straight
    // to its panel.
    QVariantMap record = m_appState.record().toMap();
    record.insert(AppStateKeys::showFirstStep, !skip);
    m_appState.setRecord(record);
    emit mainPanelRequested(u"SERVER"_s);
}

void ViewRoot::languageBack()
{
    // The menu lies below the language screen, so showing it first leaves no moment with neither
    // visible.
    m_screens.show(ScreenSet::Welcome);
    m_screens.hide(ScreenSet::LanguageSet);
}

// --- the game controller's side ---

void ViewRoot::clearEditorGrid()
{
    emit editorGridCleared();
}

void ViewRoot::blockPathMiddleware(const QVariantMap &record)
{
    emit blockPathRecord(record);
}

void ViewRoot::cleanCodesFromClients()
{
    emit codesFromClientsCleaned();
}

void ViewRoot::resetMainPanelView()
{
    emit mainPanelViewReset();
}

} // namespace plunio
