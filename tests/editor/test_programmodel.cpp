// The editor's program model kept in step with the engine: where new blocks go, the count
// merge of moves, removals and the next selection, a rebuild from a saved program and back.
#include "editorfixture.h"

#include "editor/blocklistset.h"
#include "editor/keptstriprows.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using fixture::Editor;
using fixture::action;
using fixture::condition;
using fixture::loop;
using fixture::move;
using fixture::shape;
using plunio::BlockItem;
using plunio::KeptStripRows;

namespace {

// The event's main function.
int mainOf(const Editor &e, int row = 0)
{
    // The row holds the id of an engine event loop, and that loop's first event is the main
    // function's block. In kEveryKind row 0 leads to loop 0, whose events [0] name block 0. The
    // row must belong to a loop that has a main function, since an empty list yields only a
    // default value.
    const int loopId = e.editor.events()->get(row).value(u"mId"_s).toInt();
    return e.engine.program().eventLoop(loopId)->events.value(0);
}

// The strip and the engine show the same program, and the engine keeps nothing else.
void verifyInStep(Editor &e)
{
    // A failure here ends this helper, not the test that called it; the test is still marked as
    // failed.
    QCOMPARE(shape(e.event()), fixture::engineShape(e.engine, mainOf(e)));
    // Catches blocks that a removal or replacement left in the engine with nothing leading to
    // them, which the comparison of shapes cannot show.
    QCOMPARE(fixture::unreachable(e.engine), QSet<int>());
}

// Main's queue gives the strip its order, so index 0 is block 1 and index 12 is block 19. A move
// is stored as a repeat loop around one task: block 1 repeats task 2 three times and shows as
// move-up[3]. Other actions are bare tasks. Branches are container blocks of their own, such as 10
// for condition 9, and call 18 leads to the function's body in block 20. The second event has no
// blocks.
const char *kEveryKind = R"({"blocks":[
 {"id":0,"type":"FunctionBlock","subname":"Main","queue":[1,3,4,5,6,7,9,12,14,16,17,18,19],"readFromContext":[]},
 {"id":1,"type":"RepeatLoopBlock","repeats":3,"queue":[2],"parentId":0},
 {"id":2,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"move-up","data":null}},"parentId":1},
 {"id":3,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"collect","data":{"direction":-1}}},"parentId":0},
 {"id":4,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"push","data":{"direction":2}}},"parentId":0},
 {"id":5,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"use","data":{"item":"KNIFE","direction":"LEFT"}}},"parentId":0},
 {"id":6,"type":"VARIABLE","name":"character","value":"b1","parentId":0},
 {"id":7,"type":"RepeatLoopBlock","repeats":2,"queue":[8],"parentId":0},
 {"id":8,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"move-left","data":null}},"parentId":7},
 {"id":9,"type":"Condition","condition":"PLANT == FIELD_LEFT","ifId":10,"elseId":-1,"parentId":0},
 {"id":10,"type":"ContainerBlock","queue":[11],"parentId":9},
 {"id":11,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"click","data":{"direction":-1}}},"parentId":10},
 {"id":12,"type":"Condition-ifelse","condition":"a < 3","ifId":13,"elseId":15,"parentId":0},
 {"id":13,"type":"ContainerBlock","queue":[],"parentId":12},
 {"id":14,"type":"EMPTY","action":{"name":"empty","type":"EMPTY"},"parentId":0},
 {"id":15,"type":"ContainerBlock","queue":[],"parentId":12},
 {"id":16,"type":"WhileLoopBlock","condition":"WATER != FIELD_TOP","queue":[],"parentId":0},
 {"id":17,"type":"VARIABLE","name":"a","value":"a + 1","parentId":0},
 {"id":18,"type":"FunctionContainerBlock","queue":[20],"readFromContext":["character",{"name":"n","value":"2"}],"parentId":0},
 {"id":19,"type":"RepeatLoopFromContextBlock","contextVariable":"n","queue":[],"parentId":0},
 {"id":20,"type":"FunctionBlock","subname":"F1","queue":[21],"readFromContext":["character",{"name":"n"}]},
 {"id":21,"type":"RepeatLoopBlock","repeats":1,"queue":[22],"parentId":20},
 {"id":22,"type":"Task","action":{"type":"CREATE_TASK","data":{"name":"wait","data":null}},"parentId":21}
],"eventsLoop":[{"id":0,"type":"RUN_main","events":[0]},{"id":1,"type":"MESSAGE_ENVELOPE_3_main","events":[]}],"parallel":{"eventsLoops":[0,1]}})";

} // namespace

