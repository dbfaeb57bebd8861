// What the popups' answers do: new blocks from the palette through their popups, edits of a
// strip block on screen and in the engine together, condition strings, and the confirmations.
#include "editorfixture.h"

#include "editor/palette.h"
#include "network/websocketcontroller.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using fixture::Editor;
using fixture::action;
using fixture::move;
using fixture::shape;
using plunio::BlockItem;
using plunio::BlockPopupGlue;
using plunio::PopupHeading;
using plunio::PopupStack;

namespace {

// Reads the engine's own copy of a strip block, found by its id, so a test can tell a change that
// reached the engine from one that reached only the screen. If the result is not a map, toMap
// gives an empty one, and the compares that follow fail on missing values.
QVariantMap engineBlock(Editor &e, const BlockItem *b)
{
    return e.engine.getBlockById(b->blockId()).toMap();
}

// The task's parameters sit three maps deep, action, then data, then data again. A missing level
// gives an empty map, so an absent number reads as 0 and an absent text as an empty string; expect
// values other than those.
QVariantMap taskData(Editor &e, const BlockItem *b)
{
    return engineBlock(e, b).value(u"action"_s).toMap().value(u"data"_s).toMap().value(u"data"_s).toMap();
}

} // namespace

// The tests that need an editor build their own as a local, so no program, toolbox or open popup
// carries over from one slot to the next, and their order does not matter.
class TestPopupGlue : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and its partner then
    // runs once for each row.
    void conditionStrings_data();
    void conditionStrings();
    void paletteBlocksOpenTheirPopups();
    void popupHeadingsComeFromTheBlock_data();
    void popupHeadingsComeFromTheBlock();
    void listPopupsOpenAndCloseOnTheStack();
    void twoPlayerRowFollowsTheLevelsToolbox();
    void theEditorsEyesEditTheToolbox();
    void editingACountRetypesTheLoop();
    void editingASayBlockUpdatesMessageAndBadge();
    void inventoryConditionsUseTheStripsHero();
    void refusedOperatorChangesNothing();
    void deletingTheSelectedProgramShowsOneThatExists();
    void deleteCodeWaitsForTheRunToEnd();
};

// The rows cover three sources of a condition: a board object with a direction, an inventory item,
// and typed text. An empty expected string stands for a refusal. The "if" and "while" in the row
// names are labels only; no column passes the kind of block.
void TestPopupGlue::conditionStrings_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("fromInventory");
    QTest::addColumn<QString>("expected");

    // The direction word is translated, not copied: UNDER becomes FIELD_CURRENT and, two rows
    // down, UP becomes FIELD_TOP.
    QTest::newRow("if: a coin under the hero") << u"p.png"_s << u"PLANT"_s << u"UNDER"_s << QString() << u"=="_s << false << u"PLANT == FIELD_CURRENT"_s;
    QTest::newRow("if-else: a rock on the right") << u"p.png"_s << u"BIGROCK"_s << u"RIGHT"_s << QString() << u"=="_s << false << u"BIGROCK == FIELD_RIGHT"_s;
    QTest::newRow("while: water above") << u"p.png"_s << u"WATER"_s << u"UP"_s << QString() << u"!="_s << false << u"WATER != FIELD_TOP"_s;
    // For an inventory item the sign chooses a count test instead of appearing in the text: ==
    // gives "> 0", at least one held, and != gives "<= 0", none held. The item's name gets the
    // hero's name as its suffix.
    QTest::newRow("if: a knife in the inventory") << u"p.png"_s << u"KNIFE"_s << QString() << QString() << u"=="_s << true << u"KNIFE_main > 0"_s;
    QTest::newRow("while: until a knife is held") << u"p.png"_s << u"KNIFE"_s << QString() << QString() << u"!="_s << true << u"KNIFE_main <= 0"_s;
    QTest::newRow("typed a = 3 reads as ==") << QString() << QString() << QString() << u"a = 3"_s << u"=="_s << false << u"a == 3"_s;
    // Typed text brings its own operator, so the sign column must have no effect: != is passed
    // here and "a < 3" still comes out as it was typed.
    QTest::newRow("typed a < 3") << QString() << QString() << QString() << u"a < 3"_s << u"!="_s << false << u"a < 3"_s;
    QTest::newRow("typed b >= d") << QString() << QString() << QString() << u"b >= d"_s << u"=="_s << false << u"b >= d"_s;
    QTest::newRow("an operator of its own is refused") << QString() << QString() << QString() << u"a <> 3"_s << u"=="_s << false << QString();
    QTest::newRow("a triple sign is refused") << QString() << QString() << QString() << u"a === 3"_s << u"=="_s << false << QString();
    QTest::newRow("a board object without a direction: the hero's field") << u"p.png"_s << u"PLANT"_s << QString() << QString() << u"=="_s << false << u"PLANT == FIELD_CURRENT"_s;
}

