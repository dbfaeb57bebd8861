// The screen switcher without a window: which screens a child's press leads to, the 33 loads of
// the welcome screen, the loading screen on the manual clock, Play's refusals, the program kept
// when a level is left, the progress reset, the reset confirmation's one answer and the board
// picture of the level help.
#include "board/recordlistmodel.h"
#include "board/textlookup.h"
#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "editor/blockscontroller.h"
#include "editor/modebar.h"
#include "engine/scheduler.h"
#include "network/websocketcontroller.h"
#include "popups/popupstack.h"
#include "networkfakes.h"
#include "screens/progress.h"
#include "screens/viewroot.h"
#include "screens/viewrootnavigation.h"
#include "shell/appstate.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Drives a real ViewRoot by named steps on a hand-moved clock, then compares the screens it shows
// and the calls it made to its surroundings. The Switcher fixture supplies texts, levels and
// hooks, and writes loads, saves, runs and the like into one log in the order they happen. A step
// such as "go 2" goes through act(), where only "wait" moves time, so a load or a closing screen
// comes exactly when a test lets it. The loading screen, welcome progress and popup stack are also
// checked directly, with the expected values kept in data rows.
QVariantMap texts()
{
    // The maps nest as app, views, then the name of the view. The title "Level" is what a level's
    // untitled first help page is built from, so levelHelpPages expects "Level 1" from it, and
    // "Game goal" and "Loop" are the two learning pages that test counts.
    return {{u"app"_s, QVariantMap{{u"views"_s, QVariantMap{
        {u"viewLevelHelp"_s, QVariantMap{
            {u"title"_s, u"Level"_s},
            {u"data"_s, QVariantList{QVariantMap{{u"mTitle"_s, u"Game goal"_s}, {u"mInstruction"_s, u"Lead Plunio"_s}},
                                     QVariantMap{{u"mTitle"_s, u"Loop"_s}, {u"mInstruction"_s, u"Repeat"_s}}}}}},
        {u"viewFirstSteps"_s, QVariantMap{{u"title"_s, u"First steps"_s},
            {u"data"_s, QVariantList{QVariantMap{{u"mTitle"_s, u"Launch"_s}}, QVariantMap{{u"mTitle"_s, u"Rules"_s}}}}}},
        {u"viewHelpCenter"_s, QVariantMap{{u"data"_s, QVariantList{
            QVariantMap{{u"mTitle"_s, u"First steps"_s}, {u"mModel"_s, QVariantList{QVariantMap{{u"mTitle"_s, u"Hardware"_s}}}}},
            QVariantMap{{u"mTitle"_s, u"Blocks"_s}, {u"mModel"_s, QVariantList{QVariantMap{{u"mTitle"_s, u"Blocks"_s}}}}}}}}},
    }}}}};
}

// One switcher over three levels in two categories, with every hook recorded.
struct Switcher
{
    // `loads`: how many of the welcome screen's loads have completed.
    explicit Switcher(int loads = WelcomeProgress::kLoads)
        : lookup(texts())
        , dialogs(clock)
        , modeBar(blocks)
        , levels({u"levelURL"_s, u"mCategory"_s, u"mName"_s})
        , pages({u"mTitle"_s, u"mInstruction"_s, u"mImgPath"_s})
    {
        // The position in this list is the level index used by the steps: 0 and 1 lie in "Moves",
        // 2 in "Loops". Tests rely on that split to see the category change with the level, so new
        // records belong at the end.
        levels.setRecords({{{u"mCategory"_s, u"Moves"_s}, {u"mName"_s, u"First"_s}},
                           {{u"mCategory"_s, u"Moves"_s}, {u"mName"_s, u"Second"_s}},
                           {{u"mCategory"_s, u"Loops"_s}, {u"mName"_s, u"Third"_s}}});
        // Starting from the start record gives the tests a known state;
        // progressResetRestoresTheStartRecord replaces it and expects to get exactly this one
        // back.
        state.setRecord(state.startRecord());
        ViewRootParts parts;
        parts.levels = &levels;
        parts.levelPages = &pages;
        // The prefix makes a picture that went through this hook tell itself apart from a bare
        // name: levelHelpPages expects "pic:instructions.base_instruction".
        parts.picture = [](const QString &name) { return u"pic:"_s + name; };
        // This hook and the next two read the fixture's flags at the moment of the call, so a test
        // may change a flag after the level is open and before the press that asks for it.
        parts.startsWithBlocksToComplete = [this] { return blocksToComplete; };
        parts.hasEmptyBlock = [this] { return emptyBlock; };
        parts.programIsEmpty = [this] { return emptyProgram; };
        // The index is read from the view when the hook runs, not when it is set. A save that came
        // after the index had moved on would therefore be logged under the wrong level, which is
        // how the rows catch a wrong order. The view pointer is still null while ViewRoot is being
        // constructed, so the hook must not be called from there.
        parts.saveLevelProgram = [this] { log << u"save savedCode%1 {\"program\":1}"_s.arg(view->levelIndex()); };
        parts.clearAppState = [this] { log << u"clear state"_s; };
        // The folder is only named here, not made: boardPictureIsWrittenFresh checks that the
        // first picture creates it inside the temporary directory.
        parts.pictureFolder = folder.path() + u"/cache/plunio"_s;
        view = std::make_unique<ViewRoot>(lookup, dialogs, modeBar, clock, state, progress, parts);
        // Flags become suffixes only when set, so a load with help reads "load 0 help" and a
        // reload that keeps the program "load 0 retry". The fourth argument is not logged.
        QObject::connect(view.get(), &ViewRoot::levelSelected, [this](int level, bool retry, bool help, bool) {
            log << u"load %1%2%3"_s.arg(level).arg(retry ? u" retry"_s : QString()).arg(help ? u" help"_s : QString());
            // The game controller refills the help pages at every load.
            pages.setRecords({{{u"mTitle"_s, QString()}, {u"mInstruction"_s, u"Task %1"_s.arg(level)},
                               {u"mImgPath"_s, u"placeholder"_s}},
                              {{u"mTitle"_s, u"Loop"_s}, {u"mInstruction"_s, u"Repeat"_s}}});
        });
        QObject::connect(view.get(), &ViewRoot::runClicked, [this] { log << u"run"_s; });
        // The number is the gameplay state: the rows expect 1 after an accepted Play and 0 after a
        // load, a Stop or a Quit.
        QObject::connect(view.get(), &ViewRoot::switchGameplayState, [this](int s, bool afterFail) {
            log << u"gameplay %1%2"_s.arg(s).arg(afterFail ? u" after fail"_s : QString());
        });
        QObject::connect(view.get(), &ViewRoot::emptyBlockNoticeRequested, [this] { log << u"empty block notice"_s; });
        QObject::connect(view.get(), &ViewRoot::tutorialStartRequested, [this](int level) {
            log << u"tutorial %1"_s.arg(level);
        });
        QObject::connect(view.get(), &ViewRoot::appCloseRequested, [this] { log << u"quit"_s; });
        QObject::connect(view.get(), &ViewRoot::progressReset, [this] { log << u"progress reset"_s; });
        // With the default count the welcome screen has all its loads and stands at the menu,
        // where the step lists begin. It runs after the connections, so anything it set off would
        // be logged.
        view->welcome()->addLoads(loads);
    }

