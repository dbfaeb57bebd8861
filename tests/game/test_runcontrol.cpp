// Level load and run control: the step timer, the step limit, speeds, retries and stops.
#include "levelfixture.h"

#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "engine/queueengine.h"
#include "editor/blockitem.h"
#include "editor/blockscontroller.h"
#include "editor/blocklistset.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "board/grid.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "game/game.h"
#include "game/steprunner.h"
#include "board/recordlistmodel.h"
#include "screens/headlessnavigation.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using fixture::LevelOptions;
using fixture::Play;

// Qt Test runs each private slot as a test and feeds a slot from its namesake ending in _data, one
// call per row. Time is a ManualScheduler's, so nothing moves until a test calls advance,
// runDeferred or runUntilIdle. That makes exact tick counts and times checkable. Two tests drive a
// bare StepRunner; others build a Play, which holds a level file, a loaded world and the
// scheduler, or call the game's functions directly.
class TestRunControl : public QObject
{
    Q_OBJECT

private slots:
    void stepLimitTakesExactlyNSteps();
    void speedSwitchAppliesFromTheNextShot();
    void newRunWaitsForALateTick();
    void fastSpeedDuringAGame();
    void emptyBlockRefusesPlay();
    void retryKeepsProgramAndVariables();
    void newLevelStartsFromItsStartingProgram();
    void unreadableLevelLosesNothing();
    void stopByLoadingMidStep();
    void aLoadDuringTheEndAnimationUnlocksTheEditor_data();
    void aLoadDuringTheEndAnimationUnlocksTheEditor();
    void aStalledStepIsNotTheProgramsFault();
    void editorRowsFollowTheProgram();
    void mergeRenumbersTheSecondProgram();
    void mergeRefusesWhatItCannotShift_data();
    void mergeRefusesWhatItCannotShift();
    void developerLoadsSwapThePrograms();
    void refusedSolutionIsReported();
    void clientScaleFollowsWindowUntilSet();
    void coveredLevelHoldsItsRun_data();
    void coveredLevelHoldsItsRun();
};

// Both rows share the covered phase; the flag decides whether the level is left before the cover
// goes.
void TestRunControl::coveredLevelHoldsItsRun_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("uncovered again") << false;
    QTest::newRow("left") << true;
}

void TestRunControl::coveredLevelHoldsItsRun()
{
    // Two steps right reach the flag. While something covers the level the run takes no step
    // and shows no dialog; uncovered, it goes on to its one win dialog; left, it ends with none,
    // and the next Play starts afresh.
    QFETCH(bool, left);
    // The flag is at index 2, so the second move is the one that wins.
    Play play({u"M.E"_s}, {u"move-right"_s, u"move-right"_s});
    plunio::GameWorld &w = play.world;
    plunio::RunDialog *win = w.dialogs->runDialog(u"winPopup"_s);
    QVERIFY(w.game->play());
    // The first step starts at 400 ms and a second cannot start before 800 ms. At 700 ms the run
    // is therefore under way and undecided, which is what covering it has to preserve.
    play.scheduler.advance(700);
    QVERIFY(w.runner->running());
    w.game->setLevelCovered(true);
    const int ticks = w.runner->ticks();
    // Ten minutes of scheduler time: a step timer left going under the cover would show up here as
    // an extra tick or a win dialog.
    play.scheduler.runUntilIdle(600 * 1000);
    QCOMPARE(w.runner->ticks(), ticks);
    QCOMPARE(win->shownCount(), 0);
    QVERIFY(w.game->lastOutcome().isEmpty());
    // The level is left while still covered, so the uncovering below must not wake a run that has
    // been given up.
    if (left)
        w.game->levelLeft();
    w.game->setLevelCovered(false);
    play.scheduler.runUntilIdle(600 * 1000);
    // Uncovering lets the held second step happen and win; after leaving, the same call has
    // nothing to resume.
    QCOMPARE(win->shownCount(), left ? 0 : 1);
    QVERIFY(!w.runner->running());
    if (!left)
        return;
    // Here the count was still 0, so the single dialog belongs to this new run and not to a late
    // end of the abandoned one.
    QVERIFY(play.run());
    QCOMPARE(win->shownCount(), 1);
}

