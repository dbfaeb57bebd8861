// Configured elements written into the board once their dialog is confirmed: the dropped field
// and its companions (exits, switches, wires, further traps), and the board selection the
// dialogs pick fields with.
#include "../support/boardsketch.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/randomfields.h"
#include "board/randomsource.h"
#include "configurator/boardselection.h"
#include "configurator/configuratorscript.h"
#include "configurator/elementplacement.h"
#include "configurator/leveleditor.h"
#include "configurator/palettemodel.h"
#include "configurator/palettetables.h"
#include "configurator/pickanswers.h"
#include "configurator/randomfielddraft.h"
#include "engine/scheduler.h"

#include <QtCore/QJsonDocument>

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The converted modifiers-palette entry of that type.
QVariantMap dropped(const QString &type)
{
    for (const QVariantMap &entry : PaletteTables::modificators()) {
        if (entry.value(u"type"_s) == type)
            return ConfiguratorScript::convertModificatorTemplate(entry);
    }
    // A type the modifiers palette lacks yields an empty map, not a failure here, so a mistyped
    // name shows up later, in the comparisons after apply().
    return {};
}

} // namespace

// Each test writes into m_board through ElementPlacement or LevelEditor and then reads single
// cells back with at(). Cells are numbered row by row from 0: on the five-wide board, cell 7 is
// the third of the second row, and the cell below i is i + 5.
class TestElements : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so no test sees cells
    // written by another.
    void init()
    {
        // Three rows of floor, five wide.
        sketch::load(m_board, {u"....."_s, u"....."_s, u"....."_s});
    }

    void aRedOpenTeleportWithItsExitAndSwitch();
    void aDoorAndItsSwitch();
    void aTrapWithTwoFurtherTrapsAndAButton();
    void lampsWiresAndTheirSwitch();
    void torchesLitFromAStartingFuse();
    void aChestAndAnNpc();
    void anIndexLeftAtMinusOneWritesNothingThere();
    void boardSelectionAnswersOnlyItsOwnOpening();
    // Qt Test pairs the two by name: the slot ending in _data supplies the rows, and the other
    // runs once per row.
    void recordsCompletedByTheirDialog_data();
    void recordsCompletedByTheirDialog();
    void aMovingFieldAndItsSlots();
    void aMovingObstacleAloneKeepsItsPictureAndAReadablePath();
    void anEnemyWalkingItsSectionsThereAndBack();
    void randomVariantsCarryTheirModifiers();
    void aShuffledRandomFieldIsWrittenIntoItsGroupAndDealt();
    void aCancelledDialogLeavesTheBoardAsItWas();
    void okWaitsForTheRequiredPick_data();
    void okWaitsForTheRequiredPick();
    void eachOpeningSetsBackItsResetKeysOnly();

private:
    // The board as a level file holds it passes the loader's checks.
    void verifyLoadable();
    // Reads the board anew at each call, so a comparison after apply() sees the cell as it stands
    // then. Values needed for a later comparison have to be saved before the change.
    FieldRecord at(int i) const { return m_board.at(i); }
    BoardModel m_board;
};

void TestElements::aRedOpenTeleportWithItsExitAndSwitch()
{
    // One answer writes three cells: the teleport at 0, its exit at 4 and its switch at 7. The
    // links run one way, from the switch to the teleport (7 to 0) and from the teleport to the
    // exit (0 to 4).
    ElementPlacement::apply(m_board, u"TELEPORT"_s, 0, dropped(u"TELEPORT"_s),
                            {{u"exitIndex"_s, 4}, {u"buttonIndex"_s, 7}, {u"isOpen"_s, true}, {u"red"_s, true}});
    QCOMPARE(at(0).type(), u"TELEPORT"_s);
    QCOMPARE(at(0).foreground(), u"multimode/image-3b-red.png"_s);
    QCOMPARE(at(0).dataOutIndex(), 4);
    QVERIFY(at(0).dataToggleState());
    QCOMPARE(at(0).image(), u"image-1a.png"_s); // the floor stays
    // The exit has no type of its own. It stays an EMPTY field and differs from floor by its
    // pictures, so a search by type does not find it.
    QCOMPARE(at(4).type(), u"EMPTY"_s);
    QCOMPARE(at(4).foreground(), u"multimode/image-3c-red.png"_s);
    // An open exit shows 3c and carries 3d as its close picture. The closed teleport further down
    // shows 3d on its exit from the start.
    QCOMPARE(at(4).dataCloseImage(), u"multimode/image-3d-red.png"_s);
    QCOMPARE(at(7).type(), u"TELEPORT_BUTTON"_s);
    QCOMPARE(at(7).dataOutIndex(), 0);
    QCOMPARE(at(7).foreground(), u"multimode/action-press-image-3b-3d-red.png"_s);

    // Uncoloured and closed: the plain pictures.
    ElementPlacement::apply(m_board, u"TELEPORT"_s, 10, dropped(u"TELEPORT"_s), {{u"exitIndex"_s, 14}, {u"buttonIndex"_s, -1}});
    // The answer leaves out isOpen and red, and a missing key counts as false: 3a in place of the
    // red 3b. A buttonIndex of -1 stands for no switch.
    QCOMPARE(at(10).foreground(), u"image-3a.png"_s);
    QCOMPARE(at(14).foreground(), u"image-3d.png"_s);
}