// Lets a test data column hold a function, since columns store their values through the meta-type
// system. It has to stand at global scope and before the first use of the column type.
Q_DECLARE_METATYPE(std::function<void(Editor &)>)

class TestProgramModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row.
    void creationPlacesTheBlock_data();
    void creationPlacesTheBlock();
    void movesMergeTheirCounts_data();
    void movesMergeTheirCounts();
    void failedCreationChangesNothing();
    void removalAndTheNextSelection_data();
    void removalAndTheNextSelection();
    void removingALoopTakesItsContentsOutOfTheEngine();
    void removingABlockMadeInAPlaceholderLeavesOne();
    void rebuildShowsEveryKind();
    void rebuiltEventRowsReadTheirType_data();
    void rebuiltEventRowsReadTheirType();
    void saveRebuildSaveIsIdentical();
    void callsFollowTheirFunctionsParameters();
    void editsAreCommandsAndTheStripShowsTheStore_data();
    void editsAreCommandsAndTheStripShowsTheStore();
    void nestingDepth();
    void stripKeepsTheRowsShownDuringARun();
    void stripMakesTheFunctionsRowsAsARunStarts();
};

// Each row starts from "move-up, collect, repeat(slot)" with one block selected, then adds a
// move-down with the mode bar's switch as given.
void TestProgramModel::creationPlacesTheBlock_data()
{
    // The selection is a block's name, "slot" for the empty place inside the loop, or "none".
    QTest::addColumn<QString>("select");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing selected: at the end") << u"none"_s << false
                                                  << u"move-up[1] collect repeat() move-down[1]"_s;
    QTest::newRow("after the selected block") << u"move-up"_s << false
                                              << u"move-up[1] move-down[1] collect repeat()"_s;
    QTest::newRow("before the selected block") << u"collect"_s << true
                                               << u"move-up[1] move-down[1] collect repeat()"_s;
    QTest::newRow("into the selected loop's slot") << u"slot"_s << false
                                                   << u"move-up[1] collect repeat(move-down[1])"_s;
    // A slot is filled by the new block, so there is no before or after and the switch makes no
    // difference.
    QTest::newRow("into the slot with the before switch on") << u"slot"_s << true
                                                             << u"move-up[1] collect repeat(move-down[1])"_s;
    QTest::newRow("after the loop itself") << u"repeat"_s << false
                                           << u"move-up[1] collect repeat() move-down[1]"_s;
}

void TestProgramModel::creationPlacesTheBlock()
{
    QFETCH(QString, select);
    QFETCH(bool, before);
    QFETCH(QString, expected);
    Editor e;
    e.loadEmpty();
    // The result is the block's id in the engine, or -1 when nothing was created; 0 is a valid id.
    QVERIFY(e.add(move(u"move-up"_s)) >= 0);
    QVERIFY(e.add(action(u"collect"_s)) >= 0);
    QVERIFY(e.add(loop(2)) >= 0);
    // Adding a loop selects its slot, so the next block would go inside it. That is why each row
    // sets its own selection below, and why other tests can nest blocks simply by adding them in
    // turn.
    QVERIFY(e.blocks.selectedItem()->isSlot());
    BlockItem *repeat = e.event()->at(2);
    // The last branch covers the two plain blocks: move-up is at index 0, collect at index 1.
    if (select == u"none"_s)
        e.program().unselect();
    else if (select == u"slot"_s)
        e.program().select(repeat->emptyBlock());
    else if (select == u"repeat"_s)
        e.program().select(repeat);
    else
        e.program().select(e.event()->at(select == u"move-up"_s ? 0 : 1));
    e.blocks.setAddBeforeBlock(before);
    QVERIFY(e.add(move(u"move-down"_s)) >= 0);
    QCOMPARE(shape(e.event()), expected);
    verifyInStep(e);
    // The new block takes over the selection, so that a following one goes next to it.
    QCOMPARE(e.blocks.selectedItem()->name(), u"move-down"_s);
}

