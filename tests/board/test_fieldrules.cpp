// The field rules: what each cell answers and how actions change it, on small drawn boards.
#include "../support/boardsketch.h"

#include "board/boardmodel.h"
#include "board/boardscene.h"
#include "board/boardsprites.h"
#include "board/grid.h"
#include "board/helpers.h"
#include "board/recordlistmodel.h"
#include "engine/scheduler.h"

#include <QtTest/QtTest>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

// A board drawn as text, one character per cell and one string per row, with a grid and a manual
// clock of its own. Overrides replace or add keys by cell index, counted row by row: in a board
// two cells wide, index 3 is the second cell of the second row.
struct Board
{
    ManualScheduler scheduler;
    BoardModel model;
    // The grid uses the model and the scheduler, so both are declared above it. They are then
    // built before it and destroyed after it.
    Grid grid{&model, scheduler};
    explicit Board(const QStringList &rows, const QMap<int, QVariantMap> &overrides = {})
    {
        sketch::load(model, rows, overrides);
    }
    QString type(int index) const { return model.at(index).type(); }
    QVariant key(int index, const QString &k) const { return model.at(index).value(k); }
};

} // namespace

// Most tests draw a board, call one Grid method and read the records back by index. The rows with
// several cases carry a method's name as text, which the test body maps to a call. Animated
// changes return a promise and write their result when the clock reaches the end of their frames.
class TestFieldRules : public QObject
{
    Q_OBJECT

private slots:
    void neighboursByIndexStopAtTheEdge_data();
    void neighboursByIndexStopAtTheEdge();
    void directionsNameCells_data();
    void directionsNameCells();
    void questionsPerFieldType_data();
    void questionsPerFieldType();
    void pushAndFigureNeedAnEmptyCellBehind_data();
    void pushAndFigureNeedAnEmptyCellBehind();
    void instantChanges_data();
    void instantChanges();
    void switchesAreForGood();
    void teleportWorksOnlyWhenOn();
    void animatedChangesCommitAfterTheirFrames();
    void aPushedBoxStandsOnItsNewCellAtOnce();
    void theBoardViewsSceneGivesTheSameBoard();
    void wiresAndFuses();
    void finishFieldsPerHero_data();
    void finishFieldsPerHero();
    void heroAtFieldIsAnotherHeroStandingThere();
    void ghostMarksKeepTheCellsOwnType();
};

void TestFieldRules::neighboursByIndexStopAtTheEdge_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("expected");
    // A 4 x 3 board: 0..3 / 4..7 / 8..11.
    QTest::newRow("left of the first cell") << 0 << "left" << -1;
    // Index 4 exists, but it is the start of the next row. The test is whether the step stays in
    // the row, not whether index + 1 is on the board.
    QTest::newRow("right of the first row's end") << 3 << "right" << -1;
    QTest::newRow("up from the first row") << 3 << "up" << -1;
    QTest::newRow("down from the last cell") << 11 << "down" << -1;
    // Plain subtraction would give 3, the end of the row above.
    QTest::newRow("left of the second row's first cell does not wrap") << 4 << "left" << -1;
    QTest::newRow("right inside a row") << 5 << "right" << 6;
    // One row down is one board width further: 5 + 4 = 9.
    QTest::newRow("down inside the board") << 5 << "down" << 9;
    QTest::newRow("up inside the board") << 5 << "up" << 1;
}

void TestFieldRules::neighboursByIndexStopAtTheEdge()
{
    QFETCH(int, index);
    QFETCH(QString, side);
    QFETCH(int, expected);
    Board b({u"...."_s, u"...."_s, u"...."_s});
    // The grid answers with no record at all at an edge, while Helpers::neighbourIndex answers -1.
    // Both answers are checked for each row, so the two cannot drift apart.
    std::optional<FieldRecord> n;
    if (side == u"left"_s)
        n = b.grid.getFieldAtLeftByIndex(index);
    else if (side == u"right"_s)
        n = b.grid.getFieldAtRightByIndex(index);
    else if (side == u"up"_s)
        n = b.grid.getFieldAtUpByIndex(index);
    else
        n = b.grid.getFieldAtDownByIndex(index);
    QCOMPARE(n.has_value(), expected >= 0);
    const Helpers::Side s = side == u"left"_s ? Helpers::Side::Left : side == u"right"_s ? Helpers::Side::Right
                          : side == u"up"_s ? Helpers::Side::Top : Helpers::Side::Bottom;
    // The last two arguments are the 4 columns and the 12 cells of the board. The columns give the
    // row edges, and the total gives the lower end.
    QCOMPARE(Helpers::neighbourIndex(index, s, 4, 12), expected);
}

