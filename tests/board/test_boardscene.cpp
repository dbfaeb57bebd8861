// What the board view shows besides the cells: sliding boxes and figures, the ruler, the field
// tooltips and the cell animations, all on the manual clock.
#include "boardcells.h"
#include "board/boardmodel.h"
#include "board/boardruler.h"
#include "board/boardscene.h"
#include "board/boardsprites.h"
#include "board/fieldtooltips.h"
#include "board/itemmoves.h"
#include "board/recordlistmodel.h"
#include "engine/scheduler.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

using test::fill;
using test::rec;

// Each test fills a small BoardModel, builds the part it checks on top of it, and moves a
// ManualScheduler by hand, so a slide or animation can be stopped one millisecond before its end.
// Records are read from the board itself, while sprites are read from the list that BoardSprites
// keeps. Where a promise should have settled, runDeferred comes after advance and before
// isFulfilled.
class TestBoardScene : public QObject
{
    Q_OBJECT

private slots:
    void pushingABoxSlidesThenLands();
    void aBoxPushedAgainWhileItSlidesKeepsOneSprite();
    void aFigureStepsAside();
    void spritesFollowTheBoard();
    void ruler_data();
    void ruler();
    void tooltips_data();
    void tooltips();
    void tooltipClosesByItself();
    void cellAnimations();
};

void TestBoardScene::pushingABoxSlidesThenLands()
{
    // The clock and board are declared before the scene because the scene is given pointers to
    // both. Locals are destroyed in reverse order, so the scene goes first.
    ManualScheduler clock;
    BoardModel board;
    // The box starts with the item BOX_WOOD. After the move its new cell carries PUSHABLE_ITEM
    // instead, which shows that the move writes a new item and does not copy the old one.
    fill(board, 4, 1, {{1, rec(u"PUSH"_s, {{u"item"_s, u"BOX_WOOD"_s}, {u"foreground"_s, u"action-push-object-1.png"_s}})}});
    BoardScene scene(&board, &clock);
    RecordListModel *sprites = scene.boardSprites()->sprites();
    QCOMPARE(sprites->count(), 1);

    const Promise moved = scene.moves()->move(1, 2);
    // The records change at once; only the sprite takes its time.
    QCOMPARE(board.at(1).type(), u"EMPTY"_s);
    QCOMPARE(board.at(2).type(), u"PUSH"_s);
    QCOMPARE(board.at(2).item(), u"PUSHABLE_ITEM"_s);
    QCOMPARE(sprites->count(), 1);
    // The sprite already names its target cell while it is still moving, so positionIndex tells
    // where the box will land, not where it is drawn.
    QCOMPARE(sprites->get(0).value(u"positionIndex"_s).toInt(), 2);
    QVERIFY(sprites->get(0).value(u"moving"_s).toBool());
    // One millisecond short of the duration the promise must still be pending. The next single
    // step reaches the end, which pins the length of the slide exactly.
    clock.advance(BoardSprites::AnimationDuration - 1);
    QVERIFY(moved.isPending());
    clock.advance(1);
    clock.runDeferred();
    QVERIFY(moved.isFulfilled());
    // The landed box is the new cell's own sprite.
    QCOMPARE(sprites->count(), 1);
    QCOMPARE(sprites->get(0).value(u"positionIndex"_s).toInt(), 2);
    QVERIFY(!sprites->get(0).value(u"moving"_s).toBool());

    // Nothing to move, or a cell off the board: nothing happens.
    QCOMPARE(scene.moves()->move(0, 3).value(), QVariant(false));
    // Cell 9 lies outside the four cells. The answer false can be read without advancing the
    // clock, so a refused move starts no slide.
    QCOMPARE(scene.moves()->move(2, 9).value(), QVariant(false));
    QCOMPARE(board.at(2).type(), u"PUSH"_s);
}

void TestBoardScene::aBoxPushedAgainWhileItSlidesKeepsOneSprite()
{
    ManualScheduler clock;
    BoardModel board;
    fill(board, 4, 1, {{0, rec(u"PUSH"_s)}});
    BoardScene scene(&board, &clock);
    RecordListModel *sprites = scene.boardSprites()->sprites();
    scene.moves()->move(0, 1);
    // The second push starts 200 ms into the first slide, so the two slides overlap and end 200 ms
    // apart.
    clock.advance(200);
    scene.moves()->move(1, 2);
    QCOMPARE(board.at(2).type(), u"PUSH"_s);
    QCOMPARE(sprites->count(), 1);
    QCOMPARE(sprites->get(0).value(u"positionIndex"_s).toInt(), 2);
    // The first slide's end leaves the second one under way.
    clock.advance(BoardSprites::AnimationDuration - 200);
    // The clock now stands at AnimationDuration, where the first slide ends. The second began at
    // 200 and has 200 ms left, so the sprite must still be moving. An end step that ignored the
    // newer slide would land it too early.
    QVERIFY(sprites->get(0).value(u"moving"_s).toBool());
    clock.runUntilIdle();
    QCOMPARE(sprites->count(), 1);
    QVERIFY(!sprites->get(0).value(u"moving"_s).toBool());
}