void TestPopupGlue::conditionStrings()
{
    QFETCH(QString, picture);
    QFETCH(QString, item);
    QFETCH(QString, direction);
    QFETCH(QString, typed);
    QFETCH(QString, sign);
    QFETCH(bool, fromInventory);
    QFETCH(QString, expected);
    // The hero is fixed to main for the whole table, which is why the inventory rows expect
    // KNIFE_main. Other heroes are covered by inventoryConditionsUseTheStripsHero.
    QCOMPARE(BlockPopupGlue::conditionString(picture, item, direction, typed, sign, fromInventory, u"main"_s),
             expected);
}

// The title column holds the key and, where there is one, the subject after a space, as in
// "app.blocks.blockFunctionName F2". An empty titleIconText means the block's picture is expected,
// and an empty header means the popup keeps its own.
void TestPopupGlue::popupHeadingsComeFromTheBlock_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<PopupStack::Popup>("popup");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("titleIconText");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("headerSubject");

    QTest::newRow("a loop's count: its caption, the loop header")
        << u"repeat"_s << PopupStack::Popup::Number << u"app.blocks.blockLoopCountName"_s << QString()
        << u"app.popups.loopsPopup.headerText"_s << QString();
    QTest::newRow("a variable's value names the variable it sets")
        << u"variable"_s << PopupStack::Popup::VariableValue << u"app.blocks.blockVariableName"_s << QString()
        << u"app.popups.variablePopup.headerTextSet"_s << u"b"_s;
    QTest::newRow("the palette's new variable is captioned as the toolbar's button")
        << u"add-variable"_s << PopupStack::Popup::Variable << u"app.toolbars.blocksToolbar.addVariableButton"_s
        << QString() << u"app.popups.variablePopup.headerTextAdd"_s << QString();
    QTest::newRow("a call names its function instead of a picture, and keeps its own header")
        << u"function"_s << PopupStack::Popup::FunctionCall << u"app.blocks.blockFunctionName F2"_s << u"F2"_s
        << QString() << QString();
}

void TestPopupGlue::popupHeadingsComeFromTheBlock()
{
    QFETCH(QString, name);
    QFETCH(PopupStack::Popup, popup);
    QFETCH(QString, title);
    QFETCH(QString, titleIconText);
    QFETCH(QString, header);
    QFETCH(QString, headerSubject);

    // The names come from two tables: one that find does not know is looked up again among the
    // kinds that exist only in the palette.
    const plunio::BlockKind *kind = plunio::BlockKinds::find(name);
    if (!kind)
        kind = plunio::BlockKinds::findPaletteOnly(name);
    // This has to stand before the block is built, because the next line dereferences the pointer.
    QVERIFY(kind);
    BlockItem block(*kind);
    block.setLook(u"#123456"_s, u"qrc:/icon.svg"_s);
    // Every row's block gets both a variable and a call, whatever its kind, so the test also shows
    // that a heading takes only what belongs to it: the repeat row expects no subject although b
    // is set.
    block.setVariable(u"b"_s, u"1"_s);
    block.setCall(u"F2"_s, {}, {}, 4);

    QString headerKey;
    // popupOf also writes the header key through its second argument, and headingOf needs that
    // key, so the two calls must keep this order.
    QCOMPARE(BlockPopupGlue::popupOf(block, &headerKey), popup);
    const PopupHeading h = BlockPopupGlue::headingOf(block, headerKey);
    QCOMPARE(h.titleColor, u"#123456"_s);
    QCOMPARE(h.titleSubject.isEmpty() ? h.titleKey : h.titleKey + u' ' + h.titleSubject, title);
    QCOMPARE(h.titleIconText, titleIconText);
    // Picture and icon text exclude each other: when the call shows F2 as text, the icon must be
    // empty, or both would be set for the same place.
    QCOMPARE(h.titleIcon, titleIconText.isEmpty() ? u"qrc:/icon.svg"_s : QString());
    QCOMPARE(h.headerKey, header);
    QCOMPARE(h.ownHeader, header.isEmpty());
    QCOMPARE(h.headerSubject, headerSubject);
}

