// The level editor's placement rules on a board model without a window: what each palette
// kind writes into a cell, the palettes' choice, new boards, the dialogs' answers and water.
#include "../support/boardsketch.h"

#include "board/boardmodel.h"
#include "board/randomsource.h"
#include "configurator/configuratorscript.h"
#include "configurator/leveleditor.h"
#include "configurator/palettemodel.h"
#include "configurator/palettetables.h"
#include "configurator/watertiling.h"
#include "engine/scheduler.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Short names for the palette kinds, which updateBoard and selectEntry take as their first
// argument.
const QString Fields = PaletteTables::Fields;
const QString Mods = PaletteTables::Modificators;
const QString Items = PaletteTables::Items;

// Looks an entry up by its contents, so that tests need not know its position. With no hero given
// the first entry of that type wins. START needs the hero to pick out b1's entry. A miss gives -1,
// which callers pass on unchecked.
int fieldsEntry(const QString &type, const QString &hero = {})
{
    const QList<QVariantMap> entries = PaletteTables::fields();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].value(u"type"_s) == type && (hero.isEmpty() || entries[i].value(u"data_character"_s) == hero))
            return i;
    }
    return -1;
}

// Works like fieldsEntry on the items palette: the first entry with this item, or -1.
int itemsEntry(const QString &item)
{
    const QList<QVariantMap> entries = PaletteTables::items();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].value(u"item"_s) == item)
            return i;
    }
    return -1;
}

} // namespace

// Cells are numbered row by row on a board four wide: 0 to 3 on top, 4 to 7 below. The chest is
// therefore cell 1 and main's start cell 2, and the literal cell numbers in the tests rely on
// that.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so no placement
    // carries over. The clock is not renewed, so a test that leaves deferred work should run it
    // before it ends.
    void init()
    {
        m_board = std::make_unique<BoardModel>();
        // Row 0: floor, a gold chest of 3 coins, a start of main, floor; row 1: four floors.
        sketch::load(*m_board, {u".KM."_s, u"...."_s});
        // The picture lookup knows b1 alone and answers an empty URL for main, which lets a test
        // tell the two cases apart. The random source gets a constant so that the floor draws do
        // not vary between runs.
        m_editor = std::make_unique<LevelEditor>(*m_board, m_clock, [](const QString &hero) {
            return hero == u"b1"_s ? QUrl(u"qrc:/b1-front.png"_s) : QUrl();
        }, std::make_unique<RandomSource>(7u));
    }
    void cleanup()
    {
        // The editor goes first because it was built on a reference to the board.
        m_editor.reset();
        m_board.reset();
    }

    void everyEntryOfAPaletteCarriesThePalettesKeys();
    void paletteLookups();
    void placingAFieldLeavesOnlyTheEntrysKeys_data();
    void placingAFieldLeavesOnlyTheEntrysKeys();
    void anEmptyFieldDrawsOneOfFourFloors();
    void placingAModifierOrItemKeepsTheFloor_data();
    void placingAModifierOrItemKeepsTheFloor();
    void droppingOneItemAgainCountsUpToNineThenOne();
    void modifierRecordConversion();
    void clicksPlaceTheActivePalettesCurrentEntry();
    void aCancelledDialogNeverWritesTheBoard();
    void waterTiles_data();
    void waterTiles();
    void waterMergesTheWaterEntryIntoEachSelectedField();

private:
    // Returns a copy, so a record taken before a placement keeps its old values for comparison.
    FieldRecord cellAt(int i) const { return m_board->at(i); }

    // Declared before the editor that refers to it, so it is destroyed after it.
    ManualScheduler m_clock;
    std::unique_ptr<BoardModel> m_board;
    std::unique_ptr<LevelEditor> m_editor;
};

