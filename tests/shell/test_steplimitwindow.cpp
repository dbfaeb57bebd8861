// A level with a step limit on the roads a child and a teacher take through it: left while the
// program is being built and resumed, left in the middle of a run, left and opened again after
// the game has been started anew over the same data folder, and played past its limit. The
// counter shows the whole limit each time the level is ready to run, every run stops on the
// limit's last step, and the program is the one the child built.
#include "gamewindow.h"

#include "editor/modebar.h"
#include "game/game.h"
#include "game/steprunner.h"

#include <QtCore/QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Level 12 allows 13 steps; right and left seven times over take 14.
constexpr int kLevel = 12;
constexpr int kLimit = 13;
const QString kWhole = u"13/13"_s;

QStringList tooLongProgram()
{
    QStringList names;
    for (int i = 0; i < 7; ++i)
        names << u"move-right"_s << u"move-left"_s;
    return names;
}

StepRunner &runner(GameWindow &game) { return *qobject_cast<StepRunner *>(game.root().game().runner()); }

QString counterText(GameWindow &game)
{
    QQuickItem *counter = game.item(u"actionsCounterText"_s);
    return counter ? counter->property("text").toString() : u"(no counter drawn)"_s;
}

// The level's first program opened from the program list, where a level with an untouched limit
// opens; the counter above the palette then shows.
void openTheProgram(GameWindow &game)
{
    if (game.root().modeBar().state() == u"STATE_EVENTS"_s) {
        game.press(u"eventListObject0"_s);
        game.press(u"eventCodeButton"_s, u"eventListObject0"_s);
    }
    QCOMPARE(game.root().modeBar().state(), u"STATE_EVENT"_s);
}

void press(GameWindow &game, const QStringList &names)
{
    for (const QString &name : names)
        game.press(name == u"move-right"_s ? u"blockMoveRightButton"_s : u"moveBlockInToolbars"_s);
}

// From the level through its close button and the confirmation to the level list, and back
// into the level.
void leaveAndResume(GameWindow &game)
{
    game.press(u"btnClose"_s, u"viewGameplay"_s);
    game.press(u"btnChooseLevel"_s, u"viewExitConfirmation"_s);
    QTRY_VERIFY(game.shows(u"viewLevelList"_s));
    game.openListedLevel(kLevel);
    openTheProgram(game);
}

// Plays the program to its end: the loss dialog for a run cut off by the limit, on its last step;
// then the way back to the program.
void runPastTheLimit(GameWindow &game)
{
    game.pressPlay();
    QVERIFY(runner(game).running());
    QVERIFY2(game.runUntilShown(u"gameOverPopup"_s, 60 * 1000), "the limit ends the run");
    QCOMPARE(runner(game).ticks(), kLimit);
    QCOMPARE(game.root().game().lastOutcome(), u"unfinished:CODE END"_s);
    QCOMPARE(counterText(game), u"0/13"_s);
    // Back to the program, and its repair: the level ready to run again with the program.
    game.press(u"btnBack"_s, u"gameOverPopup"_s);
    QTRY_VERIFY(!game.shows(u"gameOverPopup"_s));
    QVERIFY(game.runUntilShown(u"repairCodeButton"_s, 5000));
    game.press(u"repairCodeButton"_s);
    QTRY_VERIFY(!game.shows(u"repairOverlay"_s));
    for (int ms = 0; ms < 5000 && counterText(game) != kWhole; ms += 100)
        game.advance(100);
    openTheProgram(game);
    QCOMPARE(counterText(game), kWhole);
}

} // namespace

class TestStepLimitWindow : public QObject
{
    Q_OBJECT
private slots:
    void theLimitIsTheSameOnEveryRoad();
};

void TestStepLimitWindow::theLimitIsTheSameOnEveryRoad()
{
    QTemporaryDir data;
    const GameStart start{.dataFolder = data.path()};
    const QStringList program = tooLongProgram();
    {
        GameWindow game(start);
        QVERIFY(!QTest::currentTestFailed());
        game.resize(QSize(1920, 1080));
        game.openLevel(kLevel);
        openTheProgram(game);
        QCOMPARE(counterText(game), kWhole);

        // Half of the program, the level left to the list and opened again.
        press(game, program.mid(0, 6));
        leaveAndResume(game);
        QCOMPARE(game.stripNames(), program.mid(0, 6));
        QCOMPARE(counterText(game), kWhole);

        // The whole program; the level left in the middle of a run, and opened again.
        press(game, program.mid(6));
        QCOMPARE(game.stripNames(), program);
        game.pressPlay();
        for (int ms = 0; ms < 10000 && runner(game).stepCounter() > kLimit - 4; ms += 50)
            game.clock().advance(50);
        QCOMPARE(runner(game).stepCounter(), kLimit - 4);
        QVERIFY(runner(game).running());
        leaveAndResume(game);
        QVERIFY(!runner(game).running());
        QCOMPARE(game.stripNames(), program);
        QCOMPARE(counterText(game), kWhole);

        // Past the limit, twice: cut off on the same step each time.
        runPastTheLimit(game);
        QCOMPARE(game.stripNames(), program);
        runPastTheLimit(game);
        QCOMPARE(game.stripNames(), program);

        game.press(u"btnClose"_s, u"viewGameplay"_s);
        game.press(u"exitQuit"_s);
        QTRY_VERIFY(game.view().mainMenuVisible());
    }

    // The game started anew over the same folder: the program and the limit as they were.
    GameWindow game(start);
    QVERIFY(!QTest::currentTestFailed());
    game.resize(QSize(1920, 1080));
    game.openLevel(kLevel);
    openTheProgram(game);
    QCOMPARE(game.stripNames(), program);
    QCOMPARE(counterText(game), kWhole);
    runPastTheLimit(game);
    QCOMPARE(game.stripNames(), program);
    QVERIFY(game.shots(u"steplimit-after-restart"_s));
}

QTEST_MAIN(TestStepLimitWindow)
#include "test_steplimitwindow.moc"