void TestFieldRules::directionsNameCells_data()
{
    QTest::addColumn<int>("cell");
    // A direction can be a word, a number or nothing, so the column holds a QVariant.
    QTest::addColumn<QVariant>("direction");
    QTest::addColumn<int>("expected");
    // A 4 x 3 board: 0..3 / 4..7 / 8..11.
    QTest::newRow("no direction is the own cell") << 4 << QVariant() << 4;
    // The number is not an offset. Adding it would give 3, a cell in the row above.
    QTest::newRow("collect on column 0 with direction -1 works on the own cell") << 4 << QVariant(-1) << 4;
    QTest::newRow("UNDER is the own cell") << 4 << QVariant(u"UNDER"_s) << 4;
    QTest::newRow("an orientation number is the own cell") << 4 << QVariant(2) << 4;
    QTest::newRow("LEFT from column 0 is off the board, not the row above") << 4 << QVariant(u"LEFT"_s) << -1;
    QTest::newRow("RIGHT is the next cell") << 4 << QVariant(u"RIGHT"_s) << 5;
    QTest::newRow("DOWN is the cell below") << 4 << QVariant(u"DOWN"_s) << 8;
    QTest::newRow("UP is the cell above") << 4 << QVariant(u"UP"_s) << 0;
    QTest::newRow("below the last row is off the board") << 8 << QVariant(u"DOWN"_s) << -1;
    QTest::newRow("right of the last column is off the board, not the next row") << 3 << QVariant(u"RIGHT"_s) << -1;
    // The missing cell must be checked before the step, since -1 + 1 would name cell 0.
    QTest::newRow("from no cell every direction is no cell") << -1 << QVariant(u"RIGHT"_s) << -1;
}

void TestFieldRules::directionsNameCells()
{
    QFETCH(int, cell);
    QFETCH(QVariant, direction);
    QFETCH(int, expected);
    Board b({u"...."_s, u"...."_s, u"...."_s});
    const int n = b.grid.neighbour(cell, direction);
    QCOMPARE(n, expected);
    // An index of -1 may be passed straight to getField, which then answers an empty record, so
    // callers can chain the two calls.
    QCOMPARE(b.grid.getField(n).isEmpty(), expected < 0);
    // The record carries its own index, which proves that the right cell was read and not just
    // some cell.
    if (expected >= 0)
        QCOMPARE(b.grid.getField(n).value(u"index"_s).toInt(), expected);
}

void TestFieldRules::questionsPerFieldType_data()
{
    // The character is the cell as it is drawn in a sketch. The test places it between two floor
    // cells.
    QTest::addColumn<QChar>("cell");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("expected");
    QTest::newRow("floor can be entered") << QChar(u'.') << "canEntry" << true;
    QTest::newRow("a rock cannot be entered") << QChar(u'R') << "canEntry" << false;
    QTest::newRow("a box cannot be entered") << QChar(u'P') << "canEntry" << false;
    QTest::newRow("a closed door cannot be entered") << QChar(u'D') << "canEntry" << false;
    QTest::newRow("the older door a note opens cannot be entered") << QChar(u'Y') << "canEntry" << false;
    QTest::newRow("a lamp on the wall cannot be entered") << QChar(u'b') << "canEntry" << false;
    // A figure does not bar the way where it is first drawn. After a push its new cell does refuse
    // entry, as aPushedBoxStandsOnItsNewCellAtOnce shows.
    QTest::newRow("a figure's cell can be entered") << QChar(u'N') << "canEntry" << true;
    // An entry answer says that nothing bars the way, not that the cell is harmless: water has the
    // type DEATH and is still entered.
    QTest::newRow("water can be entered") << QChar(u'W') << "canEntry" << true;
    QTest::newRow("no cell is not a field") << QChar(u'#') << "isField" << false;
    QTest::newRow("water is a field") << QChar(u'W') << "isField" << true;
    QTest::newRow("a chest can be used") << QChar(u'K') << "isUseable" << true;
    QTest::newRow("water can be used") << QChar(u'W') << "isUseable" << true;
    QTest::newRow("a box cannot be used") << QChar(u'P') << "isUseable" << false;
    QTest::newRow("a coin can be collected") << QChar(u'c') << "isCollectable" << true;
    QTest::newRow("floor cannot be collected") << QChar(u'.') << "isCollectable" << false;
    QTest::newRow("a live trap is on") << QChar(u'T') << "isTrapTurnOn" << true;
    QTest::newRow("an unlit lamp is dark") << QChar(u'b') << "isLightTurnOff" << true;
    QTest::newRow("a bomb is a bomb") << QChar(u'X') << "isBombAtField" << true;
    QTest::newRow("the finish is an end field") << QChar(u'E') << "isAnyEndField" << true;
    // The question's text is the key of the table in the test body, so its spelling has to match
    // the key there exactly.
    QTest::newRow("a health field changes health") << QChar(u'H') << "shouldUpadateHp" << true;
    QTest::newRow("an energy field changes energy") << QChar(u'+') << "shouldUpadateEnergy" << true;
}