void TestBoardScene::aFigureStepsAside()
{
    ManualScheduler clock;
    BoardModel board;
    // The cell starts as NPC_1, but the cell it moves to gets the plain type NPC, so code that
    // looks for the figure after a step must expect the changed type.
    fill(board, 3, 1, {{0, rec(u"NPC_1"_s, {{u"foreground"_s, u"action-use-object-10-right.png"_s}})}});
    BoardScene scene(&board, &clock);
    RecordListModel *sprites = scene.boardSprites()->sprites();
    // The sprite's note carries the figure's picture name. The same name must turn up as the new
    // cell's foreground once the slide is over.
    QCOMPARE(sprites->get(0).value(u"note"_s).toString(), u"action-use-object-10-right.png"_s);
    scene.moveItemAt(0, 1);
    QCOMPARE(board.at(1).type(), u"NPC"_s);
    QCOMPARE(sprites->count(), 1); // the sprite slides; the cell does not draw the figure yet
    QVERIFY(board.at(1).foreground().isEmpty());
    // Running until idle ends the slide. The picture then passes from the sprite to the cell, and
    // the sprite goes, so the figure is not drawn twice.
    clock.runUntilIdle();
    QCOMPARE(board.at(1).foreground(), u"action-use-object-10-right.png"_s);
    QCOMPARE(sprites->count(), 0); // an NPC draws itself as the cell's overlay
}

void TestBoardScene::spritesFollowTheBoard()
{
    ManualScheduler clock;
    BoardModel board;
    fill(board, 3, 1, {{0, rec(u"PUSH"_s)}, {2, rec(u"NPC_2"_s)}});
    // The sprites are built straight on the board, without a scene or a clock, so the changes
    // below come from board writes alone. The count goes from 2 to 1 when the box is removed, then
    // back to 2 when another appears in cell 1.
    BoardSprites sprites(&board);
    QCOMPARE(sprites.sprites()->count(), 2);
    board.set(0, {{u"type"_s, u"EMPTY"_s}});
    QCOMPARE(sprites.sprites()->count(), 1);
    board.set(1, {{u"type"_s, u"PUSH"_s}});
    // This write names only the image, yet the cell still counts as a box. Setting some keys
    // leaves the cell's other keys as they were.
    board.set(1, {{u"image"_s, u"image-1a.png"_s}}); // a second write adds no second box
    QCOMPARE(sprites.sprites()->count(), 2);
    // Blocking empties the list although the board still holds a box and a figure, so a blocked
    // list says nothing about what stands on the board.
    sprites.setBlocked(true);
    QCOMPARE(sprites.sprites()->count(), 0);
    sprites.setBlocked(false);
    // Filling the board anew must also drop sprites that belonged to the old cells, not just
    // follow single cell writes.
    fill(board, 2, 1, {});
    QCOMPARE(sprites.sprites()->count(), 0);
}

