// The two-player branches of the game controller: the host's outcome rules (who dies, who
// wins, which dialog, what the clients are told), the ends that only two-player modes reach,
// ghost mode during a run, and the host's and client's way of loading levels and rebuilding
// the editor.
#include "netfixture.h"

#include "board/recordlistmodel.h"
#include "characters/ghost.h"
#include "characters/hero.h"
#include "dialogs/rundialog.h"
#include "engine/engineblock.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using fixture::LevelOptions;
using fixture::NetPlay;
using plunio::WebSocketController;

namespace {

// Sets what the two-player rules look at first and leaves the other options at the fixture's
// defaults. Those defaults matter under the end state "specific", where the hero flags choose who
// has to arrive.
LevelOptions twoPlayer(int mode, const QString &state, bool battery = false)
{
    LevelOptions o;
    o.mode = mode;
    o.endState = state;
    o.battery = battery;
    return o;
}

} // namespace

class TestTwoPlayer : public QObject
{
    Q_OBJECT

private slots:
    void hostOutcomes_data();
    void hostOutcomes();
    void whoDies_data();
    void whoDies();
    void twoPlayerEnds_data();
    void twoPlayerEnds();
    void drawOnlyOncePerRun();
    void ghostsFollowTheRun();
    void ghostRecordsReachTheRules_data();
    void ghostRecordsReachTheRules();
    void boardClickStartsGhosts();
    void hostLevelLoad();
    void hostRetryKeepsProgramOnlyWithBothPrograms();
    void hostStripsAndMerge();
    void clientRebuild();
    void multiModeHelpPages();
};