void TestFieldRules::questionsPerFieldType()
{
    QFETCH(QChar, cell);
    QFETCH(QString, question);
    QFETCH(bool, expected);
    Board b({QString(u'.') + cell + u'.'});
    const int p = 1;
    // The lambdas refer to the local board and index, so they are called only while this function
    // runs.
    const QHash<QString, std::function<bool()>> questions = {
        {u"canEntry"_s, [&] { return b.grid.canEntry(p); }},
        {u"isField"_s, [&] { return b.grid.isField(p); }},
        {u"isUseable"_s, [&] { return b.grid.isUseable(p); }},
        {u"isCollectable"_s, [&] { return b.grid.isCollectable(p); }},
        {u"isTrapTurnOn"_s, [&] { return b.grid.isTrapTurnOn(p); }},
        {u"isLightTurnOff"_s, [&] { return b.grid.isLightTurnOff(p); }},
        {u"isBombAtField"_s, [&] { return b.grid.isBombAtField(p); }},
        {u"isAnyEndField"_s, [&] { return b.grid.isAnyEndField(p); }},
        {u"shouldUpadateHp"_s, [&] { return b.grid.shouldUpadateHp(p); }},
        {u"shouldUpadateEnergy"_s, [&] { return b.grid.shouldUpadateEnergy(p); }},
    };
    // An unknown name would give an empty function, and calling that throws. This check makes a
    // mistyped row fail with a clear message.
    QVERIFY(questions.contains(question));
    QCOMPARE(questions.value(question)(), expected);
    // Every question about no cell is false.
    QVERIFY(!b.grid.isField(-1) && !b.grid.canEntry(-1) && !b.grid.canEntry(3));
}

void TestFieldRules::pushAndFigureNeedAnEmptyCellBehind_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("pushable");
    // The hero is at 0, the box at 1, and the cell that decides is at 2, two steps from the hero.
    QTest::newRow("a box with floor behind it moves") << "MP." << true;
    QTest::newRow("a box with a coin behind it does not") << "MPc" << false;
    // Water can be entered by a hero, but a box needs an EMPTY cell behind it, so canEntry cannot
    // stand in for this check.
    QTest::newRow("a box into water does not") << "MPW" << false;
    // The box is in the last cell, so the cell behind it would be index 3, which is off the board.
    QTest::newRow("a box at the board's edge does not") << "#MP" << false;
    QTest::newRow("floor is no box") << "M.." << false;
}

void TestFieldRules::pushAndFigureNeedAnEmptyCellBehind()
{
    QFETCH(QString, row);
    QFETCH(bool, pushable);
    Board b({row});
    const int hero = int(row.indexOf(u'M'));
    QCOMPARE(b.grid.isPushable(hero, 1, 0), pushable);
    // With a step of zero the hero would be pushing its own cell, and the answer must be false.
    QVERIFY(!b.grid.isPushable(hero, 0, 0));

    // Here the index is the figure's own cell, not the cell of the one who pushes. Figure 0 has
    // floor at 1, figure 2 has no field at 3, and cell 1 holds no figure to move.
    Board npc({u"N."_s, u"N#"_s});
    QVERIFY(npc.grid.canMoveNpc(0, 1, 0));
    QVERIFY(!npc.grid.canMoveNpc(2, 1, 0));
    QVERIFY(!npc.grid.canMoveNpc(1, 1, 0));
}

