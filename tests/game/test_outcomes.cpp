// The outcome rules end to end: a tiny level is loaded and played, and each row checks the
// dialog that opens, what it is given, and what follows the child's answer.
#include "levelfixture.h"

#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "engine/queueengine.h"
#include "editor/editorcontroller.h"
#include "game/game.h"
#include "screens/headlessnavigation.h"
#include "screens/progress.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using fixture::LevelOptions;
using fixture::Play;

// Each test builds a Play from board rows and a program, runs it to its outcome and looks at the
// game, the open dialog and the list of navigation calls. Answers to a dialog are followed by
// runUntilIdle, so that whatever they put on the scheduler has happened before anything is
// compared. Programs are compared in serialized form, taken before the run because a win stops the
// engine and changes what it holds.
class TestOutcomes : public QObject
{
    Q_OBJECT

private slots:
    void outcomeTable_data();
    void outcomeTable();
    void secondHeroMayDie_data();
    void secondHeroMayDie();
    void codeEndFollowsTheEndCondition_data();
    void codeEndFollowsTheEndCondition();
    void oneOutcomePerRun();
    void winAnswers_data();
    void winAnswers();
    void levelListAnswerNeverFiresLater();
    void coinsCountOncePerLevel();
    void absentHeroEndsInDialog();
    void unreadableConditionEndsInDialog();
    void hiddenDialogAnswersNothing();
};

void TestOutcomes::outcomeTable_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<bool>("battery");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("dialog");
    // Compared with the first argument the dialog was opened with; empty skips that check.
    QTest::addColumn<QString>("message");
    // "repair": the dialog's button, then the repair button, then the retry; "retry": at once.
    QTest::addColumn<QString>("followUp");

    const QStringList right{u"move-right"_s};
    QTest::newRow("walk into water") << QStringList{u"MW"_s} << right << false << u"wrong-code:WATER"_s
                                     << u"errorPopup"_s << u"WATER"_s << u"repair"_s;
    // The cause is the kind of trap, HOLE_h here against WATER above, and the dialog must be given
    // the same text.
    QTest::newRow("walk into a trap") << QStringList{u"MT"_s} << right << false << u"wrong-code:HOLE_h"_s
                                      << u"errorPopup"_s << u"HOLE_h"_s << u"repair"_s;
    QTest::newRow("step on a bomb") << QStringList{u"MX"_s} << right << false << u"wrong-code:EXPLOSION"_s
                                    << u"errorPopup"_s << u"EXPLOSION"_s << u"repair"_s;
    // Together with the too long program, one of the two rows that lead straight to the retry
    // without the repair button.
    QTest::newRow("step into the dark") << QStringList{u".b"_s, u"M."_s} << right << false
                                        << u"unfinished:DARKENSS"_s << u"gameOverPopup"_s << u"DARKENSS"_s << u"retry"_s;
    QTest::newRow("walk off the board") << QStringList{u"M."_s} << QStringList{u"move-left"_s} << false
                                        << u"wrong-code:UNVALID_MOVE"_s << u"errorPopup"_s << u"UNVALID_MOVE"_s << u"repair"_s;
    QTest::newRow("collect where nothing lies") << QStringList{u"M."_s} << QStringList{u"collect"_s} << false
                                                << u"wrong-code:WRONG_ACTION"_s << u"errorPopup"_s << u"WRONG_ACTION"_s << u"repair"_s;
    // The only row with the battery option on. The charge has to run out within the two moves, or
    // the program would simply end away from a finish.
    QTest::newRow("battery runs empty") << QStringList{u"M=.."_s} << QStringList{u"move-right"_s, u"move-right"_s}
                                        << true << u"wrong-code:NO_ENERGY"_s << u"errorPopup"_s << u"NO_ENERGY"_s << u"repair"_s;
    // The only row where cause and message differ: the outcome says NO_HP while the dialog gets
    // the record's own text.
    QTest::newRow("health runs out") << QStringList{u"MHH."_s} << QStringList{u"move-right"_s, u"move-right"_s}
                                     << false << u"wrong-code:NO_HP"_s << u"errorPopup"_s << u"BRAK PUNKTÓW ZDROWIA"_s << u"repair"_s;
    // The first move already reaches the finish. Touching it does not win, because the program
    // still has a move left, and that move makes it too long.
    QTest::newRow("one step too many after the finish") << QStringList{u"ME."_s} << QStringList{u"move-right"_s, u"move-right"_s}
                                                        << false << u"too-long-code"_s << u"tooLongCodePopup"_s << QString() << u"retry"_s;
    // The coin is to the left of the start and the only move goes right, so the finish is reached
    // with the coin still lying there.
    QTest::newRow("program ends on the finish with a coin left") << QStringList{u"cME"_s} << right << false
                                                                 << u"unfinished:NOT COLLECT COIN"_s << u"gameOverPopup"_s
                                                                 << u"NOT COLLECT COIN"_s << u"repair"_s;
    // One move on M.E stops a cell short.
    QTest::newRow("program ends away from the finish") << QStringList{u"M.E"_s} << right << false
                                                       << u"unfinished:CODE END"_s << u"gameOverPopup"_s << u"CODE END"_s << u"repair"_s;
    QTest::newRow("program ends on the finish with everything gathered") << QStringList{u"ME"_s} << right << false
                                                                         << u"win"_s << u"winPopup"_s << QString() << u"win"_s;
}

