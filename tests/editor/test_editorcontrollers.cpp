// The code editor's controllers: what the popups and the palette read from the game controller,
// function parameters kept in step with the engine, and where the selection sits.
#include "../support/logcapture.h"

#include "board/recordlistmodel.h"
#include "board/textlookup.h"
#include "board/toolsmodel.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "editor/blockfactory.h"
#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/styleurl.h"
#include "uikit/style.h"

#include <QtCore/QMetaEnum>
#include <QtCore/QSet>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using plunio::BlocksController;
using plunio::EditorController;
using plunio::EditorControllerParts;

namespace {

// Fills in the name and the engine id and leaves the descriptor's other fields at their defaults,
// which is enough for the factory to pick the kind of block. The id matters just to the logging
// test, where it shows which block a message is about.
plunio::BlockDescriptor named(const QString &name, int blockId = -1)
{
    plunio::BlockDescriptor d;
    d.name = name;
    d.blockId = blockId;
    return d;
}

// The texts as a nested map that the lookup walks by path, app, then popups, then
// directionsDescriptions. The keys are lower case while the editor's directions are upper case, so
// a found text also shows that the name was converted. LEFT and UNDER have a text here and the
// other three directions have none.
QVariantMap directionTexts()
{
    const QVariantMap descriptions{{u"left"_s, u"Field to the left of the hero"_s},
                                   {u"under"_s, u"Filed with the hero"_s}};
    return {{u"app"_s, QVariantMap{{u"popups"_s, QVariantMap{{u"directionsDescriptions"_s, descriptions}}}}}};
}

// One map with a "name" entry per parameter, the shape that appendFunction and editFunction take.
// The names "a" and "b" give a list of two maps, and an empty list of names gives a function
// without parameters.
QVariantList records(const QStringList &names)
{
    QVariantList list;
    for (const QString &n : names)
        list << QVariantMap{{u"name"_s, n}};
    return list;
}

} // namespace

// Qt Test runs the private slots in the order declared here and feeds each row of a "_data" slot
// to the slot of the same name. There is no init slot and no member, so each test builds its own
// controllers and can be run alone or moved.
class TestEditorControllers : public QObject
{
    Q_OBJECT

private slots:
    void vocabularies();
    void itemData_data();
    void itemData();
    void itemDataWithoutStyle();
    void everyItemHasAPictureInTheStyle();
    void directions();
    void categoriesFollowTheToolbox();
    void actionCategoryIndex_data();
    void actionCategoryIndex();
    void editFunction();
    void editFunctionRefused();
    void functionModelByName();
    void eventRunOption();
    void aFunctionsParametersAreValueNamesInsideIt();
    void stackedBlocks();
    void selectionChangesAreLoggedOnlyInDebugMode();
    void parentIsStacked_data();
    void parentIsStacked();
    void modeBarViewNames();
    void modeBarSwitchDropsTheSelection();
    void modeBarButtons_data();
    void modeBarButtons();
};

// The lists are read through property(), by name, as QML reads them. A renamed or dropped property
// would give an invalid variant and so an empty list, which fails the comparisons although the C++
// still compiles.
void TestEditorControllers::vocabularies()
{
    const EditorController editor;
    QCOMPARE(editor.property("availableGameDirections").toStringList(),
             QStringList({u"UNDER"_s, u"DOWN"_s, u"UP"_s, u"RIGHT"_s, u"LEFT"_s}));
    // The same directions in the same order without UNDER, as a push needs a neighbouring field.
    QCOMPARE(editor.property("pushActionDirections").toStringList(),
             QStringList({u"DOWN"_s, u"UP"_s, u"RIGHT"_s, u"LEFT"_s}));
    const QStringList envelopes = editor.property("availableEnvelope").toStringList();
    QCOMPARE(envelopes.size(), 8);
    QCOMPARE(envelopes.first(), u"ENVELOPE_1"_s);
    QCOMPARE(envelopes.last(), u"ENVELOPE_8"_s);
    QCOMPARE(editor.property("availableHero").toStringList(), QStringList({u"main"_s, u"b1"_s, u"b2"_s}));
    QCOMPARE(editor.property("availableInvertoryItems").toStringList().size(), 10);
    QCOMPARE(editor.property("usableInvertoryItemsEditMode").toStringList().size(), 15);
    const QStringList conditions = editor.property("availableConditionItemsEditMode").toStringList();
    // Of the longer lists the test pins the size and, here, both ends. A new item in the middle
    // changes the count, and a reordering shows when it moves the first or last entry.
    QCOMPARE(conditions.size(), 22);
    QCOMPARE(conditions.first(), u"PLANT"_s);
    QCOMPARE(conditions.last(), u"END"_s);
}