void TestFieldRules::instantChanges_data()
{
    QTest::addColumn<QChar>("cell");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QVariantMap>("expected");
    // An invalid QVariant means that the change returns nothing worth comparing, and the test then
    // checks the record alone.
    QTest::addColumn<QVariant>("answer");
    QTest::newRow("removing an item leaves floor")
        << QChar(u'c') << "removeItem" << QVariantMap{{u"type"_s, u"EMPTY"_s}, {u"foreground"_s, QString()}} << QVariant();
    QTest::newRow("a bomb is dropped on floor")
        << QChar(u'.') << "dropItem" << QVariantMap{{u"type"_s, u"BOMB"_s}, {u"foreground"_s, u"bomb.png"_s}} << QVariant(true);
    // Only a suitable cell takes the bomb. On refusal the answer is false and the coin must still
    // be there.
    QTest::newRow("no bomb is dropped on a coin")
        << QChar(u'c') << "dropItem" << QVariantMap{{u"type"_s, u"GATHER"_s}} << QVariant(false);
    // The amount goes down by one, 3 - 1 = 2, and the cell keeps its type while something is left.
    QTest::newRow("taking one of three leaves two")
        << QChar(u'3') << "updateFieldTaken" << QVariantMap{{u"type"_s, u"GATHER"_s}, {u"data_item_count"_s, 2}} << QVariant();
    // Without the second argument nothing is taken, even from a cell that holds a heap.
    QTest::newRow("updating without taking changes nothing")
        << QChar(u'3') << "updateField" << QVariantMap{{u"data_item_count"_s, 3}} << QVariant();
    // The new water gets data_key WOOD and its death type along with the picture, so it can be
    // bridged like water that was drawn from the start.
    QTest::newRow("a cracked floor left behind becomes water")
        << QChar(u'O') << "updateField"
        << QVariantMap{{u"type"_s, u"DEATH"_s}, {u"image"_s, u"water11111111.png"_s}, {u"data_death_type"_s, u"WATER"_s},
                       {u"data_key"_s, u"WOOD"_s}} << QVariant();
    QTest::newRow("a cracked floor cracks further")
        << QChar(u'O') << "updateOneStepField" << QVariantMap{{u"type"_s, u"ONE_STEP"_s}, {u"image"_s, u"field-crack-b.png"_s}} << QVariant();
    QTest::newRow("an energy pickup is used up")
        << QChar(u'+') << "getEnergy" << QVariantMap{{u"type"_s, u"EMPTY"_s}} << QVariant(50);
    // The sign comes from the kind of cell, so a caller can add the answer to the energy in either
    // case. The drain is used up just like the pickup.
    QTest::newRow("an energy drain answers its amount negative")
        << QChar(u'-') << "getEnergy" << QVariantMap{{u"type"_s, u"EMPTY"_s}} << QVariant(-10);
    QTest::newRow("a fish leaves water to bridge")
        << QChar(u'F') << "removeFish"
        << QVariantMap{{u"type"_s, u"DEATH"_s}, {u"data_key"_s, u"WOOD"_s}, {u"data_death_type"_s, u"WATER"_s}} << QVariant();
}

void TestFieldRules::instantChanges()
{
    QFETCH(QChar, cell);
    QFETCH(QString, change);
    QFETCH(QVariantMap, expected);
    QFETCH(QVariant, answer);
    const bool three = cell == u'3';
    // The character 3 is known only to this test. It stands for the sketch cell k with its count
    // overridden to 3, because one character cannot carry an amount.
    Board b({QString(u'.') + (three ? QChar(u'k') : cell)}, three ? QMap<int, QVariantMap>{{1, {{u"data_item_count"_s, 3}}}} : QMap<int, QVariantMap>{});
    const int p = 1;
    QVariant got;
    if (change == u"removeItem"_s)
        b.grid.removeItem(p);
    else if (change == u"dropItem"_s)
        got = b.grid.dropItem(p);
    else if (change == u"updateFieldTaken"_s)
        b.grid.updateField(p, true);
    else if (change == u"updateField"_s)
        b.grid.updateField(p);
    else if (change == u"updateOneStepField"_s)
        b.grid.updateOneStepField(p);
    else if (change == u"getEnergy"_s)
        got = b.grid.getEnergy(p);
    else if (change == u"removeFish"_s)
        b.grid.removeFish(p);
    // Only the listed keys are compared, so a row names just what its change has to leave behind.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(b.key(1, it.key()), it.value());
    if (answer.isValid())
        QCOMPARE(got, answer);
}