    // A press or a clock step, by name.
    void act(const QString &step)
    {
        // A step is a word with an optional number after a space. A missing or unreadable number
        // becomes 0, so "go" alone would act as "go 0" without complaint.
        const QStringList words = step.split(u' ');
        const QString &what = words.first();
        const int arg = words.size() > 1 ? words.at(1).toInt() : 0;
        ViewRoot &v = *view;
        // Each word maps to one slot of the view and returns without moving the clock, "wait"
        // excepted. Work the slot has put on the clock stays undone until a later "wait" or
        // runUntilIdle. The last branch makes a mistyped word fail the test, but QFAIL only
        // returns from act(), so the caller still goes on to its next step.
        if (what == u"start") v.startClicked();
        else if (what == u"learn") v.learnClicked();
        else if (what == u"end") v.endClicked();
        else if (what == u"entry") v.levelEntryClicked(arg);
        else if (what == u"go") v.levelGoClicked(arg);
        else if (what == u"listClose") v.levelListCloseClicked();
        else if (what == u"arrow") v.showLevelChooseView();
        else if (what == u"wait") clock.advance(arg);
        else if (what == u"helpPlay") v.levelHelpPlay();
        else if (what == u"helpBack") v.levelHelpBack();
        else if (what == u"helpMenu") v.levelHelpBackToMenu();
        else if (what == u"help") v.gameplayHelpClicked();
        else if (what == u"helpToggle") v.levelHelpToggle();
        else if (what == u"close") v.gameplayCloseClicked();
        else if (what == u"quit") v.exitToMenu();
        else if (what == u"levels") v.exitToLevelList();
        else if (what == u"back") v.exitBack();
        else if (what == u"play") v.playClicked();
        else if (what == u"pause") v.pauseClicked();
        else if (what == u"reset") v.resetLevelsClicked();
        else if (what == u"confirmReset") v.resetConfirmed();
        else if (what == u"language") v.languageClicked();
        else if (what == u"languageBack") v.languageBack();
        else QFAIL(qPrintable(u"unknown step "_s + step));
    }
    // Opens level n from the menu and waits for its help.
    void openLevel(int n)
    {
        // Must begin at the menu. The wait equals the two seconds of the loading screen, so on
        // return the level is loaded and its help lies over the gameplay; a test that wants the
        // game itself goes on with "helpPlay".
        act(u"start"_s);
        act(u"entry %1"_s.arg(n));
        act(u"go %1"_s.arg(n));
        act(u"wait 2000"_s);
    }

    // Removed with everything in it when the fixture goes, so pictures written by one test are not
    // found by the next.
    QTemporaryDir folder;
    // Members are initialised in the order they are declared, whatever the constructor's list
    // says. The clock must stay above dialogs, and blocks above modeBar, because those take them
    // as constructor arguments.
    ManualScheduler clock;
    VariantTextLookup lookup;
    AppState state;
    Progress progress;
    GameDialogs dialogs;
    BlocksController blocks;
    ModeBar modeBar;
    RecordListModel levels;
    RecordListModel pages;
    // Answers for the three hooks set in the constructor; all false means a program Play accepts
    // and an exit saves.
    bool blocksToComplete = false;
    bool emptyBlock = false;
    bool emptyProgram = false;
    // Tests clear it after their setup, so that the comparison covers only the steps under test.
    QStringList log;
    // Declared last so that it is destroyed first, while the clock, the models and the log its
    // hooks and signals use still exist.
    std::unique_ptr<ViewRoot> view;
};

} // namespace

// QtTest calls the private slots one by one, and a slot ending in _data fills the rows for the
// slot of the same name. The class has no fields: each test builds its objects locally, so no row
// or test can depend on what ran before it.
class TestSwitcher : public QObject
{
    Q_OBJECT
private slots:
    void transitions_data();
    void transitions();
    void welcomeWaitsForEveryLoad_data();
    void welcomeWaitsForEveryLoad();
    void loadingScreenOnTheClock();
    void loadingBarLeavesOutStepsBelowAPixel();
    void levelListFollowsTheLevel();
    void levelHelpPages();
    void playIsRefused_data();
    void playIsRefused();
    void leavingALevelKeepsItsProgram_data();
    void leavingALevelKeepsItsProgram();
    void progressResetRestoresTheStartRecord();
    void resetConfirmationAnswersItsLastShowing();
    void hostTellsItsClients_data();
    void hostTellsItsClients();
    void hostGetsNoRepairButton_data();
    void hostGetsNoRepairButton();
    void levelChoiceFollowsTheGameplayScreen_data();
    void levelChoiceFollowsTheGameplayScreen();
    void welcomeButtonsHover_data();
    void welcomeButtonsHover();
    void openPopupCoversTheGameUntilTheViewIsReset();
    void boardPictureIsWrittenFresh();
    void boardPictureFailureLeavesNoStalePicture();
};

