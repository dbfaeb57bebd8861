// The gameplay screen's core: the code area's height chain, the board area fitted to common
// windows, the state switches, and the rules of the Play button and the speed switch.
#include "../game/levelfixture.h"

#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "engine/scheduler.h"
#include "editor/blockscontroller.h"
#include "game/game.h"
#include "game/steprunner.h"
#include "gameplay/actioncounter.h"
#include "gameplay/boardgeometry.h"
#include "gameplay/codearea.h"
#include "gameplay/gameplayscreen.h"
#include "gameplay/leveltitle.h"
#include "gameplay/playbutton.h"
#include "network/websocketcontroller.h"
#include "uikit/blocksizes.h"
#include "uikit/layoutsystem.h"
#include "uikit/style.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace plunio;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(plunio::ScreenState)

class TestGameplayCore : public QObject
{
    Q_OBJECT

private slots:
    void heightChain_data();
    void heightChain();
    void boardFitsCommonWindows_data();
    void boardFitsCommonWindows();
    void boardAreaOfTheDesignWindow();
    void narrowWindowsGiveTheBoardLessHeight();
    void theEditorsSettingsTakeTheirRoomFromTheBoardsRight();
    void switchesWriteBlockSizesAndTheModeBar();
    void stepLimitUntouchedShowsTheEventList();
    void actionCounterShowsTheStepsLeft();
    void threeInventoriesWithGaugesStayInTheWindow();
    void playButtonGuardsAgainstASecondPress();
    void repairCodeButtonBlocksPlay();
    void stopAfterTheOutcomeIsDecidedDoesNothing();
    void speedSwitchRefusesChangesDuringARun();
    void levelTitle_data();
    void levelTitle();
};

// Rows: stack heights in design pixels, bottom to top, as the screen shows them.
void TestGameplayCore::heightChain_data()
{
    QTest::addColumn<ScreenState>("screen");
    QTest::addColumn<QString>("modeBar");
    QTest::addColumn<int>("events");
    // palette, main strip, second strip (0: hidden), third strip (0: hidden), lists (0: hidden)
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("modeBarBottom");

    const auto E = ScreenState::Gameplay;
    const auto R = ScreenState::GameRun;
    QTest::newRow("editing a program: palette 76, strip 184, mode bar above")
        << E << u"STATE_EVENT"_s << 1 << QList<int>{76, 184, 0, 0, 0} << 260;
    QTest::newRow("editing a function looks the same")
        << E << u"STATE_FUNCTION"_s << 2 << QList<int>{76, 184, 0, 0, 0} << 260;
    QTest::newRow("the event list replaces palette and strip with 260 of lists")
        << E << u"STATE_EVENTS"_s << 1 << QList<int>{0, 0, 0, 0, 260} << 260;
    QTest::newRow("the function list too") << E << u"STATE_FUNCTIONS"_s << 1 << QList<int>{0, 0, 0, 0, 260} << 260;
    QTest::newRow("the function preview keeps 260")
        << E << u"STATE_FUNCTIONS_PREVIEW"_s << 1 << QList<int>{0, 0, 0, 0, 260} << 260;
    QTest::newRow("the event preview lifts the mode bar by 146")
        << E << u"STATE_EVENTS_PREVIEW"_s << 3 << QList<int>{0, 0, 0, 0, 406} << 406;
    QTest::newRow("a run of one program keeps the edit view's area")
        << R << u"STATE_EVENT"_s << 1 << QList<int>{76, 184, 0, 0, 0} << 260;
    QTest::newRow("a run of two programs: two strips of 130, no palette")
        << R << u"STATE_EVENT"_s << 2 << QList<int>{0, 130, 130, 0, 0} << 260;
    QTest::newRow("a run of three programs: three strips of 110")
        << R << u"STATE_EVENT"_s << 3 << QList<int>{0, 110, 110, 110, 0} << 330;
    QTest::newRow("a run of five programs still shows three strips")
        << R << u"STATE_EVENT"_s << 5 << QList<int>{0, 110, 110, 110, 0} << 330;
    QTest::newRow("the level editor edits like the edit view")
        << ScreenState::Editor << u"STATE_EVENT"_s << 2 << QList<int>{76, 184, 0, 0, 0} << 260;
}

