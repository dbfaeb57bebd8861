// The inventory bar: which rows a level registers, and how result records change what it shows.
#include "gamefixture.h"

#include "board/toolsmodel.h"
#include "characters/equipmentmodel.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

using namespace plunio;
using namespace fixture;
using namespace Qt::StringLiterals;

namespace {

QStringList shown(const EquipmentModel &m)
{
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i) {
        const QModelIndex idx = m.index(i);
        out << m.data(idx, EquipmentModel::ModelDataRole).toString() + u'='
                   + QString::number(m.data(idx, EquipmentModel::CountRole).toInt());
    }
    return out;
}

QVariantMap updated(const QString &item, int count)
{
    return {{u"type"_s, u"EQUIPMENT_UPDATED"_s}, {u"robot"_s, u"main"_s},
            {u"data"_s, QVariantList{QVariantMap{{u"item"_s, item}, {u"count"_s, count}}}}};
}

QVariantMap taken(const QString &item)
{
    return {{u"type"_s, u"ITEM_TAKEN"_s}, {u"robot"_s, u"main"_s}, {u"data"_s, item}};
}

} // namespace

class TestEquipment : public QObject
{
    Q_OBJECT

private slots:
    void levelRegistersItsItems();
    void recordsChangeTheBar();
    void theBarFollowsAHerosRun();
    void aChangeTouchesOnlyItsCell();
};

void TestEquipment::levelRegistersItsItems()
{
    Game g({u"MNcKkc"_s}, {{5, {{u"foreground"_s, u"other-coin.png"_s}}}});
    ToolsModel tools;
    tools.reset(); // every block on: the drop block too
    EquipmentModel bar(&g.board, &tools, &g.globals);
    bar.init();
    QCOMPARE(shown(bar), (QStringList{u"PICK=1"_s, u"BOMB=2"_s}));
    QCOMPARE(g.count(u"BOMB_main"_s), 2);
    QCOMPARE(g.count(u"PICK_main"_s), 1);
    QStringList rows;
    bar.forEach([&](const QVariantMap &row, int) { rows << row.value(u"modelData"_s).toString(); });
    QCOMPARE(rows, (QStringList{u"PICK"_s, u"BOMB"_s, u"NOTE_1"_s, u"PLANT"_s, u"KNIFE"_s}));
    // A row's picture comes from the first record carrying the item.
    QCOMPARE(bar.get(bar.indexOfItem(u"PLANT"_s)).value(u"image"_s).toString(), u"collect/action-collect-object-primary.png"_s);
    QCOMPARE(bar.get(bar.indexOfItem(u"NOTE_1"_s)).value(u"image"_s).toString(), u"action-use-object-10-right.png"_s);

    // Without the drop block there are no starting bombs.
    EquipmentModel plain(&g.board, nullptr, &g.globals);
    plain.setCharacter(u"b1"_s);
    plain.init();
    QCOMPARE(plain.rowCount(), 0);
    QCOMPARE(plain.size(), 3);
    QVERIFY(!g.globals.globalVariable(u"BOMB_b1"_s).isValid());
}