// Each row gives the steps that lead to the starting point, the steps under test, and then the
// screens and log lines expected. Both results are compared as whole lists, so order counts and an
// extra screen or log line fails the row just as a missing one does.
void TestSwitcher::transitions_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("log");

    // Level 0 on the screen with its help closed. "go 0" carries its own index, so no "entry 0" is
    // needed before it.
    const QStringList inLevel{u"start"_s, u"go 0"_s, u"wait 2000"_s, u"helpPlay"_s};
    QTest::newRow("Start opens the level list over the menu")
        << QStringList() << QStringList{u"start"_s} << QStringList{u"levelList"_s} << QStringList();
    QTest::newRow("the list closed from the menu shows the menu again")
        << QStringList{u"start"_s} << QStringList{u"listClose"_s} << QStringList{u"welcome"_s} << QStringList();
    QTest::newRow("Learn shows the learning pages")
        << QStringList() << QStringList{u"learn"_s} << QStringList{u"levelHelp"_s} << QStringList();
    QTest::newRow("the learning pages' Main menu shows the menu")
        << QStringList{u"learn"_s} << QStringList{u"helpMenu"_s} << QStringList{u"welcome"_s} << QStringList();
    QTest::newRow("End quits")
        << QStringList() << QStringList{u"end"_s} << QStringList{u"welcome"_s} << QStringList{u"quit"_s};
    // The load belongs to the loading screen's first step, 16 ms after Go, so a wait of 20 ms is
    // enough to get it while the screen stays up for the rest of its two seconds.
    QTest::newRow("Go shows the loading screen over the list and loads the level at its first step")
        << QStringList{u"start"_s} << QStringList{u"go 0"_s, u"wait 20"_s}
        << QStringList{u"levelList"_s, u"loading"_s} << QStringList{u"load 0 help"_s};
    // The load comes before the switch to state 0: it fires at the first step, while the gameplay
    // is shown only as the loading screen closes. The wait ends exactly on the closing time, which
    // still counts as reached.
    QTest::newRow("two seconds later the level shows with its help")
        << QStringList{u"start"_s, u"go 0"_s} << QStringList{u"wait 2000"_s}
        << QStringList{u"gameplay"_s, u"levelHelp"_s} << QStringList{u"load 0 help"_s, u"gameplay 0"_s};
    // The load is missing from the expected log because it fell in the steps before, whose lines
    // are cleared.
    QTest::newRow("the help's play starts the level (and its tutorial)")
        << QStringList{u"start"_s, u"go 0"_s, u"wait 2000"_s} << QStringList{u"helpPlay"_s}
        << QStringList{u"gameplay"_s} << QStringList{u"tutorial 0"_s};
    QTest::newRow("the help's back returns to the level list")
        << QStringList{u"start"_s, u"go 0"_s, u"wait 2000"_s} << QStringList{u"helpBack"_s}
        << QStringList{u"levelList"_s} << QStringList();
    QTest::newRow("an accepted Play switches to the run view")
        << inLevel << QStringList{u"play"_s} << QStringList{u"gameplay"_s} << QStringList{u"run"_s, u"gameplay 1"_s};
    // No wait is needed here: unlike Go, Stop reloads at once, without the loading screen and
    // without opening the help again.
    QTest::newRow("Stop reloads the level with the program")
        << (inLevel + QStringList{u"play"_s}) << QStringList{u"pause"_s} << QStringList{u"gameplay"_s}
        << QStringList{u"load 0 retry"_s, u"gameplay 0"_s};
    QTest::newRow("the top bar's arrow opens the list over the level")
        << inLevel << QStringList{u"arrow"_s} << QStringList{u"gameplay"_s, u"levelList"_s} << QStringList();
    QTest::newRow("the list closed over the level returns to it")
        << (inLevel + QStringList{u"arrow"_s}) << QStringList{u"listClose"_s} << QStringList{u"gameplay"_s}
        << QStringList();
    QTest::newRow("help from the gameplay shows the help over it and leaves its view as it was")
        << inLevel << QStringList{u"help"_s} << QStringList{u"gameplay"_s, u"levelHelp"_s} << QStringList();
    QTest::newRow("the help's own button closes it")
        << (inLevel + QStringList{u"help"_s}) << QStringList{u"helpToggle"_s} << QStringList{u"gameplay"_s}
        << QStringList();
    QTest::newRow("close asks first")
        << inLevel << QStringList{u"close"_s} << QStringList{u"gameplay"_s, u"exitConfirmation"_s} << QStringList();
    QTest::newRow("back to the game")
        << (inLevel + QStringList{u"close"_s}) << QStringList{u"back"_s} << QStringList{u"gameplay"_s} << QStringList();
    // The save must come before the gameplay state is switched and the menu takes over.
    QTest::newRow("Quit leaves for the menu")
        << (inLevel + QStringList{u"close"_s}) << QStringList{u"quit"_s} << QStringList{u"welcome"_s}
        << QStringList{u"save savedCode0 {\"program\":1}"_s, u"gameplay 0"_s};
    QTest::newRow("Levels opens the list over the level")
        << (inLevel + QStringList{u"close"_s}) << QStringList{u"levels"_s} << QStringList{u"gameplay"_s, u"levelList"_s}
        << QStringList{u"save savedCode0 {\"program\":1}"_s};
    // "go 2" moves the level from 0 to 2, yet the save has to name savedCode0: it must run while
    // the view still holds the old index, and before the load replaces the program.
    QTest::newRow("Go over a level saves the level being left")
        << (inLevel + QStringList{u"arrow"_s}) << QStringList{u"go 2"_s, u"wait 2000"_s}
        << QStringList{u"gameplay"_s, u"levelHelp"_s}
        << QStringList{u"save savedCode0 {\"program\":1}"_s, u"load 2 help"_s, u"gameplay 0"_s};
    QTest::newRow("the reset confirmation over the list")
        << QStringList{u"start"_s} << QStringList{u"reset"_s} << QStringList{u"levelList"_s, u"resetLevels"_s}
        << QStringList();
    // The clock does not move in this row, so the loading screen is still at its start. If the
    // press on reset were taken, resetLevels would show up among the visible screens.
    QTest::newRow("the reset button waits while the loading screen runs")
        << QStringList{u"start"_s, u"go 0"_s} << QStringList{u"reset"_s, u"entry 1"_s, u"go 1"_s}
        << QStringList{u"levelList"_s, u"loading"_s} << QStringList();
    QTest::newRow("the language choice and back")
        << QStringList{u"language"_s} << QStringList{u"languageBack"_s} << QStringList{u"welcome"_s} << QStringList();
}

