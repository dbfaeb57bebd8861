// The field actions: each one's answer, its change of the board and of the counts.
#include "gamefixture.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QtTest>

using namespace plunio;
using namespace fixture;
using namespace Qt::StringLiterals;

namespace {

// Builds an inner map as one typed expression, so it can sit as a QVariant value inside another
// brace list. With a repeated key the later pair wins, since insert replaces.
QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> pairs)
{
    QVariantMap m;
    for (const auto &p : pairs)
        m.insert(p.first, p.second);
    return m;
}

// The direction is given by name here. The push rows pass the number 0 instead, and one of them
// uses this map to show that push refuses the name.
const QVariantMap right = {{u"direction"_s, u"RIGHT"_s}};
// The item key carries whatever the action is about: a tool, or for transfer-energy the id of the
// hero that receives.
QVariantMap rightWith(const QString &item) { return {{u"direction"_s, u"RIGHT"_s}, {u"item"_s, item}}; }

} // namespace

// Single actions are checked through one table, each row on a fresh board. The other slots play
// short scenes in which the result depends on earlier steps or on a second hero.
class TestFieldActions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before actions() and then runs actions() once for each row; the _data
    // suffix makes the link.
    void actions_data();
    void actions();
    void buttons();
    void otherHeroesRepublishAfterAFieldAction();
    void pushFromACrackedFloor();
    void noWinRulesAfterSendPushOrSay();
};