void TestPlacement::everyEntryOfAPaletteCarriesThePalettesKeys()
{
    const struct {
        QList<QVariantMap> entries;
        QStringList keys;
        // Several tests address entries by bare position, such as modifier 7 or item 19, the last
        // of 20. Adding or moving a table entry means checking those numbers as well as these
        // counts.
        int count;
    } palettes[] = {{PaletteTables::fields(), PaletteTables::fieldKeys(), 11},
                    {PaletteTables::modificators(), PaletteTables::modificatorKeys(), 22},
                    {PaletteTables::items(), PaletteTables::itemKeys(), 20}};
    for (const auto &p : palettes) {
        QCOMPARE(p.entries.size(), p.count);
        for (const QVariantMap &entry : p.entries) {
            QStringList keys = entry.keys();
            QStringList expected = p.keys;
            keys.sort();
            // A map hands out its keys in sorted order but the declared list need not be sorted,
            // so both are sorted and only the set of keys matters.
            expected.sort();
            QCOMPARE(keys, expected);
        }
    }
    // Undeclared keys hold neutral values of their kind.
    const QVariantMap npc = PaletteTables::modificators().last();
    QCOMPARE(npc.value(u"type"_s), u"NPC"_s);
    // The expected values are typed: a flag must hold false and a number 0, not merely something
    // empty.
    QCOMPARE(npc.value(u"data_toggle_state"_s), QVariant(false));
    QCOMPARE(npc.value(u"data_out_index"_s), QVariant(0));
    QCOMPARE(npc.value(u"image"_s), QVariant(QString()));
}

void TestPlacement::paletteLookups()
{
    PaletteModel &items = *m_editor->itemsModel();
    QCOMPARE(items.getGatherModificators().size(), 19);
    const QVariantList notes = items.getNoteModificators();
    QCOMPARE(notes.size(), 2);
    QCOMPARE(notes[0].toMap().value(u"item"_s), u"NOTE_1"_s);
    // -1 differs from the neutral 0 of undeclared keys, so this value has to come from the
    // TELEPORT entry itself.
    QCOMPARE(m_editor->modificatorModel()->getTemplateByType(u"TELEPORT"_s).toMap().value(u"data_out_index"_s), -1);
    // A type that the palette does not have gives a null QVariant, not an empty map.
    QVERIFY(m_editor->modificatorModel()->getTemplateByType(u"LIGHT_SWITCH"_s).isNull());
    // The palette entry does carry an item type, although placing the plant does not write it to
    // the cell; the plant row of placingAModifierOrItemKeepsTheFloor checks that side.
    QCOMPARE(items.get(itemsEntry(u"PLANT"_s)).value(u"item_type"_s), u"MUST_BE_COLLECTED"_s);
}

void TestPlacement::placingAFieldLeavesOnlyTheEntrysKeys_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("hero");
    // Each row targets cell 1 because the chest has an item, a count and a key that a field
    // placement must clear away.
    QTest::newRow("the finish onto the chest") << fieldsEntry(u"END"_s) << u"END"_s << u"meta-field.png"_s << QString();
    QTest::newRow("b1's start onto the chest") << fieldsEntry(u"START"_s, u"b1"_s) << u"START"_s << u"start.png"_s << u"b1"_s;
    QTest::newRow("cracked floor onto the chest") << fieldsEntry(u"ONE_STEP"_s) << u"ONE_STEP"_s << u"field-crack-a.png"_s << QString();
    QTest::newRow("no cell onto the chest") << fieldsEntry(u"INVISIBLE"_s) << u"INVISIBLE"_s << QString() << QString();
}

void TestPlacement::placingAFieldLeavesOnlyTheEntrysKeys()
{
    QFETCH(int, entry);
    QFETCH(QString, type);
    QFETCH(QString, image);
    QFETCH(QString, hero);
    m_editor->updateBoard(Fields, entry, 1);
    // The whole map is compared, so a leftover key such as the chest's data_item_count fails the
    // test even if these eight values are right.
    const QVariantMap expected{{u"type"_s, type},         {u"image"_s, image},     {u"orientation"_s, 0},
                               {u"foreground"_s, QString()}, {u"item"_s, QString()}, {u"data_character"_s, hero},
                               {u"data_death_type"_s, QString()}, {u"data_key"_s, QString()}};
    QCOMPARE(cellAt(1).values(), expected);
    // The editor shows the hero's picture on a START of a known hero only.
    QCOMPARE(m_editor->heroPicture(cellAt(1).dataCharacter()).isEmpty(), hero != u"b1"_s);
}