// The finish is eight fields away and the program has six moves, so neither the finish nor the end
// of the program can stop the run at three ticks. The limit is what does.
void TestRunControl::stepLimitTakesExactlyNSteps()
{
    LevelOptions options;
    options.stepLimit = 3;
    QStringList moves(6, u"move-right"_s);
    Play play({u"M.......E"_s}, moves, options);
    plunio::GameWorld &w = play.world;
    // Loading sets the counter to the limit; it counts down, and reaching 0 ends the run with the
    // same outcome as a program that ran out.
    QCOMPARE(w.runner->stepCounter(), 3);
    QVERIFY(play.run());
    QCOMPARE(w.runner->ticks(), 3);
    QCOMPARE(w.runner->stepCounter(), 0);
    QCOMPARE(w.game->lastOutcome(), u"unfinished:CODE END"_s);
    QCOMPARE(w.dialogs->runDialog(u"gameOverPopup"_s)->shownCount(), 1);
}

// A computer that stalls or sleeps holds a step up: after the bound the run stops, the child is
// told the run was interrupted, never that the program is wrong, and the program stays.
void TestRunControl::aLoadDuringTheEndAnimationUnlocksTheEditor_data()
{
    // In both rows the second move decides the run: field 2 is water in M.W.E and the finish in
    // M.E. One failing and one winning end are covered by the same program.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("water") << u"M.W.E"_s << u"wrong-code:WATER"_s;
    QTest::newRow("finish") << u"M.E"_s << u"win"_s;
}

// The end of a run has two stages: the runner stops, then an animation plays while the editor is
// still locked. This test opens the level again between the two and checks that the lock does not
// outlive the old level.
void TestRunControl::aLoadDuringTheEndAnimationUnlocksTheEditor()
{
    QFETCH(QString, row);
    QFETCH(QString, outcome);
    fixture::Play play({row}, {u"move-right"_s, u"move-right"_s});
    plunio::GameWorld &w = play.world;
    bool lockedThroughAnimation = false;
    QString decided;
    // Connected before the run starts, since the signal is the one moment at which the outcome is
    // known and the animation has not ended.
    QObject::connect(w.game.get(), &plunio::Game::outcomeDecided, w.game.get(), [&](const QString &what) {
        decided = what;
        // The run is over, its animation is about to play: the level is opened again meanwhile.
        play.scheduler.defer([&] {
            // Read before the load, because the load itself frees the editor. Runner stopped and
            // blocks still locked together prove that the load came inside the animation. Being
            // deferred, it runs after the signal's handler has returned. A failing QVERIFY in here
            // returns from the lambda alone, but the test is still marked as failed.
            lockedThroughAnimation = !w.runner->running() && w.blocks->gameRunning();
            QVERIFY(w.loadLevel(play.file, 0, true));
        });
    });
    QVERIFY(play.run());
    QCOMPARE(decided, outcome);
    QVERIFY(lockedThroughAnimation);
    // The animation's end no longer concerns the level on the screen, whose editor is free.
    QVERIFY(!w.blocks->gameRunning());
    // Playing must lock the editor again, which shows that the reload left a working game and not
    // merely a cleared flag.
    QVERIFY(w.game->play());
    QVERIFY(w.blocks->gameRunning());
}

