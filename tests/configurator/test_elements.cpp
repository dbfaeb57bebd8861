// Configured elements written into the board once their dialog is confirmed: the dropped field
// and its companions (exits, switches, wires, further traps), and the board selection the
// dialogs pick fields with.
#include "../support/boardsketch.h"

#include "board/boardmodel.h"
#include "configurator/boardselection.h"
#include "configurator/configuratorscript.h"
#include "configurator/elementplacement.h"
#include "configurator/palettetables.h"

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
    return {};
}

} // namespace

class TestElements : public QObject
{
    Q_OBJECT

private slots:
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

private:
    FieldRecord at(int i) const { return m_board.at(i); }
    BoardModel m_board;
};

void TestElements::aRedOpenTeleportWithItsExitAndSwitch()
{
    ElementPlacement::apply(m_board, u"TELEPORT"_s, 0, dropped(u"TELEPORT"_s),
                            {{u"exitIndex"_s, 4}, {u"buttonIndex"_s, 7}, {u"isOpen"_s, true}, {u"red"_s, true}});
    QCOMPARE(at(0).type(), u"TELEPORT"_s);
    QCOMPARE(at(0).foreground(), u"multimode/image-3b-red.png"_s);
    QCOMPARE(at(0).dataOutIndex(), 4);
    QVERIFY(at(0).dataToggleState());
    QCOMPARE(at(0).image(), u"image-1a.png"_s); // the floor stays
    QCOMPARE(at(4).type(), u"EMPTY"_s);
    QCOMPARE(at(4).foreground(), u"multimode/image-3c-red.png"_s);
    QCOMPARE(at(4).dataCloseImage(), u"multimode/image-3d-red.png"_s);
    QCOMPARE(at(7).type(), u"TELEPORT_BUTTON"_s);
    QCOMPARE(at(7).dataOutIndex(), 0);
    QCOMPARE(at(7).foreground(), u"multimode/action-press-image-3b-3d-red.png"_s);

    // Uncoloured and closed: the plain pictures.
    ElementPlacement::apply(m_board, u"TELEPORT"_s, 10, dropped(u"TELEPORT"_s), {{u"exitIndex"_s, 14}, {u"buttonIndex"_s, -1}});
    QCOMPARE(at(10).foreground(), u"image-3a.png"_s);
    QCOMPARE(at(14).foreground(), u"image-3d.png"_s);
}

void TestElements::aDoorAndItsSwitch()
{
    ElementPlacement::apply(m_board, u"SWITCH_DOOR"_s, 2, dropped(u"SWITCH_DOOR"_s), {{u"buttonIndex"_s, 5}, {u"blue"_s, true}});
    QCOMPARE(at(2).foreground(), u"multimode/image-4a-blue.png"_s);
    QCOMPARE(at(2).dataOpenImage(), u"multimode/image-4b-blue.png"_s);
    QCOMPARE(at(5).type(), u"DOOR_BUTTON"_s);
    QCOMPARE(at(5).dataOutIndex(), 2);
    // The door starts closed: its switch shows the open picture.
    QCOMPARE(at(5).foreground(), u"multimode/action-press-image-4a-blue.png"_s);
}

void TestElements::aTrapWithTwoFurtherTrapsAndAButton()
{
    ElementPlacement::apply(m_board, u"TRAP"_s, 3, dropped(u"TRAP"_s),
                            {{u"traps"_s, QVariantList{1, 2}}, {u"buttonIndex"_s, 11}, {u"horizontal"_s, false},
                             {u"color"_s, u"blue"_s}});
    for (const int i : {1, 2, 3}) {
        QCOMPARE(at(i).type(), u"TRAP"_s);
        QCOMPARE(at(i).foreground(), u"traps/trap-off-vertical-blue.png"_s);
        QCOMPARE(at(i).dataOpenImage(), u"traps/trap-on-vertical-blue.png"_s);
    }
    QCOMPARE(at(11).type(), u"TRAPS_BUTTON"_s);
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
    QCOMPARE(at(4).text(u"data_out_indexes"_s), u"[1,2,3]"_s);
    // The fields below the bulbs go dark and keep their type.
    QCOMPARE(at(6).type(), u"DARKNESS"_s);
    QCOMPARE(at(6).prevType(), u"EMPTY"_s);
    QCOMPARE(at(7).type(), u"DARKNESS"_s);
    // The middle bulb sits between lamp kinds on both sides.
    QCOMPARE(at(2).foreground(), u"image-2a.png"_s);
}