// Follows the popups of the program list through the stack alone: the glue's calls stand for the
// child's clicks, and the stack must show the matching popup after each one.
void TestPopupGlue::listPopupsOpenAndCloseOnTheStack()
{
    Editor e;
    e.loadEmpty();
    plunio::ProgramListGlue &lists = e.code->lists();
    PopupStack &stack = e.code->popupStack();

    // A new program: the start-kind popup; a message start follows with the envelope popup, and
    // Back there returns to the start kinds.
    lists.addEventClicked();
    QCOMPARE(stack.top(), PopupStack::Popup::Event);
    QCOMPARE(stack.heading(PopupStack::Popup::Event).titleKey, u"app.popups.eventCreatePopup.createTitleBarText"_s);
    lists.eventChosen(u"receive-message"_s);
    // The whole list is compared, not just the top, because the envelope popup must replace the
    // start kinds and not lie over them.
    QCOMPARE(stack.openList(), QList<int>{int(PopupStack::Popup::Receive)});
    QCOMPARE(stack.heading(PopupStack::Popup::Receive).headerKey, u"app.popups.receiveMsgPopup.headerText"_s);
    lists.eventFollowUpRejected();
    QCOMPARE(stack.openList(), QList<int>{int(PopupStack::Popup::Event)});
    // Back has dropped the earlier choice, so the start kind is chosen again before an envelope
    // can be picked.
    lists.eventChosen(u"receive-message"_s);
    lists.envelopeChosen(u"ENVELOPE_2"_s);
    QVERIFY2(!stack.anyOpen(), "the chosen envelope closes the popup");

    // A confirmation closes with its answer.
    lists.deleteCodeClicked();
    QCOMPARE(stack.top(), PopupStack::Popup::DeleteCode);
    lists.deleteCodeAccepted();
    QVERIFY(!stack.anyOpen());
}

void TestPopupGlue::paletteBlocksOpenTheirPopups()
{
    Editor e;
    e.loadEmpty();
    plunio::Palette &palette = e.code->palette();
    BlockPopupGlue &glue = e.code->popups();
    PopupStack &stack = e.code->popupStack();
    // The spy is set up before the first block is added, so that its count of 0 after the move
    // proves that no popup was opened. Argument 0 of the signal is the popup and argument 1 its
    // heading.
    QSignalSpy opened(&stack, &PopupStack::opened);

    // A move goes in at once; a wait asks for its count first.
    glue.processAddBlockFromToolbar(palette.block(u"move-up"_s));
    QCOMPARE(opened.count(), 0);
    glue.processAddBlockFromToolbar(palette.block(u"wait"_s));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).value<PopupStack::Popup>(), PopupStack::Popup::Number);
    QCOMPARE(opened.at(0).at(1).value<PopupHeading>().headerKey, u"app.popups.waitPopup.headerText"_s);
    QCOMPARE(stack.top(), PopupStack::Popup::Number);
    glue.numberAccepted(u"3"_s);
    QCOMPARE(shape(e.event()), u"move-up[1] wait[3]"_s);
    // Once answered, the glue must let go of the block it was asking about, or a later answer
    // could still apply to it.
    QCOMPARE(glue.processedBlock(), nullptr);
    QVERIFY2(!stack.anyOpen(), "the answer closes the popup");

    // A push asks for its direction and stores the orientation number.
    glue.processAddBlockFromToolbar(palette.block(u"push"_s));
    QCOMPARE(opened.last().at(0).value<PopupStack::Popup>(), PopupStack::Popup::Push);
    glue.pushAccepted(u"LEFT"_s);
    // The push is at index 2, after the move and the wait.
    BlockItem *push = e.event()->at(2);
    QCOMPARE(push->directionForImage(), u"LEFT"_s);
    // The strip keeps the word LEFT for the picture while the engine stores the number 2, so both
    // sides are checked.
    QCOMPARE(taskData(e, push).value(u"direction"_s).toInt(), 2);

    // Editing the move's count from its value box: the number popup, then 7 in both places.
    BlockItem *up = e.event()->at(0);
    e.program().select(up);
    // A click on the value box puts the editor into editing, and this decides what the same
    // numberAccepted call does: it changes this block, where after a palette click it added a new
    // one.
    glue.blockValueClicked(up);
    QVERIFY(e.blocks.isEditingBlock());
    QCOMPARE(opened.last().at(1).value<PopupHeading>().headerKey, u"app.popups.numberPopup.headerText"_s);
    glue.numberAccepted(u"7"_s);
    QCOMPARE(up->text(), u"7"_s);
    QCOMPARE(engineBlock(e, up).value(u"repeats"_s).toInt(), 7);
    QVERIFY(!e.blocks.isEditingBlock());

    // Cancel ends the editing and changes nothing.
    glue.blockValueClicked(up);
    glue.rejected();
    QCOMPARE(up->text(), u"7"_s);
    QVERIFY(!e.blocks.isEditingBlock());
}