// Compares the program before the stall, after the timeout and after the retry, so the timeout may
// neither change nor lose it.
void TestRunControl::aStalledStepIsNotTheProgramsFault()
{
    Play play({u"M..E"_s}, {u"move-right"_s, u"move-right"_s, u"move-right"_s});
    plunio::GameWorld &w = play.world;
    const QJsonObject played = w.engine->serialize();
    // The hero never answers the second task.
    const plunio::TaskDispatcher heroes = w.panel->dispatcher();
    int tasks = 0;
    // Passes each task on to the heroes except the second. That one gets a runner which calls
    // neither of its settle functions, so its step stays in flight until the game's own timeout
    // ends it.
    w.engine->setDispatcher([&](const QVariant &action) -> plunio::TaskRunner {
        if (++tasks == 2)
            return [](plunio::SettleFunction, plunio::SettleFunction, const QVariantMap &, const QVariantMap &) {};
        return heroes(action);
    });
    QVERIFY(w.game->play());
    // Moving in 10 ms slices places the start of the held step to within 10 ms, which the timeout
    // checks below depend on. The 10000 ms bound turns a task that fails to come into a failed
    // comparison instead of an endless loop.
    for (int ms = 0; tasks < 2 && ms < 10000; ms += 10)
        play.scheduler.advance(10);
    QCOMPARE(tasks, 2);
    // The held step began at most 10 ms ago.
    play.scheduler.advance(plunio::Game::kStepTimeoutMs - 10);
    // The held step is now at least kStepTimeoutMs - 10 old but still short of the limit, so the
    // run must go on. The next 10 ms take it to the limit or just past it.
    QVERIFY(w.runner->running());
    QVERIFY(w.game->lastOutcome().isEmpty());
    play.scheduler.advance(10);
    QVERIFY(!w.runner->running());
    QCOMPARE(w.game->lastOutcome(), u"unfinished:STEP_TIMEOUT"_s);
    // The interruption is shown in the game-over dialog; the error dialog, which would blame the
    // program, stays closed.
    QCOMPARE(w.dialogs->runDialog(u"gameOverPopup"_s)->shownCount(), 1);
    QCOMPARE(w.dialogs->runDialog(u"errorPopup"_s)->shownCount(), 0);
    QCOMPARE(w.engine->serialize(), played);
    // Back in the game, the retry starts from the same program.
    w.dialogs->runDialog(u"gameOverPopup"_s)->accept();
    play.scheduler.runUntilIdle();
    // Accepting the dialog leaves the level as it stopped; the repair button is what starts the
    // retry and puts the hero back on field 0.
    QVERIFY(w.navigation->pressRepair());
    play.scheduler.runUntilIdle();
    QCOMPARE(w.engine->serialize(), played);
    QCOMPARE(w.panel->getCharacter(u"main"_s)->currentPosition(), 0);
}

// Uses a bare StepRunner whose steps settle at once, so the recorded times show the interval
// alone, without the length of a hero's slide.
void TestRunControl::speedSwitchAppliesFromTheNextShot()
{
    plunio::ManualScheduler scheduler;
    plunio::StepRunner runner(scheduler);
    QList<qint64> shots;
    runner.setMakeStep([&] {
        shots << scheduler.now();
        return plunio::Promise::resolved(scheduler);
    });
    runner.setInterval(400);
    runner.setRunning(true);
    scheduler.advance(400);
    // Lets the settlement of the first step run, which sets the timer for the next shot. Without
    // it the interval would change before that timer existed, and the case under test would not
    // arise.
    scheduler.runDeferred();
    runner.setInterval(200); // fast, while the next shot is already set
    scheduler.advance(2000);
    runner.setRunning(false);
    // Guards the indexing below. With the shot already set for 800 ms and 200 ms steps after it,
    // the 2000 ms leave room for far more than four.
    QVERIFY(shots.size() >= 4);
    QCOMPARE(shots.at(0), 400);
    // The shot set under the old interval keeps its time: 400 + 400 = 800. The new interval shows
    // from the one after, at 1000 and then 1200.
    QCOMPARE(shots.at(1), 800);
    QCOMPARE(shots.at(2) - shots.at(1), 200);
    QCOMPARE(shots.at(3) - shots.at(2), 200);
}

// The steps here are promises that the test settles by hand, so a step can be kept in flight
// across a stop and a restart. The rule checked is that two steps are not in flight together, even
// when they belong to different runs.
void TestRunControl::newRunWaitsForALateTick()
{
    plunio::ManualScheduler scheduler;
    plunio::StepRunner runner(scheduler);
    QList<plunio::Promise> ticks;
    int inFlight = 0, most = 0;
    runner.setMakeStep([&] {
        plunio::Promise p(scheduler);
        ++inFlight;
        most = std::max(most, inFlight);
        ticks << p;
        // The runner waits on the promise returned by finally, so inFlight has gone down by the
        // time it sees the step as settled.
        return p.finally([&] { --inFlight; });
    });
    runner.setRunning(true);
    scheduler.advance(400);
    QCOMPARE(ticks.size(), 1);
    // Stopped and started again while the first tick still settles.
    runner.setRunning(false);
    runner.setRunning(true);
    // The restarted run's first step falls due here, but the old step is unsettled, so makeStep
    // must not be called a second time.
    scheduler.advance(400);
    QCOMPARE(ticks.size(), 1);
    ticks.first().resolve();
    // The step that was due starts once the old one settles. The bound of 10 is far below the 400
    // ms interval, so it cannot be a freshly timed shot.
    scheduler.runUntilIdle(10);
    QCOMPARE(ticks.size(), 2);
    QCOMPARE(most, 1);
    // The late tick's settlement scheduled nothing of its own.
    ticks.last().resolve();
    scheduler.runDeferred();
    // One timer is the new run's next shot. A second would mean that the old run's chain had also
    // carried on, and the hero would then step at twice the pace.
    QCOMPARE(scheduler.pendingTimers(), 1);
    runner.setRunning(false);
}