// Each row gives an item name, the dotted key of its picture in the style, whether the item asks
// for a direction, and whether the name is known at all.
void TestEditorControllers::itemData_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("asksDirection");
    QTest::addColumn<bool>("known");

    QTest::newRow("a rod lies beside the hero") << u"ROD"_s << u"images.items.rod"_s << true << true;
    QTest::newRow("a key") << u"KEY_RED"_s << u"images.items.key_red"_s << true << true;
    QTest::newRow("a fish is only carried") << u"FISH"_s << u"images.items.fish"_s << false << true;
    QTest::newRow("a snake") << u"SNAKE_BLUE"_s << u"images.objects.snake_blue"_s << true << true;
    QTest::newRow("a stone hole") << u"STONE_HOLE"_s << u"images.objects.stone_hole"_s << false << true;
    QTest::newRow("an envelope") << u"ENVELOPE_3"_s << u"images.objects.envelope_3"_s << false << true;
    // The picture key can't be derived by lower-casing the item name: BOX_WOOD is drawn by "box",
    // END by "meta" and b1 by "hero2Large". These rows fail if a lookup table is replaced by such
    // a rule.
    QTest::newRow("the push box has its own picture") << u"BOX_WOOD"_s << u"images.objects.box"_s << true << true;
    QTest::newRow("the finish") << u"END"_s << u"images.objects.meta"_s << true << true;
    QTest::newRow("an empty if field") << u"IF-EMPTY"_s << u"images.objects.if_empty"_s << true << true;
    QTest::newRow("the second hero") << u"b1"_s << u"images.characters.hero2Large"_s << true << true;
    // For an unknown name the test returns before it reads the URL and the direction flag, so
    // those two columns are mere fillers in this row and the next.
    QTest::newRow("unknown") << u"DRAGON"_s << QString() << false << false;
    QTest::newRow("names are case-sensitive") << u"rod"_s << QString() << false << false;
}

void TestEditorControllers::itemData()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(bool, asksDirection);
    QFETCH(bool, known);
    // The parts hold plain pointers, so the style is declared before the editor. Locals are
    // destroyed in reverse order, which keeps the style alive as long as the editor that points to
    // it.
    const plunio::Style style;
    EditorControllerParts parts;
    parts.style = &style;
    const EditorController editor(parts);

    const QVariant data = editor.getItemData(name);
    // An unknown name is told by a null variant, not by a list of empty fields, so a caller can
    // tell "no such item" from an item without a picture.
    QCOMPARE(!data.isNull(), known);
    if (!known)
        return;
    const QVariantList record = data.toList();
    QCOMPARE(record.size(), 3);
    // The record is name, picture URL and direction flag, in that order. The name is filled even
    // though these parts carry no text lookup.
    QVERIFY(!record.at(0).toString().isEmpty());
    // The picture is the style's under the item's own key.
    QVERIFY(!plunio::styleUrl(&style, url).isEmpty());
    // Equality alone would also hold for a key the style lacks, since both sides would then be
    // empty. The check just before this one rules that out.
    QCOMPARE(record.at(1).toString(), plunio::styleUrl(&style, url));
    QCOMPARE(record.at(2).toBool(), asksDirection);
}

// A controller built without parts must still answer each query with a neutral value: an empty
// string, false or a null variant. ROD keeps its record of three entries and just loses the
// picture.
void TestEditorControllers::itemDataWithoutStyle()
{
    const EditorController editor;
    const QVariantList record = editor.getItemData(u"ROD"_s).toList();
    QCOMPARE(record.size(), 3);
    QCOMPARE(record.at(1).toString(), QString());
    // The pair keeps its two entries when there is nothing to put in them, so a view may read
    // index 0 and 1 without checking the length.
    QCOMPARE(editor.getDirectionNameAndIcon(u"LEFT"_s), QVariantList({QString(), QString()}));
    QVERIFY(!editor.getBlockVisibilityActionsCategory(u"click"_s));
    QCOMPARE(editor.getAcctualEventRunOption(), QString());
    QVERIFY(editor.getModelOfFunctionWithName(u"F1"_s).isNull());
    // A key the style lacks, or a table other than its two picture tables, gives no URL.
    const plunio::Style style;
    QCOMPARE(plunio::styleUrl(&style, u"images.items.dragon"_s), QString());
    QCOMPARE(plunio::styleUrl(&style, u"colors.color1"_s), QString());
}

void TestEditorControllers::everyItemHasAPictureInTheStyle()
{
    const QStringList names = QStringList{
        u"ROD"_s, u"FISH"_s, u"PLANT"_s, u"POISON"_s, u"WOOD"_s, u"BUCKET"_s, u"BRANCH"_s, u"KNIFE"_s,
        u"PICK"_s, u"FIGURINE"_s, u"KEY_BLUE"_s, u"KEY_RED"_s, u"KEY_GOLD"_s, u"FUSE_WIRE"_s,
        u"ELECTRIC_WIRE"_s, u"MATCHSTICK"_s, u"ELIXIR_BROWN"_s, u"ELIXIR_BLUE"_s, u"ELIXIR_GREEN"_s,
        u"NOTE_1"_s, u"NOTE_2"_s, u"NPC_1"_s, u"NPC_2"_s, u"DOOR_BUTTON"_s, u"LIGHTS_BUTTON"_s, u"FUSE"_s,
        u"GATE"_s, u"EMPTY"_s, u"CHEST_BLUE"_s, u"CHEST_GOLD"_s, u"CHEST_RED"_s, u"BIGROCK"_s, u"LIANAS"_s,
        u"FIRE"_s, u"WATER"_s, u"TRAP"_s, u"SNAKE_BROWN"_s, u"SNAKE_GREEN"_s, u"SNAKE_BLUE"_s,
        u"STONE_HOLE"_s, u"IF-EMPTY"_s, u"BOX_WOOD"_s, u"TELEPORT_BUTTON"_s, u"TELEPORT"_s,
        u"SWITCH_DOOR"_s, u"SWITCH_DOOR_OPEN"_s, u"END"_s, u"main"_s, u"b1"_s, u"b2"_s}
        + EditorController::availableEnvelope();
    // 50 names are spelled out above and availableEnvelope() adds 8. The count guards the list
    // itself: a name lost from it would otherwise go unnoticed, as the loop simply would not visit
    // it.
    QCOMPARE(names.size(), 58);
    const plunio::Style style;
    EditorControllerParts parts;
    parts.style = &style;
    const EditorController editor(parts);
    int withoutDirection = 0;
    for (const QString &name : names) {
        const QVariantList record = editor.getItemData(name).toList();
        // An unknown name gives a null variant, which turns into an empty list. The size check
        // therefore stops here with the item's name in the message, before at(1) could read past
        // the end.
        QVERIFY2(record.size() == 3, qPrintable(name));
        QVERIFY2(record.at(1).toString().startsWith(u"qrc:/"_s), qPrintable(name));
        // Counts the items that need no direction. The total is compared after the loop, so an
        // item whose flag flips by mistake is noticed even if it has no row of its own in
        // itemData_data.
        withoutDirection += record.at(2).toBool() ? 0 : 1;
    }
    // Fish, poison, the stone hole and the eight envelopes.
    QCOMPARE(withoutDirection, 11);
}