void TestPlacement::anEmptyFieldDrawsOneOfFourFloors()
{
    QMap<QString, int> seen;
    for (int i = 0; i < 400; ++i) {
        m_editor->setBoard(fieldsEntry(u"EMPTY"_s), 0);
        seen[cellAt(0).image()] += 1;
    }
    // The map's keys come out sorted, so this needs all four pictures to have been drawn and
    // floorPictures() to list them in ascending order.
    QCOMPARE(seen.keys(), ConfiguratorScript::floorPictures());
    // 400 draws over four pictures average 100 each. Counts from 61 to 139 pass, more than four
    // standard deviations either way, so an even draw has ample room.
    for (const int n : seen)
        QVERIFY2(n > 60 && n < 140, "each floor picture about a quarter of the time");
}

void TestPlacement::placingAModifierOrItemKeepsTheFloor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QVariantMap>("before");
    QTest::addColumn<QVariantMap>("expected");
    // State left by an earlier modifier. The obstacle must reset the out index from 3 to 0 and the
    // toggle from true to false, while data_character, image and orientation are not among the
    // eleven data keys and stay.
    const QVariantMap button{{u"type"_s, u"TELEPORT_BUTTON"_s}, {u"data_out_index"_s, 3},
                             {u"data_toggle_state"_s, true}, {u"data_character"_s, u"main"_s},
                             {u"image"_s, u"image-1b.png"_s}, {u"orientation"_s, 2}};
    QTest::newRow("an obstacle onto a teleport button writes all eleven data keys")
        << Mods << 0 << 4 << button
        << QVariantMap{{u"type"_s, u"OBSTACLE"_s}, {u"foreground"_s, u"traps/action-use-object-2a.png"_s},
                       {u"data_key"_s, u"BRANCH"_s}, {u"data_out_index"_s, 0}, {u"data_toggle_state"_s, false},
                       {u"data_character"_s, u"main"_s}, {u"image"_s, u"image-1b.png"_s}, {u"orientation"_s, 2}};
    QTest::newRow("a modifier onto a start keeps the hero's key")
        << Mods << 16 << 2 << QVariantMap()
        << QVariantMap{{u"type"_s, u"HP_ADD"_s}, {u"data_hp"_s, 10}, {u"data_character"_s, u"main"_s},
                       {u"image"_s, u"image-1a.png"_s}};
    // The expected item_type is an invalid QVariant, which is also what a record without that key
    // would return.
    QTest::newRow("the plant from the items palette has no item type")
        << Items << itemsEntry(u"PLANT"_s) << 0 << QVariantMap()
        << QVariantMap{{u"type"_s, u"GATHER"_s}, {u"item"_s, u"PLANT"_s}, {u"data_item_count"_s, 1},
                       {u"item_type"_s, QVariant()}};
    // The chest's count of 3 must drop to 0 while its KEY_GOLD stays, so the eraser does not clear
    // every data key. The added data_effect shows that unrelated keys survive too.
    QTest::newRow("the eraser empties the chest but keeps its floor and other keys")
        << Items << 19 << 1 << QVariantMap{{u"data_effect"_s, u"x"_s}}
        << QVariantMap{{u"type"_s, u"EMPTY"_s}, {u"foreground"_s, QString()}, {u"item"_s, QString()},
                       {u"data_item_count"_s, 0}, {u"image"_s, u"image-1a.png"_s}, {u"data_effect"_s, u"x"_s},
                       {u"data_key"_s, u"KEY_GOLD"_s}};
}