void TestElements::aDoorAndItsSwitch()
{
    // The answer says nothing of the door being open, so it is written closed: it shows 4a and
    // keeps 4b as its open picture.
    ElementPlacement::apply(m_board, u"SWITCH_DOOR"_s, 2, dropped(u"SWITCH_DOOR"_s), {{u"buttonIndex"_s, 5}, {u"blue"_s, true}});
    QCOMPARE(at(2).foreground(), u"multimode/image-4a-blue.png"_s);
    QCOMPARE(at(2).dataOpenImage(), u"multimode/image-4b-blue.png"_s);
    QCOMPARE(at(5).type(), u"DOOR_BUTTON"_s);
    // As with the teleport, the switch holds the index of what it works, here the door at 2.
    QCOMPARE(at(5).dataOutIndex(), 2);
    // The door starts closed: its switch shows the open picture.
    QCOMPARE(at(5).foreground(), u"multimode/action-press-image-4a-blue.png"_s);
}

void TestElements::aTrapWithTwoFurtherTrapsAndAButton()
{
    ElementPlacement::apply(m_board, u"TRAP"_s, 3, dropped(u"TRAP"_s),
                            {{u"traps"_s, QVariantList{1, 2}}, {u"buttonIndex"_s, 11}, {u"horizontal"_s, false},
                             {u"color"_s, u"blue"_s}});
    // The trap dropped at 3 and the picked ones at 1 and 2 end up alike. The picture name is put
    // together from the answer: horizontal false gives "vertical", and the colour gives "blue".
    for (const int i : {1, 2, 3}) {
        QCOMPARE(at(i).type(), u"TRAP"_s);
        QCOMPARE(at(i).foreground(), u"traps/trap-off-vertical-blue.png"_s);
        QCOMPARE(at(i).dataOpenImage(), u"traps/trap-on-vertical-blue.png"_s);
    }
    QCOMPARE(at(11).type(), u"TRAPS_BUTTON"_s);
    // The button works the dropped trap as well as the picked ones: 3 joins {1, 2}. The list is
    // kept as text and compared as text, so another order or an added space would fail.
    QCOMPARE(at(11).text(u"data_out_indexes"_s), u"[1,2,3]"_s);
    QCOMPARE(at(11).foreground(), u"button-traps-off-blue.png"_s);
}

void TestElements::lampsWiresAndTheirSwitch()
{
    // Bulbs at 1 and 2 (the drop), a wire at 3 and the switch at 4, all on the top row.
    ElementPlacement::apply(m_board, u"BULB"_s, 2, dropped(u"BULB"_s),
                            {{u"bulbs"_s, QVariantList{1}}, {u"wires"_s, QVariantList{3}}, {u"buttonIndex"_s, 4}});
    QCOMPARE(at(1).type(), u"BULB"_s);
    QCOMPARE(at(2).type(), u"BULB"_s);
    QCOMPARE(at(3).type(), u"TOGGLE_ELEMENT"_s);
    QCOMPARE(at(4).type(), u"LIGHTS_BUTTON"_s);
    // The switch works the bulbs and the wire alike: the picked bulb 1, the dropped bulb 2 and the
    // wire 3. The darkened cells 6 and 7 are not in its list.
    QCOMPARE(at(4).text(u"data_out_indexes"_s), u"[1,2,3]"_s);
    // The fields below the bulbs go dark and keep their type.
    QCOMPARE(at(6).type(), u"DARKNESS"_s);
    // Darkness replaces the type, so the former one is kept beside it. The cells follow from the
    // board's width: 1 + 5 = 6 and 2 + 5 = 7.
    QCOMPARE(at(6).prevType(), u"EMPTY"_s);
    QCOMPARE(at(7).type(), u"DARKNESS"_s);
    // The middle bulb sits between lamp kinds on both sides.
    QCOMPARE(at(2).foreground(), u"image-2a.png"_s);
}