// Each row is one whole run on a host. The column sent is the complete list of messages to the
// clients, so a row also states what must not be sent. In rows that end with CODE END, a mishap of
// one hero did not stop the program.
void TestTwoPlayer::hostOutcomes_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<LevelOptions>("options");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("b1Dead");

    // Starting a run on the host sends this first, so it opens the expected list in each row.
    const QString sw = u"SWITCH_TO_GAMEPLAY"_s;
    // (A coin left on the board keeps the heroes' own rules from ending the run first.)
    QTest::newRow("mode 3: b1 runs dry while Plunio stands on the finish: Plunio wins")
        << QStringList{u"ME.."_s, u"B=.."_s, u"c..."_s}
        << QStringList{u"move-right"_s, u"b1:move-right"_s, u"b1:move-right"_s}
        << twoPlayer(3, u"all-same-time"_s, true) << u"win"_s << u"main"_s << QStringList{sw} << true;
    // The same loss of energy as above, but Plunio stops at index 1, one short of the finish at 2.
    // With no hero on the finish there is no winner yet, so the clients are told and the program
    // runs to its end.
    QTest::newRow("mode 3: b1 runs dry elsewhere: announced, the run goes on")
        << QStringList{u"M.E."_s, u"B=.."_s} << QStringList{u"move-right"_s, u"b1:move-right"_s, u"b1:move-right"_s}
        << twoPlayer(3, u"all"_s, true) << u"unfinished:CODE END"_s << QString()
        << QStringList{sw, u"NO_ENERGY:b1"_s} << true;
    // One TRAP message is expected for b1. His death does not end the run, as the level's goal
    // does not depend on him: this is the "specific Plunio" case of whoDies_data.
    QTest::newRow("b1 drowns: the trap is announced after the water")
        << QStringList{u"M.."_s, u"BW."_s} << QStringList{u"move-right"_s, u"move-right"_s, u"b1:move-right"_s}
        << twoPlayer(1, u"specific"_s) << u"unfinished:CODE END"_s << QString() << QStringList{sw, u"TRAP:b1"_s}
        << true;
    QTest::newRow("b1 steps on a bomb: the explosion is announced")
        << QStringList{u"M.."_s, u"BX."_s} << QStringList{u"move-right"_s, u"move-right"_s, u"b1:move-right"_s}
        << twoPlayer(1, u"specific"_s) << u"unfinished:CODE END"_s << QString() << QStringList{sw, u"EXPLOSION:b1"_s}
        << true;
    // Compare with b1 drowning: here the hero that the level needs is lost. The run ends at once,
    // and the outcome is shown on the host instead of being sent as a hero's message.
    QTest::newRow("Plunio drowns: the run fails, nothing announced")
        << QStringList{u"MW"_s, u"B."_s} << QStringList{u"move-right"_s} << twoPlayer(1, u"specific"_s)
        << u"wrong-code:WATER"_s << QString() << QStringList{sw} << false;
    // Collecting on an empty field is a warning and not a death, whichever hero does it; the next
    // row shows the same for Plunio.
    QTest::newRow("b1 collects nothing: told, nobody dies, the run goes on")
        << QStringList{u"M.E"_s, u"B.."_s} << QStringList{u"move-right"_s, u"b1:collect"_s}
        << twoPlayer(1, u"specific"_s) << u"unfinished:CODE END"_s << QString()
        << QStringList{sw, u"NO_ITEM_TO_COLLECT:b1"_s} << false;
    QTest::newRow("Plunio collects nothing: told, then the end of the program")
        << QStringList{u"M.E"_s, u"B.."_s} << QStringList{u"collect"_s, u"move-right"_s}
        << twoPlayer(1, u"specific"_s) << u"unfinished:CODE END"_s << QString()
        << QStringList{sw, u"NO_ITEM_TO_COLLECT:main"_s} << false;
    // Two things follow from one move: the warning is sent to the clients, and then the step
    // itself fails the run.
    QTest::newRow("Plunio walks off the board: told, then a step off the board")
        << QStringList{u"M."_s, u"B."_s} << QStringList{u"move-left"_s} << twoPlayer(1, u"specific"_s)
        << u"wrong-code:UNVALID_MOVE"_s << QString() << QStringList{sw, u"NO_FIELD_TO_MOVE:main"_s} << false;
    // In mode 3 the finish is checked once more when the program ends, and the hero standing on it
    // is named as the winner. The mode 1 row at the end has the same board and moves but no
    // winner.
    QTest::newRow("mode 3, program ends with b1 on the finish: b1 wins")
        << QStringList{u"M.."_s, u"BE."_s} << QStringList{u"move-right"_s, u"b1:move-right"_s}
        << twoPlayer(3, u"all"_s) << u"win"_s << u"b1"_s << QStringList{sw} << false;
    // Co-operation asks for both heroes, so the second hero's flag is set along with coop.
    LevelOptions together = twoPlayer(4, u"specific"_s);
    together.hero2 = true;
    together.coop = true;
    // The fish that is left keeps the run from being won on the way. The decision therefore falls
    // when the program ends, where competition needs just one hero on the finish.
    QTest::newRow("mode 4 competition, program ends with Plunio on the finish and a fish left: Plunio wins")
        << QStringList{u"ME."_s, u"B.F"_s} << QStringList{u"move-right"_s} << twoPlayer(4, u"all"_s) << u"win"_s
        << u"main"_s << QStringList{sw} << false;
    // Board and program equal those of the row above. Plunio stands on the finish alone, which is
    // not enough when the heroes have to succeed together.
    QTest::newRow("mode 4 co-operation, the same end: unfinished, no hero wins alone")
        << QStringList{u"ME."_s, u"B.F"_s} << QStringList{u"move-right"_s} << together << u"unfinished:CODE END"_s
        << QString() << QStringList{sw} << false;
    QTest::newRow("mode 1, program ends with b1 on the finish: no win")
        << QStringList{u"M.."_s, u"BE."_s} << QStringList{u"move-right"_s, u"b1:move-right"_s}
        << twoPlayer(1, u"specific"_s) << u"unfinished:CODE END"_s << QString() << QStringList{sw} << false;
}