// Each row streams its values in the order of the columns, and the types must match exactly. Where
// a QString column is an empty string, actions() skips that check or sets nothing up.
void TestFieldActions::actions_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QVariantMap>("overrides");
    // Entries are name=value, parted by semicolons. A bare name belongs to main:
    // KNIFE=3;KNIFE_b1=2 sets KNIFE_main to 3 and KNIFE_b1 to 2. An energy_ entry sets the energy
    // of the hero named after the prefix.
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("type");
    // Compact JSON of the record's data. The keys of a QVariantMap are sorted, so count has to
    // stand before item in the expected text.
    QTest::addColumn<QString>("data");
    // Entries are index:key=value, read from the board after the action has settled.
    QTest::addColumn<QString>("cells");
    // Unlike in the held column, names here are written in full, with the hero's suffix, because
    // they are looked up as they stand.
    QTest::addColumn<QString>("counts");
    // Time on the manual clock from dispatch until everything is idle. 0 demands that no time
    // passes; -1 leaves the time unchecked.
    QTest::addColumn<int>("ms");

    const QVariantMap none;
    // Lays an opponent over the floor at cell 1. The key is text because a QVariantMap has string
    // keys; actions() turns it into a cell index.
    const QVariantMap enemy = {{u"1"_s, map({{u"type"_s, u"OPPONENT"_s}, {u"data_sections"_s, u"[[1]]"_s}, {u"data_current_position"_s, 1}})}};

    // One item is taken per collect: the count goes from 3 to 2 and the cell stays GATHER. Only
    // the last item empties it, as the next row shows.
    QTest::newRow("collect one of three coins")
        << QStringList{u"Mc"_s} << QVariantMap{{u"1"_s, map({{u"data_item_count"_s, 3}})}} << "" << "collect" << right
        << "ITEM_TAKEN" << "\"PLANT\"" << "1:type=GATHER;1:data_item_count=2" << "PLANT_main=1" << 400;
    QTest::newRow("collect the last coin") << QStringList{u"Mc"_s} << none << "" << "collect" << right
        << "ITEM_TAKEN" << "" << "1:type=EMPTY" << "PLANT_main=1" << 400;
    QTest::newRow("a cell with no count gives its last item")
        << QStringList{u"Mc"_s} << QVariantMap{{u"1"_s, map({{u"data_item_count"_s, 0}})}} << "" << "collect" << right
        << "ITEM_TAKEN" << "" << "1:type=EMPTY" << "PLANT_main=1" << -1;
    QTest::newRow("collect from floor") << QStringList{u"M."_s} << none << "" << "collect" << right
        << "WRONG_ACTION" << "" << "" << "" << 0;
    // Direction -1 means the hero's own cell, so the coin next to it at cell 1 must stay.
    QTest::newRow("collect on the own cell with direction -1") << QStringList{u"Mc"_s} << none << "" << "collect"
        << QVariantMap{{u"direction"_s, -1}} << "WRONG_ACTION" << "" << "1:type=GATHER" << "" << -1;

    QTest::newRow("cut lianas with the knife") << QStringList{u"ML"_s} << none << "KNIFE=1" << "use" << rightWith(u"KNIFE"_s)
        << "EQUIPMENT_UPDATED" << "[{\"count\":0,\"item\":\"KNIFE\"}]" << "1:type=EMPTY" << "KNIFE_main=0" << 600;
    // Two counts change, so the data lists both in order: the spent key at 0, then the coins at 3.
    // The chest's own count drops to 0 along with its type.
    QTest::newRow("open a gold chest of three coins") << QStringList{u"MK"_s} << none << "KEY_GOLD=1" << "use" << rightWith(u"KEY_GOLD"_s)
        << "EQUIPMENT_UPDATED" << "[{\"count\":0,\"item\":\"KEY_GOLD\"},{\"count\":3,\"item\":\"PLANT\"}]"
        << "1:type=EMPTY;1:data_item_count=0" << "PLANT_main=3" << 600;
    // The rod is not used up: ROD_main stays 1 and the data lists only the fish. The cell turns
    // into DEATH with WOOD as its key.
    QTest::newRow("catch a fish with the rod") << QStringList{u"MF"_s} << none << "ROD=1" << "use" << rightWith(u"ROD"_s)
        << "EQUIPMENT_UPDATED" << "[{\"count\":1,\"item\":\"FISH\"}]" << "1:type=DEATH;1:data_key=WOOD" << "ROD_main=1;FISH_main=1" << 0;
    // One piece of wood is spent, 2 to 1, and the data gives the count that is left, not the
    // amount used.
    QTest::newRow("build a bridge over water") << QStringList{u"MW"_s} << none << "WOOD=2" << "use" << rightWith(u"WOOD"_s)
        << "EQUIPMENT_UPDATED" << "[{\"count\":1,\"item\":\"WOOD\"}]" << "1:type=EMPTY;1:orientation=0" << "WOOD_main=1" << 400;
    QTest::newRow("use a knife the hero does not hold") << QStringList{u"ML"_s} << none << "" << "use" << rightWith(u"KNIFE"_s)
        << "WRONG_ACTION" << "" << "1:type=OBSTACLE" << "KNIFE_main=0" << 0;
    QTest::newRow("use the wrong tool") << QStringList{u"ML"_s} << none << "PICK=1" << "use" << rightWith(u"PICK"_s)
        << "WRONG_ACTION" << "" << "1:type=OBSTACLE" << "PICK_main=1" << 0;
    QTest::newRow("a potion does not open a chest") << QStringList{u"MK"_s} << none << "POTION=1" << "use" << rightWith(u"POTION"_s)
        << "WRONG_ACTION" << "" << "1:type=CONTAINER" << "POTION_main=1;PLANT_main=0" << 0;
    // The enemy is there, so the refusal can only come from the missing potion; the next row
    // differs just in holding one.
    QTest::newRow("a potion the hero does not hold does nothing") << QStringList{u"M."_s} << enemy << "" << "use" << rightWith(u"POTION"_s)
        << "WRONG_ACTION" << "" << "1:type=OPPONENT" << "POTION_main=0" << 0;
    QTest::newRow("a potion removes the enemy") << QStringList{u"M."_s} << enemy << "POTION=1" << "use" << rightWith(u"POTION"_s)
        << "EQUIPMENT_UPDATED" << "[{\"count\":0,\"item\":\"POTION\"}]" << "1:type=EMPTY" << "POTION_main=0" << 0;
    // The cell type is still DEATH, but the changed death type makes the wood useless. Nothing is
    // spent, and the data is a plain string, hence the inner quotes.
    QTest::newRow("water of another kind has no use")
        << QStringList{u"MW"_s} << QVariantMap{{u"1"_s, map({{u"data_death_type"_s, u"LAVA"_s}})}} << "WOOD=1" << "use" << rightWith(u"WOOD"_s)
        << "WRONG_ACTION" << "\"NO ACTION\"" << "1:type=DEATH" << "WOOD_main=1" << 0;

    QTest::newRow("send a message with a note") << QStringList{u"M."_s} << none << "NOTE_1=1" << "send"
        << QVariantMap{{u"type"_s, u"ENVELOPE_2"_s}, {u"note"_s, u"NOTE_1"_s}}
        << "EQUIPMENT_UPDATED" << "[{\"count\":0,\"item\":\"NOTE_1\"}]" << "" << "NOTE_1_main=0" << 0;
    // Leaving the note out gives NO_ACTION; naming a note that is not held, as in the next row,
    // gives WRONG_ACTION.
    QTest::newRow("send a message without a note") << QStringList{u"M."_s} << none << "" << "send"
        << QVariantMap{{u"type"_s, u"ENVELOPE_2"_s}} << "NO_ACTION" << "" << "" << "" << 0;
    QTest::newRow("send a note the hero does not hold") << QStringList{u"M."_s} << none << "" << "send"
        << QVariantMap{{u"type"_s, u"ENVELOPE_2"_s}, {u"note"_s, u"NOTE_1"_s}} << "WRONG_ACTION" << "" << "" << "NOTE_1_main=0" << 0;

    // The box goes from cell 1 to cell 2, which must be free: water, or no cell at all, refuses
    // the push in the two rows after this.
    QTest::newRow("push a box onto floor") << QStringList{u"MP."_s} << none << "" << "push" << QVariantMap{{u"direction"_s, 0}}
        << "MOVED" << "1" << "1:type=EMPTY;2:type=PUSH" << "" << 700;
    QTest::newRow("push a box into water") << QStringList{u"MPW"_s} << none << "" << "push" << QVariantMap{{u"direction"_s, 0}}
        << "WRONG_ACTION" << "" << "1:type=PUSH" << "" << 0;
    QTest::newRow("push a box against the board's edge") << QStringList{u"MP"_s} << none << "" << "push" << QVariantMap{{u"direction"_s, 0}}
        << "WRONG_ACTION" << "" << "1:type=PUSH" << "" << 0;
    // Same board as the push that succeeds; only the form of the direction differs.
    QTest::newRow("push with a direction name finds no box") << QStringList{u"MP."_s} << none << "" << "push" << right
        << "WRONG_ACTION" << "" << "1:type=PUSH" << "" << 0;

    // The figure steps from cell 1 to cell 2 and changes from NPC_1 to NPC, and the note is spent.
    // In the next row a coin blocks cell 2, so neither happens.
    QTest::newRow("say the note to the figure") << QStringList{u"MN."_s} << none << "NOTE_1=1" << "say" << right
        << "EQUIPMENT_UPDATED" << "[{\"count\":0,\"item\":\"NOTE_1\"}]" << "1:type=EMPTY;2:type=NPC" << "NOTE_1_main=0" << 700;
    QTest::newRow("a figure with no room to step keeps the note") << QStringList{u"MNc"_s} << none << "NOTE_1=1" << "say" << right
        << "WRONG_ACTION" << "" << "1:type=NPC_1" << "NOTE_1_main=1" << 0;
    QTest::newRow("say to floor") << QStringList{u"M.."_s} << none << "NOTE_1=1" << "say" << right
        << "WRONG_ACTION" << "" << "" << "NOTE_1_main=1" << 0;

    // The whole stock changes hands, not one piece: 3 + 2 = 5 for b1 and 0 for main.
    QTest::newRow("hand three knives to b1 holding two") << QStringList{u"MB"_s} << none << "KNIFE=3;KNIFE_b1=2" << "send-stuff"
        << rightWith(u"KNIFE"_s) << "EQUIPMENT_TRANSFER" << "" << "" << "KNIFE_main=0;KNIFE_b1=5" << 0;
    // b1 stands at cell 2, one cell too far; the neighbour at cell 1 is floor, so the knives stay
    // with main.
    QTest::newRow("hand knives to nobody") << QStringList{u"M.B"_s} << none << "KNIFE=3" << "send-stuff"
        << rightWith(u"KNIFE"_s) << "WRONG_ACTION" << "" << "" << "KNIFE_main=3" << 0;
    // 50 units move: main goes from its initial 100 to 50, b1 from 150 to 200.
    QTest::newRow("pass energy to b1") << QStringList{u"MB"_s} << none << "energy_b1=150" << "transfer-energy"
        << rightWith(u"b1"_s) << "ENERGY_TRANSFER" << "" << "" << "energy_main=50;energy_b1=200" << 0;
    QTest::newRow("pass energy to a hero who is not there") << QStringList{u"MB"_s} << none << "" << "transfer-energy"
        << rightWith(u"b2"_s) << "WRONG_ACTION" << "" << "" << "energy_main=100" << 0;

    QTest::newRow("drop a bomb on floor") << QStringList{u"M."_s} << none << "BOMB=2" << "drop" << right
        << "EQUIPMENT_UPDATED" << "[{\"count\":1,\"item\":\"BOMB\"}]" << "1:type=BOMB" << "BOMB_main=1" << 0;
    // The finish refuses the bomb by an explosion at the hero's own cell 0, yet the count stays 2
    // and the finish stays. Dropping with no bomb ends in the same record type, while a coin in
    // the way is only a wrong action.
    QTest::newRow("drop a bomb on the finish") << QStringList{u"ME"_s} << none << "BOMB=2" << "drop" << right
        << "EXPLOSION_SELF" << "{\"position\":0,\"robot\":\"main\"}" << "1:type=END" << "BOMB_main=2" << 0;
    QTest::newRow("drop without a bomb") << QStringList{u"M."_s} << none << "" << "drop" << right
        << "EXPLOSION_SELF" << "" << "1:type=EMPTY" << "" << 0;
    QTest::newRow("drop a bomb on a coin") << QStringList{u"Mc"_s} << none << "BOMB=2" << "drop" << right
        << "WRONG_ACTION" << "" << "1:type=GATHER" << "BOMB_main=2" << 0;
    // The parameters come back unchanged as the record's data.
    QTest::newRow("forced error") << QStringList{u"M."_s} << none << "" << "error" << QVariantMap{{u"type"_s, u"x"_s}}
        << "FORCED_ERROR" << "{\"type\":\"x\"}" << "" << "" << 0;
}