void TestGameplayCore::heightChain()
{
    QFETCH(ScreenState, screen);
    QFETCH(QString, modeBar);
    QFETCH(int, events);
    QFETCH(QList<int>, shown);
    QFETCH(int, modeBarBottom);
    const CodeAreaHeights h = codeAreaHeights({screen, *modeBarViewOf(modeBar), events, false});
    const QList<int> got{h.paletteShown ? int(h.palette) : 0, h.mainStripShown ? int(h.mainStrip) : 0,
                         h.secondStripShown ? int(h.secondStrip) : 0, h.thirdStripShown ? int(h.thirdStrip) : 0,
                         h.listsShown ? int(h.lists) : 0};
    QCOMPARE(got, shown);
    QCOMPARE(h.modeBarBottom, double(modeBarBottom));
    QCOMPARE(h.total(), modeBarBottom + 42.0);
    // The chain has no gaps: each shown strip stands on the one below it.
    if (h.secondStripShown) {
        QCOMPARE(h.mainStripBottom, h.secondStripBottom + h.secondStrip);
        QCOMPARE(h.secondStripBottom, h.thirdStripShown ? h.thirdStrip : 0.0);
    } else {
        QCOMPARE(h.mainStripBottom, 76.0);
    }
}

void TestGameplayCore::boardFitsCommonWindows_data()
{
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<double>("vf");
    QTest::addColumn<bool>("clamped");
    QTest::newRow("1920x1080") << QSizeF(1920, 1080) << 1.4 << false;
    QTest::newRow("1366x768") << QSizeF(1366, 768) << 1.0 << false;
    QTest::newRow("1280x800") << QSizeF(1280, 800) << 1.0 << false;
    QTest::newRow("1280x1024 (5:4) is narrower than the height rule") << QSizeF(1280, 1024) << 1.0 << true;
    QTest::newRow("1024x768") << QSizeF(1024, 768) << 1.0 << false;
    QTest::newRow("1600x1200 (4:3)") << QSizeF(1600, 1200) << 1.0 << true;
}

void TestGameplayCore::boardFitsCommonWindows()
{
    QFETCH(QSizeF, window);
    QFETCH(double, vf);
    QFETCH(bool, clamped);
    // One inventory panel, as the shipped levels show.
    const double inventories = 42 * vf + 10;
    const BoardGeometry g = boardGeometry({window, vf, 302 * vf, inventories});
    const QRectF screen(QPointF(0, 0), window);
    QCOMPARE(g.clamped, clamped);
    QCOMPARE(g.board.width(), 2 * g.board.height());
    QVERIFY(g.board.height() > 200);
    // Everything inside the band and the window, nothing over anything else.
    QVERIFY2(screen.contains(g.playButton), "the Play button stays in the window");
    QVERIFY(screen.contains(g.speedSwitch));
    QVERIFY(g.band.contains(g.board));
    QVERIFY(g.band.contains(g.speedSwitch.united(g.playButton)));
    QVERIFY(g.playButton.left() >= g.board.right() + 15 * vf - 0.01);
    QCOMPARE(g.playButton.bottom(), g.board.bottom());
    QCOMPARE(g.speedSwitch.bottom(), g.playButton.top());
    QVERIFY2(g.board.left() >= inventories, "the inventory column fits left of the board");
    QCOMPARE(g.board.center().x(), window.width() / 2);
    QCOMPARE(g.board.center().y(), g.band.center().y());
}

void TestGameplayCore::boardAreaOfTheDesignWindow()
{
    // The design window: band from 54 to 454, board area 720 x 360 at (152, 74).
    const BoardGeometry g = boardGeometry({QSizeF(1024, 768), 1.0, 302, 0});
    QCOMPARE(g.band, QRectF(0, 54, 1024, 400));
    QCOMPARE(g.board, QRectF(152, 74, 720, 360));
    QCOMPARE(g.playButton, QRectF(152 + 720 + 15, 74 + 360 - 88, 88, 88));
    QCOMPARE(g.speedSwitch.size(), QSizeF(88, 44));
    // 1920 x 1080 at the large step: the band's full height and a 35 vf gap.
    const BoardGeometry large = boardGeometry({QSizeF(1920, 1080), 1.4, 302 * 1.4, 0});
    QCOMPARE(large.board.height(), large.band.height());
    QCOMPARE(large.playButton.left(), large.board.right() + 35 * 1.4);
}

