// The board panel: heroes and ghosts per START field, placing, deaths, ghost paths and replays,
// and the characters table.
#include "gamefixture.h"

#include "characters/charactersmodel.h"
#include "characters/ghost.h"

#include <QtCore/QJsonArray>
#include <QtTest/QtTest>

using namespace plunio;
using namespace fixture;
using namespace Qt::StringLiterals;

// Exercises the board panel through small boards written as strings, one string per row, whose
// letters put heroes and other cells at known indexes. Every test that needs a board builds its
// own Game, so no state passes from one test to the next. Time moves only when a test advances or
// drains the scheduler, which is what makes slides, ghost steps and callbacks land at exact
// points. The characters table is checked on its own, without a board.
class TestPanel : public QObject
{
    Q_OBJECT

private slots:
    void heroesFollowTheStartFieldsOfEachBoard();
    void deathsShowTheirPicture_data();
    void deathsShowTheirPicture();
    void ghostPathsAreTheLevelsGhostsKey();
    void ghostReplays();
    void onlyARefreshPutsHeroesBackOnTheirStarts();
    void engineDispatcherSettlesOnceWithTheRecord();
    void charactersTable();
};

void TestPanel::heroesFollowTheStartFieldsOfEachBoard()
{
    // Cells count from 0 along the row, so b1 stands on 0 and main on 3. The lists follow the
    // board, which is why b1 comes before main.
    Game g({u"B..M"_s});
    QCOMPARE(g.panel.getRobots().size(), 2);
    QCOMPARE(g.panel.getRobots().at(0)->id(), u"b1"_s);
    QCOMPARE(g.panel.getGhosts().at(0)->id(), u"b1"_s);
    QVERIFY(!g.panel.getCharacter(u"b2"_s));
    QVERIFY(!g.panel.getGhost(u"b2"_s));
    Hero *main = g.hero();
    QCOMPARE(main->currentPosition(), 3);
    QCOMPARE(main->cell(), 3);
    QVERIFY(main->placed());
    QCOMPARE(main->orientation(), 1);
    QCOMPARE(main->energy(), 100);

    // A new board gets new heroes, in its own order, with their start values.
    main->setEnergy(30);
    // The spy is in place before both the load and the refresh, so the count of one covers the
    // whole change of board, however many heroes it builds.
    QSignalSpy rebuilt(&g.panel, &BoardPanel::robotsChanged);
    fixture::load(g.board, {u"M.C"_s});
    g.panel.refresh();
    QCOMPARE(rebuilt.size(), 1);
    QCOMPARE(g.panel.heroObjects().size(), 2);
    // The hero is looked up again because the old pointer belongs to the previous board; from here
    // on it serves only for comparing addresses.
    QVERIFY(g.hero() != main);
    QCOMPARE(g.hero()->energy(), 100);
    QCOMPARE(g.hero(u"b2"_s)->currentPosition(), 2);
    QVERIFY(!g.panel.getCharacter(u"b1"_s));
}

void TestPanel::deathsShowTheirPicture_data()
{
    QTest::addColumn<QString>("reason");
    // An empty picture also sets the expected way of dying: the test requires vanishing() to be
    // true exactly when no picture is named.
    QTest::addColumn<QString>("picture");
    QTest::newRow("a bomb") << "bomb" << "bomb_death_image";
    QTest::newRow("a horizontal trap") << "HOLE_h" << "trap_death_image_h";
    QTest::newRow("a vertical trap") << "HOLE_v" << "trap_death_image_v";
    QTest::newRow("no energy") << "energy" << "no_energy_death_image";
    QTest::newRow("water: the hero shrinks away") << "WATER" << "";
    QTest::newRow("a wrong move: the hero shrinks away") << "" << "";
}