void TestFieldActions::actions()
{
    QFETCH(QStringList, rows);
    QFETCH(QVariantMap, overrides);
    QFETCH(QString, held);
    QFETCH(QString, action);
    QFETCH(QVariantMap, params);
    QFETCH(QString, type);
    QFETCH(QString, data);
    QFETCH(QString, cells);
    QFETCH(QString, counts);
    QFETCH(int, ms);

    // The fixture wants cell indexes as integers, while the table's keys are text such as "1".
    QMap<int, QVariantMap> cellOverrides;
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        cellOverrides.insert(it.key().toInt(), it.value().toMap());
    Game g(rows, cellOverrides);
    // Picks out energy entries: the prefix is seven characters long, so energy_b1 gives the hero
    // b1. Any other name yields null and is left as it was, for use as a global variable.
    auto heroOf = [&](QString &name) {
        if (name.startsWith(u"energy_"_s)) {
            const QString id = name.mid(7);
            name.clear();
            return g.hero(id);
        }
        // The cast gives both returns the type Hero *; a bare nullptr would break the lambda's
        // return type deduction.
        return static_cast<Hero *>(nullptr);
    };
    for (const QString &entry : held.split(u';', Qt::SkipEmptyParts)) {
        QString name = entry.section(u'=', 0, 0);
        const int value = entry.section(u'=', 1).toInt();
        // Only a name with an underscore that ends in b1 is kept whole. NOTE_1 also has an
        // underscore but must still become NOTE_1_main.
        if (Hero *h = heroOf(name))
            h->setEnergy(value);
        else
            g.globals.setGlobalVariable(name.contains(u'_') && name.endsWith(u"b1"_s) ? name : name + u"_main"_s, value);
    }

    // Read after the board is set up, so that only the action's own time is measured.
    const qint64 start = g.scheduler.now();
    Promise p = g.act(u"main"_s, action, params);
    // Even a refusal that takes 0 ms must not settle inside the dispatch; it waits for the clock
    // to be run.
    QVERIFY(p.isPending());
    g.scheduler.runUntilIdle();
    const QVariantMap r = p.value().toMap();
    QVERIFY(p.isFulfilled());
    QCOMPARE(typeOf(r), type);
    if (type == u"WRONG_ACTION"_s || type == u"EQUIPMENT_UPDATED"_s || type == u"ITEM_TAKEN"_s)
        QCOMPARE(r.value(u"robot"_s).toString(), u"main"_s);
    if (!data.isEmpty()) {
        // The data may be a bare string or number, which QJsonDocument cannot hold at top level,
        // so it is wrapped in a list: "PLANT" is compared as ["PLANT"].
        const QByteArray got = QJsonDocument::fromVariant(QVariantList{r.value(u"data"_s)}).toJson(QJsonDocument::Compact);
        QCOMPARE(QString::fromUtf8(got), u"["_s + data + u"]"_s);
    }
    // 1:data_item_count=2 splits into cell 1, key data_item_count and value 2. Values are compared
    // as text, so numbers and names need no separate handling.
    for (const QString &c : cells.split(u';', Qt::SkipEmptyParts)) {
        const int index = c.section(u':', 0, 0).toInt();
        const QString key = c.section(u':', 1).section(u'=', 0, 0);
        const QString value = c.section(u'=', 1);
        QCOMPARE(g.board.at(index).value(key).toString(), value);
    }
    for (const QString &c : counts.split(u';', Qt::SkipEmptyParts)) {
        QString name = c.section(u'=', 0, 0);
        const int value = c.section(u'=', 1).toInt();
        if (Hero *h = heroOf(name))
            QCOMPARE(h->energy(), value);
        else
            QCOMPARE(g.count(name), value);
    }
    if (ms >= 0)
        QCOMPARE(g.scheduler.now() - start, qint64(ms));
    // Once settled, with success or refusal, the hero must be free for its next task.
    QVERIFY(!g.hero()->running());
}

