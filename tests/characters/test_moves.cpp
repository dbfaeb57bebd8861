// A hero's moves: the checks around each step in their order, timing, energy and health.
#include "gamefixture.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QtTest>

using namespace plunio;
using namespace fixture;
using namespace Qt::StringLiterals;

class TestMoves : public QObject
{
    Q_OBJECT

private slots:
    void moveChecksInOrder_data();
    void moveChecksInOrder();
    void accidentRecordsOnTheWire_data();
    void accidentRecordsOnTheWire();
    void moveTakesHalfAStepAndBusyHeroesSkip();
    void refusedMoveOnAHealthFieldStaysRefused();
    void crackedFloorTurnsToWaterBehindTheHero();
    void energyRunsOut();
    void energyFieldsStayWithinTheirBounds();
    void healthRunsOut();
    void invisibilityProtectsForFourMoves();
    void fieldGlobalsFollowTheHero();
    void singlePlayerFinishFlags();
    void twoHeroesInOneTick();
    void unknownActionIsRejectedWithARecord();
    void turnsAndWaitsCheckOnlyEnemiesAndDanger();
    void platformsAndMovingObstacles();
};

void TestMoves::moveChecksInOrder_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("sound");
    QTest::newRow("step onto floor") << QStringList{u"M."_s} << "move-right" << "MOVED" << "1" << "move main";
    QTest::newRow("step into water") << QStringList{u"MW"_s} << "move-right" << "IN_TRAP" << "WATER" << "trap";
    QTest::newRow("step onto a live trap") << QStringList{u"MT"_s} << "move-right" << "IN_TRAP" << "HOLE_h" << "laser trap";
    QTest::newRow("step into the dark below an unlit lamp") << QStringList{u".b"_s, u"Md"_s} << "move-right" << "IN_DARKNESS" << "" << "";
    QTest::newRow("water below an unlit lamp: the dark comes first") << QStringList{u".b"_s, u"MW"_s} << "move-right" << "IN_DARKNESS" << "" << "trap";
    QTest::newRow("step off the board") << QStringList{u"M"_s} << "move-right" << "UNVALID_MOVE" << "" << "";
    QTest::newRow("step onto no cell inside the board bumps") << QStringList{u"M#"_s} << "move-right" << "UNVALID_MOVE" << "1" << "";
    QTest::newRow("step into a rock") << QStringList{u"MR"_s} << "move-right" << "WRONG_ACTION" << "" << "";
    QTest::newRow("step into a closed door") << QStringList{u"MD"_s} << "move-right" << "WRONG_ACTION" << "" << "";
    QTest::newRow("step onto a live teleport: its exit is not checked") << QStringList{u"MQ.W"_s} << "move-right" << "MOVED" << "3" << "teleport";
    QTest::newRow("step onto a bomb") << QStringList{u"MX"_s} << "move-right" << "EXPLOSION" << "" << "bomb";
    QTest::newRow("step onto health +10") << QStringList{u"Mh"_s} << "move-right" << "MOVED_AND_HP_CHANGED" << "30" << "";
    QTest::newRow("stand on snakes and move on") << QStringList{u"MS."_s} << "move-right,move-right" << "IN_TRAP" << "SNAKES" << "trap";
    QTest::newRow("step up from the first row") << QStringList{u"M."_s} << "move-up" << "UNVALID_MOVE" << "" << "";
}

void TestMoves::moveChecksInOrder()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, moves);
    QFETCH(QString, type);
    QFETCH(QString, detail);
    QFETCH(QString, sound);
    Game g(rows, {{1, {{u"data_out_index"_s, 3}}}});
    QVariantMap r;
    for (const QString &move : moves.split(u','))
        r = g.run(u"main"_s, move);
    QCOMPARE(typeOf(r), type);
    if (type == u"IN_TRAP"_s) {
        QCOMPARE(dataOf(r).value(u"trap"_s).toString(), detail);
        QCOMPARE(dataOf(r).value(u"robot"_s).toString(), u"main"_s);
    } else if (!detail.isEmpty()) {
        QCOMPARE(r.value(u"data"_s).toString(), detail);
    } else if (type == u"UNVALID_MOVE"_s || type == u"WRONG_ACTION"_s) {
        QCOMPARE(r.value(u"robot"_s).toString(), u"main"_s);
        QVERIFY(!r.contains(u"data"_s));
    }
    if (!sound.isEmpty())
        QVERIFY2(g.sounds.played.contains(sound), qPrintable(g.sounds.played.join(u", "_s)));
    if (type == u"EXPLOSION"_s)
        QCOMPARE(g.type(1), u"EMPTY"_s);
}