void TestPanel::deathsShowTheirPicture()
{
    QFETCH(QString, reason);
    QFETCH(QString, picture);
    Game g({u"MB"_s});
    g.panel.killRobot(u"b1"_s, reason);
    g.panel.killRobot(u"b2"_s, reason); // no such hero: nothing happens
    Hero *b1 = g.hero(u"b1"_s);
    QVERIFY(b1->death());
    QVERIFY(!g.hero()->death());
    QCOMPARE(b1->deathPicture(), picture);
    QCOMPARE(b1->vanishing(), picture.isEmpty());
    // A dead hero's task still settles, as SKIPPED, so a program waiting on it isn't left hanging.
    QCOMPARE(typeOf(g.run(u"b1"_s, u"wait"_s)), u"SKIPPED"_s);
}

void TestPanel::ghostPathsAreTheLevelsGhostsKey()
{
    Game g({u"M.B."_s});
    // Outside ghost mode the key is one empty record, and reading it back changes nothing.
    QCOMPARE(g.panel.serializeLevelValue().toArray(), QJsonArray{QJsonObject()});
    g.panel.deserializeLevelValue(QJsonArray{QJsonObject()});
    QVERIFY(g.panel.getGhost(u"main"_s)->fields().isEmpty());
    // Validation answers with a message, and an empty one means the value is accepted: a plain
    // string is refused, an array without entries passes.
    QVERIFY(!g.panel.validateLevelValue(QJsonValue(u"ghosts"_s)).isEmpty());
    QVERIFY(g.panel.validateLevelValue(QJsonArray()).isEmpty());

    // The second record has no name, so its path [1] must reach no ghost; main's path is checked
    // to be still empty.
    g.panel.deserializeLevelValue(QJsonArray{QJsonObject{{u"name"_s, u"b1"_s}, {u"fields"_s, QJsonArray{2, 3}}},
                                             QJsonObject{{u"fields"_s, QJsonArray{1}}}});
    QCOMPARE(g.panel.getGhost(u"b1"_s)->fields(), (QList<int>{2, 3}));
    QVERIFY(g.panel.getGhost(u"main"_s)->fields().isEmpty());
    // Ghost mode has to be on before writing, otherwise the key would again be the single empty
    // record.
    g.env.setGhostMode(true);
    const QJsonArray written = g.panel.serializeLevelValue().toArray();
    // One record per ghost, main included although its path is empty. They come in board order, so
    // b1 is at index 1 here even though it was read from the first record.
    QCOMPARE(written.size(), 2);
    QCOMPARE(written.at(1).toObject().value(u"name"_s).toString(), u"b1"_s);
    QCOMPARE(written.at(1).toObject().value(u"fields"_s).toArray(), (QJsonArray{2, 3}));
}

void TestPanel::ghostReplays()
{
    Game g({u"M......."_s});
    g.env.setGhostMode(true);
    // Cell 5 appears twice, so progress has to be followed by the index into the path, not by the
    // cell.
    g.panel.setGhostPath(u"main"_s, {5, 6, 5, 7});
    Ghost *ghost = g.panel.getGhost(u"main"_s);
    QSignalSpy ended(ghost, &Ghost::ended);

    // A timed replay steps every two step lengths and ends after the last entry.
    ghost->start();
    QVERIFY(ghost->visible());
    QCOMPARE(g.type(5), u"GHOST"_s);
    // The first entry is current as soon as the replay starts; the three advances below then read
    // 6, 5 and 7.
    QList<int> seen = {ghost->fields().at(ghost->acctualField())};
    for (int i = 0; i < 3; ++i) {
        // 800 is two steps of 400 ms.
        g.scheduler.advance(800);
        seen << ghost->fields().at(ghost->acctualField());
    }
    QCOMPARE(seen, (QList<int>{5, 6, 5, 7}));
    // The last entry also keeps its full 800 ms, so the four entries end the replay at 3200 ms.
    g.scheduler.advance(800);
    QVERIFY(!ghost->visible());
    QVERIFY(!ghost->isRunning());
    QCOMPARE(ended.size(), 1);
    // The cell keeps its ghost mark after the replay has ended; the marks on 5 and 7 are gone only
    // once more time has passed.
    QCOMPARE(g.type(7), u"GHOST"_s);
    g.scheduler.advance(3000);
    QCOMPARE(g.type(5), u"EMPTY"_s);
    QCOMPARE(g.type(7), u"EMPTY"_s);

    // Driven by the hero: one entry per action, two for a teleport jump.
    ghost->initProperty();
    QCOMPARE(ghost->acctualField(), 0);
    g.run(u"wait"_s);
    QCOMPARE(ghost->acctualField(), 1);
    g.run(u"turn-left"_s);
    QCOMPARE(ghost->acctualField(), 2);
    // No timer may be left waiting, or the ghost would also step by itself between the hero's
    // actions.
    QCOMPARE(g.scheduler.pendingTimers(), 0);
}