void TestProgramModel::movesMergeTheirCounts_data()
{
    QTest::addColumn<QString>("selected");
    // Kept as text because the strip's block takes its count as text; the engine's record gets the
    // number.
    QTest::addColumn<QString>("count");
    QTest::addColumn<QVariantMap>("added");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the same move counts one more") << u"move-right"_s << u"5"_s << move(u"move-right"_s)
                                                   << u"move-right[6]"_s;
    // 99 is the top: the added move is swallowed, giving neither a count of 100 nor a second
    // block.
    QTest::newRow("at 99 nothing changes") << u"move-right"_s << u"99"_s << move(u"move-right"_s)
                                           << u"move-right[99]"_s;
    QTest::newRow("another move is a new block") << u"move-right"_s << u"5"_s << move(u"move-left"_s)
                                                 << u"move-right[5] move-left[1]"_s;
    // Built like a counted move but put in the action group, so it shows a count and still stays a
    // block of its own.
    QVariantMap wait = move(u"wait"_s, 2);
    wait.insert(u"group"_s, u"action"_s);
    QTest::newRow("a wait never merges") << u"wait"_s << u"2"_s << wait << u"wait[2] wait[2]"_s;
}

void TestProgramModel::movesMergeTheirCounts()
{
    QFETCH(QString, selected);
    QFETCH(QString, count);
    QFETCH(QVariantMap, added);
    QFETCH(QString, expected);
    Editor e;
    e.loadEmpty();
    // The wait row adds the same map twice, so a differing name or count cannot be what keeps the
    // two apart.
    QVariantMap first = selected == u"wait"_s ? added : move(selected, count.toInt());
    QVERIFY(e.add(first) >= 0);
    // The starting count is written by hand to the strip and, below, to the engine's record. If
    // just one of them had it, the merge could start from the wrong number and the two would no
    // longer match.
    e.event()->at(0)->setText(count);
    QVariantMap loopBlock = e.engine.getBlockById(e.event()->at(0)->blockId()).toMap();
    loopBlock.insert(u"repeats"_s, count.toInt());
    e.engine.updateBlockById(loopBlock, e.event()->at(0)->blockId());
    e.add(added);
    // The shape decides here, not the result of the add, because the row at 99 expects no change
    // at all.
    QCOMPARE(shape(e.event()), expected);
    verifyInStep(e);
}

void TestProgramModel::failedCreationChangesNothing()
{
    Editor e;
    e.loadEmpty();
    e.add(move(u"move-up"_s));
    e.add(action(u"collect"_s));
    BlockItem *selected = e.event()->at(0);
    // Selects the first block rather than the last one added, so that a selection moved by a
    // failed add would be noticed.
    e.program().select(selected);
    const QString before = e.saved();
    // Both maps have to be refused with -1: an action named "dance", and a loop that gives its
    // name, group and type but no count.
    QCOMPARE(e.add({{u"name"_s, u"dance"_s}, {u"group"_s, u"action"_s}, {u"type"_s, u"action"_s}}), -1);
    QCOMPARE(e.add({{u"name"_s, u"repeat"_s}, {u"group"_s, u"action"_s}, {u"type"_s, u"loop"_s}}), -1);
    // Comparing the whole saved program also catches a record changed or added before the failure
    // was found.
    QCOMPARE(e.saved(), before);
    QCOMPARE(e.blocks.selectedItem(), selected);
    QVERIFY(e.blocks.isAnyBlockSelected());
    verifyInStep(e);
}

void TestProgramModel::removalAndTheNextSelection_data()
{
    // 0 and 2 are places in the strip, while 3 stands for the click inside the loop at index 2.
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("nextSelected");

    // Start: move-up, collect, repeat(click)
    QTest::newRow("the first block: the one after it") << 0 << u"collect repeat(click)"_s << u"collect"_s;
    QTest::newRow("the last block: the one before it") << 2 << u"move-up[1] collect"_s << u"collect"_s;
    // The loop itself stays and shows its empty slot again, hence repeat() in the expected shape.
    QTest::newRow("the only block in a loop: the loop") << 3 << u"move-up[1] collect repeat()"_s << u"repeat"_s;
}

