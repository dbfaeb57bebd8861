// The things that move by themselves, one step per tick: platforms, moving obstacles,
// self-switching traps and walking enemies.
#include "boardcells.h"
#include "board/animatedfields.h"
#include "board/animatedtraps.h"
#include "board/boardmodel.h"
#include "board/heropositions.h"
#include "board/movingthings.h"
#include "board/opponents.h"
#include "engine/scheduler.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

using test::fill;
using test::rec;

// Lets a test set the heroes' last steps by hand. A move reads as from and to: {3, 2} is a hero
// who went from cell 3 to cell 2.
class FakeHeroes : public HeroPositions
{
public:
    QList<Move> heroMoves() const override { return moves; }
    QList<Move> moves;
};

// Where a path's cells say the thing stands, all of them agreeing.
int standsOn(const BoardModel &board, const QList<int> &path)
{
    // The path must not be empty. When its cells disagree the result is -100, which is no cell
    // number, so the caller's comparison fails.
    const int first = board.at(path.first()).dataCurrentPosition();
    for (int i : path) {
        if (board.at(i).dataCurrentPosition() != first)
            return -100;
    }
    return first;
}

} // namespace

// Each test lays a small board from hand-written records, lets init() pick up the records of a
// type and then calls the update method once per tick. The scheduler is a manual one, so deferred
// work waits until the test runs it and no real time passes. Positions are checked in two places,
// in the mover's own entry and in the records on the board, because a step has to keep both in
// agreement.
class TestMovingThings : public QObject
{
    Q_OBJECT

private slots:
    void platformsAndObstaclesWalkTheirPaths_data();
    void platformsAndObstaclesWalkTheirPaths();
    void selfSwitchingTrap();
    void enemiesWalkTheirSections_data();
    void enemiesWalkTheirSections();
    void enemyWaitsForAHeroPassingIt();
    void tickOrderAndRestart();
};

void TestMovingThings::platformsAndObstaclesWalkTheirPaths_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("returning");
    QTest::addColumn<int>("frequency");
    // The lists start after the first tick. Before it the thing already stands on the second cell
    // of its path, as init() leaves it there.
    QTest::addColumn<QList<int>>("cells");   // where it stands after each tick
    QTest::addColumn<QList<bool>>("slides"); // whether that step slides (false: jumps)
    // It starts on 24, an end of its path, so it rests for three ticks at frequency 2 and moves to
    // 34 on the fourth. Ticks five to seven are the rest at the other end, and the eighth brings
    // it back.
    QTest::newRow("a returning platform rests three ticks at the end")
        << u"MOVE_FIELD"_s << u"34,24"_s << true << 2 << QList<int>{24, 24, 24, 34, 34, 34, 34, 24}
        << QList<bool>{true, true, true, true, true, true, true, true};
    // Frequency 0 means no rest at the ends: from 2 it goes to 3 and is back on 2 with the next
    // tick.
    QTest::newRow("a platform that turns at once")
        << u"MOVE_FIELD"_s << u"1,2,3"_s << true << 0 << QList<int>{3, 2, 1, 2, 3, 2}
        << QList<bool>{true, true, true, true, true, true};
    // Starting on 32 it slides to 22, the last cell, and the next step is the jump to 42, the one
    // kind of step here that does not slide.
    QTest::newRow("a non-returning obstacle jumps back to the start")
        << u"MOVE_OBSTACLE"_s << u"42,32,22"_s << false << 0 << QList<int>{22, 42, 32, 22, 42}
        << QList<bool>{true, false, true, true, false};
    // The same wrap from last cell to first as in the row above, but a platform is expected to
    // slide through it.
    QTest::newRow("a non-returning platform slides back to the start")
        << u"MOVE_FIELD"_s << u"5,6"_s << false << 0 << QList<int>{5, 6, 5}
        << QList<bool>{true, true, true};
}