// Loads and plays one row on a host, then compares the outcome, the messages and whether b1 ended
// up dead.
void TestTwoPlayer::hostOutcomes()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, program);
    QFETCH(LevelOptions, options);
    QFETCH(QString, outcome);
    QFETCH(QString, winner);
    QFETCH(QStringList, sent);
    QFETCH(bool, b1Dead);

    NetPlay play(WebSocketController::Server);
    QVERIFY(play.load(rows, program, options));
    QVERIFY(play.run());
    QCOMPARE(play.game->lastOutcome(), outcome);
    // Compares the whole list in order, so a message sent twice, too early or not at all fails the
    // row.
    QCOMPARE(play.sent, sent);
    QCOMPARE(play.field.panel->getCharacter(u"b1"_s)->death(), b1Dead);
    // A win also has to name its winner: the dialog's first argument is the hero's id, main or b1.
    if (outcome == u"win"_s) {
        plunio::RunDialog *dialog = play.dialogs.runDialog(u"winPopup"_s);
        QCOMPARE(dialog->shownCount(), 1);
        QCOMPARE(dialog->arguments().value(0).toString(), winner);
        // Two-player wins hand nothing to the host functions.
        QVERIFY(play.host.calls.filter(u"save"_s).isEmpty());
    }
}

// The same drowning under different goals. Mode and end state decide among three results: the run
// fails, b1 alone is out, or nobody dies and the program goes on.
void TestTwoPlayer::whoDies_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("hero1");
    QTest::addColumn<bool>("hero2");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("b1Dead");

    // b1 drowns at once; Plunio walks on and ends away from any finish.
    const QString goesOn = u"unfinished:CODE END"_s;
    // When the run fails, b1 is not marked dead: the failure ends the run in place of his death,
    // so the two do not appear together in any row.
    const QString fails = u"wrong-code:WATER"_s;
    QTest::newRow("any: b1 dies") << 1 << u"any"_s << false << false << goesOn << true;
    // For the states all and all-same-time the mode decides. Mode 1 fails the whole run on b1's
    // drowning, while mode 3 lets the program go on.
    QTest::newRow("all, mode 1: the run fails") << 1 << u"all"_s << true << true << fails << false;
    QTest::newRow("all, mode 3: b1 dies") << 3 << u"all"_s << true << true << goesOn << true;
    // Differs from "all" in mode 3: the run goes on there too, but b1 is not marked dead.
    QTest::newRow("all-same-time, mode 3: nobody dies") << 3 << u"all-same-time"_s << true << true << goesOn << false;
    QTest::newRow("all-same-time, mode 1: the run fails") << 1 << u"all-same-time"_s << true << true << fails << false;
    // Under "specific" the flags decide. Once b1 is one of the heroes that must arrive, losing him
    // fails the run, whether or not Plunio is needed too.
    QTest::newRow("specific b1: the run fails") << 1 << u"specific"_s << false << true << fails << false;
    QTest::newRow("specific both: the run fails") << 1 << u"specific"_s << true << true << fails << false;
    QTest::newRow("specific Plunio: b1 dies") << 1 << u"specific"_s << true << false << goesOn << true;
    // With neither flag set the drowning has no effect on the outcome and b1 stays alive.
    QTest::newRow("specific nobody: nobody dies") << 1 << u"specific"_s << false << false << goesOn << false;
}

// Board and program are the same for each row, so a differing result comes from the options alone.
void TestTwoPlayer::whoDies()
{
    QFETCH(int, mode);
    QFETCH(QString, state);
    QFETCH(bool, hero1);
    QFETCH(bool, hero2);
    QFETCH(QString, outcome);
    QFETCH(bool, b1Dead);

    LevelOptions options = twoPlayer(mode, state);
    options.hero1 = hero1;
    options.hero2 = hero2;
    NetPlay play(WebSocketController::Server);
    // Plunio's two moves end at index 2 of a row without a finish. A run that survives the water
    // can therefore end just one way, with CODE END.
    QVERIFY(play.load({u"M.."_s, u"BW."_s}, {u"move-right"_s, u"move-right"_s, u"b1:move-right"_s}, options));
    QVERIFY(play.run());
    QCOMPARE(play.game->lastOutcome(), outcome);
    QCOMPARE(play.field.panel->getCharacter(u"b1"_s)->death(), b1Dead);
}

