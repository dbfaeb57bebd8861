// The win and loss rules of each mode and end condition, as the heroes' moves answer them.
#include "gamefixture.h"

#include "characters/ghost.h"
#include "characters/winrules.h"

#include <QtTest/QtTest>

using namespace plunio;
using namespace fixture;
using namespace Qt::StringLiterals;

// Runs short hero programs on tiny boards and compares the answer to the last move with the
// outcome expected for a game mode and end condition. The table function supplies one row per
// rule, and the test function builds a fresh game from each row, sets the mode and end condition,
// applies the row's setup and then plays its steps in order. Rows share no state, so a new rule
// needs just a new row, provided its strings keep the small formats that the test function splits
// apart.
class TestWinRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

void TestWinRules::rules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("rows");
    // Zero or more entries parted by semicolons: "b1:empty", "ghost=" with a list of cells, or a
    // global variable as name=number.
    QTest::addColumn<QString>("setup");
    // Each step is hero:command, parted by semicolons. At least one is needed, as the last answer
    // is what gets compared.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("type");
    // Read according to type: a hero or "all" for a win, a percentage for the ghost outcomes,
    // "null" for an answer whose data must be null. In a MOVED row it is not compared.
    QTest::addColumn<QString>("winner");

    const QStringList two = {u"ME"_s, u"BE"_s};
    QTest::newRow("maze, all: both on the finish with nothing left")
        << 1 << "all" << two << "" << "main:move-right;b1:move-right" << "WIN" << "all";
    QTest::newRow("maze, all: one on the finish goes on")
        << 1 << "all" << two << "" << "main:move-right" << "MOVED" << "";
    QTest::newRow("maze, all: a coin left goes on")
        << 1 << "all" << QStringList{u"MEc"_s, u"BE."_s} << "" << "main:move-right;b1:move-right" << "MOVED" << "";
    QTest::newRow("maze, all at the same time: only one on the finish")
        << 1 << "all-same-time" << two << "" << "main:move-right" << "LOSE_NO_SYNCHRO" << "";
    QTest::newRow("maze, all at the same time: both")
        << 1 << "all-same-time" << two << "" << "b1:move-right;main:move-right" << "WIN" << "all";
    QTest::newRow("maze, any: the first hero on its finish wins")
        << 1 << "any" << two << "" << "b1:move-right" << "WIN" << "b1";
    // The first step already puts main on its finish, but the steps run on regardless, so the
    // answer compared is the one to b1's move.
    QTest::newRow("maze, any: both on their finish is a draw")
        << 1 << "any" << two << "" << "main:move-right;b1:move-right" << "DRAW" << "null";
    QTest::newRow("resources: the finish with a coin left loses")
        << 3 << "specific" << QStringList{u"MEc"_s} << "" << "main:move-right" << "LOSE_NO_MONEY" << "";
    QTest::newRow("resources: the finish with every coin wins")
        << 3 << "specific" << QStringList{u"ME"_s} << "" << "main:move-right" << "WIN" << "all";
    QTest::newRow("resources, all: main finished and b1 runs out of energy")
        << 3 << "all" << QStringList{u"ME"_s, u"B."_s} << "b1:empty" << "main:move-right;b1:move-right" << "WIN" << "main";
    QTest::newRow("resources, all: both finished, more coins wins")
        << 3 << "all" << two << "PLANT_b1=2" << "main:move-right;b1:move-right" << "WIN" << "b1";
    QTest::newRow("building: every fish caught")
        << 4 << "specific" << QStringList{u"ME"_s} << "" << "main:move-right" << "WIN" << "all";
    QTest::newRow("building: a fish left goes on")
        << 4 << "specific" << QStringList{u"MEF"_s} << "" << "main:move-right" << "MOVED" << "";
    QTest::newRow("setting traps: main on its finish")
        << 5 << "specific" << QStringList{u"ME"_s} << "" << "main:move-right" << "WIN" << "all";
    QTest::newRow("ghost: the whole ghost path walked")
        << 6 << "specific" << QStringList{u"ME"_s} << "ghost=0,1" << "main:move-right" << "WIN_GHOST" << "100";
    QTest::newRow("ghost: a ghost field missed")
        << 6 << "specific" << QStringList{u"ME."_s} << "ghost=0,1,2" << "main:move-right" << "LOSE_GHOST" << "33.3";
    QTest::newRow("single player: the program's end decides")
        << 0 << "specific" << QStringList{u"ME"_s} << "" << "main:move-right" << "MOVED" << "";
}

void TestWinRules::rules()
{
    QFETCH(int, mode);
    QFETCH(QString, state);
    QFETCH(QStringList, rows);
    QFETCH(QString, setup);
    QFETCH(QString, steps);
    QFETCH(QString, type);
    QFETCH(QString, winner);

    Game g(rows);
    g.env.setModeNumber(mode);
    g.env.setEndCondition({state, true, false});
    g.panel.refresh();
    QString last;
    // Skipping empty parts matters for rows without setup: an empty string would otherwise yield
    // one empty entry, which would fall through to the last branch and set a global variable with
    // an empty name.
    for (const QString &s : setup.split(u';', Qt::SkipEmptyParts)) {
        if (s == u"b1:empty"_s) {
            g.hero(u"b1"_s)->setBatteryMode(true);
            g.hero(u"b1"_s)->setEnergy(0);
        } else if (s.startsWith(u"ghost="_s)) {
            QVariantList path;
            // Drops the six characters of "ghost=", so "ghost=0,1,2" gives the cells 0, 1 and 2.
            for (const QString &i : s.mid(6).split(u','))
                path << i.toInt();
            g.panel.setGhostPath(u"main"_s, path);
        } else {
            g.globals.setGlobalVariable(s.section(u'=', 0, 0), s.section(u'=', 1).toInt());
        }
    }
    QVariantMap r;
    for (const QString &step : steps.split(u';'))
        r = g.run(step.section(u':', 0, 0), step.section(u':', 1));
    QCOMPARE(typeOf(r), type);
    if (winner == u"null"_s) {
        // The key is checked first because a missing key would also read as a null value.
        QVERIFY(r.contains(u"data"_s));
        QVERIFY(r.value(u"data"_s).isNull());
    } else if (type == u"WIN_GHOST"_s || type == u"LOSE_GHOST"_s) {
        // Rounded to one decimal place to match the table: a third, 33.333, becomes 333 / 10 =
        // 33.3.
        QCOMPARE(qRound(dataOf(r).value(u"percent"_s).toDouble() * 10) / 10.0, winner.toDouble());
    } else if (type == u"WIN"_s || type.startsWith(u"LOSE_NO"_s)) {
        // A losing answer without a winner reads as an empty string, which is what the LOSE_NO
        // rows expect.
        QCOMPARE(dataOf(r).value(u"winner"_s).toString(), winner);
    }
    // The single-player flags are set only in mode 0.
    QCOMPARE(g.hero()->isAtEndField(), mode == 0);
}

QTEST_GUILESS_MAIN(TestWinRules)
#include "test_winrules.moc"