void TestPopupGlue::twoPlayerRowFollowsTheLevelsToolbox()
{
    // In the two-player mode the palette is one row without categories, drawn from the level's
    // toolbox. The gameplay screen clears the palette before the level loads, so the row has to
    // follow the load: a player once saw an empty palette, or the last level's blocks.
    Editor e;
    // The network and the factory are declared before the palette that is given them, so they are
    // destroyed after it.
    plunio::WebSocketController network(e.scheduler);
    network.setType(plunio::WebSocketController::Server);
    plunio::BlockFactory factory;
    plunio::Palette palette(e.editor, factory, &network);
    const auto row = [&palette] {
        QStringList names;
        for (QObject *block : palette.blocks())
            names << qobject_cast<BlockItem *>(block)->name();
        return names;
    };
    // A level's toolbox lists its categories in the file's order: no heroes, no actions.
    const auto toolbox = [](const QString &moves, const QString &loops) {
        // A category counts as active as soon as one of its flags is 1: "0,0" gives a switched-off
        // category and "1,0" an active one.
        const auto category = [](const QString &name, const QString &blocks) {
            return QVariantMap{{u"name"_s, name}, {u"active"_s, blocks.contains(u'1')}, {u"blocksActive"_s, blocks}};
        };
        return QVariantList{category(u"hero"_s, u"0,0,0"_s), category(u"move"_s, moves),
                            category(u"action"_s, u"0,0,0,0,0,0,0,0,0,0"_s), category(u"loop"_s, loops)};
    };

    e.tools.deserialize({});
    palette.clear(u"move"_s);
    e.tools.deserialize(toolbox(u"1,0,0,1"_s, u"0,0"_s));
    QVERIFY(palette.viewWithoutCategory());
    QVERIFY(palette.shownCategories().isEmpty());
    // The flags stand for up, down, left and right, so "1,0,0,1" leaves up and right.
    QCOMPARE(row(), (QStringList{u"move-up"_s, u"move-right"_s}));

    // The next level's toolbox replaces the row, with no clear in between.
    e.tools.deserialize(toolbox(u"0,1,0,0"_s, u"1,0"_s));
    // The single row draws from several categories: "0,1,0,0" gives move-down and "1,0" gives
    // repeat after it. Nothing asks the palette to refresh between the two toolboxes; it has to
    // notice the change itself.
    QCOMPARE(row(), (QStringList{u"move-down"_s, u"repeat"_s}));
}