void TestProgramModel::removalAndTheNextSelection()
{
    QFETCH(int, removed);
    QFETCH(QString, expected);
    QFETCH(QString, nextSelected);
    Editor e;
    e.loadEmpty();
    e.add(move(u"move-up"_s));
    e.add(action(u"collect"_s));
    e.add(loop(2));
    // Lands inside the loop, whose slot the line before has selected.
    e.add(action(u"click"_s));
    BlockItem *target = removed == 3 ? e.event()->at(2)->model()->at(0) : e.event()->at(removed);
    // The request goes out as the signal, with the engine id as text. The flag false removes the
    // block outright; true would leave a placeholder. The target pointer must not be used after
    // this.
    emit e.blocks.removeBlock(QString::number(target->blockId()), false);
    QCOMPARE(shape(e.event()), expected);
    verifyInStep(e);
    // Checked first because the next line reads the selected block's name through the pointer.
    QVERIFY(e.blocks.selectedItem());
    QCOMPARE(e.blocks.selectedItem()->name(), nextSelected);
    QVERIFY(e.blocks.isAnyBlockSelected());

    // Removing the only top-level block of a list clears the selection.
    Editor single;
    single.loadEmpty();
    single.add(action(u"collect"_s));
    emit single.blocks.removeBlock(QString::number(single.event()->at(0)->blockId()), false);
    QCOMPARE(single.blocks.selectedItem(), nullptr);
    QVERIFY(!single.blocks.isAnyBlockSelected());
}

void TestProgramModel::removingALoopTakesItsContentsOutOfTheEngine()
{
    Editor e;
    e.loadEmpty();
    // Each add goes into the slot the previous one selected, so the loop ends up holding the
    // condition and the condition the move.
    e.add(loop(3));
    e.add(condition(u"condition-ifelse"_s, u"a < 2"_s));
    e.add(move(u"move-up"_s, 2));
    // Stored the way kEveryKind stores them, these are main, the loop, the condition, its two
    // branches, and the move's loop and task: 7 blocks. More than 5 shows that there is nested
    // content for the removal to take along.
    const int engineBlocksBefore = int(e.engine.program().blocks().size());
    QVERIFY(engineBlocksBefore > 5);
    emit e.blocks.removeBlock(QString::number(e.event()->at(0)->blockId()), false);
    // An empty strip has an empty shape, and Qt compares a null string equal to an empty one.
    QCOMPARE(shape(e.event()), QString());
    verifyInStep(e);
    // Only the event's main function is left.
    QCOMPARE(int(e.engine.program().blocks().size()), 1);
}

void TestProgramModel::removingABlockMadeInAPlaceholderLeavesOne()
{
    Editor e;
    e.loadEmpty();
    e.add({{u"name"_s, u"empty"_s}, {u"group"_s, u"empty"_s}, {u"type"_s, u"empty"_s}});
    BlockItem *placeholder = e.event()->at(0);
    QCOMPARE(placeholder->family(), plunio::BlockFamily::Empty);
    // With the placeholder selected, the next block replaces it instead of following it.
    e.program().select(placeholder);
    e.add(loop(2));
    QCOMPARE(shape(e.event()), u"repeat()"_s);
    // The block remembers that it took a placeholder's place.
    QVERIFY(e.event()->at(0)->createdAtEmptyBlock());
    verifyInStep(e);
    // Taken before the removal, since the block item may be gone afterwards.
    const int id = e.event()->at(0)->blockId();
    // Gives the loop some content, so that verifyInStep can tell whether the removal took it out
    // of the engine too.
    e.add(action(u"collect"_s));
    // The flag true asks for a placeholder, which takes over the removed block's id and the
    // selection.
    emit e.blocks.removeBlock(QString::number(id), true);
    QCOMPARE(shape(e.event()), u"empty"_s);
    QCOMPARE(e.event()->at(0)->blockId(), id);
    QCOMPARE(e.blocks.selectedItem(), e.event()->at(0));
    verifyInStep(e);
}