void TestOutcomes::outcomeTable()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, program);
    QFETCH(bool, battery);
    QFETCH(QString, outcome);
    QFETCH(QString, dialog);
    QFETCH(QString, message);
    QFETCH(QString, followUp);

    LevelOptions options;
    options.battery = battery;
    Play play(rows, program, options);
    plunio::GameWorld &w = play.world;
    // Attached after Play has set the level up, so it counts only what follows: 0 while the repair
    // button waits, 1 after the retry.
    QSignalSpy loads(w.game.get(), &plunio::Game::levelLoaded);
    const QJsonObject played = w.engine->serialize();
    QVERIFY(play.run());

    QCOMPARE(w.game->lastOutcome(), outcome);
    QVERIFY(!w.game->isRunning());
    QCOMPARE(w.dialogs->openDialog(), dialog);
    plunio::RunDialog *open = w.dialogs->runDialog(dialog);
    // Guards against the same outcome opening its dialog twice.
    QCOMPARE(open->shownCount(), 1);
    if (!message.isEmpty())
        QCOMPARE(open->arguments().value(0).toString(), message);

    // What the answers to a win lead to is covered by winAnswers; here only the kept copy of the
    // program is checked.
    if (followUp == u"win"_s) {
        QVERIFY(!w.game->property("backupCode").toString().isEmpty());
        return;
    }
    open->accept();
    play.scheduler.runUntilIdle();
    if (followUp == u"repair"_s) {
        // The first press only returns to the board as the failed run left it and offers the
        // repair button. The level must not be loaded again until that button is pressed.
        QVERIFY(w.navigation->calls.contains(u"gameplay 0 after fail"_s));
        QVERIFY(w.navigation->repairShown());
        QCOMPARE(loads.count(), 0);
        QVERIFY(w.navigation->pressRepair());
        play.scheduler.runUntilIdle();
    } else {
        // The direct retry must not pass through the repair step.
        QVERIFY(!w.navigation->calls.contains(u"repair"_s));
    }
    // From here both ways are the same: exactly one reload and one load of the level.
    QCOMPARE(w.navigation->calls.count(u"reload"_s), 1);
    QCOMPARE(loads.count(), 1);
    QCOMPARE(loads.first().at(1).toBool(), true);
    // The retry keeps the program that was played.
    QCOMPARE(w.engine->serialize(), played);
}