void TestGameplayCore::narrowWindowsGiveTheBoardLessHeight()
{
    const BoardGeometry at1024 = boardGeometry({QSizeF(1024, 700), 1.0, 302, 0});
    const BoardGeometry at1025 = boardGeometry({QSizeF(1025, 700), 1.0, 302, 0});
    QVERIFY(!at1024.clamped && !at1025.clamped);
    QCOMPARE(at1024.board.height(), at1024.band.height() * 0.9);
    QCOMPARE(at1025.board.height(), at1025.band.height());
    QCOMPARE(at1024.playGap, 15.0);
    QCOMPARE(at1025.playGap, 35.0);
    // At 1025 x 768 the height rule alone would put the Play button past the right edge.
    const BoardGeometry wide = boardGeometry({QSizeF(1025, 768), 1.0, 302, 0});
    QVERIFY(wide.clamped);
    QVERIFY(wide.playButton.right() <= 1025);
}

namespace {
struct Screen {
    LayoutSystem layout;
    Style style{&layout};
    SettingsModel settings;
    ManualScheduler scheduler;
    StepRunner runner{scheduler};
    WebSocketController network{scheduler};
    GameplayScreen screen{style, settings, runner, network, nullptr};
    QStringList modeBar;
    QList<QList<bool>> cleared;
    Screen()
    {
        QObject::connect(&screen, &GameplayScreen::modeBarSwitchRequested,
                         [this](ModeBarView view) { modeBar << modeBarViewName(view); });
        QObject::connect(&screen, &GameplayScreen::stripsCleared,
                         [this](bool a, bool b, bool c) { cleared << QList<bool>{a, b, c}; });
    }
};
} // namespace

void TestGameplayCore::theEditorsSettingsTakeTheirRoomFromTheBoardsRight()
{
    const BoardGeometry free = boardGeometry({QSizeF(1280, 800), 1.0, 302, 0});
    // Room the board leaves already: nothing moves.
    const double roomLeft = 1280 - free.board.right();
    QCOMPARE(boardGeometry({QSizeF(1280, 800), 1.0, 302, 0, roomLeft}).board, free.board);
    // More room: the board keeps its left edge and gives up the rest at its right, centred in
    // the band's height.
    const BoardGeometry narrowed = boardGeometry({QSizeF(1280, 800), 1.0, 302, 0, 400});
    QCOMPARE(narrowed.board.left(), free.board.left());
    QCOMPARE(narrowed.board.right(), 1280.0 - 400);
    QCOMPARE(narrowed.board.width(), 2 * narrowed.board.height());
    QCOMPARE(narrowed.board.center().y(), free.board.center().y());

    // The screen gives the room in the editor state only.
    Screen s;
    s.screen.setWindowSize(QSizeF(1280, 800));
    s.screen.switchToGameplay();
    const QRectF played = s.screen.board();
    s.screen.setEditorSettingsWidth(400);
    QCOMPARE(s.screen.board(), played);
    s.screen.switchToEditor();
    QCOMPARE(s.screen.board().right(), 1280.0 - 400);
    s.screen.switchToGameplay();
    QCOMPARE(s.screen.board(), played);
}

void TestGameplayCore::switchesWriteBlockSizesAndTheModeBar()
{
    Screen s;
    s.layout.setDisplayWidth(1920);
    QCOMPARE(s.layout.actualVerticalFactor(), 1.4);
    s.screen.setWindowSize(QSizeF(1920, 1080));
    QSignalSpy toRun(&s.screen, &GameplayScreen::mainStripToGameRun);
    QSignalSpy toEdit(&s.screen, &GameplayScreen::mainStripToGameplay);

    // One event list: the run view keeps the block sizes of the edit view.
    s.screen.switchToGameplay();
    QCOMPARE(s.style.block()->width(), 58);
    QCOMPARE(s.style.block()->heightExpanded(), 117);
    s.screen.switchToGameRun();
    QCOMPARE(s.screen.state(), u"STATE_GAME_RUN"_s);
    QCOMPARE(s.style.block()->width(), 58);
    QCOMPARE(toRun.count(), 1);

    // In single play the edit view takes the programs off the second and third strips only.
    s.screen.switchToGameplay(true);
    QCOMPARE(s.cleared.last(), (QList<bool>{false, true, true}));
    QCOMPARE(toEdit.last().at(0).toBool(), true);
    QCOMPARE(s.modeBar, (QStringList{u"STATE_EVENT"_s, u"STATE_EVENT"_s}));

    s.screen.switchToEditor();
    QCOMPARE(s.screen.state(), u"STATE_EDITOR"_s);
    QCOMPARE(s.modeBar.last(), u"STATE_EVENT"_s);
    QCOMPARE(s.screen.mainStripHeight(), 184 * 1.4);
}