void TestProgramModel::rebuildShowsEveryKind()
{
    Editor e;
    QVERIFY(e.load(QString::fromUtf8(kEveryKind), false));
    QCOMPARE(e.editor.events()->count(), 2);
    QCOMPARE(e.editor.functions()->count(), 1);
    QCOMPARE(e.editor.events()->get(1).value(u"mEnvelope"_s).toString(), u"ENVELOPE_3"_s);
    // Square brackets hold a count or value, round ones the contents, and a bar separates the two
    // branches of a condition. The last loop takes its count from a parameter, so no number shows.
    QCOMPARE(shape(e.event()),
             u"move-up[3] collect push use b1 move-left[2] condition(click) condition-ifelse(|) empty while() "
             "variable[a + 1] function repeat()"_s);
    QCOMPARE(shape(e.function()), u"wait[1]"_s);
    // The strip shows the event's own list, not a copy, so edits to either are the same edit.
    QCOMPARE(e.code->strips().blocksModel(), e.event());

    // The index is a place in the strip, not a block id, and the field is a Qt property name. A
    // misspelt name yields an invalid value and so fails the comparison.
    struct Expect {
        int index;
        const char *field;
        QVariant value;
    };
    // Places follow main's queue: 3 is block 5, 7 is block 12, 9 is block 16 and 11 is the call,
    // block 18. The fblockId and sblockId values are the ids of the branch containers.
    const QList<Expect> expects = {
        {2, "directionForImage", u"LEFT"_s},   // a push's orientation 2 shows as LEFT
        {3, "item", u"KNIFE"_s},
        {3, "directionForImage", u"LEFT"_s},
        {6, "directionForImage", u"LEFT"_s},   // PLANT == FIELD_LEFT
        {6, "fblockId", 10},
        {7, "text", u"a < 3"_s},
        {7, "sblockId", 15},
        {9, "directionForImage", u"UP"_s},
        {10, "variableName", u"a"_s},
        {11, "parameters", u"n"_s},
        {11, "subname", u"F1"_s},
        {12, "text", u"n"_s},
    };
    for (const Expect &x : expects)
        QCOMPARE(e.event()->at(x.index)->property(x.field), x.value);
    // Blocks of a level's starting program are locked.
    QVERIFY(!e.event()->at(0)->isRemoveBlockAvailable());
    // Popup tests find a block on the screen through this name, for example blockInPath0.
    QVERIFY(e.event()->at(0)->objectName().startsWith(u"blockInPath"_s));
}

void TestProgramModel::rebuiltEventRowsReadTheirType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("envelope");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("hero");

    QTest::newRow("a message") << "MESSAGE_ENVELOPE_3_main" << "receive-message" << "ENVELOPE_3" << "" << "";
    // The closing "main" is no hero, so that column stays empty here; in a collision the last part
    // is the hero.
    QTest::newRow("a click on the board") << "CLICK_main" << "click-on-board" << "" << "" << "";
    QTest::newRow("a collision with water") << "COLLISION_WATER_b1" << "collision" << "" << "WATER" << "b1";
    // The item is everything between the first and the last part: COLLISION_KEY_BLUE_b2 gives
    // KEY_BLUE and b2. Taking just the second part would give KEY.
    QTest::newRow("a collision with an item whose name has two parts")
        << "COLLISION_KEY_BLUE_b2" << "collision" << "" << "KEY_BLUE" << "b2";
}

void TestProgramModel::rebuiltEventRowsReadTheirType()
{
    QFETCH(QString, type);
    QFETCH(QString, action);
    QFETCH(QString, envelope);
    QFETCH(QString, item);
    QFETCH(QString, hero);

    // The type under test goes into the second event, because the first has to stay the program's
    // normal start. That second event has no blocks and must still get a row.
    const QString program = uR"({"blocks":[{"id":0,"type":"FunctionBlock","subname":"Main","queue":[],"readFromContext":[]}],)"
                            uR"("eventsLoop":[{"id":0,"type":"RUN_main","events":[0]},{"id":1,"type":"%1","events":[]}],)"
                            uR"("parallel":{"eventsLoops":[0,1]}})"_s.arg(type);
    Editor e;
    QVERIFY(e.load(program, false));
    const QVariantMap row = e.editor.events()->get(1);
    QCOMPARE(row.value(u"mAction"_s).toString(), action);
    QCOMPARE(row.value(u"mEnvelope"_s).toString(), envelope);
    QCOMPARE(row.value(u"mItem"_s).toString(), item);
    QCOMPARE(row.value(u"mHero"_s).toString(), hero);
}