void TestOutcomes::secondHeroMayDie_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QString>("endState");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("b1Dead");

    // A step with the b1: prefix goes to the second hero, one without it to Plunio.
    const QStringList both{u"move-right"_s, u"b1:move-right"_s};
    // The row sets no hero flags, so the fixture's defaults decide that Plunio is the one who must
    // finish. That makes b1 dispensable: it is marked dead and the run goes on to the win.
    QTest::newRow("Plunio must finish: b1 drowns, Plunio wins")
        << QStringList{u"ME"_s, u"BW"_s} << both << u"specific"_s << u"win"_s << true;
    QTest::newRow("Plunio must finish: Plunio drowns")
        << QStringList{u"MW"_s, u"B."_s} << both << u"specific"_s << u"wrong-code:WATER"_s << false;
    // The same board and program as in the first row; only the end condition differs. Now b1 is
    // needed, so its accident becomes the outcome, and it is not marked dead.
    QTest::newRow("both must finish: b1 drowning fails the run")
        << QStringList{u"ME"_s, u"BW"_s} << both << u"all"_s << u"wrong-code:WATER"_s << false;
}

void TestOutcomes::secondHeroMayDie()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, program);
    QFETCH(QString, endState);
    QFETCH(QString, outcome);
    QFETCH(bool, b1Dead);

    LevelOptions options;
    options.endState = endState;
    Play play(rows, program, options);
    QVERIFY(play.run());
    QCOMPARE(play.world.game->lastOutcome(), outcome);
    QCOMPARE(play.world.panel->getCharacter(u"b1"_s)->death(), b1Dead);
}

void TestOutcomes::codeEndFollowsTheEndCondition_data()
{
    QTest::addColumn<QString>("state");
    // With the state "specific", hero1 asks for Plunio and hero2 for b1. The rows for the other
    // states leave both off.
    QTest::addColumn<bool>("hero1");
    QTest::addColumn<bool>("hero2");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QString>("outcome");

    // Both heroes can step onto a finish; the program says who does.
    const QStringList both{u"ME"_s, u"BE"_s};
    const QStringList plunio{u"move-right"_s};
    const QStringList b1{u"b1:move-right"_s};
    const QStringList bothMove{u"move-right"_s, u"b1:move-right"_s};
    const QString win = u"win"_s;
    const QString codeEnd = u"unfinished:CODE END"_s;
    const QString coinLeft = u"unfinished:NOT COLLECT COIN"_s;
    QTest::newRow("Plunio must finish and does") << "specific" << true << false << both << plunio << win;
    // A hero stands on a finish, but not the one asked for, so this counts as a program that ended
    // too early.
    QTest::newRow("Plunio must finish, only b1 does") << "specific" << true << false << both << b1 << codeEnd;
    QTest::newRow("b1 must finish and does") << "specific" << false << true << both << b1 << win;
    QTest::newRow("b1 must finish, only Plunio does") << "specific" << false << true << both << plunio << codeEnd;
    // The coin is to the left of b1, who steps right. The outcome names the coin and not the code
    // end, which shows that the finish itself was accepted.
    QTest::newRow("b1 must finish and leaves a coin behind")
        << "specific" << false << true << QStringList{u"M.."_s, u"cBE"_s} << b1 << coinLeft;
    QTest::newRow("both must finish and do") << "specific" << true << true << both << bothMove << win;
    QTest::newRow("both must finish, only Plunio does") << "specific" << true << true << both << plunio << codeEnd;
    QTest::newRow("both must finish, only b1 does") << "specific" << true << true << both << b1 << codeEnd;
    // A hero who is asked for but absent counts as not finished; it is not skipped.
    QTest::newRow("both must finish, b1 is not on the board")
        << "specific" << true << true << QStringList{u"ME"_s} << plunio << codeEnd;
    // Both heroes reach a finish, yet an empty list of required heroes is never fulfilled.
    QTest::newRow("nobody is named: nothing to win") << "specific" << false << false << both << bothMove << codeEnd;
    QTest::newRow("all finish") << "all" << false << false << both << bothMove << win;
    QTest::newRow("all: only Plunio finishes") << "all" << false << false << both << plunio << codeEnd;
    // Under "all" only the heroes on the board count, unlike the "specific" row with b1 missing.
    QTest::newRow("all: a level with Plunio alone") << "all" << false << false << QStringList{u"ME"_s} << plunio << win;
    QTest::newRow("all: both finish with a coin left")
        << "all" << false << false << QStringList{u"ME."_s, u"BEc"_s} << bothMove << coinLeft;
    // Plunio is on the finish after the first step. Then b1 steps onto the coin, collects it and
    // moves on to its own finish. Waiting there must not end the run early, and the win is decided
    // once the last coin is gone.
    QTest::newRow("all: Plunio waits on the finish while b1 gathers the last coin")
        << "all" << false << false << QStringList{u"ME."_s, u"BcE"_s}
        << QStringList{u"move-right"_s, u"b1:move-right"_s, u"b1:collect"_s, u"b1:move-right"_s} << win;
    QTest::newRow("all at the same time: both finish") << "all-same-time" << false << false << both << bothMove << win;
    QTest::newRow("any: Plunio finishes") << "any" << false << false << both << plunio << win;
    QTest::newRow("any: b1 finishes") << "any" << false << false << both << b1 << win;
    QTest::newRow("any: both finish") << "any" << false << false << both << bothMove << win;
    // One step each leaves both heroes in the middle cell.
    QTest::newRow("any: nobody finishes") << "any" << false << false << QStringList{u"M.E"_s, u"B.E"_s} << bothMove
                                          << codeEnd;
    // One hero on a finish is enough here, but the rule about coins left behind still applies.
    QTest::newRow("any: b1 finishes with a coin left")
        << "any" << false << false << QStringList{u"M.."_s, u"cBE"_s} << b1 << coinLeft;
}