void TestEditorControllers::directions()
{
    const plunio::Style style;
    // Like the style, the lookup is handed over by pointer and has to outlive the editor, hence
    // its place above it.
    const plunio::VariantTextLookup texts(directionTexts());
    EditorControllerParts parts;
    parts.style = &style;
    parts.texts = &texts;
    const EditorController editor(parts);

    QCOMPARE(editor.getDirectionNameAndIcon(u"LEFT"_s),
             QVariantList({u"Field to the left of the hero"_s, plunio::styleUrl(&style, u"icons.directions.left"_s)}));
    QCOMPARE(editor.getDirectionNameAndIcon(u"UNDER"_s),
             QVariantList({u"Filed with the hero"_s, plunio::styleUrl(&style, u"icons.directions.under"_s)}));
    QVERIFY(!plunio::styleUrl(&style, u"icons.directions.under"_s).isEmpty());
    // The texts and the style both have an entry under "left", yet the lower-case name finds
    // nothing. The name is matched exactly against the upper-case vocabulary first, and
    // lower-casing serves just to form the keys.
    QCOMPARE(editor.getDirectionNameAndIcon(u"left"_s), QVariantList({QString(), QString()}));
    QCOMPARE(editor.getDirectionNameAndIcon(u"NORTH"_s), QVariantList({QString(), QString()}));

    // The choice of directions depends on the item: a gold key is looked for on the hero's own
    // field, the second extra hero on the four fields around it.
    QCOMPARE(editor.getAvailableGameDirections(u"KEY_GOLD"_s).toStringList(), QStringList({u"UNDER"_s}));
    QCOMPARE(editor.getAvailableGameDirections(u"b2"_s).toStringList(),
             QStringList({u"DOWN"_s, u"UP"_s, u"RIGHT"_s, u"LEFT"_s}));
    QCOMPARE(editor.getAvailableGameDirections(u"ROD"_s).toStringList().size(), 4);
    // An item that asks for no direction gives a null variant, not an empty list. Fish and
    // envelopes are among those whose direction flag is false in itemData_data.
    QVERIFY(editor.getAvailableGameDirections(u"FISH"_s).isNull());
    QVERIFY(editor.getAvailableGameDirections(u"ENVELOPE_1"_s).isNull());
}

void TestEditorControllers::categoriesFollowTheToolbox()
{
    // The editor keeps a pointer to the toolbox model and no flags of its own. The test changes
    // the flags from both sides, through the editor and directly in the model, and reads them back
    // from the other.
    plunio::ToolsModel tools;
    EditorControllerParts parts;
    parts.tools = &tools;
    EditorController editor(parts);
    QSignalSpy announced(&editor, &EditorController::categoriesChanged);

    // A category is a map with its name, its own visibility and one flag for each block. The move
    // category has four blocks, and their flags start as false.
    const QVariantMap moves = editor.property("categoryMove").toMap();
    QCOMPARE(moves.value(u"name"_s).toString(), u"move"_s);
    QCOMPARE(moves.value(u"visible"_s).toBool(), tools.getActive(u"move"_s));
    QCOMPARE(moves.value(u"blockVisibility"_s).toList(), QVariantList({false, false, false, false}));
    QCOMPARE(editor.property("categoryHeroes").toMap().value(u"name"_s).toString(), u"hero"_s);
    QCOMPARE(editor.property("categoryFunctions").toMap().value(u"name"_s).toString(), u"function"_s);

    // The palette's eye button on the third move block.
    editor.changeBlockVisibility(moves, 2);
    // The count is checked as at least one, so the test does not fix how many announcements a
    // single change makes.
    QVERIFY(announced.count() >= 1);
    // The category is fetched again because `moves` is a copy taken before the change and still
    // holds the old flags. Asking about that copy would answer false for index 2.
    QVERIFY(editor.getBlockVisibility(editor.categoryMove(), 2));
    QVERIFY(!editor.getBlockVisibility(editor.categoryMove(), 1));
    // Indexes run from 0 to 3 here, so -1 and 4 lie just outside on either side and must answer
    // false instead of reading past the list.
    QVERIFY(!editor.getBlockVisibility(editor.categoryMove(), -1));
    QVERIFY(!editor.getBlockVisibility(editor.categoryMove(), 4));
    // The change has to reach the toolbox model itself, since that is where the palette's flags
    // are kept.
    QCOMPARE(tools.getActiveBlocks(u"move"_s).at(2).toBool(), true);

    // A category switched off in the toolbox (a level load) is re-announced too.
    announced.clear();
    // This change bypasses the editor, so the announcement can come only from the editor passing
    // on the model's own signal. Without that link the palette would keep showing the old
    // categories.
    tools.changeCategoryVisibility(u"loop"_s);
    QVERIFY(announced.count() >= 1);
    QCOMPARE(editor.categoryLoops().value(u"visible"_s).toBool(), tools.getActive(u"loop"_s));

    // The action category by block name.
    editor.changeBlockVisibilityAtActionCateogry(u"wait"_s);
    QVERIFY(editor.getBlockVisibilityActionsCategory(u"wait"_s));
    QVERIFY(!editor.getBlockVisibilityActionsCategory(u"say"_s));
    // A copy taken after "wait" was switched on, to compare with after two calls that must do
    // nothing. "turn-left" has index -1 in this category, and the second call passes -1 directly,
    // so both meet the same range check.
    const QVariantList before = tools.getActiveBlocks(u"action"_s);
    editor.changeBlockVisibilityAtActionCateogry(u"turn-left"_s);
    editor.changeBlockVisibility(editor.categoryActions(), -1);
    QCOMPARE(tools.getActiveBlocks(u"action"_s), before);
    QVERIFY(!editor.getBlockVisibilityActionsCategory(u"turn-left"_s));
}