void TestPopupGlue::theEditorsEyesEditTheToolbox()
{
    Editor e;
    plunio::Palette &palette = e.code->palette();
    const auto names = [](const QList<QObject *> &blocks) {
        QStringList out;
        for (QObject *block : blocks)
            out << qobject_cast<BlockItem *>(block)->name();
        return out;
    };
    const auto category = [](const QString &name, bool active, const QString &blocks) {
        return QVariantMap{{u"name"_s, name}, {u"active"_s, active}, {u"blocksActive"_s, blocks}};
    };
    // Down and right, every action but push and say (in the toolbox's order), no loops.
    e.tools.deserialize({category(u"hero"_s, false, u"0,0,0"_s), category(u"move"_s, true, u"0,1,0,1"_s),
                         category(u"action"_s, true, u"1,1,1,1,0,0,1,1,1,1"_s), category(u"loop"_s, false, u"0,0"_s)});
    // These pointers are used through every change of state below, so the test relies on the
    // palette keeping the same items while the row changes.
    BlockItem *up = palette.block(u"move-up"_s);
    BlockItem *down = palette.block(u"move-down"_s);
    BlockItem *push = palette.block(u"push"_s);

    // Outside the editor there are no eyes and they change nothing.
    QVERIFY(!down->isInEditMode());
    palette.toggleBlock(down);
    palette.toggleCategory(u"loop"_s);
    // Still the loaded "0,1,0,1": the toggle had no effect.
    QCOMPARE(e.tools.getActiveBlocks(u"move"_s), (QVariantList{false, true, false, true}));
    QVERIFY(!e.tools.getActive(u"loop"_s));
    QVERIFY(!palette.shownCategories().contains(u"other"_s));

    // In the editor: every category, "Other" too; eyes on the blocks of the toolbox's categories
    // showing what the level offers.
    palette.setState(u"STATE_EDITOR"_s);
    QVERIFY(palette.shownCategories().contains(u"other"_s));
    QVERIFY(palette.shownCategories().contains(u"loop"_s));
    // The two lists differ in the editor: shownCategories holds what can be opened there, while
    // playCategories still follows the toolbox, where loops are off.
    QVERIFY(!palette.playCategories().contains(u"loop"_s));
    QVERIFY(down->isInEditMode() && push->isInEditMode());
    QVERIFY(!palette.block(u"empty"_s)->isInEditMode());
    QVERIFY(!palette.block(u"add-variable"_s)->isInEditMode());
    QVERIFY(!up->blockVisibleInGameplay() && down->blockVisibleInGameplay());
    // Push has index 4 in the action flags "1,1,1,1,0,0,1,1,1,1" and is off; collect has index 1
    // and is on.
    QVERIFY(!push->blockVisibleInGameplay() && palette.block(u"collect"_s)->blockVisibleInGameplay());
    palette.pressCategory(u"move"_s);
    QCOMPARE(names(palette.blocks()), (QStringList{u"move-up"_s, u"move-down"_s, u"move-left"_s, u"move-right"_s}));

    // Down off, push on (the fifth in the toolbox, the fourth in the palette), loops on.
    palette.toggleBlock(down);
    palette.toggleBlock(push);
    palette.toggleCategory(u"loop"_s);
    // Only index 1 has changed, from "0,1,0,1" to "0,0,0,1".
    QCOMPARE(e.tools.getActiveBlocks(u"move"_s), (QVariantList{false, false, false, true}));
    // The toggle must write by the toolbox's order. With push's palette index 3 it would have
    // switched off send and left push as it was.
    QVERIFY(e.tools.getActiveBlocks(u"action"_s).at(4).toBool());
    QVERIFY(!down->blockVisibleInGameplay() && push->blockVisibleInGameplay());
    QVERIFY(e.tools.getActive(u"loop"_s) && palette.playCategories().contains(u"loop"_s));
    // "Other", a placeholder and the variables have no switch in the toolbox.
    const QVariantList before = e.tools.serialize();
    palette.toggleCategory(u"other"_s);
    palette.toggleCategory(u"event"_s);
    palette.toggleBlock(palette.block(u"empty"_s));
    palette.toggleBlock(palette.block(u"add-variable"_s));
    QCOMPARE(e.tools.serialize(), before);

    // Back in play the row offers what the eyes left on.
    palette.setState(u"STATE_GAMEPLAY"_s);
    QVERIFY(!down->isInEditMode());
    palette.pressCategory(u"move"_s);
    QCOMPARE(names(palette.blocks()), QStringList{u"move-right"_s});
    QVERIFY(!palette.shownCategories().contains(u"other"_s));
}