void TestProgramModel::saveRebuildSaveIsIdentical()
{
    Editor e;
    QVERIFY(e.load(QString::fromUtf8(kEveryKind)));
    // The first save is the reference, not kEveryKind itself, whose spacing and field order need
    // not match what the engine writes.
    const QString first = e.saved();
    QVERIFY(e.load(first));
    QCOMPARE(e.saved(), first);
    // The second load into the same editor must not leave blocks of the first behind.
    QCOMPARE(fixture::unreachable(e.engine), QSet<int>());
}

void TestProgramModel::callsFollowTheirFunctionsParameters()
{
    Editor e;
    e.loadEmpty();
    // The function starts with "character" as its whole context, which does not count as a
    // parameter.
    const QString name = e.editor.appendFunction(e.engine.createFunc({u"character"_s}), {});
    const QVariantMap row = e.editor.functions()->get(0);
    // A call made while the function had no parameters.
    e.add({{u"name"_s, u"function"_s}, {u"group"_s, u"function"_s}, {u"type"_s, u"function"_s},
           {u"subname"_s, name}, {u"parameters"_s, QString()}, {u"paramValues"_s, QVariantList{u"character"_s}},
           {u"functionid"_s, row.value(u"mId"_s)}});
    BlockItem *call = e.event()->at(0);
    QVERIFY(!call->isValueAvailable());
    // Editing the function's parameters also has to update calls that already exist; this one goes
    // from none to a and b.
    QVERIFY(e.editor.editFunction(0, {QVariantMap{{u"name"_s, u"a"_s}}, QVariantMap{{u"name"_s, u"b"_s}}}));
    QCOMPARE(call->parameters(), u"a b"_s);
    QCOMPARE(call->paramsCount(), 2);
    QVERIFY(call->isValueAvailable());
    // Entry 0 is "character", so parameters start at entry 1: a is at 1 and b at 2, three entries
    // in all.
    const QVariantList context = e.engine.getBlockById(call->blockId()).toMap().value(u"readFromContext"_s).toList();
    QCOMPARE(context.size(), 3);
    QCOMPARE(context.at(2).toMap().value(u"name"_s).toString(), u"b"_s);
    // Kept names keep their values (the values the program holds).
    QVariantMap record = e.engine.getBlockById(call->blockId()).toMap();
    // The value 3 for a is written to the engine's record and not to the block, to show that the
    // next edit reads the values from the program.
    record.insert(u"readFromContext"_s, QVariantList{u"character"_s, QVariantMap{{u"name"_s, u"a"_s}, {u"value"_s, u"3"_s}},
                                                     QVariantMap{{u"name"_s, u"b"_s}, {u"value"_s, QString()}}});
    // The result is an error text; empty means the record was accepted.
    QCOMPARE(e.engine.updateBlockById(record, call->blockId()), QString());
    // Swaps the order of the parameters. Values are matched by name, so the 3 moves with a from
    // entry 1 to entry 2; matched by place it would have ended up with b.
    QVERIFY(e.editor.editFunction(0, {QVariantMap{{u"name"_s, u"b"_s}}, QVariantMap{{u"name"_s, u"a"_s}}}));
    QCOMPARE(call->paramValues().at(2).toMap().value(u"value"_s).toString(), u"3"_s);
}

using Edit = std::function<void(Editor &)>;