void TestOutcomes::codeEndFollowsTheEndCondition()
{
    QFETCH(QString, state);
    QFETCH(bool, hero1);
    QFETCH(bool, hero2);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, program);
    QFETCH(QString, outcome);

    LevelOptions options;
    options.endState = state;
    // Both flags are set from the row each time, so the fixture's defaults play no part in this
    // table.
    options.hero1 = hero1;
    options.hero2 = hero2;
    Play play(rows, program, options);
    QVERIFY(play.run());
    QCOMPARE(play.world.game->lastOutcome(), outcome);
}

void TestOutcomes::oneOutcomePerRun()
{
    // Both heroes must finish and both walk into water in the same tick.
    LevelOptions options;
    // With "all" either accident alone would fail the run. If only Plunio had to finish, b1's
    // would merely mark it dead and the test would not see two competing outcomes.
    options.endState = u"all"_s;
    Play play({u"MW"_s, u"BW"_s}, {u"move-right"_s, u"b1:move-right"_s}, options);
    plunio::GameWorld &w = play.world;
    QSignalSpy outcomes(w.game.get(), &plunio::Game::outcomeDecided);
    QVERIFY(play.run());
    // The first accident settles the run and the second must not be announced.
    QCOMPARE(outcomes.count(), 1);
    plunio::RunDialog *error = w.dialogs->runDialog(u"errorPopup"_s);
    QCOMPARE(error->shownCount(), 1);
    error->accept();
    play.scheduler.runUntilIdle();
    w.navigation->pressRepair();
    play.scheduler.runUntilIdle();
    // A second outcome that slipped through could leave another retry waiting on the scheduler,
    // which would show up as a second reload.
    QCOMPARE(w.navigation->calls.count(u"reload"_s), 1);
}