void TestMoves::accidentRecordsOnTheWire_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("step into water") << QStringList{u"MW"_s} << "move-right"
                                     << QByteArray(R"({"data":{"position":1,"robot":"main","trap":"WATER"},"type":"IN_TRAP"})");
    QTest::newRow("step onto a bomb") << QStringList{u"MX"_s} << "move-right"
                                      << QByteArray(R"({"data":{"position":1,"robot":"main"},"type":"EXPLOSION"})");
    QTest::newRow("step into the dark") << QStringList{u".b"_s, u"Md"_s} << "move-right"
                                        << QByteArray(R"({"data":{"position":3},"type":"IN_DARKNESS"})");
    QTest::newRow("health runs out") << QStringList{u"MHH"_s} << "move-right,move-right"
                                     << QByteArray("{\"data\":\"BRAK PUNKT\xc3\x93W ZDROWIA\",\"type\":\"NO_HP\"}");
}

void TestMoves::accidentRecordsOnTheWire()
{
    // The whole record of a real move, as the outcome rules read it and a host sends it on.
    QFETCH(QStringList, rows);
    QFETCH(QString, moves);
    QFETCH(QByteArray, json);
    Game g(rows);
    QVariantMap r;
    for (const QString &move : moves.split(u','))
        r = g.run(u"main"_s, move);
    QCOMPARE(QJsonDocument::fromVariant(r).toJson(QJsonDocument::Compact), json);
}

void TestMoves::moveTakesHalfAStepAndBusyHeroesSkip()
{
    Game g({u"M..#"_s});
    Promise move = g.act(u"main"_s, u"move-right"_s);
    QVERIFY(move.isPending());
    // A second task for the same hero while it slides is skipped at once.
    Promise busy = g.act(u"main"_s, u"move-right"_s);
    g.scheduler.runDeferred();
    QCOMPARE(typeOf(busy.value().toMap()), u"SKIPPED"_s);
    g.scheduler.advance(199);
    QVERIFY(move.isPending());
    QCOMPARE(g.hero()->currentPosition(), 1);
    g.scheduler.advance(1);
    g.scheduler.runDeferred();
    QCOMPARE(typeOf(move.value().toMap()), u"MOVED"_s);
    QVERIFY(!g.hero()->running());

    // The fast speed halves the slides from the next move on.
    g.env.setRobotSpeed(200);
    g.run(u"main"_s, u"move-left"_s);
    const qint64 fastStart = g.scheduler.now();
    g.run(u"main"_s, u"move-right"_s);
    QCOMPARE(g.scheduler.now() - fastStart, 100);
    g.env.setRobotSpeed(400);

    // A bump lasts four frames and three more frame times, and keeps its last frame.
    g.run(u"main"_s, u"move-right"_s);
    const qint64 start = g.scheduler.now();
    Promise bump = g.act(u"main"_s, u"move-right"_s);
    g.scheduler.runUntilIdle();
    QCOMPARE(g.scheduler.now() - start, 1400);
    QCOMPARE(typeOf(bump.value().toMap()), u"UNVALID_MOVE"_s);
    QCOMPARE(g.hero()->animationFrame(), u"edge-right/step-4"_s);
    QVERIFY(g.hero()->isAnimated());
    QCOMPARE(g.hero()->currentPosition(), 3);
}

void TestMoves::refusedMoveOnAHealthFieldStaysRefused()
{
    Game g({u"MhR"_s});
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"MOVED_AND_HP_CHANGED"_s);
    QCOMPARE(g.count(u"hp_main"_s), 30);
    const QVariantMap refused = g.run(u"move-right"_s);
    QCOMPARE(typeOf(refused), u"WRONG_ACTION"_s);
    QCOMPARE(g.count(u"hp_main"_s), 30);
}

void TestMoves::crackedFloorTurnsToWaterBehindTheHero()
{
    Game g({u"MO."_s});
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"MOVED"_s);
    QCOMPARE(g.board.at(1).image(), u"field-crack-b.png"_s);
    QCOMPARE(typeOf(g.run(u"wait"_s)), u"WAITED"_s);
    QCOMPARE(g.type(1), u"ONE_STEP"_s);
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"MOVED"_s);
    QCOMPARE(g.type(1), u"DEATH"_s);
    QCOMPARE(g.board.at(1).image(), u"water11111111.png"_s);
    QCOMPARE(typeOf(g.run(u"move-left"_s)), u"IN_TRAP"_s);
}