// The counterpart of speedSwitchAppliesFromTheNextShot in a whole game: the speed is set through
// the editor and must reach the runner while a run is going.
void TestRunControl::fastSpeedDuringAGame()
{
    Play play({u"M.....E"_s}, QStringList(6, u"move-right"_s));
    plunio::GameWorld &w = play.world;
    QVERIFY(w.game->play());
    play.scheduler.advance(400);
    // Settles what the first step has deferred, so the switch comes between ticks of a run in
    // progress.
    play.scheduler.runDeferred();
    w.editor->setRobotSpeed(w.editor->availableRobotSpeeds().value(u"fast"_s).toInt());
    QCOMPARE(w.runner->interval(), 200);
    // In 1.5 s fast steps (200 ms apart, 100 ms slides) make four more ticks; normal ones two.
    play.scheduler.advance(1500);
    // One tick was made before the switch, and four more make five; at the normal speed the total
    // would be three.
    QVERIFY2(w.runner->ticks() >= 5, qPrintable(QString::number(w.runner->ticks())));
    play.scheduler.runUntilIdle();
    // Six moves lead exactly to the flag at index 6, so a step lost or doubled by the switch would
    // cost the win.
    QCOMPARE(w.game->lastOutcome(), u"win"_s);
}

// An EMPTY block is a valid part of a stored program, so the engine takes it. It is play() that
// must refuse to start.
void TestRunControl::emptyBlockRefusesPlay()
{
    fixture::Play play({u"M.E"_s}, {u"move-right"_s});
    QJsonObject start = fixture::program({u"move-right"_s});
    QJsonArray blocks = start[u"blocks"_s].toArray();
    // In the fixture's program the main block has id 0 and its one move id 2, so 9 is free and
    // parent 0 puts the new block into main.
    blocks.append(QJsonObject{{u"id"_s, 9}, {u"parentId"_s, 0}, {u"type"_s, u"EMPTY"_s},
                              {u"action"_s, QJsonObject{{u"name"_s, u"empty"_s}, {u"type"_s, u"EMPTY"_s}}}});
    QJsonObject main = blocks.at(0).toObject();
    // A block runs through its parent's queue, so the queue has to name 9 as well. The Qt JSON
    // getters return copies, which is why the changed object and array are written back.
    main[u"queue"_s] = QJsonArray{2, 9};
    blocks[0] = main;
    start[u"blocks"_s] = blocks;
    QVERIFY(play.world.engine->deserialize(start).isEmpty());
    QVERIFY(!play.world.game->play());
    QVERIFY(!play.world.game->isRunning());
}

// The flag is reached on the second of three moves. One move is left over, which makes the outcome
// too-long-code, and accepting that dialog is a retry.
void TestRunControl::retryKeepsProgramAndVariables()
{
    LevelOptions options;
    options.variables = {u"a"_s};
    Play play({u"M.E"_s}, {u"move-right"_s, u"move-right"_s, u"move-right"_s}, options);
    plunio::GameWorld &w = play.world;
    w.editor->appendVariable(u"c"_s);
    const QJsonObject played = w.engine->serialize();
    QVERIFY(play.run());
    QCOMPARE(w.game->lastOutcome(), u"too-long-code"_s);
    w.dialogs->runDialog(u"tooLongCodePopup"_s)->accept();
    play.scheduler.runUntilIdle();
    QCOMPARE(w.engine->serialize(), played);
    // The variable a comes from the level and c from the player. A retry keeps both, and the names
    // offered next skip them: b, then d.
    QCOMPARE(w.editor->availableVariables(), (QStringList{u"a"_s, u"c"_s}));
    QCOMPARE(w.editor->availableVariablesToAdd().mid(0, 2), (QStringList{u"b"_s, u"d"_s}));
    // The retried program plays again to the same end.
    QVERIFY(play.run());
    QCOMPARE(w.game->lastOutcome(), u"too-long-code"_s);
}