void TestFieldRules::switchesAreForGood()
{
    // A door button pressed twice leaves the door open with its closed picture.
    Board door({u".D"_s});
    door.grid.toggleDoorAtIndex(1);
    QCOMPARE(door.type(1), u"SWITCH_DOOR_OPEN"_s);
    QVERIFY(door.grid.canEntry(1));
    // The second press changes the picture back but not the type, so the way stays open. The
    // picture alone therefore does not tell whether the door can be entered.
    door.grid.toggleDoorAtIndex(1);
    QCOMPARE(door.type(1), u"SWITCH_DOOR_OPEN"_s);
    QCOMPARE(door.key(1, u"foreground"_s).toString(), u"image-4a.png"_s);

    // A bulb switched twice leaves the cell below lit.
    Board lamp({u"b."_s, u"d."_s});
    // The board is two cells wide, so the cell below the lamp at 0 is 0 + 2 = 2. The dark cell
    // there turns into plain floor.
    lamp.grid.toggleLight(0);
    QCOMPARE(lamp.type(2), u"EMPTY"_s);
    QCOMPARE(lamp.key(0, u"foreground"_s).toString(), u"image-2b.png"_s);
    lamp.grid.toggleLight(0);
    QCOMPARE(lamp.type(2), u"EMPTY"_s);
    // The lamp itself is off again, yet cell 2 keeps its floor. The two states part after the
    // second switch.
    QVERIFY(lamp.grid.isLightTurnOff(0));
}

void TestFieldRules::teleportWorksOnlyWhenOn()
{
    Board b({u"Q..."_s}, {{0, {{u"data_toggle_state"_s, false}, {u"data_out_index"_s, 3}}}});
    QVERIFY(!b.grid.isTeleport(0));
    // Toggling the field turns the teleport on. Its target comes from data_out_index and is read
    // separately from the on state.
    b.grid.toggleField(0);
    QVERIFY(b.grid.isTeleport(0));
    QCOMPARE(b.grid.getTeleportPositionIndex(0), 3);
}