// Three separate boards: a chain of teleport cells, a trap with a second hero on it, then lights
// and a door.
void TestFieldActions::buttons()
{
    // The links form a chain: the button at 1 points to the teleport at 2, which points to the
    // exit at 3. All start switched off.
    const QVariantMap button = {{u"type"_s, u"TELEPORT_BUTTON"_s}, {u"data_out_index"_s, 2}, {u"data_toggle_state"_s, false},
                                {u"data_open_image"_s, u"on.png"_s}, {u"data_close_image"_s, u"off.png"_s}};
    const QVariantMap exit = {{u"data_toggle_state"_s, false}, {u"data_open_image"_s, u"image-3c.png"_s},
                              {u"data_close_image"_s, u"image-3d.png"_s}};
    // The teleport button switches itself, its teleport and the teleport's exit.
    Game g({u"M.Q."_s}, {{1, button}, {2, {{u"data_toggle_state"_s, false}, {u"data_out_index"_s, 3}}}, {3, exit}});
    QCOMPARE(typeOf(g.run(u"main"_s, u"click"_s, right)), u"TELEPORTER_TOGGLED"_s);
    for (int i : {1, 2, 3})
        QVERIFY2(g.board.at(i).dataToggleState(), qPrintable(QString::number(i)));
    QCOMPARE(g.board.at(3).foreground(), u"image-3c.png"_s);
    // Now on, the teleport moves the hero to the exit.
    g.run(u"move-right"_s);
    // The first move took the hero from 0 to the button's cell 1. This one enters cell 2 and must
    // end at 3.
    const QVariantMap jump = g.run(u"move-right"_s);
    QCOMPARE(typeOf(jump), u"MOVED"_s);
    QCOMPARE(g.hero()->currentPosition(), 3);
    QCOMPARE(g.hero()->cell(), 3);
    QVERIFY(g.sounds.played.contains(u"teleport"_s));
    QVERIFY(!g.sounds.played.contains(u"collect"_s));

    // A trap button reports the other heroes now standing on a live trap.
    const QVariantMap traps = {{u"type"_s, u"TRAPS_BUTTON"_s}, {u"data_out_indexes"_s, u"[2]"_s},
                               {u"data_open_image"_s, u"button-traps-on-red.png"_s}, {u"data_close_image"_s, u"button-traps-off-red.png"_s}};
    Game t({u"M.BT"_s}, {{1, traps}, {3, {{u"data_toggle_state"_s, false}}}});
    // Points the button at cell 3, where the trap is; it was built pointing at cell 2, where b1
    // starts.
    t.board.merge(1, {{u"data_out_indexes"_s, u"[3]"_s}});
    // The trap is still off, so b1 enters it with an ordinary MOVED. Only the click that follows
    // makes it live under b1.
    QCOMPARE(typeOf(t.run(u"b1"_s, u"move-right"_s)), u"MOVED"_s);
    const QVariantMap caught = t.run(u"main"_s, u"click"_s, right);
    QCOMPARE(typeOf(caught), u"TRAP_OTHER_PLAYER"_s);
    QCOMPARE(caught.value(u"robots"_s).toStringList(), QStringList{u"b1"_s});
    QVERIFY(t.board.at(3).dataToggleState());
    // The second click switches the trap off again, so b1, still standing there, is no longer
    // reported.
    QCOMPARE(typeOf(t.run(u"main"_s, u"click"_s, right)), u"TRAPS_TOGGLED"_s);

    // Lights and doors.
    const QVariantMap lights = {{u"type"_s, u"LIGHTS_BUTTON"_s}, {u"data_out_indexes"_s, u"[0]"_s}};
    const QVariantMap door = {{u"type"_s, u"DOOR_BUTTON"_s}, {u"data_out_index"_s, 9}};
    // Rows are five cells wide, so main starts at 6 with the lights button straight above at 1,
    // and the door is at 9.
    Game l({u"b...."_s, u"dM..D"_s}, {{1, lights}});
    QCOMPARE(typeOf(l.run(u"main"_s, u"click"_s, {{u"direction"_s, u"UP"_s}})), u"LIGHTS_TOGGLED"_s);
    QCOMPARE(l.type(5), u"EMPTY"_s);
    l.run(u"move-right"_s);
    l.run(u"move-right"_s);
    // Two moves have brought main from 6 to 8. That cell is still plain floor, so a click on the
    // own cell is refused until the door button is merged in.
    QCOMPARE(typeOf(l.run(u"main"_s, u"click"_s, {{u"direction"_s, -1}})), u"WRONG_ACTION"_s);
    l.board.merge(8, door);
    QCOMPARE(typeOf(l.run(u"main"_s, u"click"_s, {{u"direction"_s, -1}})), u"DOORSWITCH_TOGGLED"_s);
    QVERIFY(l.grid.canEntry(9));
    QCOMPARE(l.type(9), u"SWITCH_DOOR_OPEN"_s);
}