// The opposite of a retry. The fourth argument of Play is the level's starting program, and
// loading without the retry flag must bring that in and drop both the played program and the added
// variable z.
void TestRunControl::newLevelStartsFromItsStartingProgram()
{
    Play play({u"M.E"_s}, {u"move-right"_s, u"move-right"_s}, {}, {u"move-up"_s});
    plunio::GameWorld &w = play.world;
    w.editor->appendVariable(u"z"_s);
    QVERIFY(w.loadLevel(play.file, 1));
    const QVariantMap start = fixture::program({u"move-up"_s}).toVariantMap();
    // The game keeps its own copy of the program as JSON text; after a load it must agree with
    // what the engine holds.
    QCOMPARE(QJsonDocument::fromJson(w.game->property("engineCode").toString().toUtf8()).object(),
             w.engine->serialize());
    QCOMPARE(w.editor->availableVariables(), QStringList());
    // The single move of the starting program is the whole list: the two moves of the earlier
    // program are gone from the editor as well.
    QCOMPARE(w.editor->eventLists()->list(0)->count(), 1);
    QCOMPARE(w.editor->eventLists()->list(0)->at(0)->name(), u"move-up"_s);
    Q_UNUSED(start);
}

// A load that fails must fail before it touches the current level. The call returns false with an
// error text, and the old program can still be played to its win.
void TestRunControl::unreadableLevelLosesNothing()
{
    Play play({u"M.E"_s}, {u"move-right"_s, u"move-right"_s});
    plunio::GameWorld &w = play.world;
    const QJsonObject before = w.engine->serialize();
    QVERIFY(!w.loadLevel(play.dir.filePath(u"missing.json"_s), 0, true));
    QVERIFY(!w.loadError().isEmpty());
    QCOMPARE(w.engine->serialize(), before);
    QVERIFY(play.run());
    QCOMPARE(w.game->lastOutcome(), u"win"_s);
}

void TestRunControl::stopByLoadingMidStep()
{
    Play play({u"M......E"_s}, QStringList(7, u"move-right"_s));
    plunio::GameWorld &w = play.world;
    QVERIFY(w.game->play());
    play.scheduler.advance(400); // the first step is sliding
    // Without a tick in flight the load would merely cancel a timer, which is not the case under
    // test.
    QVERIFY(w.runner->tickInFlight());
    QVERIFY(w.loadLevel(play.file, 0, true));
    QVERIFY(!w.game->isRunning());
    // Lets whatever the abandoned step still had scheduled run out. It must not revive the run,
    // decide an outcome or open a dialog over the new level.
    play.scheduler.runUntilIdle();
    QVERIFY(!w.game->isRunning());
    QCOMPARE(w.game->lastOutcome(), QString());
    QCOMPARE(w.dialogs->openDialog(), QString());
    // Play again: the whole program runs to the finish.
    QVERIFY(play.run());
    QCOMPARE(w.game->lastOutcome(), u"win"_s);
}

// A prefix such as b1: gives a move to the second hero, so this program has two event loops and
// the editor must show a row for each.
void TestRunControl::editorRowsFollowTheProgram()
{
    Play play({u"ME"_s, u"B."_s}, {u"move-right"_s, u"b1:move-right"_s});
    plunio::GameWorld &w = play.world;
    QCOMPARE(w.editor->events()->count(), 2);
    QCOMPARE(w.editor->events()->get(0).value(u"mAction"_s).toString(), u"play-btn"_s);
    const plunio::BlockList *second = w.editor->eventLists()->list(1);
    // The second hero's row holds one block more than its program has moves: a character block
    // naming b1 comes first, and the move follows it.
    QCOMPARE(second->count(), 2);
    QCOMPARE(second->at(0)->group(), u"character"_s);
    QCOMPARE(second->at(0)->name(), u"b1"_s);
    QCOMPARE(second->at(1)->name(), u"move-right"_s);
    // Each hero's inventory is shown once, in the order of the rows.
    QCOMPARE(w.navigation->shownInventories, (QStringList{u"main"_s, u"b1"_s}));
}