// The index is the block's place in the action category's list of flags, so a changed order here
// would make the palette switch the wrong block. The value -1 marks a name outside the category,
// which the visibility calls ignore.
void TestEditorControllers::actionCategoryIndex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("click") << u"click"_s << 0;
    QTest::newRow("push") << u"push"_s << 4;
    QTest::newRow("wait") << u"wait"_s << 6;
    QTest::newRow("send-stuff") << u"send-stuff"_s << 8;
    QTest::newRow("transfer-energy") << u"transfer-energy"_s << 9;
    QTest::newRow("a turn is no action block") << u"turn-left"_s << -1;
    QTest::newRow("a move is no action block") << u"move-up"_s << -1;
    QTest::newRow("nothing") << QString() << -1;
}

void TestEditorControllers::actionCategoryIndex()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(EditorController().getIndexOfBlockInActionCategory(name), index);
}

void TestEditorControllers::editFunction()
{
    // The scheduler comes first because the engine takes it by reference, and the engine comes
    // before the editor that points to it.
    plunio::ManualScheduler scheduler;
    plunio::QueueEngine engine(scheduler);
    EditorControllerParts parts;
    parts.engine = &engine;
    EditorController editor(parts);
    // The engine creates the function block first and its id is then given to the editor's row.
    // Two functions are made so that row and id can't be confused: editFunction takes the row, 0
    // for F1 and 1 for F2.
    const int first = engine.createFunc({u"character"_s});
    const int second = engine.createFunc({u"character"_s});
    editor.appendFunction(first, {});
    editor.appendFunction(second, records({u"a"_s}));
    // The spy is created after the two appends, so its count covers the edits alone.
    QSignalSpy edited(&editor, &EditorController::functionEdited);

    // The row shows the names joined by a space, "x" and "y" as "x y", while the engine receives
    // the whole records, including the 3 stored under "value".
    QVERIFY(editor.editFunction(1, {QVariantMap{{u"name"_s, u"x"_s}}, QVariantMap{{u"name"_s, u"y"_s}, {u"value"_s, 3}}}));
    QCOMPARE(editor.functions()->get(1).value(u"mParameters"_s).toString(), u"x y"_s);
    const QVariantList context = engine.getBlockById(second).toMap().value(u"readFromContext"_s).toList();
    // The context is the hero's entry followed by the parameters: 1 + 2 = 3 entries. "character"
    // must stay at index 0 when the parameters are replaced, or the function would no longer be
    // given its hero.
    QCOMPARE(context.size(), 3);
    QCOMPARE(context.at(0).toString(), u"character"_s);
    QCOMPARE(context.at(1).toMap().value(u"name"_s).toString(), u"x"_s);
    QCOMPARE(context.at(2).toMap().value(u"value"_s).toInt(), 3);
    // One edit is announced once, with the row, the joined names and the function's name. Row 1
    // carries the name F2, as the names count from 1.
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toInt(), 1);
    QCOMPARE(edited.at(0).at(1).value<QVariant>().toString(), u"x y"_s);
    QCOMPARE(edited.at(0).at(2).toString(), u"F2"_s);

    // Taking every parameter away leaves the hero alone in the context.
    QVERIFY(editor.editFunction(1, {}));
    QCOMPARE(editor.functions()->get(1).value(u"mParameters"_s).toString(), QString());
    QCOMPARE(engine.getBlockById(second).toMap().value(u"readFromContext"_s).toList(), QVariantList({u"character"_s}));
    // The other function is untouched.
    QCOMPARE(engine.getBlockById(first).toMap().value(u"readFromContext"_s).toList(), QVariantList({u"character"_s}));
    // Removing the parameters is an edit like any other and is announced too, which brings the
    // count to two.
    QCOMPARE(edited.count(), 2);
}

void TestEditorControllers::editFunctionRefused()
{
    plunio::ManualScheduler scheduler;
    plunio::QueueEngine engine(scheduler);
    EditorControllerParts parts;
    parts.engine = &engine;
    EditorController editor(parts);
    // Row 0 is a real function whose row text and engine context agree on the parameter "a". Row 1
    // gets the id 9999, which the engine never handed out, so the row exists but its block does
    // not.
    const int id = engine.createFunc({u"character"_s, QVariantMap{{u"name"_s, u"a"_s}}});
    editor.appendFunction(id, records({u"a"_s}));
    editor.appendFunction(9999, {});
    QSignalSpy edited(&editor, &EditorController::functionEdited);

    // No such row; a row whose block the engine does not hold; a parameter the engine refuses.
    QVERIFY(!editor.editFunction(5, records({u"b"_s})));
    QVERIFY(!editor.editFunction(-1, records({u"b"_s})));
    // The expected warning has to be declared before the call that prints it. Qt Test then fails
    // the test if the warning does not come, so the refusal is checked as well as its message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no function block"_s));
    QVERIFY(!editor.editFunction(1, records({u"b"_s})));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"updateBlockById"_s));
    // This record has a value but no name. The row and its block are both valid, so the refusal
    // comes from the engine when it checks the new context.
    QVERIFY(!editor.editFunction(0, {QVariantMap{{u"value"_s, 1}}}));
    QCOMPARE(edited.count(), 0);
    // A refused edit must leave no half-done change: the row text still reads "a", nothing was
    // announced, and the context still has its two entries, "character" and "a". Updating the row
    // before the engine has agreed would break this.
    QCOMPARE(editor.functions()->get(0).value(u"mParameters"_s).toString(), u"a"_s);
    QCOMPARE(editor.functions()->get(1).value(u"mParameters"_s).toString(), QString());
    QCOMPARE(engine.getBlockById(id).toMap().value(u"readFromContext"_s).toList().size(), 2);
}