void TestElements::torchesLitFromAStartingFuse()
{
    // The palette entry is taken by position, so a change in the order of the items palette breaks
    // this call. The item check on cell 12 would show it.
    ElementPlacement::apply(m_board, u"MATCHSTICK"_s, 12,
                            ConfiguratorScript::convertModificatorTemplate(PaletteTables::items().at(14)),
                            {{u"torches"_s, QVariantList{1}}, {u"wires"_s, QVariantList{2}}, {u"fuseIndex"_s, 3}});
    QCOMPARE(at(12).item(), u"MATCHSTICK"_s);
    QCOMPARE(at(1).type(), u"TORCH"_s);
    // A torch darkens the cell below it as a bulb does: 1 + 5 = 6.
    QCOMPARE(at(6).type(), u"DARKNESS"_s);
    QCOMPARE(at(2).type(), u"FUSE_WIRE"_s);
    QCOMPARE(at(3).type(), u"FUSE"_s);
    // Unlike a dropped bulb or trap, the dropped matchstick at 12 is not among the targets. The
    // fuse lists the torch at 1 and the wire at 2.
    QCOMPARE(at(3).text(u"data_out_indexes"_s), u"[1,2]"_s);
    // The fuse's key is the very item that was dropped at 12, which ties the two cells together
    // without an index.
    QCOMPARE(at(3).dataKey(), u"MATCHSTICK"_s);
}

void TestElements::aChestAndAnNpc()
{
    ElementPlacement::apply(m_board, u"CONTAINER"_s, 0, dropped(u"CONTAINER"_s),
                            {{u"data_item_count"_s, 3}, {u"data_item"_s, u"KNIFE"_s},
                             {u"data_item_icon"_s, u"collect/action-collect-object-1.png"_s}, {u"data_item_type"_s, QString()}});
    // The chest itself is the cell's item, while what it holds goes into the separate data_item
    // keys. Mixing the two up would put a knife on the board in place of a chest.
    QCOMPARE(at(0).item(), u"CHEST_GOLD"_s);
    QCOMPARE(at(0).dataItem(), u"KNIFE"_s);
    QCOMPARE(at(0).dataItemCount(), 3);
    ElementPlacement::apply(m_board, u"NPC"_s, 1, dropped(u"NPC"_s),
                            {{u"note"_s, u"NOTE_2"_s}, {u"direction"_s, 3}, {u"facing"_s, u"right"_s}});
    // The dialog goes by the name NPC, but the record written is of type NPC_2. The note fills
    // both the item and the key.
    QCOMPARE(at(1).type(), u"NPC_2"_s);
    QCOMPARE(at(1).item(), u"NOTE_2"_s);
    QCOMPARE(at(1).dataKey(), u"NOTE_2"_s);
    // The facing goes into the picture's name, while the direction is stored apart as the number
    // 3.
    QCOMPARE(at(1).foreground(), u"action-use-object-11-right.png"_s);
    QCOMPARE(at(1).dataDirection(), 3);
}