void TestFieldRules::animatedChangesCommitAfterTheirFrames()
{
    // The spaces only make the drawing easier to read. After the replacement the rock is at 0, the
    // chest at 2 and the water at 4.
    Board b({u"R K W"_s.replace(u' ', u'.')});
    // The rock shows its three frames, 200 ms each, and is gone after the last one.
    Promise rock = b.grid.removeObstacle(0, {u"4b.png"_s, u"4c.png"_s, u"4d.png"_s});
    QCOMPARE(b.key(0, u"foreground"_s).toString(), u"traps/4b.png"_s);
    b.scheduler.advance(200);
    QCOMPARE(b.key(0, u"foreground"_s).toString(), u"traps/4c.png"_s);
    // The clock is now at 200 + 399 = 599 ms. The third frame began at 400 and is still showing,
    // so the rock must still block the cell.
    b.scheduler.advance(399);
    QCOMPARE(b.type(0), u"OBSTACLE"_s);
    QVERIFY(rock.isPending());
    b.scheduler.advance(1);
    // The promise settles in deferred work, so this has to run before isFulfilled is read.
    b.scheduler.runDeferred();
    QCOMPARE(b.type(0), u"EMPTY"_s);
    // The tool's name goes with the rock, so the floor left behind asks for nothing.
    QVERIFY(b.key(0, u"data_key"_s).isNull());
    QVERIFY(rock.isFulfilled());

    // The chest keeps its content's name but no longer counts it.
    Promise chest = b.grid.removeContainer(2, {u"a.png"_s, u"b.png"_s, u"c.png"_s});
    b.scheduler.advance(599);
    QCOMPARE(b.type(2), u"CONTAINER"_s);
    b.scheduler.advance(1);
    // The record is read here without runDeferred, so it is written as the time runs out and not
    // in the deferred step.
    QCOMPARE(b.type(2), u"EMPTY"_s);
    QCOMPARE(b.key(2, u"data_item_count"_s).toInt(), 0);
    QCOMPARE(b.key(2, u"data_item"_s).toString(), u"PLANT"_s);

    // A bridge laid upwards is turned a quarter anticlockwise; the water picture stays below it.
    Promise bridge = b.grid.buildBridge(4, u"UP"_s);
    QCOMPARE(b.key(4, u"orientation"_s).toInt(), 3);
    // The bridge is shorter than the rock although it also has three pictures: they change at 0,
    // 200 and 400 ms, and the last one stays.
    b.scheduler.advance(399);
    QCOMPARE(b.type(4), u"DEATH"_s);
    b.scheduler.advance(1);
    QCOMPARE(b.type(4), u"EMPTY"_s);
    QCOMPARE(b.key(4, u"foreground"_s).toString(), u"bridge/action-use-object-5c.png"_s);
    QCOMPARE(b.key(4, u"image"_s).toString(), u"water11111111.png"_s);
    QCOMPARE(b.key(4, u"data_death_type"_s).toString(), u"WATER"_s);
    // The death type is still stored, but the cell's type is now EMPTY and the trap question
    // answers nothing. Code that asks about danger must not go by data_death_type alone.
    QVERIFY(b.grid.getTrap(4).isEmpty());

    // Without frames an obstacle goes at once.
    Board quick({u"L"_s});
    quick.grid.removeObstacle(0);
    // The clock was not advanced, so this change is finished when the call returns.
    QCOMPARE(quick.type(0), u"EMPTY"_s);
}

void TestFieldRules::aPushedBoxStandsOnItsNewCellAtOnce()
{
    Board b({u"MP.N."_s});
    Promise slid = b.grid.push(0, 1, 0);
    // Whatever acts next finds the box where it lands and cannot walk into its cell.
    QCOMPARE(b.type(1), u"EMPTY"_s);
    QCOMPARE(b.type(2), u"PUSH"_s);
    QCOMPARE(b.key(2, u"item"_s).toString(), u"PUSHABLE_ITEM"_s);
    QVERIFY(!b.grid.canEntry(2));
    QVERIFY(b.grid.isPushable(1, 1, 0) == false); // the figure stands behind it
    // The slide lasts 700 ms: at 699 the promise is pending, and one more millisecond completes
    // it.
    b.scheduler.advance(699);
    QVERIFY(slid.isPending());
    b.scheduler.advance(1);
    b.scheduler.runDeferred();
    QCOMPARE(slid.value(), QVariant(true));

    // A figure steps aside: its new cell is an NPC at once, its picture follows after the slide.
    b.grid.pushNpc(3, 1, 0);
    QCOMPARE(b.type(3), u"EMPTY"_s);
    QCOMPARE(b.type(4), u"NPC"_s);
    QVERIFY(!b.grid.canEntry(4));
    // Until the slide is over the cell has the figure's type but no picture, so an empty
    // foreground does not mean an empty cell.
    QVERIFY(b.key(4, u"foreground"_s).toString().isEmpty());
    b.scheduler.advance(700);
    QCOMPARE(b.key(4, u"foreground"_s).toString(), u"action-use-object-10-right.png"_s);

    // Nothing to push moves nothing.
    QCOMPARE(b.grid.push(2, 1, 0).value(), QVariant(false));
    // The box at 2 is pushed from 1, not from 2. The call above therefore finds no box at 3, and
    // that cell stays as it was.
    QCOMPARE(b.type(3), u"EMPTY"_s);

    // A new board takes no figure picture from a slide still under way.
    sketch::load(b.model, {u"...N."_s});
    b.grid.pushNpc(3, 1, 0);
    // The new board arrives while the figure slides from 3 to 4. When the 700 ms are over, the old
    // slide must leave cell 4 alone.
    sketch::load(b.model, {u"....."_s});
    b.scheduler.advance(700);
    QCOMPARE(b.type(4), u"EMPTY"_s);
    QVERIFY(b.key(4, u"foreground"_s).toString().isEmpty());
}