void TestMoves::energyRunsOut()
{
    Game g({u"M...."_s});
    Hero *h = g.hero();
    h->setBatteryMode(true);
    h->setEnergy(10);
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"MOVED"_s);
    QCOMPARE(h->energy(), 0);
    const QVariantMap empty = g.run(u"move-right"_s);
    QCOMPARE(typeOf(empty), u"NO_ENERGY"_s);
    QCOMPARE(dataOf(empty).value(u"robot"_s).toString(), u"main"_s);
    QVERIFY(h->death());
    QCOMPARE(h->cell(), 1);
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"SKIPPED"_s);
    QCOMPARE(typeOf(g.run(u"collect"_s)), u"SKIPPED"_s);

    // From the start value a hero makes ten moves and the eleventh runs out.
    Game far({u"M..........."_s});
    far.hero()->setBatteryMode(true);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(typeOf(far.run(u"move-right"_s)), u"MOVED"_s);
    QCOMPARE(typeOf(far.run(u"move-right"_s)), u"NO_ENERGY"_s);
}

void TestMoves::energyFieldsStayWithinTheirBounds()
{
    Game g({u"M+-"_s});
    Hero *h = g.hero();
    h->setBatteryMode(true);
    h->setEnergy(180);
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"MOVED_AND_ENERGY_CHANGED"_s);
    QCOMPARE(h->energy(), 200);
    QCOMPARE(g.type(1), u"EMPTY"_s);
    h->setEnergy(10);
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"MOVED_AND_ENERGY_CHANGED"_s);
    QCOMPARE(h->energy(), 0);

    // Without battery mode the cells stay and change nothing.
    Game off({u"M+"_s});
    QCOMPARE(typeOf(off.run(u"move-right"_s)), u"MOVED"_s);
    QCOMPARE(off.type(1), u"ENERGY_ADD"_s);
    QCOMPARE(off.hero()->energy(), 100);
}

void TestMoves::healthRunsOut()
{
    Game g({u"MHH"_s});
    const QVariantMap first = g.run(u"move-right"_s);
    QCOMPARE(typeOf(first), u"MOVED_AND_HP_CHANGED"_s);
    QCOMPARE(first.value(u"data"_s).toInt(), 10);
    const QVariantMap second = g.run(u"move-right"_s);
    QCOMPARE(typeOf(second), u"NO_HP"_s);
    QCOMPARE(second.value(u"data"_s).toString(), u"BRAK PUNKTÓW ZDROWIA"_s);
}

void TestMoves::invisibilityProtectsForFourMoves()
{
    Game g({u"MS......"_s});
    g.globals.setGlobalVariable(u"BOTTLE_main"_s, 1);
    QCOMPARE(typeOf(g.run(u"main"_s, u"use"_s, {{u"item"_s, u"BOTTLE"_s}})), u"EQUIPMENT_UPDATED"_s);
    QCOMPARE(g.count(u"BOTTLE_main"_s), 0);
    Effects *effects = g.hero()->effects();
    QCOMPARE(effects->rounds(u"INVISIBILITY"_s), 4);
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"MOVED"_s); // onto the snakes: 3 left
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"MOVED"_s); // off them: 2 left
    QCOMPARE(effects->rounds(u"INVISIBILITY"_s), 2);
    g.run(u"move-right"_s);
    g.run(u"move-right"_s);
    QVERIFY(!effects->isWorking(u"INVISIBILITY"_s));
    // A second bottle while the effect runs sets it back to four, never above.
    effects->upsertEffect(u"INVISIBILITY"_s, 2);
    effects->upsertEffect(u"INVISIBILITY"_s, 4);
    effects->upsertEffect(u"INVISIBILITY"_s, 1);
    QCOMPARE(effects->rounds(u"INVISIBILITY"_s), 4);
}

