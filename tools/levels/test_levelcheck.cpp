// The level checker on shipped levels: seeds decide the random fields, a level without them is
// played once, fixing the ifs to one branch loses where the board is random, and a file that
// cannot be read is reported as such. Two-player levels are played as their host plays them and
// judged by their meant outcome; a reference solution that is not two players' programs merged
// by the host is refused.
#include "levelcheck.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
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

const QString Editions = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/");
const QString Index = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/two-player.json");

// A shipped two-player level by its package's mission and kind.
QString twoPlayerLevel(const QString &mission, const QString &kind, int level)
{
    QFile f(Index);
    f.open(QIODevice::ReadOnly);
    for (const QJsonValue &p : QJsonDocument::fromJson(f.readAll()).object().value(u"packages"_s).toArray()) {
        if (p.toObject().value(u"mission"_s).toString() == mission && p.toObject().value(u"kind"_s).toString() == kind)
            return Editions + p.toObject().value(u"serialId"_s).toString() + u"/basic-%1.json"_s.arg(level);
    }
    return {};
}

QHash<QString, QString> meantOutcomes()
{
    QString error;
    const QHash<QString, QString> outcomes = readTwoPlayerOutcomes(Index, &error);
    Q_ASSERT(error.isEmpty());
    return outcomes;
}

} // namespace

class TestLevelCheck : public QObject
{
    Q_OBJECT

private slots:
    void seedsDecideTheRandomFields_data();
    void seedsDecideTheRandomFields();
    void unreadableFile();
    void twoPlayerLevels_data();
    void twoPlayerLevels();
    void twoPlayerSolutionMustBeTheHostsMerge_data();
    void twoPlayerSolutionMustBeTheHostsMerge();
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

void TestLevelCheck::twoPlayerLevels_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("meant");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("won");
    const QString maze = u"maze"_s;
    QTest::newRow("a race Plunio's shorter road wins") << twoPlayerLevel(maze, u"competition"_s, 0) << Program::Valid
                                                       << QString() << u"win:main"_s << true;
    QTest::newRow("both heroes on the finish in one step: a draw")
        << twoPlayerLevel(maze, u"competition"_s, 1) << Program::Valid << QString() << u"draw"_s << true;
    QTest::newRow("a draw where the level means a winner is not won")
        << twoPlayerLevel(maze, u"competition"_s, 1) << Program::Valid << u"win:main"_s << u"draw"_s << false;
    QTest::newRow("the key handed over opens the chest: won together")
        << twoPlayerLevel(u"resources"_s, u"cooperation"_s, 4) << Program::Valid << QString() << u"win:all"_s << true;
    QTest::newRow("the players' empty tablets win nothing")
        << twoPlayerLevel(u"resources"_s, u"cooperation"_s, 4) << Program::Start << QString()
        << u"unfinished:CODE END"_s << false;
    QTest::newRow("without the second hero's chest the coins are not all gathered")
        << twoPlayerLevel(u"resources"_s, u"cooperation"_s, 4) << Program::Alone << QString() << u"lose-collect"_s
        << false;
    QTest::newRow("both ghosts' paths walked: the ghost win")
        << twoPlayerLevel(u"ghost"_s, u"cooperation"_s, 0) << Program::Valid << QString() << u"win-ghost"_s << true;
    QTest::newRow("a ghost path walked alone is no ghost win")
        << twoPlayerLevel(u"ghost"_s, u"cooperation"_s, 0) << Program::Alone << QString() << u"lose-ghost"_s << false;
}

void TestLevelCheck::twoPlayerLevels()
{
    QFETCH(QString, file);
    QFETCH(Program, program);
    QFETCH(QString, meant);
    QFETCH(QString, outcome);
    QFETCH(bool, won);
    QVERIFY(!file.isEmpty());
    for (const bool fast : {false, true}) {
        VerifyOptions options;
        options.program = program;
        options.fast = fast;
        options.seeds = 20;
        options.twoPlayerOutcomes = meantOutcomes();
        if (!meant.isEmpty()) {
            const QFileInfo info(file);
            options.twoPlayerOutcomes.insert(info.dir().dirName() + u'/' + info.fileName(), meant);
        }
        const QJsonObject report = verifyLevel(file, options);
        QCOMPARE(report.value(u"players"_s).toInt(), 2);
        QCOMPARE(report.value(u"outcome"_s).toString(), outcome);
        QCOMPARE(report.value(u"wins"_s).toInt() > 0, won);
    }
}

void TestLevelCheck::twoPlayerSolutionMustBeTheHostsMerge_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");
    QTest::newRow("player II's program first") << u"swap"_s << u"does not start with the block of main"_s;
    QTest::newRow("one program for both heroes") << u"one"_s << u"1 programs"_s;
    QTest::newRow("player II's blocks numbered apart from player I's") << u"gap"_s << u"not the host's merge"_s;
}

// A reference solution the host could not have made from two players' programs is a fault of
// the level, reported before anything is played.
void TestLevelCheck::twoPlayerSolutionMustBeTheHostsMerge()
{
    QFETCH(QString, change);
    QFETCH(QString, reason);
    QFile shipped(twoPlayerLevel(u"maze"_s, u"cooperation"_s, 1));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QJsonObject level = QJsonDocument::fromJson(shipped.readAll()).object();
    QJsonObject solution = level.value(u"validCode"_s).toObject();
    QJsonArray loops = solution.value(u"eventsLoop"_s).toArray();
    if (change == u"swap"_s) {
        const QJsonValue first = loops.at(0);
        loops.replace(0, loops.at(1));
        loops.replace(1, first);
    } else if (change == u"one"_s) {
        loops.removeLast();
    } else {
        // Shift every id of player II's program past a gap the host's merge never leaves.
        const int second = loops.at(1).toObject().value(u"events"_s).toArray().at(0).toInt();
        QJsonArray blocks = solution.value(u"blocks"_s).toArray();
        const auto shift = [second](const QJsonValue &v) { return v.toInt() >= second ? v.toInt() + 5 : v.toInt(); };
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            QJsonObject b = blocks.at(i).toObject();
            b[u"id"_s] = shift(b.value(u"id"_s));
            if (b.contains(u"parentId"_s))
                b[u"parentId"_s] = shift(b.value(u"parentId"_s));
            QJsonArray queue;
            for (const QJsonValue &q : b.value(u"queue"_s).toArray())
                queue.append(shift(q));
            if (b.contains(u"queue"_s))
                b[u"queue"_s] = queue;
            blocks.replace(i, b);
        }
        solution[u"blocks"_s] = blocks;
        QJsonObject two = loops.at(1).toObject();
        two[u"events"_s] = QJsonArray{second + 5};
        loops.replace(1, two);
    }
    solution[u"eventsLoop"_s] = loops;
    level[u"validCode"_s] = solution;
    QTemporaryDir dir;
    QFile copy(dir.filePath(u"basic-1.json"_s));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(QJsonDocument(level).toJson());
    copy.close();
    const QJsonObject report = verifyLevel(copy.fileName(), VerifyOptions());
    const QString outcome = report.value(u"outcome"_s).toString();
    QVERIFY2(outcome.startsWith(u"load-error"_s) && outcome.contains(reason), qPrintable(outcome));
}

QTEST_GUILESS_MAIN(TestLevelCheck)
#include "test_levelcheck.moc"