void TestElements::anIndexLeftAtMinusOneWritesNothingThere()
{
    // Taken before both calls. It can serve the second one too, because the first is shown to
    // change nothing.
    const QList<FieldRecord> before = m_board.records();
    // Has to stand before the call that warns. Qt Test fails the test if no matching message
    // arrives, so this also demands that an unknown dialog gives a warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u".*"_s));
    ElementPlacement::apply(m_board, u"TORCHES_NONE"_s, 0, {}, {});
    QCOMPARE(m_board.records(), before); // an unknown dialog writes nothing
    // A damaged wire with no broken wire picked: the collectable wire is placed, nothing else.
    ElementPlacement::apply(m_board, u"ELECTRIC_WIRE"_s, 5,
                            ConfiguratorScript::convertModificatorTemplate(PaletteTables::items().at(13)),
                            {{u"bulbs"_s, QVariantList()}, {u"wires"_s, QVariantList()}, {u"damagedIndex"_s, -1},
                             {u"switchIndex"_s, -1}});
    QCOMPARE(at(5).item(), u"ELECTRIC_WIRE"_s);
    // With damagedIndex and switchIndex at -1 and both lists empty, cell 5 is the one cell that
    // may differ. Comparing the whole board would catch a write to a wrongly computed index.
    for (int i = 0; i < m_board.count(); ++i) {
        if (i != 5)
            QCOMPARE(at(i), before[i]);
    }
}

void TestElements::boardSelectionAnswersOnlyItsOwnOpening()
{
    BoardSelection selection;
    selection.click(3); // not open: ignored
    selection.beginMany(true);
    // A second click takes a field back: 7, 2, 9 gives three picks, and the second 2 leaves 7 and
    // 9.
    for (const int i : {7, 2, 9, 2})
        selection.click(i);
    QCOMPARE(selection.finish(), QVariant(QVariantList{7, 9})); // 2 clicked twice is out; sorted
    selection.beginMany(false);
    for (const int i : {7, 2, 9})
        selection.click(i);
    // Cancelling has to drop the picks 7, 2 and 9. If they were kept, the 7 would turn up in the
    // next answer, which is made of 9 and 2 alone.
    selection.cancel();
    selection.beginMany(false);
    selection.click(9);
    selection.click(2);
    QCOMPARE(selection.finish(), QVariant(QVariantList{9, 2})); // click order, nothing from the cancelled one
    // A single pick without a click gives 0, the same as a click on field 0, so the caller cannot
    // tell the two apart from the answer. With several clicks the last one counts: 4 and then 6
    // gives 6.
    selection.beginOne();
    QCOMPARE(selection.finish(), QVariant(0)); // field 0 without a click
    selection.beginOne();
    selection.click(4);
    selection.click(6);
    QCOMPARE(selection.finish(), QVariant(6));
    // finish() closes the selection as well as answering, so a new begin call is needed before
    // clicks count again.
    QVERIFY(!selection.isOpen());
}