void TestProgramModel::editsAreCommandsAndTheStripShowsTheStore_data()
{
    QTest::addColumn<Edit>("edit");
    // How many times the engine reports an edited program while the edit runs.
    QTest::addColumn<int>("commands");

    // Builds an edit that first selects the block with the given id, nested or not. Both arguments
    // are captured by value because the edit runs after this function has returned.
    const auto selecting = [](int id, Edit then) {
        return Edit([id, then](Editor &e) {
            e.program().select(e.program().findAnywhere(id));
            then(e);
        });
    };
    QTest::newRow("a block added after the selection")
        << selecting(3, [](Editor &e) { QVERIFY(e.add(move(u"move-down"_s)) >= 0); }) << 1;
    QTest::newRow("a placeholder replaced")
        << selecting(14, [](Editor &e) { QVERIFY(e.add(action(u"collect"_s)) >= 0); }) << 1;
    // Adding to the block that shows 3 returns that block's own id, 1, rather than a new one.
    QTest::newRow("a move's count raised")
        << selecting(1, [](Editor &e) { QCOMPARE(e.add(move(u"move-up"_s)), 1); }) << 1;
    QTest::newRow("a condition removed with its branches")
        << Edit([](Editor &e) { e.program().removeBlock(12, false); }) << 1;
    // Its branch holds a block, which goes too.
    QTest::newRow("a condition made a placeholder")
        << Edit([](Editor &e) { e.program().removeBlock(9, true); }) << 1;
    // All of the event's blocks go in a single command, not one for each block.
    QTest::newRow("a program's blocks deleted")
        << Edit([](Editor &e) { e.program().destroyBlocks(e.event()); }) << 1;
    // The function's own record, then its one call.
    QTest::newRow("a call following its function's parameters") << Edit([](Editor &e) {
        QVERIFY(e.editor.editFunction(0, {QVariantMap{{u"name"_s, u"n"_s}}, QVariantMap{{u"name"_s, u"m"_s}}}));
    }) << 2;
}

// Each edit is made once, in the engine's program, by as many commands as it names; the strip
// then shows what the program holds: the same as a strip rebuilt from the saved program.
void TestProgramModel::editsAreCommandsAndTheStripShowsTheStore()
{
    QFETCH(Edit, edit);
    QFETCH(int, commands);
    Editor e;
    QVERIFY(e.load(QString::fromUtf8(kEveryKind)));
    const QString before = e.saved();
    // Set up after the load, so that it counts the signals of the edit alone.
    QSignalSpy edits(&e.engine, &plunio::QueueEngine::programEdited);
    edit(e);
    // A check that fails inside the edit returns from its lambda, not from this test.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(edits.count(), commands);
    // Without this an edit that did nothing could still pass the comparisons below.
    QVERIFY(e.saved() != before);
    verifyInStep(e);

    // A second editor, so that nothing left over in the first can hide a difference.
    Editor rebuilt;
    QVERIFY(rebuilt.load(e.saved()));
    QCOMPARE(shape(e.event()), shape(rebuilt.event()));
    // A call's shape is the bare word "function", so its parameters and values are compared
    // separately, as the parameter names, a colon and the values as compact JSON.
    const auto calls = [](const plunio::BlockList *list) {
        QStringList shown;
        for (BlockItem *b : list->items()) {
            if (b->isCall())
                shown << b->parameters() + u':' + QString::fromUtf8(QJsonDocument::fromVariant(b->paramValues()).toJson(QJsonDocument::Compact));
        }
        return shown;
    };
    QCOMPARE(calls(e.event()), calls(rebuilt.event()));
}

void TestProgramModel::nestingDepth()
{
    Editor e;
    e.loadEmpty();
    // Each loop goes into the slot of the one before, three deep.
    e.add(loop(2));
    e.add(loop(2));
    e.add(loop(2));
    BlockItem *outer = e.event()->at(0);
    BlockItem *middle = outer->model()->at(0);
    BlockItem *inner = middle->model()->at(0);
    // The level counts from the inside out: 1 for the innermost loop, 3 for the outermost. Adding
    // the inner one therefore has to raise both loops around it.
    QCOMPARE(outer->stackedLevel(), 3);
    QCOMPARE(middle->stackedLevel(), 2);
    QCOMPARE(inner->stackedLevel(), 1);
    verifyInStep(e);
}