void TestSwitcher::transitions()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, log);
    Switcher s;
    for (const QString &step : before)
        s.act(step);
    // Drops what the preparation logged; without this every row would have to repeat the loads of
    // its setup.
    s.log.clear();
    for (const QString &step : steps)
        s.act(step);
    QCOMPARE(s.view->screens()->visibleNames(), visible);
    QCOMPARE(s.log, log);
}

void TestSwitcher::welcomeWaitsForEveryLoad_data()
{
    // The rows stand on both sides of the limit of 33. A reconnection brings the menu early, here
    // after 10 loads, and stays set until the 33rd load ends it; the menu itself remains.
    QTest::addColumn<int>("loads");
    QTest::addColumn<bool>("reconnectFirst");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("reconnecting");
    QTest::newRow("32 loads stay on the loading picture") << 32 << false << u"STATE_LOADING"_s << false;
    QTest::newRow("the 33rd load shows the menu") << 33 << false << u"STATE_MENU"_s << false;
    QTest::newRow("a reconnection shows the menu before the loads") << 10 << true << u"STATE_MENU"_s << true;
    QTest::newRow("the 33rd load clears the reconnection") << 33 << true << u"STATE_MENU"_s << false;
}

void TestSwitcher::welcomeWaitsForEveryLoad()
{
    QFETCH(int, loads);
    QFETCH(bool, reconnectFirst);
    QFETCH(QString, state);
    QFETCH(bool, reconnecting);
    // Used on its own, without a view, so loads come only from the loop below and their number is
    // exact.
    WelcomeProgress progress;
    int reconnects = 0;
    connect(&progress, &WelcomeProgress::reconnect, [&] { ++reconnects; });
    if (reconnectFirst)
        progress.setReconnecting(true);
    for (int i = 0; i < loads; ++i)
        progress.addLoad();
    QCOMPARE(progress.value(), loads);
    QCOMPARE(progress.state(), state);
    QCOMPARE(progress.reconnecting(), reconnecting);
    // The signal belongs to the start of a reconnection. In the last row the 33rd load switches it
    // off again, and the count must still be 1.
    QCOMPARE(reconnects, reconnectFirst ? 1 : 0);
}

// Two showings on one clock: the first begins at 0 and is cut short at 1016 ms, the second runs to
// its end at 3016 ms. Times are taken inside the callbacks, since the clock runs each piece of
// work at its own due time even within one long advance.
void TestSwitcher::loadingScreenOnTheClock()
{
    ManualScheduler clock;
    LoadingSequence loading(clock);
    QList<int> readyFor;
    QList<qint64> closedAt;
    connect(&loading, &LoadingSequence::ready, [&] { readyFor << loading.levelIndex(); });
    connect(&loading, &LoadingSequence::close, [&] { closedAt << clock.now(); });
    // Where the bar is drawn, and when.
    QList<std::pair<qint64, double>> steps;
    connect(&loading, &LoadingSequence::positionChanged, [&] { steps.append({clock.now(), loading.position()}); });

    loading.show(4, true);
    // A caller can finish its own work after show() before the level starts to load, because ready
    // waits for the clock's first step.
    QVERIFY2(readyFor.isEmpty(), "ready comes after show has returned");
    clock.advance(LoadingSequence::kFirstStepMs);
    QCOMPARE(readyFor, QList<int>{4});
    // The target is 1 while a showing runs and goes to 0 when it closes.
    QCOMPARE(loading.target(), 1.0);
    clock.advance(1000);
    // The bar moves in steps of kStepMs, eased out: quick at first, slowing down, never back.
    QCOMPARE(steps.first().first, qint64(LoadingSequence::kFirstStepMs));
    // Equal gaps show that no step is skipped when no resolution has been set, and strictly rising
    // values that the bar neither stands still nor goes back.
    for (int i = 1; i < steps.size(); ++i) {
        QCOMPARE(steps.at(i).first - steps.at(i - 1).first, qint64(LoadingSequence::kStepMs));
        QVERIFY(steps.at(i).second > steps.at(i - 1).second);
    }
    // One step at 16 ms and then one for each full kStepMs up to 1016. The integer division drops
    // the part of a step still under way.
    QCOMPARE(steps.size(), 1 + (1016 - LoadingSequence::kFirstStepMs) / LoadingSequence::kStepMs);
    const double atOneSecond = loading.position();
    // With t the share of the two seconds gone, the position is 1 - (1 - t)^3. Halfway, at 1000
    // ms, that gives 1 - 0.125 = 0.875. The time of the last step is used and not the clock's
    // 1016, because the bar holds its value between steps.
    QVERIFY2(qAbs(atOneSecond - (1 - std::pow(1 - steps.last().first / 2000.0, 3))) < 1e-9, "out-cubic over two seconds");
    steps.clear();
    // A second showing restarts the two seconds and is ready again, for its own level.
    loading.show(5, true);
    // The clock now stands at 1016 + 1900 = 2916 ms. The first showing would have closed at 2000,
    // so an empty closedAt proves that the second showing dropped that closing; its own is still
    // 100 ms away.
    clock.advance(1900);
    QCOMPARE(readyFor, (QList<int>{4, 5}));
    QVERIFY(closedAt.isEmpty());
    clock.advance(2000);
    // The advance goes on to 4916 ms, but the closing is stamped 3016, two seconds after the
    // second show(). A single entry also rules out a late closing from the first showing.
    QCOMPARE(closedAt, QList<qint64>{1016 + 2000});
    QCOMPARE(loading.target(), 0.0);
    // The second run starts where the first stood and nears 1; the return to 0 is one jump as
    // the screen closes, never seen, and then no step follows.
    QVERIFY(steps.first().second > atOneSecond);
    // The last entry is the jump back to 0, so the end of the run itself is the one before it.
    QVERIFY(steps.at(steps.size() - 2).second > 0.999);
    QCOMPARE(steps.last(), (std::pair<qint64, double>{1016 + 2000, 0.0}));
    QCOMPARE(loading.position(), 0.0);
    clock.advance(1000);
    // Another second brings neither a step nor a third ready: nothing is left on the clock once
    // the screen has closed.
    QCOMPARE(steps.last().first, qint64(1016 + 2000));
    QCOMPARE(readyFor.size(), 2);
}