void TestEquipment::recordsChangeTheBar()
{
    EquipmentModel bar(nullptr, nullptr, nullptr);
    for (const QString &item : {u"PLANT"_s, u"KEY_GOLD"_s, u"KNIFE"_s})
        bar.registerVariable(item, item.toLower() + u".png"_s);
    bar.equipmentMiddleware(taken(u"KNIFE"_s));
    bar.equipmentMiddleware(taken(u"PLANT"_s));
    QCOMPARE(shown(bar), (QStringList{u"KNIFE=1"_s, u"PLANT=1"_s}));
    // A second coin changes the count, not the place; a first key goes to the end.
    bar.equipmentMiddleware(taken(u"PLANT"_s));
    bar.equipmentMiddleware(taken(u"KEY_GOLD"_s));
    QCOMPARE(shown(bar), (QStringList{u"KNIFE=1"_s, u"PLANT=2"_s, u"KEY_GOLD=1"_s}));
    // A used-up item disappears and keeps its place; gained again, it is shown last.
    bar.equipmentMiddleware(updated(u"KNIFE"_s, 0));
    QCOMPARE(shown(bar), (QStringList{u"PLANT=2"_s, u"KEY_GOLD=1"_s}));
    bar.equipmentMiddleware(taken(u"KNIFE"_s));
    QCOMPARE(shown(bar), (QStringList{u"PLANT=2"_s, u"KEY_GOLD=1"_s, u"KNIFE=1"_s}));
    // A handed-over count moves nothing; an unknown item and a "COIN" change nothing.
    bar.equipmentMiddleware(updated(u"PLANT"_s, 7));
    bar.equipmentMiddleware(updated(u"ROD"_s, 3));
    bar.equipmentMiddleware(taken(u"COIN"_s));
    bar.equipmentMiddleware({{u"type"_s, u"MOVED"_s}});
    QCOMPARE(shown(bar), (QStringList{u"PLANT=7"_s, u"KEY_GOLD=1"_s, u"KNIFE=1"_s}));
    QCOMPARE(bar.coins(), 7);
    bar.clear();
    QCOMPARE(bar.coins(), 0);
    QCOMPARE(bar.size(), 0);
}

void TestEquipment::theBarFollowsAHerosRun()
{
    Game g({u"MkK."_s}, {{1, {{u"item"_s, u"KEY_GOLD"_s}}}});
    EquipmentModel bar(&g.board, nullptr, &g.globals);
    bar.init();
    auto act = [&](const QString &name, const QVariantMap &params) { bar.equipmentMiddleware(g.run(u"main"_s, name, params)); };
    act(u"collect"_s, {{u"direction"_s, u"RIGHT"_s}});
    QCOMPARE(shown(bar), QStringList{u"KEY_GOLD=1"_s});
    g.run(u"move-right"_s);
    act(u"use"_s, {{u"direction"_s, u"RIGHT"_s}, {u"item"_s, u"KEY_GOLD"_s}});
    QCOMPARE(shown(bar), QStringList{u"PLANT=3"_s});
    QCOMPARE(bar.coins(), g.count(u"PLANT_main"_s));
}

// The views keep their cells through a run: a count changes in place, a gained or used-up item
// adds or takes one cell, and the bar is never rebuilt (which would remake every cell).
void TestEquipment::aChangeTouchesOnlyItsCell()
{
    EquipmentModel bar(nullptr, nullptr, nullptr);
    for (const QString &item : {u"PLANT"_s, u"KEY_GOLD"_s, u"KNIFE"_s})
        bar.registerVariable(item, item.toLower() + u".png"_s);
    QAbstractItemModelTester checker(&bar, QAbstractItemModelTester::FailureReportingMode::QtTest);
    bar.equipmentMiddleware(taken(u"KNIFE"_s));
    bar.equipmentMiddleware(taken(u"PLANT"_s));
    QSignalSpy resets(&bar, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&bar, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&bar, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&bar, &QAbstractItemModel::dataChanged);
    const QPersistentModelIndex coins = bar.index(1);

    bar.equipmentMiddleware(taken(u"PLANT"_s));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(inserted.size() + removed.size(), 0);

    bar.equipmentMiddleware(taken(u"KEY_GOLD"_s));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 2);

    bar.equipmentMiddleware(updated(u"KNIFE"_s, 0));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    // A count that stays is no change at all.
    bar.equipmentMiddleware(updated(u"KEY_GOLD"_s, 1));

    QCOMPARE(resets.size(), 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(coins.row(), 0);
    QCOMPARE(bar.data(coins, EquipmentModel::CountRole).toInt(), 2);
    QCOMPARE(shown(bar), (QStringList{u"PLANT=2"_s, u"KEY_GOLD=1"_s}));
}

QTEST_GUILESS_MAIN(TestEquipment)
#include "test_equipment.moc"