void TestFieldRules::theBoardViewsSceneGivesTheSameBoard()
{
    Board b({u"RMP.W"_s});
    // The scene shares the model and the scheduler with the grid, so one advance drives both. It
    // replaces the grid's own way of timing changes, and the results must be the same as in the
    // tests without it.
    BoardScene scene(&b.model, &b.scheduler);
    b.grid.setScene(&scene);
    // Three changes run side by side from here. The bridge ends at 400 ms, the rock at 600 and the
    // slide at 700, and the checks below stop at each of these times.
    b.grid.removeObstacle(0, {u"4b.png"_s, u"4c.png"_s, u"4d.png"_s});
    b.grid.push(1, 1, 0);
    b.grid.buildBridge(4, u"LEFT"_s);
    QCOMPARE(b.key(0, u"foreground"_s).toString(), u"traps/4b.png"_s);
    QCOMPARE(b.type(2), u"EMPTY"_s);
    // The hero stands at 1, so the box goes from 2 to 3. Its record is there before any time has
    // passed.
    QCOMPARE(b.type(3), u"PUSH"_s);
    // The box's sprite slides to its new cell meanwhile.
    RecordListModel *sprites = scene.boardSprites()->sprites();
    QCOMPARE(sprites->count(), 1);
    QCOMPARE(sprites->get(0).value(u"positionIndex"_s).toInt(), 3);
    QVERIFY(sprites->get(0).value(u"moving"_s).toBool());
    b.scheduler.advance(400);
    b.scheduler.runDeferred();
    QCOMPARE(b.type(4), u"EMPTY"_s);
    // LEFT is stored as orientation 2, where the upward bridge in the other test got 3.
    QCOMPARE(b.key(4, u"orientation"_s).toInt(), 2);
    QCOMPARE(b.key(4, u"foreground"_s).toString(), u"bridge/action-use-object-5c.png"_s);
    // At 400 ms the bridge is done but the rock is in its last frame, so neither change waits for
    // the other or cuts it short.
    QCOMPARE(b.type(0), u"OBSTACLE"_s);
    b.scheduler.advance(200);
    b.scheduler.runDeferred();
    QCOMPARE(b.type(0), u"EMPTY"_s);
    b.scheduler.advance(100);
    b.scheduler.runDeferred();
    // The landed box must be one resting sprite, not the slid one plus another made for the new
    // cell.
    QCOMPARE(sprites->count(), 1);
    QVERIFY(!sprites->get(0).value(u"moving"_s).toBool());
}

void TestFieldRules::wiresAndFuses()
{
    // A repaired wire whose switch is on switches its outputs and shows the closed picture.
    const QVariantMap wire = {{u"type"_s, u"DAMAGED_WIRE"_s}, {u"data_in_index"_s, 0}, {u"data_out_indexes"_s, u"[2]"_s},
                              {u"data_open_image"_s, u"9b.png"_s}, {u"data_close_image"_s, u"9a.png"_s}};
    // The top row is the switch at 0, the wire at 1 and the lamp at 2. The wire reads its input
    // from cell 0, which is on, and passes that to the cells in data_out_indexes, a list written
    // as text.
    Board b({u"b.b"_s, u"..d"_s}, {{0, {{u"data_toggle_state"_s, true}}}, {1, wire}});
    b.grid.replaceWire(1);
    QCOMPARE(b.type(1), u"REPAIRED_WIRE"_s);
    // The type changes to REPAIRED_WIRE and the picture comes from data_close_image, as the input
    // is on.
    QCOMPARE(b.key(1, u"foreground"_s).toString(), u"9a.png"_s);
    QVERIFY(b.key(2, u"data_toggle_state"_s).toBool());

    // A lit fuse switches its torches, and each lights the cell below for good.
    const QVariantMap torch = {{u"type"_s, u"TORCH"_s}, {u"data_toggle_state"_s, false},
                               {u"data_open_image"_s, u"6b.png"_s}, {u"data_close_image"_s, u"6a.png"_s}};
    const QVariantMap fuse = {{u"type"_s, u"FUSE"_s}, {u"data_key"_s, u"MATCHSTICK"_s}, {u"data_out_indexes"_s, u"[1]"_s},
                              {u"data_open_image"_s, u"15b"_s}, {u"data_close_image"_s, u"15a"_s}};
    // The fuse is at 0 and its torch at 1. The board is two cells wide, so the dark cell under the
    // torch is 1 + 2 = 3.
    Board f({u".."_s, u".d"_s}, {{0, fuse}, {1, torch}});
    f.grid.setFire(0);
    QCOMPARE(f.key(0, u"foreground"_s).toString(), u"15b"_s);
    QVERIFY(f.key(1, u"data_toggle_state"_s).toBool());
    // One call reaches two steps down: the fuse switches the torch on, and the torch lights cell
    // 3.
    QCOMPARE(f.type(3), u"EMPTY"_s);
}