void TestMoves::fieldGlobalsFollowTheHero()
{
    Game g({u"#W.."_s, u"LM.c"_s});
    QVERIFY(!g.globals.globalVariable(u"FIELD_CURRENT_main"_s).isValid());
    g.run(u"turn-right"_s);
    QVERIFY(!g.globals.globalVariable(u"FIELD_CURRENT_main"_s).isValid());
    g.run(u"wait"_s);
    QCOMPARE(g.globals.globalVariable(u"FIELD_CURRENT_main"_s).toString(), u"START"_s);
    QCOMPARE(g.globals.globalVariable(u"FIELD_TOP_main"_s).toString(), u"WATER"_s);
    QCOMPARE(g.globals.globalVariable(u"FIELD_LEFT_main"_s).toString(), u"LIANAS"_s);
    QCOMPARE(g.globals.globalVariable(u"FIELD_BOTTOM_main"_s).toString(), u"INVISIBLE"_s);
    g.run(u"move-right"_s);
    QCOMPARE(g.globals.globalVariable(u"FIELD_RIGHT_main"_s).toString(), u"PLANT"_s);
    g.run(u"move-right"_s);
    // The row's last cell has no right neighbour: the next row is not wrapped into.
    QCOMPARE(g.globals.globalVariable(u"FIELD_RIGHT_main"_s).toString(), u"INVISIBLE"_s);
}

void TestMoves::singlePlayerFinishFlags()
{
    Game g({u"MEc"_s});
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"MOVED"_s);
    QVERIFY(g.hero()->notCollectAll());
    QVERIFY(!g.hero()->isAtEndField());
    g.run(u"move-right"_s);
    g.run(u"collect"_s);
    QCOMPARE(typeOf(g.run(u"move-left"_s)), u"MOVED"_s);
    QVERIFY(g.hero()->isAtEndField());
    QCOMPARE(typeOf(g.run(u"wait"_s)), u"TOO_LONG_CODE"_s);
    QCOMPARE(typeOf(g.run(u"wait"_s)), u"WAITED"_s);

    // END_main is not the single player's finish (END exactly).
    Game own({u"M."_s}, {{1, {{u"type"_s, u"END_main"_s}}}});
    own.run(u"move-right"_s);
    QVERIFY(!own.hero()->isAtEndField());
}

void TestMoves::twoHeroesInOneTick()
{
    // main pushes a box towards the cell b1 walks into in the same tick: the box stands on
    // that cell from the push on, so b1 cannot walk into it and no box lands on a hero.
    Game g({u"MP.."_s, u"..B."_s});
    Promise push = g.act(u"main"_s, u"push"_s, {{u"direction"_s, 0}});
    QCOMPARE(g.type(2), u"PUSH"_s);
    Promise step = g.act(u"b1"_s, u"move-up"_s);
    g.scheduler.advance(200);
    g.scheduler.runDeferred();
    QCOMPARE(typeOf(step.value().toMap()), u"WRONG_ACTION"_s);
    QCOMPARE(g.hero(u"b1"_s)->cell(), 6);
    // A push slides the hero at its full speed (no move has halved it yet).
    QVERIFY(push.isPending());
    g.scheduler.advance(200);
    g.scheduler.runDeferred();
    QCOMPARE(typeOf(push.value().toMap()), u"MOVED"_s);
    QCOMPARE(g.hero()->currentPosition(), 1);
    g.scheduler.runUntilIdle();
    QCOMPARE(g.type(2), u"PUSH"_s);

    // Any hero may finish: b1 steps onto the finish while main takes the last coin in the
    // same tick; b1's checks run after its slide and see the coin gone.
    Game race({u"Mc.."_s, u"..BE"_s});
    race.env.setModeNumber(1);
    race.env.setEndCondition({u"any"_s, false, false});
    race.run(u"main"_s, u"move-right"_s);
    Promise collect = race.act(u"main"_s, u"collect"_s);
    Promise finish = race.act(u"b1"_s, u"move-right"_s);
    race.scheduler.runUntilIdle();
    QCOMPARE(typeOf(finish.value().toMap()), u"WIN"_s);
    QCOMPARE(dataOf(finish.value().toMap()).value(u"winner"_s).toString(), u"b1"_s);
    QCOMPARE(typeOf(collect.value().toMap()), u"ITEM_TAKEN"_s);
}

void TestMoves::unknownActionIsRejectedWithARecord()
{
    Game g({u"M."_s});
    Promise p = g.act(u"main"_s, u"fly"_s);
    g.scheduler.runUntilIdle();
    QVERIFY(p.isRejected());
    QCOMPARE(typeOf(p.value().toMap()), u"WRONG_ACTION"_s);
    QCOMPARE(p.value().toMap().value(u"robot"_s).toString(), u"main"_s);
    // The hero stays busy until the level is loaded again.
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"SKIPPED"_s);
    // A task for a hero who is not on the board counts as done.
    QCOMPARE(typeOf(g.run(u"b2"_s, u"move-right"_s)), u"SKIPPED"_s);
}