void TestBoardScene::ruler_data()
{
    // A 5 x 4 board with a hole at 2 (row 0) and at 11 (column 1).
    QTest::addColumn<QList<int>>("clicks");
    // A value of -1 for first or second means that no such cell is chosen, and the distance is
    // then 0.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QList<int>>("highlighted");
    QTest::newRow("one cell chosen") << QList<int>{6} << 6 << -1 << 0 << QList<int>{6};
    QTest::newRow("clicking the first cell again lets it go") << QList<int>{6, 6} << -1 << -1 << 0 << QList<int>{};
    // Cells 5 to 9 form row 1, so 5 and 8 share it and the distance is 8 - 5 = 3. Both end cells
    // are highlighted, which gives four cells for three steps.
    QTest::newRow("a gap-free row counts its steps") << QList<int>{5, 8} << 5 << 8 << 3 << QList<int>{5, 6, 7, 8};
    QTest::newRow("a hole in the row makes a new first cell") << QList<int>{0, 4} << 4 << -1 << 0 << QList<int>{4};
    // Both cells are in column 3, as 3 % 5 and 13 % 5 are 3. The distance is counted in rows: (13
    // - 3) / 5 = 2.
    QTest::newRow("a gap-free column counts rows") << QList<int>{3, 13} << 3 << 13 << 2 << QList<int>{3, 8, 13};
    // The second click lies above the first. The distance stays positive, and first and second
    // keep the order of the clicks.
    QTest::newRow("two neighbours in a column") << QList<int>{6, 1} << 6 << 1 << 1 << QList<int>{1, 6};
    // Column 1 runs 1, 6, 11, 16, and 11 is a hole. The second click is not lost: it starts a new
    // measurement at 16.
    QTest::newRow("a hole in the column makes a new first cell") << QList<int>{1, 16} << 16 << -1 << 0 << QList<int>{16};
    QTest::newRow("cells in neither row nor column") << QList<int>{0, 8} << 8 << -1 << 0 << QList<int>{8};
    // The third click only clears. Cell 9 does not become the first cell of a new measurement.
    QTest::newRow("a third click clears the ruler") << QList<int>{5, 8, 9} << -1 << -1 << 0 << QList<int>{};
    QTest::newRow("clicking nothing clears the ruler") << QList<int>{5, 2} << -1 << -1 << 0 << QList<int>{};
}

void TestBoardScene::ruler()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, distance);
    QFETCH(QList<int>, highlighted);
    BoardModel board;
    fill(board, 5, 4, {{2, rec(u"INVISIBLE"_s)}, {11, rec(u"INVISIBLE"_s)}});
    BoardRuler ruler(&board);
    for (int c : clicks)
        ruler.click(c);
    QCOMPARE(ruler.first(), first);
    QCOMPARE(ruler.second(), second);
    QCOMPARE(ruler.distance(), distance);
    QList<int> lit;
    // Walking the whole board also catches a cell that is lit by mistake. The indexes come out
    // ascending, so the expected lists are ascending whatever the click order.
    for (int i = 0; i < board.count(); ++i) {
        if (ruler.isHighlighted(i))
            lit.append(i);
    }
    QCOMPARE(lit, highlighted);
}

void TestBoardScene::tooltips_data()
{
    QTest::addColumn<QVariantMap>("cell");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("detail");
    QTest::newRow("a coin to collect") << rec(u"GATHER"_s) << u"GATHER"_s << QString();
    QTest::newRow("a rock names its tool") << rec(u"OBSTACLE"_s, {{u"data_key"_s, u"PICK"_s}}) << u"OBSTACLE"_s << u"PICK"_s;
    // The cell's type is DEATH, but the tooltip uses the same OBSTACLE state as the rock and names
    // WOOD from data_key.
    QTest::newRow("water asks for wood")
        << rec(u"DEATH"_s, {{u"data_death_type"_s, u"WATER"_s}, {u"data_key"_s, u"WOOD"_s}}) << u"OBSTACLE"_s << u"WOOD"_s;
    QTest::newRow("a door button is pressed") << rec(u"DOOR_BUTTON"_s) << u"PRESS"_s << QString();
    QTest::newRow("a box is pushed") << rec(u"PUSH"_s) << u"PUSH"_s << QString();
    // In the TEXT state the detail is a text key, read through textKey. The other states give
    // their detail through dataKey.
    QTest::newRow("a teleport explains itself") << rec(u"TELEPORT"_s) << u"TEXT"_s << u"app.boardTooltips.teleport"_s;
    QTest::newRow("cracked floor explains itself") << rec(u"ONE_STEP"_s) << u"TEXT"_s << u"app.boardTooltips.onestep"_s;
    QTest::newRow("plain floor has nothing to say") << rec(u"EMPTY"_s) << QString() << QString();
}

void TestBoardScene::tooltips()
{
    QFETCH(QVariantMap, cell);
    QFETCH(QString, state);
    QFETCH(QString, detail);
    ManualScheduler clock;
    BoardModel board;
    // Cell 0 is a coin in each row, so a tooltip is already open when the tested cell is clicked.
    fill(board, 3, 1, {{0, rec(u"GATHER"_s)}, {1, cell}});
    FieldTooltips tips(&board, &clock);
    tips.click(0);
    QCOMPARE(tips.openIndex(), 0);
    tips.click(1); // opening another closes the first
    QCOMPARE(tips.state(), state);
    // An empty state means that cell 1 opens nothing, yet the click still closes the tooltip of
    // cell 0, hence -1.
    QCOMPARE(tips.openIndex(), state.isEmpty() ? -1 : 1);
    QCOMPARE(state == u"TEXT"_s ? tips.textKey() : tips.dataKey(), detail);
    tips.click(1);
    QCOMPARE(tips.openIndex(), -1);
}