void TestMovingThings::platformsAndObstaclesWalkTheirPaths()
{
    QFETCH(QString, type);
    QFETCH(QString, path);
    QFETCH(bool, returning);
    QFETCH(int, frequency);
    QFETCH(QList<int>, cells);
    QFETCH(QList<bool>, slides);
    ManualScheduler scheduler;
    BoardModel board;
    const QVariantMap thing = rec(type, {{u"data_positions"_s, path}, {u"data_returning"_s, returning},
                                         {u"data_frequency"_s, frequency}});
    // The path is parsed by the record class itself, so the test and the mover work from the same
    // cells. The record is laid on the first of them.
    const QList<int> pathCells = FieldRecord(thing).dataPositions();
    fill(board, 10, 5, {{pathCells.first(), thing}});
    AnimatedFields fields(&board, &scheduler);
    fields.init(board.recordsOfType(type));
    QCOMPARE(fields.things().size(), 1);
    // The start is index 1 of the path, not index 0; the expected cells of all the rows count from
    // there.
    QCOMPARE(fields.things().first().positions.at(fields.things().first().currentPosition), pathCells.at(1));
    QSignalSpy updated(&fields, &AnimatedFields::updated);

    for (int tick = 0; tick < cells.size(); ++tick) {
        const Promise step = fields.updateFields();
        // The step's promise is checked after the deferred work has run, and that has to happen
        // before the next tick.
        scheduler.runDeferred();
        QVERIFY(step.isFulfilled());
        const AnimatedFields::Entry &e = fields.things().first();
        QCOMPARE(e.positions.at(e.currentPosition), cells.at(tick));
        // Sliding is compared once an update has been signalled and while the thing is not paused,
        // so the slide values listed for resting ticks carry no weight.
        if (!e.isPaused && updated.count() > 0)
            QCOMPARE(e.animate, slides.at(tick));
    }
    // Every cell of the path names where the thing now stands.
    QCOMPARE(standsOn(board, pathCells), cells.last());
}

void TestMovingThings::selfSwitchingTrap()
{
    ManualScheduler scheduler;
    BoardModel board;
    fill(board, 3, 1, {{1, rec(u"SWAP_TRAP"_s, {{u"data_frequency"_s, 3}, {u"data_toggle_state"_s, true},
                                                {u"data_open_image"_s, u"on.png"_s}, {u"data_close_image"_s, u"off.png"_s}})}});
    AnimatedTraps traps(&board, &scheduler);
    traps.init(board.recordsOfType(u"SWAP_TRAP"_s));
    QList<bool> states;
    for (int tick = 0; tick < 8; ++tick) {
        // The state is read straight after the call, without running the scheduler.
        traps.updateFields();
        states.append(board.at(1).dataToggleState());
    }
    // The trap begins switched on and flips with the first tick, then with every third one: ticks
    // 1, 4 and 7 of the eight.
    QCOMPARE(states, (QList<bool>{false, false, false, true, true, true, false, false}));
    // The last flip switched it off, so the cell has to show the closing picture.
    QCOMPARE(board.at(1).foreground(), u"off.png"_s);
}

void TestMovingThings::enemiesWalkTheirSections_data()
{
    QTest::addColumn<QString>("sections");
    QTest::addColumn<bool>("returning");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QList<bool>>("slides");
    // Unlike platforms, an enemy starts on the first cell of its path, here 2, so the first tick
    // takes it to 3.
    QTest::newRow("a returning enemy walks back and forth")
        << u"[[2, 3, 4, 5]]"_s << true << QList<int>{3, 4, 5, 4, 3, 2, 3}
        << QList<bool>{true, true, true, true, true, true, true};
    QTest::newRow("a non-returning enemy jumps back to its first cell")
        << u"[[2, 3, 4, 5]]"_s << false << QList<int>{3, 4, 5, 2, 3}
        << QList<bool>{true, true, true, false, true};
    // The gap between 3 and 12 is a jump on the way out, but the way back from 12 to 3 is expected
    // as a slide.
    QTest::newRow("an enemy jumps from one section to the next")
        << u"[[2, 3], [12, 13]]"_s << true << QList<int>{3, 12, 13, 12, 3, 2, 3}
        << QList<bool>{true, false, true, true, true, true, true};
}