// No engine is set, so the ids 10 and 11 are plain numbers here. The names come from the order of
// appending, F1 and then F2, and not from the ids.
void TestEditorControllers::functionModelByName()
{
    EditorController editor;
    editor.appendFunction(10, {});
    editor.appendFunction(11, {});
    // The block goes into the second function alone. The counts 1 for F2 and 0 for F1 then show
    // that each name leads to its own list.
    editor.functionLists()->list(1)->append(plunio::BlockFactory().create(named(u"collect"_s)));
    auto *f2 = qobject_cast<plunio::BlockList *>(editor.getModelOfFunctionWithName(u"F2"_s).value<QObject *>());
    QVERIFY(f2);
    QCOMPARE(f2->count(), 1);
    QCOMPARE(f2->funSubname(), u"F2"_s);
    auto *f1 = qobject_cast<plunio::BlockList *>(editor.getModelOfFunctionWithName(u"F1"_s).value<QObject *>());
    QVERIFY(f1);
    QCOMPARE(f1->count(), 0);
    // With two functions there is no F3, and the answer holds no object. A caller has to check for
    // null before using the list.
    QVERIFY(!editor.getModelOfFunctionWithName(u"F3"_s).value<QObject *>());
}

// The start kind follows the id of the selected program, which is not its row: id 7 sits in row 1.
// An id no row has gives an empty string and row -1.
void TestEditorControllers::eventRunOption()
{
    BlocksController blocks;
    EditorControllerParts parts;
    parts.blocks = &blocks;
    EditorController editor(parts);
    editor.appendEvent(4, u"play-btn"_s);
    editor.appendEvent(7, u"receive-message"_s, u"ENVELOPE_2"_s);

    blocks.setSelectedEventId(7);
    QCOMPARE(editor.getAcctualEventRunOption(), u"receive-message"_s);
    QCOMPARE(editor.eventRowOf(7), 1);
    blocks.setSelectedEventId(4);
    QCOMPARE(editor.getAcctualEventRunOption(), u"play-btn"_s);
    blocks.setSelectedEventId(99);
    QCOMPARE(editor.getAcctualEventRunOption(), QString());
    QCOMPARE(editor.eventRowOf(99), -1);
}

void TestEditorControllers::aFunctionsParametersAreValueNamesInsideIt()
{
    BlocksController blocks;
    EditorControllerParts parts;
    parts.blocks = &blocks;
    EditorController editor(parts);
    editor.appendVariable(u"a"_s);
    editor.appendFunction(10, {QVariantMap{{u"name"_s, u"n"_s}}, QVariantMap{{u"name"_s, u"a"_s}}});
    editor.appendFunction(11, {QVariantMap{{u"name"_s, u"m"_s}}});
    // Watches that a change of view or of selected function is announced, since the list of names
    // depends on both as well as on the variables.
    QSignalSpy changes(&editor, &EditorController::valueNamesChanged);
    // In the program the variables alone; in F1 also its parameters, a variable named like one
    // once; in F2 its own.
    QCOMPARE(editor.availableValueNames(), QStringList{u"a"_s});
    // Selecting F1 is not enough while the program is shown. Its parameters join the list once the
    // view is the function's. F1 has "n" and "a", and as "a" is already there as a variable the
    // result is "a n", not "a n a".
    blocks.setSelectedFunctionId(10);
    blocks.setCodeState(plunio::ModeBarView::Function);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(editor.availableValueNames(), (QStringList{u"a"_s, u"n"_s}));
    // Here the view stays and only the function changes, so F1's "n" must go as F2's "m" comes in.
    blocks.setSelectedFunctionId(11);
    QCOMPARE(editor.availableValueNames(), (QStringList{u"a"_s, u"m"_s}));
    // F2 stays the selected function, yet its parameters disappear with the view. Going back to
    // the function view below brings "m" in again without a new selection.
    blocks.setCodeState(plunio::ModeBarView::Event);
    QCOMPARE(editor.availableValueNames(), QStringList{u"a"_s});
    // Variables added meanwhile come first.
    blocks.setCodeState(plunio::ModeBarView::Function);
    editor.appendVariable(u"b"_s);
    QCOMPARE(editor.availableValueNames(), (QStringList{u"a"_s, u"b"_s, u"m"_s}));
}