void TestMoves::turnsAndWaitsCheckOnlyEnemiesAndDanger()
{
    Game g({u"M."_s});
    // The hero's own cell turns into a live trap: only moves check traps under the hero.
    g.board.merge(0, {{u"type"_s, u"TRAP"_s}, {u"data_toggle_state"_s, true}});
    QCOMPARE(typeOf(g.run(u"turn-left"_s)), u"TURNED_LEFT"_s);
    QCOMPARE(g.hero()->orientation(), 0);
    QCOMPARE(typeOf(g.run(u"wait"_s)), u"WAITED"_s);
    // An enemy standing on the hero's cell catches it whatever it does.
    g.board.merge(0, {{u"type"_s, u"OPPONENT"_s}, {u"data_current_position"_s, 0}});
    const QVariantMap caught = g.run(u"turn-right"_s);
    QCOMPARE(typeOf(caught), u"IN_TRAP"_s);
    QCOMPARE(dataOf(caught).value(u"trap"_s).toString(), u"OPPONENT"_s);
    QVERIFY(!dataOf(caught).contains(u"position"_s));
    QCOMPARE(typeOf(g.run(u"wait"_s)), u"IN_TRAP"_s);
    QCOMPARE(typeOf(g.run(u"collect"_s)), u"IN_TRAP"_s);
    // A moving obstacle standing on the hero's cell catches it too.
    g.board.merge(0, {{u"type"_s, u"SWAP_TRAP"_s}, {u"data_toggle_state"_s, true}});
    QCOMPARE(dataOf(g.run(u"turn-left"_s)).value(u"trap"_s).toString(), u"MOVE_OBSTACLE_COLLISION"_s);
}

void TestMoves::platformsAndMovingObstacles()
{
    const QVariantMap platform = {{u"type"_s, u"MOVE_FIELD"_s}, {u"data_current_position"_s, 2}};
    const QVariantMap slot = {{u"type"_s, u"MOVE_FIELD_SLOT"_s}, {u"data_current_position"_s, 2}};
    Game g({u"M..."_s}, {{1, platform}, {2, slot}});
    // The platform stands elsewhere: the step is refused.
    QCOMPARE(typeOf(g.run(u"move-right"_s)), u"WRONG_ACTION"_s);
    g.board.setMany({1, 2}, {{u"data_current_position"_s, 1}});
    // Boarding it takes three quarters of a step.
    const qint64 start = g.scheduler.now();
    QCOMPARE(typeOf(g.run(u"main"_s, u"move-right"_s)), u"MOVED"_s);
    QCOMPARE(g.scheduler.now() - start, 300);
    QVERIFY(g.hero()->riding());
    // The platform steps on: the hero's picture rides along, its field index stays.
    g.board.setMany({1, 2}, {{u"data_current_position"_s, 2}});
    emit g.grid.updatedPositions({1, 2});
    QCOMPARE(g.hero()->cell(), 2);
    QCOMPARE(g.hero()->currentPosition(), 1);
    g.panel.reset();
    QVERIFY(!g.hero()->riding());

    // A moving obstacle blocks the cell it stands on, and catches a hero it arrives on.
    const QVariantMap obstacle = {{u"type"_s, u"MOVE_OBSTACLE_SLOT"_s}, {u"data_current_position"_s, 1}};
    Game o({u"M.."_s}, {{1, obstacle}});
    QCOMPARE(typeOf(o.run(u"move-right"_s)), u"WRONG_ACTION"_s);
    o.board.merge(1, {{u"data_current_position"_s, 2}});
    QCOMPARE(typeOf(o.run(u"move-right"_s)), u"MOVED"_s);
    o.board.merge(1, {{u"data_current_position"_s, 1}});
    const QVariantMap caught = o.run(u"move-right"_s);
    QCOMPARE(typeOf(caught), u"IN_TRAP"_s);
    QCOMPARE(dataOf(caught).value(u"trap"_s).toString(), u"MOVE_OBSTACLE_COLLISION"_s);
    QCOMPARE(o.hero()->cell(), 1);
}

QTEST_GUILESS_MAIN(TestMoves)
#include "test_moves.moc"