void TestSwitcher::loadingBarLeavesOutStepsBelowAPixel()
{
    // Per bar length: where the bar is drawn over a whole run, and when.
    const auto run = [](double pixels) {
        ManualScheduler clock;
        LoadingSequence loading(clock);
        loading.setResolution(pixels);
        QList<std::pair<qint64, double>> steps;
        connect(&loading, &LoadingSequence::positionChanged, [&] { steps.append({clock.now(), loading.position()}); });
        loading.show(0, true);
        // Stops one millisecond before the closing. The jump back to 0 would otherwise be the last
        // entry, and the checks below that expect a rising bar would fail on it.
        clock.advance(LoadingSequence::kDurationMs - 1);
        return steps;
    };
    // A length of 0 gives the full series of steps that the thinned one is measured against.
    const auto every = run(0);
    const auto drawn = run(1344);
    // The late steps of the easing move a bar of 1344 pixels by less than one: they are left
    // out, and every step shown moves the bar by a pixel at least, on the same clock as before.
    QVERIFY2(drawn.size() < every.size() - 3, qPrintable(QString::number(drawn.size())));
    for (int i = 1; i < drawn.size(); ++i) {
        // A step left out must not shift the later ones: whatever is drawn still falls on a whole
        // number of kStepMs after the first step.
        QCOMPARE((drawn.at(i).first - LoadingSequence::kFirstStepMs) % LoadingSequence::kStepMs, 0);
        QVERIFY((drawn.at(i).second - drawn.at(i - 1).second) * 1344 >= 1);
    }
    // The early steps are all shown, and the bar stands where it would to within that pixel.
    QCOMPARE(drawn.mid(0, 20), every.mid(0, 20));
    // The lag at the end is what the steps left out add up to; once it reached a whole pixel, a
    // step would have to be drawn.
    QVERIFY((every.last().second - drawn.last().second) * 1344 < 1);
}

// The list's highlight and the view's level are two separate values: they move together from the
// menu and apart while a level is on the screen.
void TestSwitcher::levelListFollowsTheLevel()
{
    Switcher s;
    s.act(u"start"_s);
    QCOMPARE(s.view->levelList()->currentIndex(), 0);
    // From the menu an entry becomes the level at once, its category with it.
    s.act(u"entry 2"_s);
    QCOMPARE(s.view->levelIndex(), 2);
    // The category comes from the level's own record, and level 2 is the only one in "Loops".
    QCOMPARE(s.view->categoryName(), u"Loops"_s);
    s.act(u"go 2"_s);
    s.act(u"wait 2000"_s);
    s.act(u"helpPlay"_s);
    // Over the level the highlight moves, the level does not.
    s.act(u"arrow"_s);
    QCOMPARE(s.view->levelList()->currentIndex(), 2);
    s.act(u"entry 0"_s);
    QCOMPARE(s.view->levelList()->currentIndex(), 0);
    // Only Go changes the level here. If the highlight alone did, leaving afterwards would save
    // the running program under the wrong index.
    QCOMPARE(s.view->levelIndex(), 2);
    // The menu sets the level back to 0.
    s.act(u"listClose"_s);
    s.act(u"close"_s);
    s.act(u"quit"_s);
    QCOMPARE(s.view->levelIndex(), 0);
    QCOMPARE(s.view->categoryName(), u"Moves"_s);
}

void TestSwitcher::levelHelpPages()
{
    Switcher s;
    // The learning pages are filled by this call, so it has to come before "learn" for the page
    // checks below.
    s.view->initHelpModel();
    s.act(u"learn"_s);
    // One book serves both the learning pages and the help of a level, so the same reference is
    // good for the whole test and shows each change of content.
    PageBook &book = *s.view->levelHelpPages();
    QCOMPARE(book.count(), 2);
    QCOMPARE(book.title(), u"Game goal"_s);
    QCOMPARE(book.picture(), u"pic:instructions.base_instruction"_s);
    QVERIFY(!book.canGoBack());
    book.next();
    QCOMPARE(book.title(), u"Loop"_s);
    QVERIFY(!book.canGoForward());
    s.act(u"helpMenu"_s);

    // A level's first page has no title of its own: "Level" and the number.
    s.openLevel(1);
    QCOMPARE(book.currentIndex(), 0);
    // The number is the index as it stands, with nothing added: level 1 is the second record in
    // the list and reads "Level 1".
    QCOMPARE(book.title(), u"Level 1"_s);
    QCOMPARE(book.instruction(), u"Task 1"_s);
    // Leaves the first page on purpose; otherwise the check for page 0 after reopening would pass
    // without any reset.
    book.next();
    // Reopened from the gameplay it starts on its first page again.
    s.act(u"helpPlay"_s);
    s.act(u"help"_s);
    QCOMPARE(book.currentIndex(), 0);
    // The learning pages are still all there after a level.
    s.act(u"helpToggle"_s);
    s.act(u"close"_s);
    s.act(u"quit"_s);
    s.act(u"learn"_s);
    QCOMPARE(book.count(), 2);
    // The level's help had two pages as well, so the count alone proves nothing. This title shows
    // that the learning pages are back, because the level's first page would read "Level 1".
    QCOMPARE(book.title(), u"Game goal"_s);
}