// A hero's FIELD_ variables describe its neighbours, so they go stale when another hero changes
// the board. b1 must see the cut lianas without acting itself.
void TestFieldActions::otherHeroesRepublishAfterAFieldAction()
{
    Game g({u"MLB"_s});
    g.globals.setGlobalVariable(u"KNIFE_main"_s, 1);
    // Waiting makes b1 publish its surroundings first; the later EMPTY then proves an update and
    // not a first value.
    g.run(u"b1"_s, u"wait"_s);
    QCOMPARE(g.globals.globalVariable(u"FIELD_LEFT_b1"_s).toString(), u"LIANAS"_s);
    g.run(u"main"_s, u"use"_s, rightWith(u"KNIFE"_s));
    QCOMPARE(g.globals.globalVariable(u"FIELD_LEFT_b1"_s).toString(), u"EMPTY"_s);
    QCOMPARE(g.globals.globalVariable(u"FIELD_RIGHT_main"_s).toString(), u"EMPTY"_s);
    QCOMPARE(g.sounds.played.count(u"destroy rock"_s), 1);
}

void TestFieldActions::pushFromACrackedFloor()
{
    // A refused push from a cracked floor still turns that floor into water.
    Game g({u"OMPc"_s});
    // main goes from 1 to 0. The push then meets the bare cell 1, with the box out of reach at 2,
    // and is refused.
    g.run(u"move-left"_s);
    QCOMPARE(typeOf(g.run(u"main"_s, u"push"_s, {{u"direction"_s, 0}})), u"WRONG_ACTION"_s);
    QCOMPARE(g.type(0), u"DEATH"_s);
}

void TestFieldActions::noWinRulesAfterSendPushOrSay()
{
    // Cell 0 is loaded as main's start so that a hero is placed there, then turned into the finish
    // beneath it. The hero stands on END without having made a move.
    Game g({u"E."_s}, {{0, {{u"type"_s, u"START"_s}, {u"data_character"_s, u"main"_s}}}});
    g.board.merge(0, {{u"type"_s, u"END"_s}});
    g.env.setModeNumber(1);
    g.env.setEndCondition({u"any"_s, false, false});
    // The win condition already holds at this point, as the collect at the end shows, yet send and
    // say must return their own records.
    QCOMPARE(typeOf(g.run(u"main"_s, u"send"_s, {{u"type"_s, u"ENVELOPE_1"_s}})), u"NO_ACTION"_s);
    QCOMPARE(typeOf(g.run(u"main"_s, u"say"_s, right)), u"WRONG_ACTION"_s);
    // A refused collect is judged by the win rules: here the hero stands on its finish.
    QCOMPARE(typeOf(g.run(u"main"_s, u"collect"_s)), u"WIN"_s);
}

// Runs with a QCoreApplication, so no display is needed. The class with Q_OBJECT lives in this
// .cpp, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestFieldActions)
#include "test_fieldactions.moc"