// These ends are handed to the game as ready records, so the table covers what follows a verdict:
// the dialog, its arguments and where each answer leads. How a ghost verdict comes about is the
// matter of ghostRecordsReachTheRules.
void TestTwoPlayer::twoPlayerEnds_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QVariantList>("arguments");
    // "next", "menu" or "accept" (a loss: confirmed).
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("calls");

    const auto rec = [](const QString &type, const QVariantMap &data = {}) {
        return QVariantMap{{u"type"_s, type}, {u"data"_s, data}};
    };
    // Not a whole number on purpose: the dialog of the ghost loss below expects 42, so the
    // percentage is rounded before it is shown.
    const QVariantMap p42{{u"percent"_s, 41.6}};
    // Accepting a win moves on: the level is marked as done, then level 1 is loaded with its help
    // and the gameplay screen follows. The order of the calls is part of the check.
    QTest::newRow("ghost win, next level") << rec(u"WIN_GHOST"_s, {{u"percent"_s, 100}}) << u"winPopupGhost"_s
                                           << QVariantList{QString(), 100} << u"next"_s
                                           << QStringList{u"levels done"_s, u"loading 1 with help"_s, u"gameplay 0"_s};
    // The same win answered with the menu makes one call, and nothing is marked as done.
    QTest::newRow("ghost win, main menu") << rec(u"WIN_GHOST"_s, {{u"percent"_s, 100}}) << u"winPopupGhost"_s
                                          << QVariantList{QString(), 100} << u"menu"_s << QStringList{u"menu"_s};
    // A draw is treated like a win here and also leads to the next level.
    QTest::newRow("draw, next level") << rec(u"DRAW"_s) << u"drawPopup"_s << QVariantList{} << u"next"_s
                                      << QStringList{u"levels done"_s, u"loading 1 with help"_s, u"gameplay 0"_s};
    // Being out of step and losing at collecting share one dialog. This row confirms the loss,
    // which reloads the level, and the next one leaves for the menu.
    QTest::newRow("lost out of step") << rec(u"LOSE_NO_SYNCHRO"_s) << u"losePopup"_s << QVariantList{} << u"accept"_s
                                      << QStringList{u"reload"_s};
    QTest::newRow("lost collecting") << rec(u"LOSE_COLLECT"_s) << u"losePopup"_s << QVariantList{} << u"menu"_s
                                     << QStringList{u"menu"_s};
    QTest::newRow("lost for coins") << rec(u"LOSE_NO_MONEY"_s) << u"loseCollectPopup"_s << QVariantList{} << u"accept"_s
                                    << QStringList{u"reload"_s};
    QTest::newRow("lost to the ghost") << rec(u"LOSE_GHOST"_s, p42) << u"losePopupGhost"_s
                                       << QVariantList{QString(), 42} << u"accept"_s << QStringList{u"reload"_s};
}