void TestPlacement::placingAModifierOrItemKeepsTheFloor()
{
    QFETCH(QString, kind);
    QFETCH(int, entry);
    QFETCH(int, cell);
    QFETCH(QVariantMap, before);
    QFETCH(QVariantMap, expected);
    // Merged on top of the sketched cell; an empty map leaves the cell as init made it.
    m_board->merge(cell, before);
    m_editor->updateBoard(kind, entry, cell);
    const FieldRecord after = cellAt(cell);
    // Only the keys listed in the row are checked, unlike the whole-map comparison for fields. The
    // message names the key because one loop covers them all.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + u" is "_s + after.value(it.key()).toString()));
    // Matters for cell 2 only: HP_ADD has replaced the START there, so main must no longer count
    // as a character on the board, even though the cell's data_character still says main.
    QVERIFY(!m_board->getCharacters().contains(u"main"_s) || cell != 2);
}

void TestPlacement::droppingOneItemAgainCountsUpToNineThenOne()
{
    QList<int> counts;
    for (int i = 0; i < 10; ++i) {
        m_editor->updateBoard(Items, itemsEntry(u"KNIFE"_s), 4);
        counts << cellAt(4).dataItemCount();
    }
    QCOMPARE(counts, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
    // Brings the count from 1 back to 2. Otherwise a PICK that wrongly inherited the knife's count
    // would also show 1 and pass.
    m_editor->updateBoard(Items, itemsEntry(u"KNIFE"_s), 4);
    m_editor->updateBoard(Items, itemsEntry(u"PICK"_s), 4);
    QCOMPARE(cellAt(4).item(), u"PICK"_s);
    QCOMPARE(cellAt(4).dataItemCount(), 1);
}

void TestPlacement::modifierRecordConversion()
{
    const QVariantMap chest = PaletteTables::modificators().at(7);
    const QVariantMap record = ConfiguratorScript::convertModificatorTemplate(chest);
    QCOMPARE(record.value(u"foreground"_s), u"action-use-object-6.png"_s);
    QCOMPARE(record.value(u"item"_s), u"CHEST_GOLD"_s);
    // Without an image key, merging the record leaves the cell's floor picture alone; the
    // modifier's own picture travels as foreground.
    QVERIFY(!record.contains(u"image"_s));
    // Type, foreground and item, plus the eleven data keys that prepareDataProperites returns.
    QCOMPARE(record.size(), 3 + 11);
    const QVariantMap data = ConfiguratorScript::prepareDataProperites(chest);
    QCOMPARE(data.size(), 11);
    QCOMPARE(data.value(u"data_item_count"_s), 5);
    QVERIFY(!data.contains(u"type"_s));
    // The dialogs' placements.
    QCOMPARE(ConfiguratorScript::dialogFor(record), u"CONTAINER"_s);
    const QVariantMap wire = ConfiguratorScript::convertModificatorTemplate(PaletteTables::items().at(itemsEntry(u"MATCHSTICK"_s)));
    QCOMPARE(ConfiguratorScript::dialogFor(wire), u"MATCHSTICK"_s);
    // An obstacle needs no answer from the user, which dialogFor reports as an empty string.
    QCOMPARE(ConfiguratorScript::dialogFor(ConfiguratorScript::convertModificatorTemplate(PaletteTables::modificators().at(0))), QString());
}

void TestPlacement::clicksPlaceTheActivePalettesCurrentEntry()
{
    const QVariantMap before = cellAt(5).values();
    m_editor->cellClicked(5);
    QCOMPARE(cellAt(5).values(), before); // nothing chosen yet

    // Makes the items palette the active one; the drop and the click below depend on this choice.
    m_editor->selectEntry(Items, itemsEntry(u"BUCKET"_s));
    QVERIFY(m_editor->isItems());
    QVERIFY(!m_editor->isModificator());
    // A drop from the modifiers palette places as dragged...
    m_editor->updateBoard(Mods, 14, 5);
    QCOMPARE(cellAt(5).type(), u"PUSH"_s);
    // ...and a click afterwards places the active palette's entry.
    m_editor->cellClicked(6);
    QCOMPARE(cellAt(6).item(), u"BUCKET"_s);

    m_editor->selectEntry(Fields, fieldsEntry(u"END"_s));
    QVERIFY(!m_editor->isItems());
    m_editor->setRecordGhostMode(true);
    m_editor->cellClicked(7);
    QCOMPARE(cellAt(7).type(), u"EMPTY"_s); // recording a ghost path places nothing
    m_editor->setRecordGhostMode(false);
    m_editor->cellClicked(7);
    QCOMPARE(cellAt(7).type(), u"END"_s);
    // The items palette keeps its choice while another palette is active.
    QCOMPARE(m_editor->itemsModel()->currentIndex(), itemsEntry(u"BUCKET"_s));
}

void TestPlacement::aCancelledDialogNeverWritesTheBoard()
{
    m_editor->setAvailableDialogs({u"CONTAINER"_s});
    QSignalSpy asked(m_editor.get(), &LevelEditor::dialogRequested);
    const QVariantMap before = cellAt(0).values();
    // Modifier 8 is the red chest, whose CONTAINER dialog has just been made available, so this
    // only opens a request.
    m_editor->updateBoard(Mods, 8, 0);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0][0].toString(), u"CONTAINER"_s);
    QCOMPARE(m_editor->pendingDialog(), u"CONTAINER"_s);
    // Runs whatever is queued, so a write that was merely postponed would show up in the next
    // check.
    m_clock.runDeferred();
    QCOMPARE(cellAt(0).values(), before); // nothing before the answer
    m_editor->dialogRejected();
    m_clock.runDeferred();
    QCOMPARE(cellAt(0).values(), before);
    QVERIFY(m_editor->pendingDialog().isEmpty());

    // A late OK after the cancel answers nothing; the next opening writes only its own cell.
    m_editor->dialogAccepted(QVariantMap{{u"data_item_count"_s, 7}});
    m_editor->updateBoard(Mods, 8, 3);
    m_editor->dialogAccepted(QVariantMap{{u"data_item_count"_s, 4}, {u"data_item"_s, u"PLANT"_s},
                                         {u"data_item_icon"_s, u"collect/action-collect-object-primary.png"_s},
                                         {u"data_item_type"_s, u"MUST_BE_COLLECTED"_s}});
    m_clock.runDeferred();
    QCOMPARE(cellAt(0).values(), before);
    QCOMPARE(cellAt(3).type(), u"CONTAINER"_s);
    QCOMPARE(cellAt(3).item(), u"CHEST_RED"_s);
    // The 4 comes from the dialog's answer, which wins over the entry's own count.
    QCOMPARE(cellAt(3).dataItemCount(), 4);
    QCOMPARE(cellAt(3).dataItemType(), u"MUST_BE_COLLECTED"_s);
    // The floor picture from the sketch stays; the icon in the answer does not replace it.
    QCOMPARE(cellAt(3).image(), u"image-1a.png"_s);
}