void TestMovingThings::enemiesWalkTheirSections()
{
    QFETCH(QString, sections);
    QFETCH(bool, returning);
    QFETCH(QList<int>, cells);
    QFETCH(QList<bool>, slides);
    ManualScheduler scheduler;
    BoardModel board;
    // Ten columns wide, so cells 12 and 13 of the two-section row lie directly below 2 and 3.
    fill(board, 10, 2, {{2, rec(u"OPPONENT"_s, {{u"data_sections"_s, sections}, {u"data_returning"_s, returning},
                                                {u"data_image"_s, u"opponent-ball.png"_s}})}});
    Opponents enemies(&board, &scheduler);
    enemies.init(board.recordsOfType(u"OPPONENT"_s));
    QCOMPARE(enemies.enemies().first().cell(), 2);
    // The sections are joined into one list, so that standsOn() can check the cells of all of them
    // for the same position.
    QList<int> pathCells;
    for (const QList<int> &s : FieldRecord(board.get(2)).dataSections())
        pathCells += s;
    for (int tick = 0; tick < cells.size(); ++tick) {
        enemies.updateOpponents();
        QCOMPARE(enemies.enemies().first().cell(), cells.at(tick));
        QCOMPARE(enemies.enemies().first().animate, slides.at(tick));
        QCOMPARE(standsOn(board, pathCells), cells.at(tick));
    }
}

void TestMovingThings::enemyWaitsForAHeroPassingIt()
{
    ManualScheduler scheduler;
    BoardModel board;
    fill(board, 10, 1, {{2, rec(u"OPPONENT"_s, {{u"data_sections"_s, u"[[2, 3, 4]]"_s}, {u"data_returning"_s, true}})}});
    FakeHeroes heroes;
    // The heroes are an optional third argument; the walking test above leaves them out, so
    // nothing holds its enemy up.
    Opponents enemies(&board, &scheduler, &heroes);
    enemies.init(board.recordsOfType(u"OPPONENT"_s));
    // The hero has just stepped from cell 3 onto the enemy's cell 2.
    heroes.moves = {{3, 2}};
    enemies.updateOpponents();
    QCOMPARE(enemies.enemies().first().cell(), 2);
    // A hero elsewhere does not hold it up.
    heroes.moves = {{5, 6}};
    enemies.updateOpponents();
    QCOMPARE(enemies.enemies().first().cell(), 3);

    // By now the enemy stands on 3, yet naming 2 removes it: that cell belongs to its path and
    // holds its record. Cell 7 has nothing to do with it.
    enemies.removeFromPositions({7, 2});
    QVERIFY(enemies.enemies().isEmpty());
}

void TestMovingThings::tickOrderAndRestart()
{
    ManualScheduler scheduler;
    BoardModel board;
    // One thing of each kind, with paths that do not overlap, so the effect of the tick can be
    // read off separately for each.
    fill(board, 10, 2, {{0, rec(u"MOVE_FIELD"_s, {{u"data_positions"_s, u"0,1,2"_s}, {u"data_returning"_s, true}})},
                        {5, rec(u"SWAP_TRAP"_s, {{u"data_frequency"_s, 1}})},
                        {7, rec(u"OPPONENT"_s, {{u"data_sections"_s, u"[[7, 8, 9]]"_s}})},
                        // A thing without a usable path is left out rather than stepped.
                        {12, rec(u"MOVE_OBSTACLE"_s, {{u"data_positions"_s, QString()}})}});
    MovingThings things(&board, &scheduler);
    things.init();
    // The platform alone is counted; the obstacle with the empty path was dropped by init().
    QCOMPARE(things.fields()->things().size(), 1);
    QSignalSpy moved(&things, &MovingThings::updatedPositions);
    // Both updates are started before the scheduler runs, as parts of one tick, and both promises
    // have to be fulfilled once it is idle.
    const Promise fields = things.updateFields();
    const Promise enemies = things.updateOpponents();
    scheduler.runUntilIdle();
    QVERIFY(fields.isFulfilled());
    QVERIFY(enemies.isFulfilled());
    // One signal for the whole tick, carrying the cells of the platform's path.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().toList(), (QVariantList{0, 1, 2}));
    QVERIFY(board.at(5).dataToggleState());
    // The platform went from index 1 of its path, cell 1, to cell 2, and its first cell has to say
    // so.
    QCOMPARE(board.at(0).dataCurrentPosition(), 2);
    QCOMPARE(things.enemies()->enemies().first().cell(), 8);

    // A fresh init puts everything back on its start.
    things.init();
    QCOMPARE(things.enemies()->enemies().first().cell(), 7);
    // Back on the start means index 1 for the platform, but the first cell, 7, for the enemy.
    QCOMPARE(things.fields()->things().first().currentPosition, 1);
}

// No window is opened here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestMovingThings)
#include "test_movingthings.moc"