void TestOutcomes::winAnswers_data()
{
    QTest::addColumn<QString>("answer");
    // The complete list in order: an extra, missing or swapped call fails the row.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("levelIndex");

    QTest::newRow("next level") << u"next"_s << QStringList{u"levels done"_s, u"loading 1 with help"_s, u"gameplay 0"_s} << true << 1;
    QTest::newRow("close and play again") << u"close"_s << QStringList{u"levels done"_s, u"reload"_s, u"gameplay 0"_s} << true << 0;
    // Leaving for the menu does not mark the level as finished, which coinsCountOncePerLevel
    // builds on.
    QTest::newRow("main menu") << u"menu"_s << QStringList{u"menu"_s} << false << 0;
    // The level is first made ready exactly as with close, and only then does the list open on top
    // of it.
    QTest::newRow("level list over the level ready to play again")
        << u"list"_s << QStringList{u"levels done"_s, u"reload"_s, u"gameplay 0"_s, u"level list"_s} << true << 0;
}

void TestOutcomes::winAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, calls);
    QFETCH(bool, finished);
    QFETCH(int, levelIndex);

    Play play({u"M.E"_s}, {u"move-right"_s, u"move-right"_s});
    plunio::GameWorld &w = play.world;
    // Taken before the run, because after the win the engine no longer holds this program.
    const QJsonObject won = w.engine->serialize();
    QVERIFY(play.run());
    QCOMPARE(w.game->lastOutcome(), u"win"_s);
    plunio::RunDialog *dialog = w.dialogs->runDialog(u"winPopup"_s);
    QVERIFY(dialog->visible());
    // The win stops the engine; the program is kept aside.
    QVERIFY(w.engine->serialize() != won);
    // Drops the calls made so far, so that the comparison below sees only what the answer caused.
    w.navigation->calls.clear();
    if (answer == u"next"_s)
        dialog->accept(true);
    else if (answer == u"close"_s)
        dialog->close();
    else if (answer == u"menu"_s)
        dialog->goToMenu();
    else
        dialog->chooseLevelList();
    play.scheduler.runUntilIdle();

    QCOMPARE(w.navigation->calls, calls);
    QCOMPARE(w.progress->isFinished(0), finished);
    QCOMPARE(w.navigation->levelIndex(), levelIndex);
    QVERIFY(!dialog->visible());
    // These two answers load the same level again, so the program set aside at the win must be
    // back in the engine.
    if (answer == u"close"_s || answer == u"list"_s)
        QCOMPARE(w.engine->serialize(), won);
}

void TestOutcomes::levelListAnswerNeverFiresLater()
{
    Play play({u"M.E"_s}, {u"move-right"_s, u"move-right"_s});
    plunio::GameWorld &w = play.world;
    QVERIFY(play.run());
    plunio::RunDialog *dialog = w.dialogs->runDialog(u"winPopup"_s);
    dialog->chooseLevelList();
    // Comes before the scheduler has run, so the first answer is still being carried out. The
    // dialog is already hidden and must ignore the press, or the next level would load as well.
    dialog->accept(true); // a stray press on the hidden dialog
    play.scheduler.runUntilIdle();
    QCOMPARE(w.navigation->calls.count(u"loading 1 with help"_s), 0);

    // The level is played again and won: its own answer leads on exactly once.
    QVERIFY(w.loadLevel(play.file));
    w.game->codeLoad();
    QVERIFY(play.run());
    dialog->accept(true);
    play.scheduler.runUntilIdle();
    // Counted over both wins: an answer left over from the first one would make it 2.
    QCOMPARE(w.navigation->calls.count(u"loading 1 with help"_s), 1);
}