void TestSwitcher::playIsRefused_data()
{
    QTest::addColumn<bool>("emptyBlock");
    QTest::addColumn<bool>("emptyProgram");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("an empty block: the notice, and the level again at once")
        << true << false << QStringList{u"empty block notice"_s, u"load 1 retry"_s};
    // With both flags set the empty block decides: the log is the same as for the empty block
    // alone, and the reload waits for no dialog.
    QTest::newRow("an empty block and no blocks at all: only the notice")
        << true << true << QStringList{u"empty block notice"_s, u"load 1 retry"_s};
    QTest::newRow("no block in any event: the unfinished dialog, then the level again")
        << false << true << QStringList{u"load 1 retry"_s};
}

void TestSwitcher::playIsRefused()
{
    QFETCH(bool, emptyBlock);
    QFETCH(bool, emptyProgram);
    QFETCH(QStringList, log);
    Switcher s;
    s.openLevel(1);
    s.act(u"helpPlay"_s);
    // Set only now, after the level is open, because Play asks the hooks at the moment it is
    // pressed.
    s.emptyBlock = emptyBlock;
    s.emptyProgram = emptyProgram;
    s.log.clear();
    s.act(u"play"_s);
    if (!emptyBlock) {
        // The reload waits for the child's answer to the unfinished dialog.
        s.clock.runUntilIdle();
        // Everything due on the clock has run by now, so an empty log means that time alone never
        // brings the reload, only the answer does.
        QVERIFY(s.log.isEmpty());
        // The cast gives null both when no dialog is open under this name and when it is of
        // another type, and the next line stops the test before the pointer is used.
        auto *dialog = qobject_cast<RunDialog *>(s.dialogs.dialog(u"gameOverPopup"_s));
        QVERIFY(dialog);
        dialog->accept();
    }
    // Runs what the answer, or in the other rows the press on Play, has left on the clock before
    // the log is read.
    s.clock.runUntilIdle();
    QCOMPARE(s.log, log);
    QVERIFY(!s.log.contains(u"run"_s));
}

void TestSwitcher::leavingALevelKeepsItsProgram_data()
{
    // A program the child was given to complete is not saved on either way out, and going back to
    // the game saves nothing because the level is not left.
    QTest::addColumn<QString>("exit");
    QTest::addColumn<bool>("blocksToComplete");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Quit saves") << u"quit"_s << false << true;
    QTest::newRow("Levels saves") << u"levels"_s << false << true;
    QTest::newRow("Quit saves nothing of a program to be completed") << u"quit"_s << true << false;
    QTest::newRow("Levels saves nothing of a program to be completed") << u"levels"_s << true << false;
    QTest::newRow("back to the game saves nothing") << u"back"_s << false << false;
}

void TestSwitcher::leavingALevelKeepsItsProgram()
{
    QFETCH(QString, exit);
    QFETCH(bool, blocksToComplete);
    QFETCH(bool, saved);
    Switcher s;
    s.blocksToComplete = blocksToComplete;
    // Level 2 and not 0, because Quit sets the level back to 0: a save made after that would be
    // logged as savedCode0 and the check would catch it.
    s.openLevel(2);
    s.act(u"helpPlay"_s);
    s.act(u"close"_s);
    s.log.clear();
    s.act(exit);
    // Looks for the one line instead of comparing the whole log, since Quit also logs the switch
    // of the gameplay state.
    QCOMPARE(s.log.contains(u"save savedCode2 {\"program\":1}"_s), saved);
}

void TestSwitcher::progressResetRestoresTheStartRecord()
{
    Switcher s;
    // Progress and record are both moved away from their starting values first, so that the reset
    // has something to undo and the checks cannot pass by themselves.
    s.progress.setDoneLevels({0, 2});
    s.state.setRecord(QVariantMap{{u"showFirstStep"_s, false}, {u"showAppDownload"_s, false}});
    s.act(u"start"_s);
    s.act(u"reset"_s);
    s.act(u"confirmReset"_s);
    QVERIFY(s.view->levelDoneIndex().isEmpty());
    QCOMPARE(s.state.record().toMap(), s.state.startRecord());
    // The order is part of the check: the progress is reset first, then the stored state is
    // cleared.
    QCOMPARE(s.log, (QStringList{u"progress reset"_s, u"clear state"_s}));
    // The confirmation has closed and the list it was opened from is still there.
    QCOMPARE(s.view->screens()->visibleNames(), QStringList{u"levelList"_s});
}

void TestSwitcher::resetConfirmationAnswersItsLastShowing()
{
    Switcher s;
    QStringList answers;
    // Builds a handler that only notes its name, so the list shows which showing was answered,
    // how, and in what order. The name is copied into the handler, as it is called long after this
    // function has returned; the list is shared by reference.
    const auto record = [&answers](const QString &name) {
        return [&answers, name](const QVariant &) {
            answers << name;
            return QVariant();
        };
    };
    s.view->showResetConfirmation().then(record(u"first confirmed"_s), record(u"first rejected"_s));
    // Opened again before an answer: the first showing's answer is dropped.
    s.view->showResetConfirmation().then(record(u"second confirmed"_s), record(u"second rejected"_s));
    s.view->resetRejected();
    // Everything pending runs before the answers are read, so a late answer from the first showing
    // would turn up here too.
    s.clock.runUntilIdle();
    QCOMPARE(answers, QStringList{u"second rejected"_s});
    QVERIFY(!s.view->screens()->resetLevels());

    s.view->showResetConfirmation().then(record(u"third confirmed"_s), record(u"third rejected"_s));
    s.view->resetConfirmed();
    // The second press finds its question already answered and must add nothing.
    s.view->resetConfirmed();
    s.clock.runUntilIdle();
    QCOMPARE(answers, (QStringList{u"second rejected"_s, u"third confirmed"_s}));
}