void TestEditorControllers::stackedBlocks()
{
    BlocksController blocks;
    plunio::BlockFactory factory;
    // With nothing selected, and for a null block, the answer is false, so the views can ask at
    // any time.
    QVERIFY(!blocks.isSelectedBlockStacked());
    QVERIFY(!blocks.isThisBlockStacked(nullptr));
    // The factory returns a bare pointer that the caller owns, so the unique_ptr frees the block
    // once the question is answered.
    const auto stacked = [&](const QString &name) {
        std::unique_ptr<plunio::BlockItem> item(factory.create(named(name)));
        return blocks.isThisBlockStacked(item.get());
    };
    QVERIFY(stacked(u"repeat"_s));
    QVERIFY(stacked(u"while"_s));
    QVERIFY(stacked(u"condition"_s));
    QVERIFY(stacked(u"condition-ifelse"_s));
    QVERIFY(!stacked(u"collect"_s));
    QVERIFY(!stacked(u"empty"_s));

    // A wait is shown as an action, not as a container.
    std::unique_ptr<plunio::BlockItem> wait(factory.create(named(u"wait"_s)));
    // In the engine's document a wait can sit inside a RepeatLoopBlock of its own, which
    // programShape prints as "wait[n]". The editor must still treat it as a simple action, or it
    // would offer to put blocks inside it.
    blocks.select(wait.get());
    QVERIFY(!blocks.isSelectedBlockStacked());
    QVERIFY(blocks.isSelectedBlockWait());
    std::unique_ptr<plunio::BlockItem> loop(factory.create(named(u"repeat"_s)));
    // Selecting another block replaces the selection without clearing it first. The controller
    // does not take ownership: both blocks stay with their unique_ptr.
    blocks.select(loop.get());
    QVERIFY(blocks.isSelectedBlockStacked());
    // The selection and its flag change together; a destroyed block leaves no selection.
    QVERIFY(blocks.isAnyBlockSelected());
    // The block is destroyed while it is selected and nobody tells the controller. It has to
    // notice by itself, or selectedItem() would return a dangling pointer.
    loop.reset();
    QCOMPARE(blocks.selectedItem(), nullptr);
    QVERIFY(!blocks.isAnyBlockSelected());
}

// Different ids, 4 and 5, make the messages tell which block was selected. The two halves of the
// test make the same kinds of change, first with the logging category off and then with it on.
void TestEditorControllers::selectionChangesAreLoggedOnlyInDebugMode()
{
    BlocksController blocks;
    plunio::BlockFactory factory;
    std::unique_ptr<plunio::BlockItem> four(factory.create(named(u"collect"_s, 4)));
    std::unique_ptr<plunio::BlockItem> five(factory.create(named(u"collect"_s, 5)));
    // Off by default: nothing is printed.
    {
        // The inner scope destroys the capture before the category is switched on, so the messages
        // expected further down are left to Qt Test.
        const plunio::test::LogCapture log;
        blocks.setGameRunning(true);
        blocks.select(four.get());
        QCOMPARE(log.lines(), QStringList());
    }

    // Filter rules apply to the whole process, not to this test, which is why the last line of the
    // test sets them back.
    QLoggingCategory::setFilterRules(u"plunio.editor.selection.debug=true"_s);
    // The running flag was set to true in the silent part, so this false is a real change of
    // value.
    QTest::ignoreMessage(QtDebugMsg, "gameRunning: false");
    blocks.setGameRunning(false);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"selectedBlock: 5"_s));
    blocks.select(five.get());
    QTest::ignoreMessage(QtDebugMsg, "isEditingBlock: true");
    blocks.setEditingBlock(true);
    // Clearing the selection prints two messages, one for the block and one for the flag. The id
    // -1 stands for no block.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"selectedBlock: -1"_s));
    QTest::ignoreMessage(QtDebugMsg, "isAnyBlockSelected: false");
    blocks.clearSelection();
    QLoggingCategory::setFilterRules(QString());
}

// The first column is a key into the table of blocks that the test builds, not a block name. The
// rows go from no selection through each kind of container to the slot.
void TestEditorControllers::parentIsStacked_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("stacked");
    QTest::newRow("nothing selected") << QString() << false;
    QTest::newRow("a block at the top of the strip") << u"top"_s << false;
    QTest::newRow("a block inside a loop") << u"in loop"_s << true;
    QTest::newRow("a block in a loop nested in a loop") << u"in inner loop"_s << true;
    QTest::newRow("a block in an if branch") << u"in if"_s << true;
    QTest::newRow("a block in an if-else's else branch") << u"in else"_s << true;
    QTest::newRow("the slot of a loop") << u"slot"_s << true;
}

void TestEditorControllers::parentIsStacked()
{
    QFETCH(QString, selection);
    QFETCH(bool, stacked);
    plunio::BlockFactory factory;
    const auto make = [&](const QString &name) { return factory.create(named(name)); };
    // The strip built here is collect, repeat(collect repeat(collect)), condition(collect) and an
    // if-else with a collect in its second branch. The blocks asked about, apart from the slot,
    // are plain collects, so the answers can differ only by where they sit.
    plunio::BlockList strip;
    strip.append(make(u"collect"_s));
    plunio::BlockItem *loop = make(u"repeat"_s);
    strip.append(loop);
    loop->model()->append(make(u"collect"_s));
    plunio::BlockItem *inner = make(u"repeat"_s);
    loop->model()->append(inner);
    inner->model()->append(make(u"collect"_s));
    plunio::BlockItem *ifBlock = make(u"condition"_s);
    strip.append(ifBlock);
    ifBlock->model()->append(make(u"collect"_s));
    plunio::BlockItem *ifElse = make(u"condition-ifelse"_s);
    strip.append(ifElse);
    // Only the else branch is filled. A controller that looked in model() alone would miss this
    // block and report it as lying at the top.
    ifElse->modelSecond()->append(make(u"collect"_s));
    // Blocks are read back by the index they were appended at. The slot comes from the loop itself
    // and not from its list, so the controller has to find its container in another way than by
    // searching the list.
    const QHash<QString, plunio::BlockItem *> selections = {
        {u"top"_s, strip.at(0)},
        {u"in loop"_s, loop->model()->at(0)},
        {u"in inner loop"_s, inner->model()->at(0)},
        {u"in if"_s, ifBlock->model()->at(0)},
        {u"in else"_s, ifElse->modelSecond()->at(0)},
        {u"slot"_s, loop->emptyBlock()},
    };
    BlocksController blocks;
    // A key that is not in the table gives a null pointer, which is how the row without a
    // selection selects no block.
    blocks.select(selections.value(selection));
    QCOMPARE(blocks.isSelectedBlockParentIsStacked(), stacked);
}