void TestGameplayCore::stepLimitUntouchedShowsTheEventList()
{
    Screen s;
    s.settings.setSettings(u"clockMode"_s, u"on"_s);
    s.settings.setClockCount(5);
    QVERIFY(s.settings.getSettings(u"clockMode"_s));
    s.runner.setStepCounter(s.settings.getClockCount());
    s.screen.switchToGameplay(true);
    QCOMPARE(s.modeBar.last(), u"STATE_EVENTS"_s);
    // Once a step is spent it behaves as without a step limit.
    s.runner.setStepCounter(s.settings.getClockCount() - 1);
    s.modeBar.clear();
    s.screen.switchToGameplay(true);
    QVERIFY(s.modeBar.isEmpty());
    s.screen.switchToGameplay(false);
    QCOMPARE(s.modeBar, QStringList{u"STATE_EVENT"_s});
}

void TestGameplayCore::actionCounterShowsTheStepsLeft()
{
    // A level with a step limit of 5 and a program of four steps right.
    fixture::LevelOptions options;
    options.stepLimit = 5;
    fixture::Play play({u"M....E"_s}, {u"move-right"_s, u"move-right"_s, u"move-right"_s, u"move-right"_s},
                       options);
    GameWorld &w = play.world;
    ActionCounter counter(*w.settings, *w.runner);
    QVERIFY(counter.shown());
    QCOMPARE(counter.text(), u"5/5"_s);
    QVERIFY(w.game->play());
    QStringList seen{counter.text()};
    for (int ms = 0; ms < 5000 && seen.size() < 3; ms += 50) {
        play.scheduler.advance(50);
        if (counter.text() != seen.last())
            seen << counter.text();
    }
    QCOMPARE(seen, (QStringList{u"5/5"_s, u"4/5"_s, u"3/5"_s}));
    // The level's load after the run gives the whole limit again.
    w.runner->setRunning(false);
    QVERIFY(w.loadLevel(play.file, 0, true));
    QCOMPARE(counter.text(), u"5/5"_s);

    // The level editor's setter outside a run: the counter shows the new limit whole.
    w.settings->incClockCount();
    QCOMPARE(counter.text(), u"6/6"_s);
    w.settings->setSettings(u"clockMode"_s, u"off"_s);
    QVERIFY(!counter.shown());
    QCOMPARE(counter.text(), u"0/0"_s);
}

void TestGameplayCore::threeInventoriesWithGaugesStayInTheWindow()
{
    Screen s;
    s.screen.setWindowSize(QSizeF(1024, 768));
    for (const QString &hero : {u"main"_s, u"b1"_s, u"b2"_s})
        s.screen.setInventoryVisible(hero, true);
    s.screen.setBatteryMode(true);
    // main's gauge left, b1's in the gap before b2, b2's on the right: all left of the board.
    const double column = 3 * 42 + 2 * s.screen.inventorySpacing() + 2 * (28 + 1);
    QVERIFY(s.screen.inventorySpacing() >= 28 + 5);
    QVERIFY(s.screen.board().left() >= column);
    QVERIFY(s.screen.geometry().clamped);
    QVERIFY(QRectF(0, 0, 1024, 768).contains(s.screen.playButtonArea()));
}

namespace {
struct Buttons {
    ManualScheduler scheduler;
    BlocksController blocks;
    StepRunner runner{scheduler};
    PlayButton play{scheduler, blocks, runner};
    QSignalSpy plays{&play, &PlayButton::playClicked};
    QSignalSpy pauses{&play, &PlayButton::pauseClicked};
};
} // namespace

void TestGameplayCore::playButtonGuardsAgainstASecondPress()
{
    Buttons b;
    // Two presses within the guard start one run.
    b.play.press();
    b.play.press();
    QCOMPARE(b.plays.count(), 1);
    QVERIFY(b.play.dimmed());
    b.scheduler.advance(PlayButton::guardMs - 1);
    b.play.press();
    QCOMPARE(b.plays.count(), 1);
    b.scheduler.advance(1);
    QVERIFY(b.play.btnIsReady());
    QVERIFY(!b.play.dimmed());
    // During a run the same button stops it, with the same guard.
    b.blocks.setGameRunning(true);
    QCOMPARE(b.play.state(), u"STATE_PAUSE"_s);
    b.play.press();
    b.blocks.setGameRunning(false);
    b.play.press(); // play right after stop: refused
    QCOMPARE(b.pauses.count(), 1);
    QCOMPARE(b.plays.count(), 1);
}