void TestSwitcher::hostTellsItsClients_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sent");
    // The messages are compared as text, so spacing and key order count; Qt writes the keys of a
    // JSON object sorted, which puts "data" before "type". The first arg() fills the lowest
    // marker, the category, and the second the level.
    const QString start = uR"({"data":{"categoryName":"%1","levelIndex":%2},"type":"start"})"_s;
    QTest::newRow("a level opened by the host starts on every client")
        << int(WebSocketController::Server) << QStringList{u"go 2"_s, u"wait 2000"_s}
        << QStringList{start.arg(u"Loops"_s).arg(2)};
    // Only opening the level and Stop send something; closing the help and pressing Play in
    // between must leave no message.
    QTest::newRow("the host's Stop closes the clients' end dialogs")
        << int(WebSocketController::Server) << QStringList{u"go 0"_s, u"wait 2000"_s, u"helpPlay"_s, u"play"_s, u"pause"_s}
        << QStringList{start.arg(u"Moves"_s).arg(0), uR"({"type":"CLOSE_END_POPUP"})"_s};
    QTest::newRow("the host's Quit sends the clients to the menu")
        << int(WebSocketController::Server) << QStringList{u"go 1"_s, u"wait 2000"_s, u"helpPlay"_s, u"close"_s, u"quit"_s}
        << QStringList{start.arg(u"Moves"_s).arg(1), uR"({"type":"EXIT_TO_MENU"})"_s};
    QTest::newRow("the host's End tells the clients the game has closed")
        << int(WebSocketController::Server) << QStringList{u"end"_s} << QStringList{uR"({"type":"MAIN_APP_CLOSED"})"_s};
    // The steps pass every point at which the rows above have a host send something: opening a
    // level, Stop, Quit and End. The single-player row below takes the same path.
    QTest::newRow("a client tells no one")
        << int(WebSocketController::Client)
        << QStringList{u"go 1"_s, u"wait 2000"_s, u"helpPlay"_s, u"play"_s, u"pause"_s, u"close"_s, u"quit"_s, u"end"_s}
        << QStringList{};
    QTest::newRow("a single-player game tells no one")
        << int(WebSocketController::Unknown)
        << QStringList{u"go 1"_s, u"wait 2000"_s, u"helpPlay"_s, u"play"_s, u"pause"_s, u"close"_s, u"quit"_s, u"end"_s}
        << QStringList{};
}

void TestSwitcher::hostTellsItsClients()
{
    QFETCH(int, role);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    Switcher s;
    WebSocketController network{s.clock};
    test::FakeHostLink link;
    network.setHostLink(&link);
    // The role decides whether the view sends at all, so it is set before the first step, together
    // with the link that records the messages.
    network.setType(role);
    s.view->setNetwork(&network);
    QStringList &messages = link.toAll;
    for (const QString &step : steps)
        s.act(step);
    // Compares the whole list, so a message sent twice or in the wrong order fails as well.
    QCOMPARE(messages, sent);
}

void TestSwitcher::hostGetsNoRepairButton_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("barShown");
    QTest::newRow("a single player mends the program first") << int(WebSocketController::Unknown) << true;
    QTest::newRow("the host retries at once") << int(WebSocketController::Server) << false;
}

void TestSwitcher::hostGetsNoRepairButton()
{
    QFETCH(int, role);
    QFETCH(bool, barShown);
    Switcher s;
    WebSocketController network{s.clock};
    network.setType(role);
    s.view->setNetwork(&network);
    ViewRootNavigation navigation(*s.view, s.clock);
    // With the bar shown the promise stays pending until the child has mended the program. For a
    // host it is already settled on return, so whoever waits for it goes on at once.
    const Promise repaired = navigation.showRepairCodeButton();
    QCOMPARE(s.view->repairBarVisible(), barShown);
    QCOMPARE(navigation.repairButtonVisible(), barShown);
    QCOMPARE(repaired.isPending(), barShown);
}

void TestSwitcher::levelChoiceFollowsTheGameplayScreen_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("available");
    const QStringList level{u"go 0"_s, u"wait 2000"_s, u"helpPlay"_s};
    QTest::newRow("the menu offers no level choice") << int(WebSocketController::Unknown) << QStringList{} << false;
    QTest::newRow("the level list from the menu offers none")
        << int(WebSocketController::Unknown) << QStringList{u"start"_s} << false;
    QTest::newRow("a level on the screen offers it") << int(WebSocketController::Unknown) << level << true;
    // What counts is the gameplay screen, which stays visible under the list; the list opened from
    // the menu has no gameplay beneath it and so gives no choice.
    QTest::newRow("the list opened over the level keeps it")
        << int(WebSocketController::Unknown) << level + QStringList{u"arrow"_s} << true;
    QTest::newRow("back at the menu it is gone")
        << int(WebSocketController::Unknown) << level + QStringList{u"close"_s, u"quit"_s} << false;
    QTest::newRow("a host is offered it") << int(WebSocketController::Server) << level << true;
    // The steps are those of the two rows that expect true, so the role alone makes the
    // difference.
    QTest::newRow("a two-player client never is") << int(WebSocketController::Client) << level << false;
}

void TestSwitcher::levelChoiceFollowsTheGameplayScreen()
{
    QFETCH(int, role);
    QFETCH(QStringList, steps);
    QFETCH(bool, available);
    Switcher s;
    WebSocketController network{s.clock};
    network.setType(role);
    s.view->setNetwork(&network);
    QSignalSpy changed(s.view.get(), &ViewRoot::isLevelChooseAvailableChanged);
    for (const QString &step : steps)
        s.act(step);
    QCOMPARE(s.view->isLevelChooseAvailable(), available);
    // The arrow opens the list only where the choice is offered.
    s.view->screens()->hide(ScreenSet::LevelList);
    s.act(u"arrow"_s);
    QCOMPARE(s.view->screens()->levelList(), available);
    if (available) {
        // Becoming a client takes the choice away at once.
        const qsizetype told = changed.size();
        network.setType(WebSocketController::Client);
        QVERIFY(!s.view->isLevelChooseAvailable());
        // Exactly one more signal: the change of role must be announced, and only once.
        QCOMPARE(changed.size(), told + 1);
    }
}