void TestElements::torchesLitFromAStartingFuse()
{
    ElementPlacement::apply(m_board, u"MATCHSTICK"_s, 12,
                            ConfiguratorScript::convertModificatorTemplate(PaletteTables::items().at(14)),
                            {{u"torches"_s, QVariantList{1}}, {u"wires"_s, QVariantList{2}}, {u"fuseIndex"_s, 3}});
    QCOMPARE(at(12).item(), u"MATCHSTICK"_s);
    QCOMPARE(at(1).type(), u"TORCH"_s);
    QCOMPARE(at(6).type(), u"DARKNESS"_s);
    QCOMPARE(at(2).type(), u"FUSE_WIRE"_s);
    QCOMPARE(at(3).type(), u"FUSE"_s);
    QCOMPARE(at(3).text(u"data_out_indexes"_s), u"[1,2]"_s);
    QCOMPARE(at(3).dataKey(), u"MATCHSTICK"_s);
}

void TestElements::aChestAndAnNpc()
{
    ElementPlacement::apply(m_board, u"CONTAINER"_s, 0, dropped(u"CONTAINER"_s),
                            {{u"data_item_count"_s, 3}, {u"data_item"_s, u"KNIFE"_s},
                             {u"data_item_icon"_s, u"collect/action-collect-object-1.png"_s}, {u"data_item_type"_s, QString()}});
    QCOMPARE(at(0).item(), u"CHEST_GOLD"_s);
    QCOMPARE(at(0).dataItem(), u"KNIFE"_s);
    QCOMPARE(at(0).dataItemCount(), 3);
    ElementPlacement::apply(m_board, u"NPC"_s, 1, dropped(u"NPC"_s),
                            {{u"note"_s, u"NOTE_2"_s}, {u"direction"_s, 3}, {u"facing"_s, u"right"_s}});
    QCOMPARE(at(1).type(), u"NPC_2"_s);
    QCOMPARE(at(1).item(), u"NOTE_2"_s);
    QCOMPARE(at(1).dataKey(), u"NOTE_2"_s);
    QCOMPARE(at(1).foreground(), u"action-use-object-11-right.png"_s);
    QCOMPARE(at(1).dataDirection(), 3);
}

void TestElements::anIndexLeftAtMinusOneWritesNothingThere()
{
    const QList<FieldRecord> before = m_board.records();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u".*"_s));
    ElementPlacement::apply(m_board, u"TORCHES_NONE"_s, 0, {}, {});
    QCOMPARE(m_board.records(), before); // an unknown dialog writes nothing
    // A damaged wire with no broken wire picked: the collectable wire is placed, nothing else.
    ElementPlacement::apply(m_board, u"ELECTRIC_WIRE"_s, 5,
                            ConfiguratorScript::convertModificatorTemplate(PaletteTables::items().at(13)),
                            {{u"bulbs"_s, QVariantList()}, {u"wires"_s, QVariantList()}, {u"damagedIndex"_s, -1},
                             {u"switchIndex"_s, -1}});
    QCOMPARE(at(5).item(), u"ELECTRIC_WIRE"_s);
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
    for (const int i : {7, 2, 9, 2})
        selection.click(i);
    QCOMPARE(selection.finish(), QVariant(QVariantList{7, 9})); // 2 clicked twice is out; sorted
    selection.beginMany(false);
    for (const int i : {7, 2, 9})
        selection.click(i);
    selection.cancel();
    selection.beginMany(false);
    selection.click(9);
    selection.click(2);
    QCOMPARE(selection.finish(), QVariant(QVariantList{9, 2})); // click order, nothing from the cancelled one
    selection.beginOne();
    QCOMPARE(selection.finish(), QVariant(0)); // field 0 without a click
    selection.beginOne();
    selection.click(4);
    selection.click(6);
    QCOMPARE(selection.finish(), QVariant(6));
    QVERIFY(!selection.isOpen());
}

QTEST_GUILESS_MAIN(TestElements)
#include "test_elements.moc"