void TestEditorControllers::modeBarViewNames()
{
    // Every view has its own name, read back as the same view: the tutorial script and the
    // views name them, so a view missing from the table could not be reached.
    const QMetaEnum views = QMetaEnum::fromType<plunio::ModeBarView>();
    // Collects the names seen so far, so two views sharing a name fail at the second one. With a
    // shared name, one of the two could not be read back.
    QSet<QString> names;
    for (int i = 0; i < views.keyCount(); ++i) {
        // The enum's value is taken through value(i), since an enumerator's number need not equal
        // its position in the list.
        const auto view = plunio::ModeBarView(views.value(i));
        const QString name = plunio::modeBarViewName(view);
        QVERIFY2(name.startsWith(u"STATE_"_s) && !names.contains(name), views.key(i));
        names.insert(name);
        QVERIFY(plunio::modeBarViewOf(name) == view);
    }
    QCOMPARE(plunio::modeBarViewName(plunio::ModeBarView::EventsPreview), u"STATE_EVENTS_PREVIEW"_s);
    // Near misses: a name without its prefix, one in the wrong case and one with a trailing space.
    // The match is exact, with no trimming or folding.
    for (const QString &other : {QString(), u"STATE_event"_s, u"EVENT"_s, u"STATE_EVENT "_s})
        QVERIFY2(!plunio::modeBarViewOf(other), qPrintable(other));

    // A name no view has leaves the bar where it is.
    BlocksController blocks;
    plunio::ModeBar bar(blocks);
    // A valid switch first, so that the bar has both a view and a previous state that a refused
    // switch could spoil.
    bar.switchTo(plunio::ModeBarView::Functions);
    bar.switchStateTo(u"STATE_NOWHERE"_s);
    bar.setProperty("state", u"STATE_NOWHERE"_s);
    QCOMPARE(bar.view(), plunio::ModeBarView::Functions);
    // A refused name must not count as a switch. Had either attempt been recorded, the previous
    // state would now be STATE_FUNCTIONS.
    QCOMPARE(bar.lastState(), u"STATE_EVENT"_s);
    QCOMPARE(blocks.codeState(), u"STATE_FUNCTIONS"_s);
}

void TestEditorControllers::modeBarSwitchDropsTheSelection()
{
    // The bar works on the controller it is given: a switch of the bar shows in codeState() and
    // clears the selection there. The bar starts in the program view with no previous state.
    BlocksController blocks;
    plunio::ModeBar bar(blocks);
    QCOMPARE(bar.state(), u"STATE_EVENT"_s);
    QVERIFY(bar.lastState().isEmpty());
    std::unique_ptr<plunio::BlockItem> selected(plunio::BlockFactory().create(named(u"collect"_s)));
    blocks.select(selected.get());

    bar.switchStateTo(u"STATE_FUNCTIONS"_s);
    QCOMPARE(bar.lastState(), u"STATE_EVENT"_s);
    QCOMPARE(blocks.codeState(), u"STATE_FUNCTIONS"_s);
    // The whole selection goes: the block and the flag together.
    QCOMPARE(blocks.selectedItem(), nullptr);
    QVERIFY(!blocks.isAnyBlockSelected());

    // A switch to the shown state changes nothing but the previous state.
    blocks.select(selected.get());
    bar.switchStateTo(u"STATE_FUNCTIONS"_s);
    // The previous state is now the same as the shown one, as switchStateTo records it even when
    // the view does not change. The selection is dropped only by a real change of view.
    QCOMPARE(bar.lastState(), u"STATE_FUNCTIONS"_s);
    QCOMPARE(blocks.selectedItem(), selected.get());

    // A direct write clears the selection too, and leaves the previous state.
    bar.setProperty("state", u"STATE_EVENT"_s);
    // Writing the property changes the view without touching the previous state, unlike
    // switchStateTo. Code that relies on lastState() to go back therefore has to switch with the
    // latter.
    QCOMPARE(bar.lastState(), u"STATE_FUNCTIONS"_s);
    QCOMPARE(blocks.selectedItem(), nullptr);
}