void TestSwitcher::welcomeButtonsHover_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("scriptLoaded");
    QTest::addColumn<bool>("tutorialShown");
    QTest::addColumn<bool>("overlayUp");
    QTest::addColumn<bool>("hover");
    // The roles are stored as int because the column is declared as int, and QtTest insists that a
    // value streamed into a row has its column's type.
    const int single = WebSocketController::Unknown;
    const int host = WebSocketController::Server;
    // In these rows a loaded script makes the tutorial's layer decide and the overlay irrelevant.
    // Without a script it depends on the role: a single player keeps the highlight even under an
    // overlay, a host loses it.
    QTest::newRow("a single player always gets the highlight without a script") << single << false << false << true << true;
    QTest::newRow("a host gets it while nothing covers the menu") << host << false << false << false << true;
    QTest::newRow("a host loses it while an overlay is up") << host << false << false << true << false;
    QTest::newRow("with a script, an overlay does not matter") << host << true << false << true << true;
    QTest::newRow("with a script, the tutorial's layer takes it away") << single << true << true << false << false;
    QTest::newRow("a host with a script loses it to the tutorial's layer") << host << true << true << false << false;
}

void TestSwitcher::welcomeButtonsHover()
{
    QFETCH(int, role);
    QFETCH(bool, scriptLoaded);
    QFETCH(bool, tutorialShown);
    QFETCH(bool, overlayUp);
    QFETCH(bool, hover);
    Switcher s;
    WebSocketController network{s.clock};
    s.view->setNetwork(&network);
    // Created before the role, script, layer and popups are set, so it hears the change that any
    // of them causes.
    QSignalSpy changed(s.view.get(), &ViewRoot::welcomeHoverEnabledChanged);
    network.setType(role);
    s.view->setTutorialLoaded(scriptLoaded);
    s.view->setTutorialVisible(tutorialShown);
    PopupStack popups;
    s.view->setPopupStack(&popups);
    if (overlayUp)
        popups.show(PopupStack::Popup::Number);
    QCOMPARE(s.view->welcomeHoverEnabled(), hover);
    // The highlight was on before the inputs changed, so ending without it must have been
    // signalled; buttons bound to the property would otherwise keep the old value.
    if (!hover)
        QVERIFY2(!changed.isEmpty(), "the buttons are told");
}

void TestSwitcher::openPopupCoversTheGameUntilTheViewIsReset()
{
    // The popup stack decides what is open: a popup opened there covers the game, and the
    // view's reset closes it there, even with no popup layer drawn to hear the reset.
    Switcher s;
    s.openLevel(0);
    s.act(u"helpPlay"_s);
    PopupStack popups;
    s.view->setPopupStack(&popups);
    QVERIFY(!s.view->isAnyPopupVisible());
    // Created after the stack is connected, so the counts below cover only the opening and the
    // reset: one signal each, 1 and then 2.
    QSignalSpy covered(s.view.get(), &ViewRoot::isAnyPopupVisibleChanged);
    popups.show(PopupStack::Popup::Number);
    QVERIFY(s.view->popupsVisible());
    QVERIFY(s.view->isAnyPopupVisible());
    QCOMPARE(covered.count(), 1);
    s.view->resetView();
    // Asks the stack itself, not the view: the popup has to be closed at its source, not just
    // hidden from the view's answer.
    QVERIFY(!popups.anyOpen());
    QVERIFY(!s.view->isAnyPopupVisible());
    QCOMPARE(covered.count(), 2);
}

void TestSwitcher::boardPictureIsWrittenFresh()
{
    Switcher s;
    // Loading the level puts "placeholder" on the first help page, and the picture's URL has to
    // take its place.
    s.openLevel(0);
    QSignalSpy urls(s.view.get(), &ViewRoot::boardImageUrlChanged);
    QVERIFY(s.view->boardPictureTaken("first picture"));
    const QString path = s.folder.path() + u"/cache/plunio/temp_board_image.png"_s;
    QVERIFY2(QFile::exists(path), "the missing cache folder is made");
    const QString url = s.view->boardImageUrl();
    QCOMPARE(url, QUrl::fromLocalFile(path).toString());
    QVERIFY2(url.startsWith(u"file:///"_s) && !url.startsWith(u"file:////"_s), qPrintable(url));
    QCOMPARE(s.pages.get(0).value(u"mImgPath"_s).toString(), url);
    // The same name again: the URL passes through "" so the help reads the new file.
    QVERIFY(s.view->boardPictureTaken("second picture"));
    // The count covers both pictures, as the spy was made before the first one.
    QCOMPARE(urls.count(), 4);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read back from the disk: the second picture replaces the first completely and is not added
    // to it.
    QCOMPARE(file.readAll(), QByteArray("second picture"));
}

void TestSwitcher::boardPictureFailureLeavesNoStalePicture()
{
    Switcher s;
    s.openLevel(0);
    // This picture succeeds, so that there is an old URL which the failure below has to clear.
    QVERIFY(s.view->boardPictureTaken("level 0"));
    // The next level's picture cannot be written: its folder's place is taken by a file.
    s.act(u"helpPlay"_s);
    s.act(u"arrow"_s);
    s.act(u"go 1"_s);
    s.act(u"wait 2000"_s);
    // A plain file now bears the folder's name, so the folder cannot be made again and no file can
    // be opened beneath it. This fails on any platform without changing access rights.
    QDir(s.folder.path() + u"/cache/plunio"_s).removeRecursively();
    QFile blocker(s.folder.path() + u"/cache/plunio"_s);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Must be set before the call that warns. It lets one matching warning pass and fails the test
    // if none comes, so the warning itself is checked, and the second refusal below needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Board picture not written"_s));
    QVERIFY(!s.view->boardPictureTaken("level 1"));
    QVERIFY(!s.view->boardPictureError().isEmpty());
    QCOMPARE(s.view->boardImageUrl(), QString());
    // Loading level 1 has put the placeholder back on the page, and the failed picture must leave
    // it there instead of showing the board of level 0.
    QCOMPARE(s.pages.get(0).value(u"mImgPath"_s).toString(), u"placeholder"_s);
    // An empty grab is refused the same way.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Board picture not written"_s));
    QVERIFY(!s.view->boardPictureTaken({}));
}

// Starts a QCoreApplication without any GUI, so the tests run without a display and the classes
// used here must not need a window.
QTEST_GUILESS_MAIN(TestSwitcher)

#include "test_switcher.moc"