// Stops a live run with the record from the row, checks the state behind the dialog and then
// answers it.
void TestTwoPlayer::twoPlayerEnds()
{
    QFETCH(QVariantMap, record);
    QFETCH(QString, dialog);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, answer);
    QFETCH(QStringList, calls);

    NetPlay play(WebSocketController::Server);
    QVERIFY(play.load({u"M...."_s, u"B...."_s}, {u"move-right"_s, u"move-right"_s, u"move-right"_s}, twoPlayer(3, u"all"_s)));
    QVERIFY(play.game->play());
    // The first step starts at 400 ms, so at 500 ms the run is in the middle of its three moves,
    // and there is no finish on the board that could end it first.
    play.scheduler.advance(500);
    QVERIFY(play.game->isRunning());
    play.game->normalGameMiddleware(record);
    QVERIFY(!play.game->isRunning());
    // The engine is stopped: no further step reaches the heroes.
    QVERIFY(play.engine.serialize().value(u"blocks"_s).toArray().isEmpty());
    QCOMPARE(play.dialogs.openDialog(), dialog);
    plunio::RunDialog *open = play.dialogs.runDialog(dialog);
    QCOMPARE(open->shownCount(), 1);
    if (!arguments.isEmpty())
        QCOMPARE(open->arguments(), arguments);
    // Told apart by the three losing dialogs, so a draw counts as a win here.
    const bool win = dialog != u"losePopup"_s && dialog != u"loseCollectPopup"_s && dialog != u"losePopupGhost"_s;
    // After a win or a draw the game holds a backup of the program; after a loss the backup is
    // empty.
    QCOMPARE(play.game->property("backupCode").toString().isEmpty(), !win);
    // Drops the calls made by loading and playing, so that what remains comes from the answer.
    play.navigation.calls.clear();
    if (answer == u"menu"_s)
        open->goToMenu();
    else
        open->accept();
    play.scheduler.runUntilIdle();
    QCOMPARE(play.navigation.calls, calls);
}

// Several parts of the rules may report the same end, so a verdict must count once and only while
// a run is going.
void TestTwoPlayer::drawOnlyOncePerRun()
{
    NetPlay play(WebSocketController::Server);
    QVERIFY(play.load({u"M...."_s, u"B...."_s}, {u"move-right"_s, u"move-right"_s, u"move-right"_s}, twoPlayer(3, u"all"_s)));
    const QVariantMap draw{{u"type"_s, u"DRAW"_s}};
    // No run: nothing to decide.
    play.game->normalGameMiddleware(draw);
    // The record came before play() and is ignored: no dialog opens.
    QCOMPARE(play.dialogs.openDialog(), QString());
    QVERIFY(play.game->play());
    play.scheduler.advance(500);
    play.game->normalGameMiddleware(draw);
    // The first record has already ended the run, so the second meets the same condition as the
    // one sent before play().
    play.game->normalGameMiddleware(draw);
    QCOMPARE(play.dialogs.runDialog(u"drawPopup"_s)->shownCount(), 1);
    QCOMPARE(play.game->lastOutcome(), u"draw"_s);
}

// In ghost mode a recorded path is replayed beside the hero. During a run the ghost is moved by
// the hero's own actions, so both stay in step at any speed.
void TestTwoPlayer::ghostsFollowTheRun()
{
    LevelOptions options = twoPlayer(6, u"specific"_s);
    // The path of main's ghost, given as field numbers: the three fields to the right of the
    // start.
    options.ghosts = {{u"main"_s, {1, 2, 3}}};
    // Each role gets a fresh NetPlay, so the client check is not affected by a ghost that ran
    // before.
    for (int role : {int(WebSocketController::Unknown), int(WebSocketController::Client)}) {
        NetPlay play(role);
        QVERIFY(play.load({u"M..."_s}, {u"move-right"_s, u"move-right"_s, u"move-right"_s}, options));
        plunio::Ghost *ghost = play.field.panel->getGhost(u"main"_s);
        QVERIFY(ghost);
        QVERIFY(play.game->play());
        if (role == WebSocketController::Client) {
            // A client shows no ghost of its own.
            QVERIFY(!ghost->isRunning());
            continue;
        }
        QVERIFY(ghost->isRunning());
        // The run has begun but no action has been made, so the ghost is still on the start field.
        QCOMPARE(ghost->acctualField(), 0);
        // Each action of the hero moves its ghost one entry on.
        QList<int> seen;
        QObject::connect(play.field.panel->getCharacter(u"main"_s), &plunio::Hero::moveMaked, ghost,
                         [&seen, ghost] { seen << ghost->acctualField(); });
        play.scheduler.runUntilIdle(600 * 1000);
        // Three actions give three readings. The last is -1 and not 3: with its path used up, the
        // ghost reports no field any more.
        QCOMPARE(seen, (QList<int>{1, 2, -1}));
    }
}