void TestElements::verifyLoadable()
{
    // Checks the serialized board, not the records in memory, so a value that is fine in memory
    // but is written in a form the loader refuses is caught as well. An empty text means no error.
    const QString error = BoardModel::validateBoard(m_board.serializeLevelValue());
    // By default QVERIFY2 returns from this helper alone. The test is marked as failed, but the
    // calling function goes on with its next line.
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestElements::recordsCompletedByTheirDialog_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QVariantMap>("answer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("written");
    // The dialog's key and the record's key can differ: character is written as data_character and
    // frequency as data_frequency, while message keeps its name.
    QTest::newRow("a start handed to the third hero") << u"START"_s << QVariantMap{{u"character"_s, u"b2"_s}}
                                                      << u"data_character"_s << QVariant(u"b2"_s);
    QTest::newRow("a swap trap switching every third tick") << u"SWAP_TRAP"_s << QVariantMap{{u"frequency"_s, 3}}
                                                            << u"data_frequency"_s << QVariant(3);
    QTest::newRow("a note with its identifier") << u"NOTE"_s << QVariantMap{{u"message"_s, u"note-7"_s}} << u"message"_s
                                                << QVariant(u"note-7"_s);
}

void TestElements::recordsCompletedByTheirDialog()
{
    QFETCH(QString, dialog);
    QFETCH(QVariantMap, answer);
    QFETCH(QString, key);
    QFETCH(QVariant, written);
    // The cell's own values go in as the element, so the dialog's answer completes a record that
    // is already there. They are saved first, since apply() overwrites the cell.
    const QVariantMap before = at(6).values();
    ElementPlacement::apply(m_board, dialog, 6, at(6).values(), answer);
    QCOMPARE(at(6).value(key), written);
    // Only that key changes: the cell keeps its type and floor.
    QVariantMap expected = before;
    // Comparing whole maps also catches stray keys. For the swap trap the cell must equal its old
    // values plus data_frequency 3, and nothing else from the answer may be left in it.
    expected.insert(key, written);
    QCOMPARE(at(6).values(), expected);
    verifyLoadable();
}

void TestElements::aMovingFieldAndItsSlots()
{
    // Dropped at 5, then 7 and 6 clicked: the path keeps the click order.
    ElementPlacement::apply(m_board, u"MOVE_FIELD"_s, 5, {{u"type"_s, u"MOVE_FIELD"_s}, {u"foreground"_s, QString()}},
                            {{u"positions"_s, QVariantList{7, 6}}, {u"frequency"_s, 2}, {u"returning"_s, true}});
    QCOMPARE(at(5).type(), u"MOVE_FIELD"_s);
    // The dropped cell leads the path and the picks follow unsorted, so 5 with {7, 6} gives
    // "5,7,6". This text has no brackets, unlike the index lists of switches.
    QCOMPARE(at(5).text(u"data_positions"_s), u"5,7,6"_s);
    QCOMPARE(at(5).dataPositions(), (QList<int>{5, 7, 6}));
    QCOMPARE(at(5).dataCurrentPosition(), 5);
    QCOMPARE(at(5).dataFrequency(), 2);
    QVERIFY(at(5).dataReturning());
    // The slots point back at the field through the current position, which is a cell index here:
    // 5, not the place 0 within the path. They keep the floor picture beneath them.
    for (const int slot : {6, 7}) {
        QCOMPARE(at(slot).type(), u"MOVE_FIELD_SLOT"_s);
        QCOMPARE(at(slot).dataCurrentPosition(), 5);
        QVERIFY(at(slot).dataReturning());
        QCOMPARE(at(slot).image(), u"image-1a.png"_s);
    }
    // Slots have a type of their own, so a search for MOVE_FIELD finds the moving field once and
    // not once per cell of its path.
    QCOMPARE(m_board.recordsOfType(FieldTypes::MOVE_FIELD).size(), 1);
    verifyLoadable();
}

void TestElements::aMovingObstacleAloneKeepsItsPictureAndAReadablePath()
{
    // Replaces the three rows from init() with a single row of five, whose first cell is the one
    // to be configured.
    sketch::load(m_board, {u"R...."_s});
    ElementPlacement::apply(m_board, u"MOVE_OBSTACLE"_s, 0, {{u"type"_s, u"MOVE_OBSTACLE"_s}, {u"foreground"_s, QString()}},
                            {{u"positions"_s, QVariantList{}}, {u"frequency"_s, 0}, {u"returning"_s, false}});
    QCOMPARE(at(0).type(), u"MOVE_OBSTACLE"_s);
    // The dropped record brings an empty foreground, and that must not blank the cell's picture.
    QCOMPARE(at(0).foreground(), u"traps/action-use-object-4a.png"_s);
    // No other position picked: the path is the cell alone, with no dangling comma.
    QCOMPARE(at(0).text(u"data_positions"_s), u"0"_s);
    verifyLoadable();
    // Configures the same cell a second time, now from its own record. Its cell 0 must lead the
    // new path once, followed by the picks 1 and 2.
    ElementPlacement::apply(m_board, u"MOVE_OBSTACLE"_s, 0, at(0).values(),
                            {{u"positions"_s, QVariantList{1, 2}}, {u"frequency"_s, 1}, {u"returning"_s, true}});
    QCOMPARE(at(1).type(), u"MOVE_OBSTACLE_SLOT"_s);
    QCOMPARE(at(0).text(u"data_positions"_s), u"0,1,2"_s);
}

void TestElements::anEnemyWalkingItsSectionsThereAndBack()
{
    // Dropped at 9, off its path; two sections lead out along the top row and back.
    const QVariantMap before9 = at(9).values();
    // The cells written come from the sections alone. Cell 9 lies in neither of them, so it must
    // come through unchanged.
    ElementPlacement::apply(m_board, u"OPPONENT"_s, 9, {{u"type"_s, u"OPPONENT"_s}},
                            {{u"sections"_s, QVariantList{QVariantList{1, 2, 3}, QVariantList{3, 2, 1}}},
                             {u"returning"_s, true},
                             {u"opponent"_s, u"ball"_s}});
    QCOMPARE(at(9).values(), before9);
    // The path ends where it began: the enemy stays the one OPPONENT.
    QCOMPARE(at(1).type(), u"OPPONENT"_s);
    QCOMPARE(at(2).type(), u"OPPONENT_SLOT"_s);
    QCOMPARE(at(3).type(), u"OPPONENT_SLOT"_s);
    QCOMPARE(m_board.recordsOfType(FieldTypes::OPPONENT).size(), 1);
    // The slots carry the enemy's full data, not just a link to it. The chosen "ball" appears in
    // the item as OPPONENT_ball and in the picture as opponent-ball.png.
    for (const int cell : {1, 2, 3}) {
        QCOMPARE(at(cell).item(), u"OPPONENT_ball"_s);
        QCOMPARE(at(cell).dataImage(), u"opponent-ball.png"_s);
        QCOMPARE(at(cell).text(u"data_sections"_s), u"[[1,2,3],[3,2,1]]"_s);
        // The position counts within the current section: 0 is the first place of section 0, which
        // is cell 1. It cannot be a cell index, as cell 0 is not on the path.
        QCOMPARE(at(cell).dataCurrentPosition(), 0);
        QCOMPARE(at(cell).number(u"data_current_section"_s), 0);
        QVERIFY(at(cell).dataReturning());
    }
    QCOMPARE(at(1).dataSections(), (QList<QList<int>>{{1, 2, 3}, {3, 2, 1}}));
    verifyLoadable();
}

void TestElements::randomVariantsCarryTheirModifiers()
{
    // The palette models are owned here and declared before the draft that is built on them, so
    // they are destroyed after it.
    std::unique_ptr<PaletteModel> fields(PaletteModel::fieldsPalette());
    std::unique_ptr<PaletteModel> mods(PaletteModel::modificatorsPalette());
    std::unique_ptr<PaletteModel> items(PaletteModel::itemsPalette());
    RandomFieldDraft draft(*fields, *mods, *items);
    // The modifier entries are the modifiers followed by the items. An item's place is therefore
    // its own index plus mods->count(), and the last entry of all is the eraser used below.
    QCOMPARE(draft.modifierEntries().size(), mods->count() + items->count());
    const int floor = 7, water = 9;
    const int branch = 0, chest = 7, eraser = mods->count() + items->count() - 1;

    // An empty answer means the variant was added at once. A name is the dialog that has to be
    // confirmed first, after which addConfiguredVariant() adds the variant.
    QCOMPARE(draft.addVariant(floor, eraser), QString()); // plain floor
    QCOMPARE(draft.addVariant(water, branch), QString()); // a branch over water
    QCOMPARE(draft.addVariant(floor, chest), u"CONTAINER"_s);
    QCOMPARE(draft.variants().size(), 2); // the chest waits for its dialog
    draft.addConfiguredVariant(floor, chest, QVariantMap{{u"data_item_count"_s, 2}, {u"data_item"_s, u"KNIFE"_s},
                                                         {u"data_item_icon"_s, u"collect/action-collect-object-1.png"_s},
                                                         {u"data_item_type"_s, QString()}});
    const QVariantList variants = draft.variants();
    QCOMPARE(variants.size(), 3);
    const QVariantMap plain = variants[0].toMap();
    QCOMPARE(plain.value(u"type"_s), u"EMPTY"_s);
    QCOMPARE(plain.value(u"image"_s), u"image-1a.png"_s);
    QVERIFY(plain.value(u"item"_s).isNull());
    const QVariantMap overWater = variants[1].toMap();
    // The two layers are merged: type, foreground and key come from the branch, while the image
    // and the death type stay those of the water.
    QCOMPARE(overWater.value(u"type"_s), u"OBSTACLE"_s);
    QCOMPARE(overWater.value(u"image"_s), u"water00000000.png"_s);
    QCOMPARE(overWater.value(u"foreground"_s), u"traps/action-use-object-2a.png"_s);
    QCOMPARE(overWater.value(u"data_key"_s), u"BRANCH"_s);
    QCOMPARE(overWater.value(u"data_death_type"_s), u"WATER"_s);
    const QVariantMap filled = variants[2].toMap();
    QCOMPARE(filled.value(u"item"_s), u"CHEST_GOLD"_s);
    QCOMPARE(filled.value(u"data_item"_s), u"KNIFE"_s);
    QCOMPARE(filled.value(u"data_item_count"_s), 2);

    const QVariantMap answer = draft.finish();
    QCOMPARE(answer.value(u"data_mode"_s), u"RANDOM"_s);
    // Without shuffling there is no group, and the key is left out altogether rather than written
    // empty.
    QVERIFY(!answer.contains(u"data_related_fields"_s));
    const QJsonDocument list = QJsonDocument::fromJson(answer.value(u"data_fields"_s).toString().toUtf8());
    QCOMPARE(list.array().size(), 3);
    // The key has to be present and hold null. A missing key would read as undefined, for which
    // isNull() is false.
    QVERIFY(list.array().at(0).toObject().value(u"item"_s).isNull());
    QVERIFY(draft.variants().isEmpty()); // the next random field starts afresh
}

void TestElements::aShuffledRandomFieldIsWrittenIntoItsGroupAndDealt()
{
    ManualScheduler clock;
    // The editor works on m_board itself, so at() sees its writes. The fixed seed keeps the run
    // repeatable.
    LevelEditor editor(m_board, clock, {}, std::make_unique<RandomSource>(3u));
    editor.setAvailableDialogs({u"RANDOM"_s});
    RandomFieldDraft draft(*editor.fieldsModel(), *editor.modificatorModel(), *editor.itemsModel());
    const int knife = editor.modificatorModel()->count() + 5;
    const int coin = editor.modificatorModel()->count() + 10;
    // Three variants for a group of three cells, so that each cell can be dealt a different one.
    draft.addVariant(7, knife);
    draft.addVariant(7, coin);
    draft.addVariant(8, editor.modificatorModel()->count() + editor.itemsModel()->count() - 1);
    draft.setShuffle(true);
    draft.setRelatedFields({12, 2, 11});
    // The group is sorted whatever the order it was given in: {12, 2, 11} becomes 2, 11, 12.
    QCOMPARE(draft.relatedFields(), (QVariantList{2, 11, 12}));

    // Dropped at 0, which is not in the group: it stays as it was.
    const QVariantMap before0 = at(0).values();
    editor.setBoard(10, 0);
    QCOMPARE(editor.pendingDialog(), u"RANDOM"_s);
    editor.dialogAccepted(draft.finish());
    // The manual scheduler runs deferred work when told to, so this has to come before the board
    // is looked at.
    clock.runDeferred();
    QCOMPARE(at(0).values(), before0);
    // Each cell of the group carries the whole group and all three variants, not just a share of
    // its own.
    for (const int cell : {2, 11, 12}) {
        QCOMPARE(at(cell).type(), u"RANDOM"_s);
        QCOMPARE(at(cell).image(), u"condition-field-1.png"_s);
        QCOMPARE(at(cell).dataMode(), u"SHUFFLE"_s);
        QCOMPARE(at(cell).dataRelatedFields(), (QList<int>{2, 11, 12}));
        QCOMPARE(at(cell).dataFields().size(), 3);
    }
    verifyLoadable();
    // A run deals one variant to each cell of the group.
    RandomSource random(5u);
    // Dealing turns the RANDOM cells into their variants, so the checks on mode, group and loading
    // have to come before it.
    QVERIFY(RandomFields::deal(m_board, random));
    QStringList dealt;
    for (const int cell : {2, 11, 12})
        dealt.append(at(cell).item().isEmpty() ? at(cell).type() : at(cell).item());
    // Which cell gets which variant depends on the seed, so the names are sorted first. All three
    // must turn up once, which independent draws per cell would not ensure. The floor without an
    // item is listed by its type, ONE_STEP.
    dealt.sort();
    QCOMPARE(dealt, (QStringList{u"KNIFE"_s, u"ONE_STEP"_s, u"PLANT"_s}));
}

void TestElements::aCancelledDialogLeavesTheBoardAsItWas()
{
    ManualScheduler clock;
    LevelEditor editor(m_board, clock);
    editor.setAvailableDialogs({u"RANDOM"_s, u"OPPONENT"_s});
    const QList<FieldRecord> before = m_board.records();
    const QVariantMap enemy{{u"sections"_s, QVariantList{QVariantList{1, 2}}}, {u"opponent"_s, u"ball"_s}};
    editor.configure(u"OPPONENT"_s, 1, {{u"type"_s, u"OPPONENT"_s}});
    editor.dialogRejected();
    editor.dialogAccepted(enemy); // a late OK answers nothing
    editor.setBoard(10, 4);
    editor.dialogRejected();
    // Deferred work is run before comparing, so that a write merely queued by a rejected dialog
    // would show.
    clock.runDeferred();
    QCOMPARE(m_board.records(), before);
    // Confirmed, the same enemy is written.
    editor.configure(u"OPPONENT"_s, 1, {{u"type"_s, u"OPPONENT"_s}});
    // The very answer that was ignored above is written now, which shows that the rejection kept
    // the board unchanged and not some fault in the answer.
    editor.dialogAccepted(enemy);
    clock.runDeferred();
    QCOMPARE(at(1).type(), u"OPPONENT"_s);
    QCOMPARE(at(2).type(), u"OPPONENT_SLOT"_s);
}

void TestElements::okWaitsForTheRequiredPick_data()
{
    QTest::addColumn<QVariant>("exit");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("not picked") << QVariant() << false;
    QTest::newRow("no field (-1)") << QVariant(-1) << false;
    QTest::newRow("no fields") << QVariant(QVariantList()) << false;
    // Field 0 is a real pick, so a plain test for a non-zero value would wrongly hold OK back.
    // Unset, -1 and an empty list are what count as not picked.
    QTest::newRow("the first field") << QVariant(0) << true;
    QTest::newRow("a field") << QVariant(7) << true;
    QTest::newRow("fields") << QVariant(QVariantList{3, 4}) << true;
}

void TestElements::okWaitsForTheRequiredPick()
{
    QFETCH(QVariant, exit);
    QFETCH(bool, okEnabled);
    // The teleport's dialog: its exit is required, its switch is not.
    PickAnswers answers;
    // A pick without the required key is optional, as the switch is here.
    answers.setPicks({QVariantMap{{u"key"_s, u"exitIndex"_s}, {u"required"_s, true}},
                      QVariantMap{{u"key"_s, u"buttonIndex"_s}}});
    answers.setDefaults({{u"exitIndex"_s, -1}, {u"buttonIndex"_s, -1}});
    answers.setResetKeys({u"exitIndex"_s, u"buttonIndex"_s});
    answers.start();
    QVERIFY(!answers.canAccept());
    // Set up after start(), so that signals from the opening are not counted.
    QSignalSpy changed(&answers, &PickAnswers::valuesChanged);
    answers.setValue(u"exitIndex"_s, exit);
    QCOMPARE(answers.canAccept(), okEnabled);
    // One signal per setValue(), even in the row that sets -1 over the default -1: an equal value
    // is still announced.
    QCOMPARE(changed.count(), 1);
    // The switch alone never enables OK.
    answers.setValue(u"exitIndex"_s, -1);
    answers.setValue(u"buttonIndex"_s, 5);
    QVERIFY(!answers.canAccept());
}

void TestElements::eachOpeningSetsBackItsResetKeysOnly()
{
    PickAnswers answers;
    answers.setDefaults({{u"horizontal"_s, true}, {u"color"_s, u"red"_s}, {u"fields"_s, QVariantList()}});
    answers.setResetKeys({u"fields"_s});
    answers.start();
    QCOMPARE(answers.values().value(u"color"_s).toString(), u"red"_s);
    // No picks were declared, so nothing is required and OK is free from the start.
    QVERIFY(answers.canAccept());
    answers.setValue(u"color"_s, u"blue"_s);
    answers.setValue(u"fields"_s, QVariantList{1, 2});
    // This key has neither a default nor a place among the reset keys, yet it has to survive the
    // next start() too.
    answers.setValue(u"frequency"_s, 3);
    // The second opening restores the default for fields alone. Applying all the defaults again
    // would turn the blue back to red.
    answers.start();
    // The colour stays for the next element of the same kind, the fields start afresh.
    QCOMPARE(answers.values().value(u"color"_s).toString(), u"blue"_s);
    QCOMPARE(answers.values().value(u"fields"_s).toList(), QVariantList());
    QCOMPARE(answers.values().value(u"horizontal"_s).toBool(), true);
    QCOMPARE(answers.values().value(u"frequency"_s).toInt(), 3);
}

// The guiless main makes a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestElements)
#include "test_elements.moc"