void TestGameplayCore::repairCodeButtonBlocksPlay()
{
    Buttons b;
    b.play.setRepairCodeVisible(true);
    QVERIFY(b.play.dimmed());
    b.play.press();
    QCOMPARE(b.plays.count(), 0);
    b.play.setRepairCodeVisible(false);
    b.play.press();
    QCOMPARE(b.plays.count(), 1);
}

void TestGameplayCore::stopAfterTheOutcomeIsDecidedDoesNothing()
{
    // Plunio walks into water: the outcome is decided at once, the stop picture stays on
    // through the water animation, and the wrong-code dialog opens when it ends.
    fixture::Play play({u"M.W.E"_s}, {u"move-right"_s, u"move-right"_s, u"move-right"_s});
    GameWorld &w = play.world;
    PlayButton button(play.scheduler, *w.blocks, *w.runner);
    QObject::connect(w.game.get(), &Game::outcomeDecided, &button, [&button] { button.outcomeDecided(); });
    QSignalSpy pauses(&button, &PlayButton::pauseClicked);
    bool sawStopAfterOutcome = false;
    QObject::connect(w.game.get(), &Game::outcomeDecided, &button, [&] {
        // Still in the same call: the water animation is about to start.
        play.scheduler.defer([&] {
            sawStopAfterOutcome = w.blocks->gameRunning();
            button.press();
        });
    });
    QVERIFY(play.run());
    QVERIFY(sawStopAfterOutcome);
    QCOMPARE(pauses.count(), 0);
    QCOMPARE(w.game->lastOutcome(), u"wrong-code:WATER"_s);

    // A stop pressed while a run is still going on counts.
    fixture::Play again({u"M...E"_s}, {u"move-right"_s, u"move-right"_s, u"move-right"_s, u"move-right"_s});
    PlayButton second(again.scheduler, *again.world.blocks, *again.world.runner);
    QSignalSpy stops(&second, &PlayButton::pauseClicked);
    QVERIFY(again.world.game->play());
    again.scheduler.advance(450);
    QVERIFY(again.world.blocks->gameRunning());
    second.press();
    QCOMPARE(stops.count(), 1);
}

void TestGameplayCore::speedSwitchRefusesChangesDuringARun()
{
    ManualScheduler scheduler;
    StepRunner runner(scheduler);
    QList<int> written;
    SpeedSwitch speed(runner, 400, 200, [&](int ms) { written << ms; });
    speed.pressFast();
    QVERIFY(speed.fastChecked());
    runner.setRunning(true);
    QVERIFY(!speed.switchCheckable());
    speed.pressNormal();
    QVERIFY(speed.fastChecked());
    runner.setRunning(false);
    speed.pressFast(); // the checked half again writes the same speed
    QCOMPARE(written, (QList<int>{200, 200}));
}

void TestGameplayCore::levelTitle_data()
{
    QTest::addColumn<QVariant>("packageType");
    QTest::addColumn<int>("levelIndex");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("title");
    QTest::newRow("this edition names no package: no course")
        << QVariant() << 3 << u"Loops"_s << u"Level 3 Loops"_s;
    QTest::newRow("before any level: -1 and the space of the empty category")
        << QVariant() << -1 << QString() << u"Level -1 "_s;
    QTest::newRow("type 8 is the first course") << QVariant(8) << 0 << u"Moves"_s << u"Course I Level 0 Moves"_s;
    QTest::newRow("type 9 is the second course") << QVariant(9) << 0 << u"Moves"_s << u"Course II Level 0 Moves"_s;
    QTest::newRow("type 25 is the third course") << QVariant(25) << 0 << u"Moves"_s << u"Course III Level 0 Moves"_s;
    QTest::newRow("type 26 is past the courses: only the space")
        << QVariant(26) << 0 << u"Moves"_s << u" Level 0 Moves"_s;
}

void TestGameplayCore::levelTitle()
{
    QFETCH(QVariant, packageType);
    QFETCH(int, levelIndex);
    QFETCH(QString, category);
    QFETCH(QString, title);
    const VariantTextLookup texts(QVariantMap{{u"app"_s, QVariantMap{
        {u"toolbars"_s, QVariantMap{{u"navigationTop"_s, QVariantMap{{u"centerTopText"_s, u"Level"_s}}}}},
        {u"courseName"_s, QVariantMap{{u"course1Name"_s, u"Course I"_s}, {u"course2Name"_s, u"Course II"_s},
                                      {u"course3Name"_s, u"Course III"_s}}}}}});
    QCOMPARE(plunio::levelTitle(texts, packageType, levelIndex, category), title);
}

QTEST_GUILESS_MAIN(TestGameplayCore)
#include "test_gameplaycore.moc"