// Fields are counted row by row from 0, so the ghost's path 1, 2 is the straight way to the finish
// on this board of three columns.
void TestTwoPlayer::ghostRecordsReachTheRules_data()
{
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("the ghost's path walked") << QStringList{u"move-right"_s, u"move-right"_s} << u"win-ghost"_s
                                             << u"winPopupGhost"_s;
    // This way goes through the bottom row, 3, 4, 5, and up to 2. It reaches the same finish, yet
    // loses because the fields on the way are not the ghost's.
    QTest::newRow("another way to the finish") << QStringList{u"move-down"_s, u"move-right"_s, u"move-right"_s, u"move-up"_s}
                                               << u"lose-ghost"_s << u"losePopupGhost"_s;
}

// Unlike twoPlayerEnds, no record is injected here: the verdict has to come out of a real run of
// hero and ghost.
void TestTwoPlayer::ghostRecordsReachTheRules()
{
    QFETCH(QStringList, program);
    QFETCH(QString, outcome);
    QFETCH(QString, dialog);

    LevelOptions options = twoPlayer(6, u"specific"_s);
    options.ghosts = {{u"main"_s, {1, 2}}};
    NetPlay play(WebSocketController::Server);
    QVERIFY(play.load({u"M.E"_s, u"..."_s}, program, options));
    QVERIFY(play.run());
    QCOMPARE(play.game->lastOutcome(), outcome);
    QCOMPARE(play.dialogs.openDialog(), dialog);
}

// Outside a run a click on the board shows the ghost's path as a preview. A run that is going must
// not be disturbed by it, and a client has no preview.
void TestTwoPlayer::boardClickStartsGhosts()
{
    LevelOptions options = twoPlayer(6, u"specific"_s);
    options.ghosts = {{u"main"_s, {1, 2, 3}}};
    NetPlay play;
    QVERIFY(play.load({u"M..."_s}, {u"move-right"_s, u"move-right"_s}, options));
    plunio::Ghost *ghost = play.field.panel->getGhost(u"main"_s);
    play.game->boardClicked();
    QVERIFY(ghost->isRunning());
    // A started ghost walks its path by itself.
    play.scheduler.advance(2000);
    QVERIFY(ghost->acctualField() > 0);
    // The path has three entries and no hero to wait for, so the ghost comes to its end and stops
    // by itself. The run below then starts with an idle ghost.
    play.scheduler.runUntilIdle();
    QVERIFY(!ghost->isRunning());

    // During a run a click does not restart the ghosts.
    QVERIFY(play.game->play());
    // Just after the first step at 400 ms, so the ghost has been moved by the hero. A restart
    // would put it back to the beginning, and the comparison after the click would show that.
    play.scheduler.advance(450);
    const int at = ghost->acctualField();
    play.game->boardClicked();
    QCOMPARE(ghost->acctualField(), at);

    NetPlay client(WebSocketController::Client);
    QVERIFY(client.load({u"M..."_s}, {u"move-right"_s}, options));
    client.game->boardClicked();
    QVERIFY(!client.field.panel->getGhost(u"main"_s)->isRunning());
}