void TestRunControl::mergeRefusesWhatItCannotShift_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("why");
    const QString valid = QString::fromUtf8(QJsonDocument(fixture::program({u"move-right"_s})).toJson());
    // A program whose one block has the id `id` and is run by an event loop of that id.
    const auto withId = [](const QString &id) {
        return uR"({"blocks":[{"id":%1,"queue":[],"readFromContext":[],"subname":"Main","type":"FunctionBlock"}],)"
               uR"("eventsLoop":[{"id":%1,"events":[%1],"type":"RUN_main"}],"parallel":{"eventsLoops":[%1]}})"_s.arg(id);
    };
    // A shift of the second program by the first one's highest id plus one gives 2147483001 + 1000
    // = 2147484001, which is above 2147483647.
    QTest::newRow("ids that would pass 2^31 - 1 once shifted")
        << withId(u"2147483000"_s) << withId(u"1000"_s) << u"too large to follow"_s;
    // Any shift at all takes this id past the limit, even after a first program whose ids are
    // small.
    QTest::newRow("the second program's own id near 2^31") << valid << withId(u"2147483647"_s) << u"too large to follow"_s;
    QTest::newRow("an id that is not a whole number") << valid << withId(u"1.5"_s) << u"is not an id"_s;
    QTest::newRow("a negative id") << withId(u"-4"_s) << valid << u"is not an id"_s;
    // The message counts the programs from 1, so the broken second half is program 2.
    QTest::newRow("a half that is not JSON") << valid << u"{oops"_s << u"program 2 is not a program document"_s;
    QTest::newRow("a half without blocks") << uR"({"eventsLoop":[],"parallel":{"eventsLoops":[]}})"_s << valid
                                           << u"program 1 lacks its blocks"_s;
}

// A merge that fails has to yield an empty map and a reason, so a caller cannot go on with one
// hero's half.
void TestRunControl::mergeRefusesWhatItCannotShift()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, why);
    QString error;
    // Nothing of either half is played alone.
    QCOMPARE(plunio::Game::mergeCodes({first, second}, &error), QVariantMap());
    // Compares a part of the message only; on failure the full text is printed.
    QVERIFY2(error.contains(why), qPrintable(error));
}

// Joins the same program three times, so that each id clashes. Its blocks have the ids 0, 2 and 3.
void TestRunControl::mergeRenumbersTheSecondProgram()
{
    const QString one = QString::fromUtf8(QJsonDocument(fixture::program({u"move-right"_s, u"move-up"_s})).toJson());
    const QVariantMap merged = plunio::Game::mergeCodes({one, one, one});
    const QVariantList blocks = merged.value(u"blocks"_s).toList();
    // Three blocks from each copy. The second copy moves by 4, one more than the highest id before
    // it: main 0 becomes 4, and its queue 2, 3 becomes 6, 7.
    QCOMPARE(blocks.size(), 9);
    QCOMPARE(blocks.at(3).toMap().value(u"id"_s).toInt(), 4);
    QCOMPARE(blocks.at(4).toMap().value(u"parentId"_s).toInt(), 4);
    QCOMPARE(blocks.at(3).toMap().value(u"queue"_s).toList(), (QVariantList{6, 7}));
    const QVariantList loops = merged.value(u"eventsLoop"_s).toList();
    QCOMPARE(loops.size(), 3);
    // Loops are numbered on their own, 0 to 2, while the block a loop refers to follows the block
    // ids. The third copy starts after 7, so its main block is 8.
    QCOMPARE(loops.at(2).toMap().value(u"id"_s).toInt(), 2);
    QCOMPARE(loops.at(2).toMap().value(u"events"_s).toList(), (QVariantList{8}));
    QCOMPARE(merged.value(u"parallel"_s).toMap().value(u"eventsLoops"_s).toList(), (QVariantList{0, 1, 2}));
}