// Each row starts in a view, with some toolbox categories switched on, presses one button and
// gives the view and the signals expected after it. Equal "from" and "to" with no signals means
// that the button is not available there; the add rows also stay, but raise a signal.
void TestEditorControllers::modeBarButtons_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("toolbox");
    QTest::addColumn<bool>("fromList");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("raised");
    const QStringList both{u"event"_s, u"function"_s};
    const QStringList none;
    QTest::newRow("the program's back arrow opens the program list")
        << u"STATE_EVENT"_s << u"back"_s << both << false << u"STATE_EVENTS"_s << QStringList{u"back"_s};
    QTest::newRow("a toolbox without programs has no back arrow")
        << u"STATE_EVENT"_s << u"back"_s << QStringList{u"function"_s} << false << u"STATE_EVENT"_s << QStringList();
    QTest::newRow("the program's switch goes to the function list")
        << u"STATE_EVENT"_s << u"switch"_s << both << false << u"STATE_FUNCTIONS"_s << QStringList{u"functions"_s};
    QTest::newRow("a toolbox without functions has no switch")
        << u"STATE_EVENT"_s << u"switch"_s << QStringList{u"event"_s} << false << u"STATE_EVENT"_s << QStringList();
    QTest::newRow("the program view has no add button")
        << u"STATE_EVENT"_s << u"add"_s << both << false << u"STATE_EVENT"_s << QStringList();
    QTest::newRow("the program list adds a program")
        << u"STATE_EVENTS"_s << u"add"_s << both << false << u"STATE_EVENTS"_s << QStringList{u"add program"_s};
    QTest::newRow("the program list's preview")
        << u"STATE_EVENTS"_s << u"preview"_s << both << false << u"STATE_EVENTS_PREVIEW"_s << QStringList();
    // The toolbox is empty here on purpose. In the program view the switch button needs the
    // function category, but out of a preview it is the way back and must work without it.
    QTest::newRow("the preview's switch returns to the list, functions or not")
        << u"STATE_EVENTS_PREVIEW"_s << u"switch"_s << none << false << u"STATE_EVENTS"_s << QStringList();
    QTest::newRow("the function list adds a function")
        << u"STATE_FUNCTIONS"_s << u"add"_s << both << false << u"STATE_FUNCTIONS"_s << QStringList{u"add function"_s};
    QTest::newRow("the function list's preview")
        << u"STATE_FUNCTIONS"_s << u"preview"_s << both << false << u"STATE_FUNCTIONS_PREVIEW"_s << QStringList();
    QTest::newRow("the function list's switch returns to the program")
        << u"STATE_FUNCTIONS"_s << u"switch"_s << both << false << u"STATE_EVENT"_s << QStringList{u"back"_s};
    // This button raises two signals, and their order counts: the lists are compared entry by
    // entry, so "back" before "functions" would fail.
    QTest::newRow("the function preview's switch returns to the function list")
        << u"STATE_FUNCTIONS_PREVIEW"_s << u"switch"_s << both << false << u"STATE_FUNCTIONS"_s
        << QStringList{u"functions"_s, u"back"_s};
    QTest::newRow("a function opened from the list goes back to it")
        << u"STATE_FUNCTION"_s << u"back"_s << both << true << u"STATE_FUNCTIONS"_s << QStringList{u"back"_s};
    // The same view, button and toolbox as the row before, with the "opened from the list" flag
    // alone changed. That flag decides whether there is a list to go back to.
    QTest::newRow("a function opened from the palette has no back arrow")
        << u"STATE_FUNCTION"_s << u"back"_s << both << false << u"STATE_FUNCTION"_s << QStringList();
    QTest::newRow("the function's switch returns to the program")
        << u"STATE_FUNCTION"_s << u"switch"_s << both << true << u"STATE_EVENT"_s << QStringList{u"back"_s};
}

void TestEditorControllers::modeBarButtons()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QStringList, toolbox);
    QFETCH(bool, fromList);
    QFETCH(QString, to);
    QFETCH(QStringList, raised);
    BlocksController blocks;
    plunio::ToolsModel tools;
    // changeCategoryVisibility takes a category but no wanted state, so the reset provides a known
    // starting point. After it, the categories named in the row are the ones switched on.
    tools.reset();
    for (const QString &category : toolbox)
        tools.changeCategoryVisibility(category);
    plunio::ModeBar bar(blocks);
    // The toolbox is the only source these buttons need; the other two are left null.
    bar.setSources(&tools, nullptr, nullptr);
    // The starting view is set directly and not through switchStateTo, so the previous state is
    // still empty. The check at the end depends on that to tell a refused button from one that
    // switched.
    bar.setState(from);
    bar.setFunctionOpenedFromList(fromList);
    // Collects the signals in the order they are raised. The connections are made after the setup,
    // so what setState causes is not recorded.
    QStringList seen;
    connect(&bar, &plunio::ModeBar::btnBackClicked, this, [&] { seen << u"back"_s; });
    connect(&bar, &plunio::ModeBar::btnFunctionsClicked, this, [&] { seen << u"functions"_s; });
    connect(&bar, &plunio::ModeBar::btnAddEventClicked, this, [&] { seen << u"add program"_s; });
    connect(&bar, &plunio::ModeBar::btnAddFunctionClicked, this, [&](bool switchState) {
        // This check returns from the lambda alone and not from the test. The entry is then not
        // added either, so the comparison of the lists fails as well.
        QVERIFY(!switchState);
        seen << u"add function"_s;
    });

    if (button == u"back"_s)
        bar.backClicked();
    else if (button == u"add"_s)
        bar.addClicked();
    else if (button == u"preview"_s)
        bar.previewClicked();
    else
        bar.switchClicked();
    QCOMPARE(bar.state(), to);
    QCOMPARE(seen, raised);
    // A button that leaves the view as it was must not record a previous state. The add buttons
    // raise a signal but stay in their list, so they fall under this case too.
    QCOMPARE(bar.lastState(), to == from ? QString() : from);
    // The one row that gets here is the last, which starts with the flag set. Were the flag kept,
    // a function opened later from the palette would show a back arrow to a list it did not come
    // from.
    if (from == u"STATE_FUNCTION"_s && to == u"STATE_EVENT"_s)
        QVERIFY2(!bar.functionOpenedFromList(), "leaving the function for the program forgets the list");
}

// Runs on a QCoreApplication without a GUI, which is enough as the tests create no window and
// compare pictures by their URLs. The include after it brings in the meta-object code that a
// Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(TestEditorControllers)
#include "test_editorcontrollers.moc"