// On a host the programs come from the clients. Loading a level must therefore leave out the steps
// by which a single player gets the level's starting program.
void TestTwoPlayer::hostLevelLoad()
{
    NetPlay play(WebSocketController::Server);
    QVERIFY(play.load({u"ME"_s, u"B."_s}, {u"move-right"_s}, twoPlayer(1, u"specific"_s), 4, {u"move-left"_s, u"move-up"_s}));
    // A host neither takes the level's starting program as its own nor asks the host functions.
    QCOMPARE(play.game->property("engineCode").toString(), QString());
    // The load made no host function call at all, neither to read nor to save.
    QVERIFY(play.host.calls.isEmpty());

    // A new level drops the clients' programs; a retry keeps them.
    play.navigation.calls.clear();
    // The second argument marks a retry. The call list was cleared just before, so the count goes
    // to 1 for the new level and has to stay there after the retry.
    play.game->levelSelected(4, false);
    QCOMPARE(play.navigation.calls.count(u"clean codes"_s), 1);
    play.game->levelSelected(4, true);
    QCOMPARE(play.navigation.calls.count(u"clean codes"_s), 1);
    // The host's editor is not rebuilt from the level's starting program ...
    play.editor.clearRows();
    // The rows are cleared by hand first, so a count of 0 means that the load did not fill them
    // again.
    play.game->levelSelected(4, false);
    QCOMPARE(play.editor.events()->count(), 0);
    // ... except under the test switch.
    play.network.setProperty("testMode", true);
    // The same call as before, now with the switch on, fills one event row; the property is the
    // only difference.
    play.game->levelSelected(4, false);
    QCOMPARE(play.editor.events()->count(), 1);
}

// A host's retry may keep its program in two cases: both clients' programs are present, or the
// host is in its edit mode. The three retries below go through neither, the first and the second.
void TestTwoPlayer::hostRetryKeepsProgramOnlyWithBothPrograms()
{
    NetPlay play(WebSocketController::Server);
    QVERIFY(play.load({u"M.E"_s, u"B.."_s}, {u"move-right"_s, u"move-right"_s}, twoPlayer(1, u"specific"_s)));
    const QJsonObject played = play.engine.serialize();
    const QJsonObject empty = play.engine.getEmptyCode();

    play.game->levelSelected(0, true);
    // With no client programs the retry empties the engine. Its blocks are compared with those of
    // a fresh empty program, not with an empty list, since an empty program may have blocks of its
    // own.
    QCOMPARE(play.engine.serialize().value(u"blocks"_s), empty.value(u"blocks"_s));

    // Brings the program back that the first retry removed; otherwise the next one would have
    // nothing to keep.
    play.game->codeLoad();
    // One entry for each client, 0 and 1, stands for both programs having arrived.
    play.network.setCodes(QVariantList{QVariantMap{{u"clientId"_s, 0}}, QVariantMap{{u"clientId"_s, 1}}});
    play.game->levelSelected(0, true);
    QCOMPARE(play.engine.serialize(), played);

    // The client programs are taken away again, so that the edit mode alone has to be enough.
    play.network.setCodes(QVariantList());
    play.editor.setProperty("isServerEditMode", true);
    play.game->levelSelected(0, true);
    QCOMPARE(play.engine.serialize(), played);
}

// The strips show the programs beside the board, one for each event list. Follows them from a
// plain load through a merged program to the start of a run.
void TestTwoPlayer::hostStripsAndMerge()
{
    NetPlay play(WebSocketController::Server);
    QVERIFY(play.load({u"M.E"_s, u"B.."_s}, {u"move-right"_s}, twoPlayer(1, u"specific"_s)));
    // After a plain load the one strip asked for has the row -1, which is not the number of an
    // event list.
    QCOMPARE(play.navigation.stripRows, QList<int>{-1});

    const QString first = QString::fromUtf8(QJsonDocument(fixture::program({u"move-right"_s})).toJson());
    const QString second = QString::fromUtf8(QJsonDocument(fixture::program({u"move-down"_s})).toJson());
    // Merging gives each client's program its own event loop, so the engine now holds two and the
    // editor shows two rows.
    play.engine.deserialize(QVariant(plunio::Game::mergeCodes({first, second})));
    play.game->initBlocks(true);
    // The -1 from the load is gone: the strips are built anew for rows 0 and 1 and not added to
    // the old one.
    QCOMPARE(play.navigation.stripRows, (QList<int>{0, 1}));
    QCOMPARE(play.editor.events()->count(), 2);

    // Play fills a strip per event list and tells the clients to switch screens.
    QVERIFY(play.game->play());
    // Still two entries after play(), so starting a run does not pile further strips on those
    // already there.
    QCOMPARE(play.navigation.stripRows, (QList<int>{0, 1}));
    QCOMPARE(play.sent, QStringList{u"SWITCH_TO_GAMEPLAY"_s});
}