void TestPanel::onlyARefreshPutsHeroesBackOnTheirStarts()
{
    Game g({u"M..."_s});
    g.run(u"move-right"_s);
    g.run(u"move-right"_s);
    // The heroes stand on cells: nothing but a level load or a retry (refresh) moves them back.
    QCOMPARE(g.hero()->currentPosition(), 2);
    QCOMPARE(g.hero()->cell(), 2);
    g.panel.refresh();
    QCOMPARE(g.hero()->currentPosition(), 0);
    QCOMPARE(g.hero()->cell(), 0);
    // A zero slide duration means the hero jumps back to the start instead of gliding across the
    // board.
    QCOMPARE(g.hero()->slideDuration(), 0);
    QCOMPARE(g.hero()->orientation(), 0);
}

void TestPanel::engineDispatcherSettlesOnceWithTheRecord()
{
    Game g({u"MB."_s});
    TaskDispatcher dispatch = g.panel.dispatcher();
    QList<QVariantMap> resolved, rejected;
    // The dispatcher takes a task and returns a function, which is then called with the resolve
    // and reject callbacks and the parameters naming the hero. Collecting both outcomes in lists
    // shows how often each callback fires.
    auto run = [&](const QString &name, const QString &hero) {
        dispatch(Game::task(name))([&](const QVariant &r) { resolved << r.toMap(); },
                                   [&](const QVariant &r) { rejected << r.toMap(); },
                                   {{u"character"_s, hero}}, {});
    };
    QSignalSpy made(g.hero(u"b1"_s), &Hero::moveMaked);
    run(u"move-right"_s, u"b1"_s);
    // Nothing may be reported during the call itself; the record arrives only once the scheduler
    // runs.
    QVERIFY(resolved.isEmpty());
    g.scheduler.runUntilIdle();
    QCOMPARE(resolved.size(), 1);
    QCOMPARE(typeOf(resolved.first()), u"MOVED"_s);
    QCOMPARE(made.size(), 1);
    run(u"dance"_s, u"main"_s);
    g.scheduler.runUntilIdle();
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(typeOf(rejected.first()), u"WRONG_ACTION"_s);
    // Still one: the rejected task went to its reject callback alone.
    QCOMPARE(resolved.size(), 1);
}

void TestPanel::charactersTable()
{
    CharactersModel characters;
    // The order matters as well as the names, since the row lookups below take 1 as b1 and 2 as
    // b2.
    QCOMPARE(characters.getCharactersName(), (QStringList{u"main"_s, u"b1"_s, u"b2"_s}));
    const QVariantMap main = characters.getCharacter(u"main"_s).toMap();
    QCOMPARE(main.value(u"front_image"_s).toString(), u"main/hero-primary-front.png"_s);
    // The picture shown facing right is the one named "-right", held in left_image.
    QCOMPARE(main.value(u"left_image"_s).toString(), u"main/hero-primary-right.png"_s);
    QCOMPARE(main.value(u"front_image_battery"_s).toString(), u"main/hero-primary-front-energy.png"_s);
    QCOMPARE(characters.get(1).value(u"bomb_death_image"_s).toString(), u"b1/hero-bomb.png"_s);
    // A character without such a picture gives an empty string, while an unknown name gives a null
    // value instead of a record.
    QVERIFY(characters.get(2).value(u"bomb_death_image"_s).toString().isEmpty());
    QVERIFY(characters.getCharacter(u"b3"_s).isNull());
    QCOMPARE(characters.data(characters.index(2), CharactersModel::FrontImageRole).toString(),
             u"b2/hero-third-front.png"_s);
}

QTEST_GUILESS_MAIN(TestPanel)
#include "test_panel.moc"