// The engine has two types of counted loop, one for a number and one for a variable's name. An
// edit that crosses from one to the other has to change the type as well as the count, in both
// directions.
void TestPopupGlue::editingACountRetypesTheLoop()
{
    Editor e;
    e.loadEmpty();
    BlockPopupGlue &glue = e.code->popups();
    glue.processAddBlockFromToolbar(e.code->palette().block(u"repeat"_s));
    glue.numberAccepted(u"a"_s);
    // The strip's item is fetched once and kept while the engine's type changes under it;
    // engineBlock looks the block up again on each call.
    BlockItem *repeat = e.event()->at(0);
    QCOMPARE(engineBlock(e, repeat).value(u"type"_s).toString(), u"RepeatLoopFromContextBlock"_s);
    e.program().select(repeat);
    glue.blockValueClicked(repeat);
    glue.numberAccepted(u"3"_s);
    QCOMPARE(engineBlock(e, repeat).value(u"type"_s).toString(), u"RepeatLoopBlock"_s);
    QCOMPARE(engineBlock(e, repeat).value(u"repeats"_s).toInt(), 3);
    glue.blockValueClicked(repeat);
    glue.numberAccepted(u"b"_s);
    QCOMPARE(engineBlock(e, repeat).value(u"type"_s).toString(), u"RepeatLoopFromContextBlock"_s);
    QCOMPARE(repeat->text(), u"b"_s);
}

// The same noteAccepted call first creates the block and then, after the click on its value, edits
// it. Item and message are read back from the engine, direction and picture from the strip.
void TestPopupGlue::editingASayBlockUpdatesMessageAndBadge()
{
    Editor e;
    e.loadEmpty();
    BlockPopupGlue &glue = e.code->popups();
    glue.processAddBlockFromToolbar(e.code->palette().block(u"say"_s));
    glue.noteAccepted(u"NOTE_1"_s, u"UP"_s, u"note1.png"_s, u"message1"_s);
    BlockItem *say = e.event()->at(0);
    QCOMPARE(taskData(e, say).value(u"message"_s).toString(), u"message1"_s);
    e.program().select(say);
    glue.blockValueClicked(say);
    glue.noteAccepted(u"NOTE_2"_s, u"LEFT"_s, u"note2.png"_s, u"message2"_s);
    QCOMPARE(taskData(e, say).value(u"item"_s).toString(), u"NOTE_2"_s);
    QCOMPARE(taskData(e, say).value(u"message"_s).toString(), u"message2"_s);
    QCOMPARE(say->directionForImage(), u"LEFT"_s);
    QCOMPARE(say->itemImageSource(), u"note2.png"_s);
}

void TestPopupGlue::inventoryConditionsUseTheStripsHero()
{
    Editor e;
    e.loadEmpty();
    const int second = e.engine.createEventLoop(u"CLICK_main"_s);
    e.engine.addBlockToEventsLoop(second, e.engine.createFunc({}));
    // The second program was made directly in the engine, so saving and loading again brings it
    // into the strips.
    e.load(e.saved());
    BlockPopupGlue &glue = e.code->popups();
    plunio::Palette &palette = e.code->palette();
    const auto addInventoryIf = [&] {
        glue.processAddBlockFromToolbar(palette.block(u"condition"_s));
        // A QVERIFY that fails here leaves only the lambda; the test is marked as failed but goes
        // on with the lines after the call.
        QVERIFY(glue.conditionAccepted(u"KNIFE"_s, u"knife.png"_s, QString(), true, QString()));
    };
    // After a b1 hero block the blocks of this program act for b1.
    glue.processAddBlockFromToolbar(palette.block(u"b1"_s));
    addInventoryIf();
    // The hero block is at index 0, so the condition lands at 1 and takes b1 from the block before
    // it.
    QCOMPARE(engineBlock(e, e.event(0)->at(1)).value(u"condition"_s).toString(), u"KNIFE_b1 > 0"_s);
    // Before the hero block they still act for Plunio.
    e.program().select(e.event(0)->at(0));
    // New blocks now go in front of the selected one. The condition takes index 0 and pushes the
    // hero block to 1, so no hero block precedes it.
    e.blocks.setAddBeforeBlock(true);
    addInventoryIf();
    QCOMPARE(engineBlock(e, e.event(0)->at(0)).value(u"condition"_s).toString(), u"KNIFE_main > 0"_s);
    // Another program has no hero block: Plunio, whatever hero was added last elsewhere.
    e.code->lists().openEvent(1);
    // The flag belongs to the editor and not to one program, so it is set back before the other
    // program is used.
    e.blocks.setAddBeforeBlock(false);
    addInventoryIf();
    QCOMPARE(engineBlock(e, e.event(1)->at(0)).value(u"condition"_s).toString(), u"KNIFE_main > 0"_s);
}