void TestRunControl::developerLoadsSwapThePrograms()
{
    // Ctrl+L and Ctrl+U: the reference solution and the starting program, each time back on
    // the event view.
    Play play({u"M.E"_s}, {u"move-right"_s, u"move-right"_s});
    plunio::GameWorld &w = play.world;
    const QJsonObject solution = w.engine->serialize();
    QSignalSpy rebuilt(w.game.get(), &plunio::Game::blocksRebuildRequested);

    // Leaves the event view first, as the return to it could not be seen otherwise.
    w.modeBar->switchStateTo(u"STATE_FUNCTION"_s);
    w.game->codeUnload();
    const QJsonObject start = w.engine->serialize();
    // If both programs were equal, the comparisons below would pass without any swap.
    QVERIFY(start != solution);
    QCOMPARE(w.modeBar->state(), u"STATE_EVENT"_s);

    w.modeBar->switchStateTo(u"STATE_FUNCTIONS"_s);
    w.game->codeLoad();
    QCOMPARE(w.engine->serialize(), solution);
    QCOMPARE(w.modeBar->state(), u"STATE_EVENT"_s);
    // One rebuild of the editor for each load that succeeded.
    QCOMPARE(rebuilt.count(), 2);

    // A broken reference solution leaves the program in the engine alone.
    w.game->deserialize(u"{broken"_s);
    // codeLoad returns the reason for a refusal and an empty string on success. A refusal must
    // come before the engine is changed and without asking for a rebuild, so the count stays at 2.
    QVERIFY(!w.game->codeLoad().isEmpty());
    QCOMPARE(w.engine->serialize(), solution);
    QCOMPARE(rebuilt.count(), 2);

    // A program from the database replaces the one in the engine too, but is marked as the
    // player's own.
    w.game->loadCodeFromDB(start.toVariantMap());
    QVERIFY(w.game->property("playerCode").toBool());
    QCOMPARE(w.engine->serialize(), start);
}

// Here the reference solution is bad in the level file itself, and the level must still load and
// stay playable.
void TestRunControl::refusedSolutionIsReported()
{
    QJsonObject file = fixture::level({u"M.E"_s}, {u"move-right"_s, u"move-right"_s}, {u"move-right"_s});
    // The text is valid JSON, but blocks is a string where a list is needed. The fault is thus
    // found when the solution is loaded, not when the file is read.
    file[u"validCode"_s] = QJsonObject{{u"blocks"_s, u"none"_s}, {u"eventsLoop"_s, QJsonArray()}};
    QTemporaryDir dir;
    plunio::ManualScheduler scheduler;
    plunio::GameWorld world(scheduler);
    QVERIFY(world.loadLevel(fixture::writeLevel(dir, file)));
    const QJsonObject start = world.engine->serialize();
    QSignalSpy rebuilt(world.game.get(), &plunio::Game::blocksRebuildRequested);

    QVERIFY(!world.game->codeLoad().isEmpty());
    QCOMPARE(world.engine->serialize(), start);
    // The refused load asked for no rebuild, so the one counted below comes from codeUnload.
    QCOMPARE(rebuilt.count(), 0);
    // The starting program still loads.
    QCOMPARE(world.game->codeUnload(), QString());
    QCOMPARE(rebuilt.count(), 1);
}

// Until a scale is set, it is the window height divided by 768.
void TestRunControl::clientScaleFollowsWindowUntilSet()
{
    plunio::ManualScheduler scheduler;
    plunio::GameWorld world(scheduler);
    plunio::Game &game = *world.game;
    game.setWindowHeight(1080);
    // 1080 / 768 = 1.40625 gives 1.41.
    QCOMPARE(game.scaleClient(), 1.41);
    game.setWindowHeight(768);
    QCOMPARE(game.scaleClient(), 1.0);
    game.setWindowHeight(800);
    // 800 / 768 is about 1.042 and gives 1.05, so the second decimal is rounded up, not to the
    // nearest.
    QCOMPARE(game.scaleClient(), 1.05);
    // A scale set by hand ends the following, even though 1 is also what a height of 768 gives.
    game.setScaleClient(1);
    game.setWindowHeight(1080);
    QCOMPARE(game.scaleClient(), 1.0);
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRunControl)
#include "test_runcontrol.moc"