void TestFieldRules::finishFieldsPerHero_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("hero");
    QTest::addColumn<bool>("finish");
    QTest::newRow("the common finish is b1's") << "END" << "b1" << true;
    QTest::newRow("b1's own finish is b1's") << "END_b1" << "b1" << true;
    // A finish that names a hero counts for that hero alone, while plain END is accepted for b1
    // too.
    QTest::newRow("main's finish is not b1's") << "END_main" << "b1" << false;
    // Without a hero there is no name to match, so a finish that belongs to one hero is refused.
    QTest::newRow("main's finish without a hero is none") << "END_main" << "" << false;
}

void TestFieldRules::finishFieldsPerHero()
{
    QFETCH(QString, type);
    QFETCH(QString, hero);
    QFETCH(bool, finish);
    Board b({u".."_s}, {{1, {{u"type"_s, type}}}});
    QCOMPARE(b.grid.isEndFieldByIndex(1, hero), finish);
    // A bomb can be dropped on any finish.
    QVERIFY(b.grid.dropItem(1));
}

void TestFieldRules::heroAtFieldIsAnotherHeroStandingThere()
{
    Board b({u"MB..."_s});
    QHash<QString, int> where = {{u"main"_s, 0}, {u"b1"_s, 3}};
    // The lookup reads the table by reference, so the later removal of b1 takes effect without
    // setting it again. An unknown hero is answered with -1.
    b.grid.setHeroPositionLookup([&](const QString &id) { return where.value(id, -1); });
    QCOMPARE(b.grid.isCharacterAtField(3, u"main"_s), u"b1"_s);
    // A hero is never reported to itself, so the asking hero has to be passed even when just one
    // stands there.
    QVERIFY(b.grid.isCharacterAtField(3, u"b1"_s).isEmpty());
    // b1 has left its start: nothing may be handed to it there.
    QVERIFY(b.grid.isCharacterAtField(1, u"main"_s).isEmpty());
    where.remove(u"b1"_s);
    // With no known position for b1, the cell where it was drawn counts again. A known position
    // comes first, as the check before this one shows.
    QCOMPARE(b.grid.isCharacterAtField(1, u"main"_s), u"b1"_s);
}

void TestFieldRules::ghostMarksKeepTheCellsOwnType()
{
    Board b({u"Q.E"_s}, {{0, {{u"data_out_index"_s, 1}}}});
    b.grid.setGhostMode(true);
    b.grid.changeFieldForGhost(0);
    // The second mark finds GHOST in the cell. It must not store that as the cell's own type, or
    // unmarking could not bring TELEPORT back.
    b.grid.changeFieldForGhost(0);
    b.grid.changeFieldForGhost(2);
    QCOMPARE(b.type(0), u"GHOST"_s);
    // The questions look through the mark at the stored type, so a marked teleport or finish keeps
    // working.
    QVERIFY(b.grid.isTeleport(0));
    QVERIFY(b.grid.isEndFieldByIndex(2));
    b.grid.unChangeFieldFromGhost(0);
    QCOMPARE(b.type(0), u"TELEPORT"_s);
    // Unmarking a cell that has no mark leaves its type alone, so calls need not be paired
    // exactly.
    b.grid.unChangeFieldFromGhost(0);
    QCOMPARE(b.type(0), u"TELEPORT"_s);
}

// The rules are checked on records alone, so a main function without a GUI application is enough.
QTEST_GUILESS_MAIN(TestFieldRules)
#include "test_fieldrules.moc"