void TestPlacement::waterTiles_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("index");
    // The eight digits stand for the neighbours in reading order: upper left, above, upper right,
    // left, right, lower left, below, lower right. 0 means water and 1 means none. Cell 23 has
    // water to the right (24), below (33) and lower right (34), so digits 5, 7 and 8 are 0:
    // 11110100.
    QTest::addColumn<QString>("tile");
    // A 10-wide board; the 3 x 3 block has its centre at 34.
    const QList<int> block{23, 24, 25, 33, 34, 35, 43, 44, 45};
    QTest::newRow("a lone water field") << QList<int>{34} << 34 << u"water11111111.png"_s;
    QTest::newRow("the centre of a block") << block << 34 << u"water00000000.png"_s;
    QTest::newRow("the top left of a block") << block << 23 << u"water11110100.png"_s;
    QTest::newRow("the top middle of a block") << block << 24 << u"water11100000.png"_s;
    QTest::newRow("the bottom right of a block") << block << 45 << u"water00101111.png"_s;
    QTest::newRow("the left of a strip of three") << QList<int>{33, 34, 35} << 33 << u"water11110111.png"_s;
    QTest::newRow("the middle of a strip of three") << QList<int>{33, 34, 35} << 34 << u"water11100111.png"_s;
    QTest::newRow("the right of a strip of three") << QList<int>{33, 34, 35} << 35 << u"water11101111.png"_s;
    // Water at a row's end has no neighbour beyond it: not the next row's start, nor the fields
    // below and above that.
    QTest::newRow("a row's end does not join the next row's start") << QList<int>{29, 30} << 29 << u"water11111111.png"_s;
    QTest::newRow("a row's start does not join the row above's end") << QList<int>{29, 30} << 30 << u"water11111111.png"_s;
    // Only 19 above and 39 below join cell 29, which clears digits 2 and 7. 20, 30 and 40 start
    // other rows, although their numbers lie next to these.
    QTest::newRow("a row's end does not join the start of the rows around")
        << QList<int>{19, 20, 29, 30, 39, 40} << 29 << u"water10111101.png"_s;
}

