// The level checker on shipped levels: seeds decide the random fields, a level without them is
// played once, fixing the ifs to one branch loses where the board is random, and a file that
// cannot be read is reported as such.
#include "levelcheck.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio::levels;

namespace {

const QString Levels = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/");

QJsonObject verify(int level, Program program, int seeds, bool fast = false)
{
    VerifyOptions options;
    options.program = program;
    options.seeds = seeds;
    options.fast = fast;
    return verifyLevel(Levels + u"basic-%1.json"_s.arg(level), options);
}

} // namespace

class TestLevelCheck : public QObject
{
    Q_OBJECT

private slots:
    void seedsDecideTheRandomFields_data();
    void seedsDecideTheRandomFields();
    void unreadableFile();
};

void TestLevelCheck::seedsDecideTheRandomFields_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("seeds");
    QTest::addColumn<int>("played");
    QTest::addColumn<bool>("allWon");
    QTest::addColumn<bool>("noneWon");
    // Level 12: a coin that may or may not be there, and an if that checks it.
    QTest::newRow("the reference solution wins under every seed") << 12 << Program::Valid << 8 << 8 << true << false;
    QTest::newRow("collecting where no coin may be loses under some seed") << 12 << Program::AlwaysIf << 20 << -1 << false << false;
    QTest::newRow("never collecting the maybe-coin loses under some seed") << 12 << Program::AlwaysElse << 20 << -1 << false << false;
    QTest::newRow("the empty starting program never wins") << 12 << Program::Start << 5 << 5 << false << true;
    // Level 21: a counted loop on a fixed board plays once, whatever the seeds.
    QTest::newRow("a board without random fields is played once") << 21 << Program::Valid << 20 << 1 << true << false;
    QTest::newRow("without ifs nothing is fixed to a branch") << 21 << Program::AlwaysIf << 20 << 0 << false << true;
}

void TestLevelCheck::seedsDecideTheRandomFields()
{
    QFETCH(int, level);
    QFETCH(Program, program);
    QFETCH(int, seeds);
    QFETCH(int, played);
    QFETCH(bool, allWon);
    QFETCH(bool, noneWon);
    for (const bool fast : {false, true}) {
        const QJsonObject report = verify(level, program, seeds, fast);
        const int ran = report.value(u"seeds"_s).toInt();
        const int wins = report.value(u"wins"_s).toInt();
        if (played >= 0)
            QCOMPARE(ran, played);
        if (allWon)
            QCOMPARE(wins, ran);
        else if (noneWon)
            QCOMPARE(wins, 0);
        else
            QVERIFY2(report.value(u"outcome"_s).toString() != u"win"_s, qPrintable(report.value(u"outcome"_s).toString()));
        QVERIFY(report.value(u"outcome"_s).toString() != u"stalled"_s);
    }
    // The same seed deals the same fields: the worst seed loses again on its own.
    if (program == Program::AlwaysIf || program == Program::AlwaysElse) {
        const QJsonObject report = verify(level, program, seeds);
        VerifyOptions again;
        again.program = program;
        again.seed = quint32(report.value(u"worstSeed"_s).toInteger());
        const QJsonObject single = verifyLevel(Levels + u"basic-%1.json"_s.arg(level), again);
        QCOMPARE(single.value(u"outcome"_s).toString(), report.value(u"outcome"_s).toString());
    }
}

void TestLevelCheck::unreadableFile()
{
    VerifyOptions options;
    options.seeds = 20;
    const QJsonObject report = verifyLevel(u"/nonexistent/basic-1000.json"_s, options);
    QVERIFY(report.value(u"outcome"_s).toString().startsWith(u"load-error"_s));
    QCOMPARE(report.value(u"seeds"_s).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestLevelCheck)
#include "test_levelcheck.moc"