void TestPopupGlue::refusedOperatorChangesNothing()
{
    Editor e;
    e.loadEmpty();
    BlockPopupGlue &glue = e.code->popups();
    glue.processAddBlockFromToolbar(e.code->palette().block(u"condition"_s));
    // Taken after the palette click, so the compare shows that the refused answer itself left the
    // program alone.
    const QString before = e.saved();
    QVERIFY(!glue.conditionAccepted(QString(), QString(), QString(), false, u"a => 3"_s));
    QCOMPARE(e.saved(), before);
    QCOMPARE(e.event()->count(), 0);
    // The block stays in process after the refusal, so a corrected text can be accepted without
    // another click in the palette.
    QVERIFY(glue.processedBlock());
    QVERIFY(glue.conditionAccepted(QString(), QString(), QString(), false, u"a >= 3"_s));
    QCOMPARE(engineBlock(e, e.event()->at(0)).value(u"condition"_s).toString(), u"a >= 3"_s);
}

void TestPopupGlue::deletingTheSelectedProgramShowsOneThatExists()
{
    Editor e;
    e.loadEmpty();
    const int second = e.engine.createEventLoop(u"CLICK_main"_s);
    const int main = e.engine.createFunc({});
    e.engine.addBlockToEventsLoop(second, main);
    e.load(e.saved());
    plunio::ProgramListGlue &lists = e.code->lists();
    // Programs are opened by their index in the list, while the deletion below takes both the
    // index and the engine's id.
    lists.openEvent(1);
    QCOMPARE(e.blocks.selectedEventId(), second);
    lists.deleteEventAccepted(1, second);
    QCOMPARE(e.editor.events()->count(), 1);
    // The selected id is compared with the one the list holds for the remaining program; keeping
    // the deleted id would leave the editor pointing at a program that is gone.
    QCOMPARE(e.blocks.selectedEventId(), e.editor.events()->get(0).value(u"mId"_s).toInt());
    QCOMPARE(e.code->strips().blocksModel(), e.event(0));
    // New blocks go into the program that is shown.
    QVERIFY(e.add(move(u"move-up"_s)) >= 0);
    QCOMPARE(shape(e.event(0)), u"move-up[1]"_s);
}

void TestPopupGlue::deleteCodeWaitsForTheRunToEnd()
{
    Editor e;
    // The starting program is the engine's empty code as compact JSON. It is set before the load,
    // and the last check expects the strip to be empty again.
    e.startingProgram = QString::fromUtf8(QJsonDocument(e.engine.getEmptyCode()).toJson(QJsonDocument::Compact));
    e.load(e.startingProgram);
    e.add(action(u"collect"_s));
    plunio::ProgramListGlue &lists = e.code->lists();
    QSignalSpy opened(&e.code->popupStack(), &PopupStack::opened);
    e.blocks.setGameRunning(true);
    lists.deleteCodeClicked();
    // The answer is sent although no popup opened, so the accepting call must also refuse during a
    // run and not rely on the click having been blocked.
    lists.deleteCodeAccepted();
    QCOMPARE(opened.count(), 0);
    QCOMPARE(shape(e.event()), u"collect"_s);
    e.blocks.setGameRunning(false);
    lists.deleteCodeClicked();
    QCOMPARE(opened.count(), 1);
    lists.deleteCodeAccepted();
    QCOMPARE(shape(e.event()), QString());
}

// The guiless main creates a QCoreApplication, so these tests run without a window or a display.
QTEST_GUILESS_MAIN(TestPopupGlue)
#include "test_popupglue.moc"