void TestPlacement::waterTiles()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, index);
    QFETCH(QString, tile);
    // The last argument is the board's width; without it 29 and 30 could not be told to lie on
    // different rows.
    QCOMPARE(WaterTiling::tileName(index, selected, 10), tile);
}

void TestPlacement::waterMergesTheWaterEntryIntoEachSelectedField()
{
    // The 47 distinct tiles over every pattern of the eight neighbours.
    QSet<QString> tiles;
    // Each of the 256 masks is one choice of water neighbours. They shrink to 47 names when a
    // diagonal counts only if both sides next to it are water as well.
    for (int mask = 0; mask < 256; ++mask) {
        // The neighbours of a cell on a board ten wide, in the same order as the digits of the
        // tile name.
        const int offsets[] = {-11, -10, -9, -1, 1, 9, 10, 11};
        // Cell 55 is row 5, column 5, so all eight neighbours are on the board and no row end cuts
        // a pattern short.
        QList<int> selected{55};
        for (int bit = 0; bit < 8; ++bit) {
            if (mask & (1 << bit))
                selected << 55 + offsets[bit];
        }
        tiles.insert(WaterTiling::tileName(55, selected, 10));
    }
    QCOMPARE(tiles.size(), 47);

    const QVariantMap water = PaletteTables::fields().at(fieldsEntry(u"DEATH"_s));
    // An extra key that the water entry does not write, to show that water is merged into the cell
    // and does not replace its record.
    m_board->merge(1, {{u"data_effect"_s, u"kept"_s}});
    WaterTiling::configurateWater(*m_board, {1, 2}, water);
    QCOMPARE(cellAt(1).type(), u"DEATH"_s);
    // Cell 1 has water only to its right, in cell 2, so only the fifth digit is 0.
    QCOMPARE(cellAt(1).image(), u"water11110111.png"_s);
    QCOMPARE(cellAt(1).dataDeathType(), u"WATER"_s);
    QCOMPARE(cellAt(1).foreground(), QString());
    QCOMPARE(cellAt(1).item(), QString());
    QCOMPARE(cellAt(2).dataCharacter(), QString()); // the start is gone
    QCOMPARE(cellAt(1).text(u"data_effect"_s), u"kept"_s);
    QCOMPARE(cellAt(0).type(), u"EMPTY"_s);
    // Each cell's tile name must go into that cell's record, not into the shared entry, or later
    // placements would start from the wrong picture.
    QCOMPARE(water.value(u"image"_s), u"water00000000.png"_s); // the entry stays as it was

    // With the selection dialog on, the water entry asks for fields and tiles them.
    m_editor->setAvailableDialogs({u"WATER"_s});
    m_editor->updateBoard(Fields, fieldsEntry(u"DEATH"_s), 7);
    QCOMPARE(m_editor->pendingDialog(), u"WATER"_s);
    // This dialog answers with a list of cells, where the container dialog answers with a map of
    // values.
    m_editor->dialogAccepted(QVariantList{4, 5});
    m_clock.runDeferred();
    QCOMPARE(cellAt(4).image(), u"water11110111.png"_s);
    QCOMPARE(cellAt(7).type(), u"EMPTY"_s); // the drop target was not selected
}

// Starts without a GUI application, so nothing these tests reach may need one.
QTEST_GUILESS_MAIN(TestPlacement)
#include "test_placement.moc"