void TestOutcomes::coinsCountOncePerLevel()
{
    // Step onto the coin, collect it, step onto the finish: one coin per win.
    Play play({u"McE"_s}, {u"move-right"_s, u"collect"_s, u"move-right"_s});
    plunio::GameWorld &w = play.world;
    QVERIFY(play.run());
    QCOMPARE(w.game->lastOutcome(), u"win"_s);
    QCOMPARE(w.game->property("coinsEarned").toInt(), 1);
    QCOMPARE(w.game->property("coinsEarnedAtPackage").toInt(), 1);

    // Back to the menu (not finished), then the same level is won again.
    w.dialogs->runDialog(u"winPopup"_s)->goToMenu();
    play.scheduler.runUntilIdle();
    QVERIFY(w.loadLevel(play.file));
    w.game->codeLoad();
    QVERIFY(play.run());
    QCOMPARE(w.game->lastOutcome(), u"win"_s);
    // The second win collects the same coin and the total stays 1 instead of reaching 2. The level
    // was never marked finished, so the count cannot depend on that mark.
    QCOMPARE(w.game->property("coinsEarned").toInt(), 1);
}

void TestOutcomes::absentHeroEndsInDialog()
{
    // A hero block for b1 on a board without b1.
    Play play({u"M.E"_s}, {u"b1:move-right"_s});
    // The run has to come to an end by itself: a step for a hero who is not there is judged as a
    // wrong action and does not leave the program waiting.
    QVERIFY(play.run());
    QCOMPARE(play.world.game->lastOutcome(), u"wrong-code:WRONG_ACTION"_s);
    QCOMPARE(play.world.dialogs->openDialog(), u"errorPopup"_s);
}

void TestOutcomes::unreadableConditionEndsInDialog()
{
    // A while loop whose condition has an operator the language does not know.
    Play play({u"M.E"_s}, {u"move-right"_s});
    QJsonObject program = fixture::program({u"move-right"_s});
    QJsonArray blocks = program[u"blocks"_s].toArray();
    // The loop is put between the main block and its move: parent 0 is the main block, and the
    // queue holds block 2, the move. Its id 9 is free in this small program.
    blocks.append(QJsonObject{{u"id"_s, 9}, {u"parentId"_s, 0}, {u"type"_s, u"WhileLoopBlock"_s},
                              {u"condition"_s, u"a ?? 3"_s}, {u"queue"_s, QJsonArray{2}}});
    // Reading from a QJsonArray gives a copy, so each changed block is written back to the array,
    // and the array to the program.
    QJsonObject main = blocks.at(0).toObject();
    main[u"queue"_s] = QJsonArray{9};
    blocks[0] = main;
    QJsonObject task = blocks.at(1).toObject();
    // The link is stored on both sides: main now queues 9 instead of the move, and the move names
    // 9 as its parent.
    task[u"parentId"_s] = 9;
    blocks[1] = task;
    program[u"blocks"_s] = blocks;
    // An empty string means the program was accepted. The condition is not rejected on loading, so
    // the error appears only when the loop is run.
    QCOMPARE(play.world.engine->deserialize(program), QString());
    QVERIFY(play.run());
    // Only the kind is fixed here; the test leaves the cause open.
    QVERIFY(play.world.game->lastOutcome().startsWith(u"wrong-code:"_s));
    QCOMPARE(play.world.dialogs->openDialog(), u"errorPopup"_s);
    QVERIFY(!play.world.game->isRunning());
}

void TestOutcomes::hiddenDialogAnswersNothing()
{
    // One move stops short of the finish, which opens the game over dialog. Accepting that one
    // normally brings up the repair button, as the outcome table shows.
    Play play({u"M.E"_s}, {u"move-right"_s});
    plunio::GameWorld &w = play.world;
    QVERIFY(play.run());
    plunio::RunDialog *dialog = w.dialogs->runDialog(u"gameOverPopup"_s);
    QVERIFY(dialog->visible());
    // Closes the dialog without an answer, so the accept below reaches one that is no longer
    // shown.
    w.dialogs->resetViews();
    QCOMPARE(w.dialogs->openDialog(), QString());
    dialog->accept();
    play.scheduler.runUntilIdle();
    // Neither step of the usual answer may happen: no repair button and no reload.
    QVERIFY(!w.navigation->repairShown());
    QCOMPARE(w.navigation->calls.count(u"reload"_s), 0);
}

QTEST_GUILESS_MAIN(TestOutcomes)
#include "test_outcomes.moc"