// A client edits the program of one hero. What its editor starts with depends on whether the host
// has sent a program: a hero block of its own, or the host's program as it is.
void TestTwoPlayer::clientRebuild()
{
    NetPlay play(WebSocketController::Client);
    play.navigation.character = u"b1"_s;
    QVERIFY(play.load({u"M.E"_s, u"B.."_s}, {u"move-right"_s}, twoPlayer(1, u"specific"_s)));
    // Without a program from the host, the client's program starts with its hero.
    QVERIFY(!play.navigation.createdBlocks.isEmpty());
    // The block has no parent, as it is the head of the client's event list; its name is the hero
    // that this client plays.
    QCOMPARE(play.navigation.createdBlocks.last().toMap(),
             (QVariantMap{{u"name"_s, u"b1"_s}, {u"group"_s, u"character"_s}, {u"parentBlockId"_s, QString()}}));

    // With one, the editor shows it and no hero block is added.
    play.navigation.createdBlocks.clear();
    const QJsonObject host = fixture::program({u"move-down"_s, u"move-down"_s, u"move-up"_s});
    // The text and the flag are both set before initBlocks, which looks at the flag to choose the
    // program to show.
    play.game->setCodeFromServer(QString::fromUtf8(QJsonDocument(host).toJson()));
    play.network.setProperty("codeFromServerReceived", true);
    play.game->initBlocks();
    QVERIFY(play.navigation.createdBlocks.isEmpty());
    // The flag is used up by the rebuild, so a later one does not take the old program for a new
    // arrival.
    QVERIFY(!play.network.property("codeFromServerReceived").toBool());
    // The numbers of blocks are compared, which is enough to tell the host's three moves from the
    // level's single one.
    QCOMPARE(play.engine.serialize().value(u"blocks"_s).toArray().size(), host.value(u"blocks"_s).toArray().size());
    QCOMPARE(play.editor.events()->count(), 1);
}

// The help text of a two-player level is picked by two things: coop chooses the list and the mode
// chooses the entry in it.
void TestTwoPlayer::multiModeHelpPages()
{
    const auto list = [](const QString &prefix) {
        QVariantList l;
        // Each text carries its own number from 1 to 6, so the page shown tells which entry was
        // taken.
        for (int i = 1; i <= 6; ++i)
            l << QVariantMap{{u"instructionText"_s, prefix + QString::number(i)}};
        return l;
    };
    for (bool coop : {false, true}) {
        NetPlay play(WebSocketController::Server);
        // The table is set before the load, because loading the level fills the instruction pages.
        play.texts.setTable({{u"app"_s, QVariantMap{{u"multiModeInstructionForCoopMode"_s, list(u"coop "_s)},
                                                    {u"multiModeInstructionForCompetitionMode"_s, list(u"versus "_s)}}}});
        LevelOptions options = twoPlayer(2, u"specific"_s);
        options.coop = coop;
        // With mode 2 the first page is the second entry, "coop 2" or "versus 2", so modes count
        // from 1 while the list itself starts at index 0.
        QVERIFY(play.load({u"M.E"_s, u"B.."_s}, {u"move-right"_s}, options));
        QCOMPARE(play.instructions.pages()->get(0).value(u"mInstruction"_s).toString(),
                 coop ? u"coop 2"_s : u"versus 2"_s);
    }
}

QTEST_GUILESS_MAIN(TestTwoPlayer)
#include "test_twoplayer.moc"