void TestBoardScene::tooltipClosesByItself()
{
    ManualScheduler clock;
    BoardModel board;
    fill(board, 2, 1, {{0, rec(u"GATHER"_s)}, {1, rec(u"PUSH"_s)}});
    FieldTooltips tips(&board, &clock);
    tips.click(0);
    clock.advance(1000);
    tips.click(1); // a fresh tooltip gets its full time
    // The clock now stands at 1000 + OpenDuration - 1, past the time when the first tooltip would
    // have ended. A timer left from that tooltip must not close the new one.
    clock.advance(FieldTooltips::OpenDuration - 1);
    QCOMPARE(tips.openIndex(), 1);
    clock.advance(1);
    QCOMPARE(tips.openIndex(), -1);
}

void TestBoardScene::cellAnimations()
{
    ManualScheduler clock;
    BoardModel board;
    fill(board, 3, 1, {{0, rec(u"DEATH"_s)}, {1, rec(u"OBSTACLE"_s, {{u"foreground"_s, u"traps/action-use-object-4a.png"_s}})},
                       {2, rec(u"END"_s)}});
    // Starting the jingle adds one and stopping it takes one away. The value 1 means it is
    // playing, and 0 means each start so far has had its stop.
    int jingle = 0;
    CellAnimations animations(&board, &clock, [&] { ++jingle; }, [&] { --jingle; });

    QStringList bridge;
    // The listener notes the foreground of cell 0 at each change, because the frames replace one
    // another and the board afterwards holds just the last.
    QObject::connect(&board, &BoardModel::fieldChanged, &board, [&](int i) {
        if (i == 0)
            bridge.append(board.at(0).foreground());
    });
    const Promise built = animations.buildBridgeAnimation(0, 3);
    QCOMPARE(board.at(0).orientation(), 3);
    // Three pictures need only two frame durations: the first shows at once, and the third appears
    // as the animation ends and then stays.
    clock.advance(2 * CellAnimations::DefaultFrameDuration - 1);
    QVERIFY(built.isPending());
    clock.advance(1);
    clock.runDeferred();
    QVERIFY(built.isFulfilled());
    // A change made while the foreground is empty is noted as well, so blank entries are removed
    // before the frame order is compared.
    bridge.removeAll(QString());
    QCOMPARE(bridge, QStringList({u"bridge/action-use-object-5a.png"_s, u"bridge/action-use-object-5b.png"_s,
                                  u"bridge/action-use-object-5c.png"_s}));

    // The frame names are given without a folder, and the animation puts traps/ before them.
    // Unlike the bridge, each of the two frames gets its full time, and then the picture is
    // cleared.
    const Promise broken = animations.removeObstacleAnimation(1, {u"action-use-object-4b.png"_s, u"action-use-object-4c.png"_s});
    QCOMPARE(board.at(1).foreground(), u"traps/action-use-object-4b.png"_s);
    clock.advance(2 * CellAnimations::DefaultFrameDuration);
    clock.runDeferred();
    QVERIFY(broken.isFulfilled());
    QCOMPARE(board.at(1).foreground(), QString());

    const Promise finish = animations.metaFieldAnimation(2);
    QCOMPARE(jingle, 1);
    clock.advance(1199);
    QVERIFY(finish.isPending());
    clock.advance(1);
    clock.runDeferred();
    QVERIFY(finish.isFulfilled());
    QCOMPARE(jingle, 0);
    QCOMPARE(board.at(2).foreground(), u"../fields/meta-field.png"_s);

    // A new board loaded mid-animation keeps its own cells; the animation still settles and
    // stops its jingle.
    const Promise drowning = animations.waterFieldAnimation(0, u"main"_s);
    QCOMPARE(jingle, 1);
    // The board is replaced while the jingle counter is 1. The later frames must not write to the
    // new cell 0, although its index is still valid.
    fill(board, 3, 1, {{0, rec(u"GROUND"_s)}});
    // A copy of the whole record is kept, so a stray write to any key would show, not just one to
    // the picture.
    const QVariantMap fresh = board.get(0);
    clock.advance(10 * CellAnimations::DefaultFrameDuration);
    clock.runDeferred();
    QVERIFY(drowning.isFulfilled());
    QCOMPARE(jingle, 0);
    QCOMPARE(board.get(0), fresh);
}

// These tests open no window, so the main function made here needs no GUI application.
QTEST_GUILESS_MAIN(TestBoardScene)
#include "test_boardscene.moc"