// A strip keeps one row per list shown during a run, and only the shown list's outside a run.
// The lists a strip keeps a row for, in the rows' order.
static QList<QObject *> keptLists(const KeptStripRows &rows)
{
    QList<QObject *> out;
    // Reads through the model's role, the same way a view would, so order and duplicates show as
    // well.
    for (int i = 0; i < rows.rowCount(); ++i)
        out << rows.data(rows.index(i), KeptStripRows::ListRole).value<QObject *>();
    return out;
}

void TestProgramModel::stripKeepsTheRowsShownDuringARun()
{
    KeptStripRows rows;
    // Plain objects will do here, since the rows take the shown list as a QObject.
    QObject program, function;
    const auto lists = [&rows] { return keptLists(rows); };
    rows.setShown(&program);
    QCOMPARE(lists(), QList<QObject *>({&program}));
    // Outside a run the row of the list left behind goes.
    rows.setShown(&function);
    QCOMPARE(lists(), QList<QObject *>({&function}));

    rows.setRunning(true);
    rows.setShown(&program);
    rows.setShown(&function);
    // Switching back and forth adds no second row. The function's row was there when the run
    // began, so it stays first and the program's was added once behind it.
    rows.setShown(&program);
    QCOMPARE(lists(), QList<QObject *>({&function, &program}));
    // A list destroyed during the run leaves at once.
    {
        QObject called;
        rows.setShown(&called);
        QCOMPARE(rows.rowCount(), 3);
    }
    QCOMPARE(lists(), QList<QObject *>({&function, &program}));
    // The destroyed list was the shown one, so an existing list has to be shown again before the
    // end of the run can keep its row.
    rows.setShown(&program);
    // The run's end keeps only the shown list.
    rows.setRunning(false);
    QCOMPARE(lists(), QList<QObject *>({&program}));
    // Showing nothing outside a run leaves no rows at all.
    rows.setShown(nullptr);
    QCOMPARE(rows.rowCount(), 0);
}

// The strip that follows calls keeps a row for every function from the run's start, so that no
// call makes one; outside a run it keeps the shown list's alone.
void TestProgramModel::stripMakesTheFunctionsRowsAsARunStarts()
{
    KeptStripRows rows;
    plunio::BlockListSet functions;
    QObject program;
    plunio::BlockList *f1 = functions.append();
    plunio::BlockList *f2 = functions.append();
    const auto lists = [&rows] { return keptLists(rows); };
    rows.setShown(&program);
    // Naming the functions makes no rows yet; the start of the run does.
    rows.setAhead(&functions);
    QCOMPARE(lists(), QList<QObject *>({&program}));

    // Play: one row per function beside the program's, made once; showing one adds none.
    rows.setRunning(true);
    // The shown list's row stays first and the functions follow in the order of their set.
    QCOMPARE(lists(), QList<QObject *>({&program, f1, f2}));
    rows.setShown(f2);
    rows.setShown(&program);
    QCOMPARE(lists(), QList<QObject *>({&program, f1, f2}));
    // A function that goes takes its row along; one that comes gets one.
    functions.removeRow(0);
    QCOMPARE(lists(), QList<QObject *>({&program, f2}));
    // A function added during the run gets its row at once, at the end, without being shown first.
    plunio::BlockList *f3 = functions.append();
    QCOMPARE(lists(), QList<QObject *>({&program, f2, f3}));

    // The run's end leaves the shown list's row and no other.
    rows.setShown(f3);
    rows.setRunning(false);
    QCOMPARE(lists(), QList<QObject *>({f3}));
    // Without the set the strip keeps only what it has shown, and one set does for a second run.
    rows.setAhead(nullptr);
    rows.setRunning(true);
    QCOMPARE(lists(), QList<QObject *>({f3}));
    rows.setRunning(false);
    rows.setAhead(&functions);
    rows.setRunning(true);
    // The shown list f3 already had its row, so it stays first and is not doubled when the set
    // adds its functions; f2 comes after it although it is earlier in the set.
    QCOMPARE(lists(), QList<QObject *>({f3, f2}));
}

// These tests work on models and the engine with no window, so a core application without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestProgramModel)
#include "test_programmodel.moc"
