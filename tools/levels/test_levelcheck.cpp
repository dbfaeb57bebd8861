// The level checker on shipped levels: seeds decide the random fields, a level without them is
// played once, fixing the ifs to one branch loses where the board is random, and a file that
// cannot be read is reported as such. Two-player levels are played as their host plays them and
// judged by their meant outcome; a reference solution that is not two players' programs merged
// by the host is refused. The concepts report measures what a program needs of its loops,
// functions and variables, and judges each level by its chapter's concept.
#include "conceptreport.h"
#include "fixturelevel.h"
#include "levelcheck.h"

#include "../../tests/support/badlevelfiles.h"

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

// The trailing slash matters, because tests append a bare file name such as basic-1.json. The last
// folder name is also the serialId that conceptsJudgedByTheChapter writes into its chapter index,
// so the two must change together.
const QString Levels = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/");

// Parent folder of Levels. twoPlayerLevel puts a package's serialId and a file name behind it, so
// it too must end in a slash.
const QString Editions = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/");
const QString Index = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/two-player.json");

// A shipped two-player level by its package's mission and kind.
QString twoPlayerLevel(const QString &mission, const QString &kind, int level)
{
    // The packages are searched in file order and the first one matching both mission and kind
    // gives the folder. With level 3 the file name becomes basic-3.json.
    QFile f(Index);
    f.open(QIODevice::ReadOnly);
    for (const QJsonValue &p : QJsonDocument::fromJson(f.readAll()).object().value(u"packages"_s).toArray()) {
        if (p.toObject().value(u"mission"_s).toString() == mission && p.toObject().value(u"kind"_s).toString() == kind)
            return Editions + p.toObject().value(u"serialId"_s).toString() + u"/basic-%1.json"_s.arg(level);
    }
    // No matching package gives an empty path. twoPlayerLevels checks for that before playing, so
    // a renamed mission fails there instead of passing as some load error.
    return {};
}

// Reads the index's meant outcomes into a hash that callers may alter freely, since it is returned
// by value. Its keys have the form folder/file, which twoPlayerLevels relies on when it overrides
// one.
QHash<QString, QString> meantOutcomes()
{
    QString error;
    const QHash<QString, QString> outcomes = readTwoPlayerOutcomes(Index, &error);
    Q_ASSERT(error.isEmpty());
    return outcomes;
}

// A program record of Plunio's main function over `blocks` (a JSON array's inside), whose first
// block, id 0, is the main function.
QJsonObject programOf(const QString &blocks)
{
    // The event loop starts block 0, so `blocks` must hold a block with that id; mainOf supplies
    // it. The text is filled in by a single arg call, so a percent sign inside `blocks` is not
    // taken for a placeholder.
    const QString text = u"{\"blocks\": [%1], \"eventsLoop\": [{\"id\": 0, \"events\": [0], \"type\": \"RUN_main\"}],"
                         " \"parallel\": {\"eventsLoops\": [0]}}"_s.arg(blocks);
    QJsonParseError error;
    const QJsonObject program = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    // A typing error in the hand-written JSON stops here with the parser's message. Without this,
    // the parse would yield an empty object and the test would compare the figures of an empty
    // program.
    Q_ASSERT_X(error.error == QJsonParseError::NoError, "programOf", qPrintable(error.errorString()));
    return program;
}

// `queue` holds the ids of the top-level blocks, separated by commas, not the blocks themselves.
// Those are listed after this block in the program, with 0 as their parent.
QString mainOf(const QString &queue)
{
    return u"{\"id\": 0, \"type\": \"FunctionBlock\", \"subname\": \"Main\", \"readFromContext\": [], \"queue\": [%1]}"_s.arg(queue);
}

// A move with a count, as the editor writes it: a loop around one task that says its count.
QString moveOf(int id, int parent, const QString &count, bool fromVariable = false)
{
    // With fromVariable, `count` is a variable's name and goes in quotes as contextVariable;
    // otherwise it is a number and goes in bare as repeats.
    const QString loop = fromVariable
        ? u"{\"id\": %1, \"parentId\": %2, \"type\": \"RepeatLoopFromContextBlock\", \"contextVariable\": \"%3\", \"queue\": [%4]}"_s
        : u"{\"id\": %1, \"parentId\": %2, \"type\": \"RepeatLoopBlock\", \"repeats\": %3, \"queue\": [%4]}"_s;
    // Takes two ids: the loop gets `id` and the task inside it `id + 1`, with the loop as parent.
    // Callers must leave the second id free, which is why a collect following moveOf(2, ...) is
    // numbered 4. The task states the count once more, as a string, so both places must agree.
    return loop.arg(id).arg(parent).arg(count).arg(id + 1)
           + u", {\"id\": %1, \"parentId\": %2, \"type\": \"Task\", \"action\": {\"type\": \"CREATE_TASK\","
             " \"data\": {\"name\": \"move-right\", \"repetitions\": \"%3\"}}}"_s.arg(id + 1).arg(id).arg(count);
}

// Uses one id, unlike moveOf. The parent's queue must list it as well, since the link is written
// on both sides.
QString collectOf(int id, int parent)
{
    return u"{\"id\": %1, \"parentId\": %2, \"type\": \"Task\", \"action\": {\"type\": \"CREATE_TASK\","
           " \"data\": {\"name\": \"collect\", \"data\": {\"direction\": -1}}}}"_s.arg(id).arg(parent);
}

// The children named in `queue` are not created here. The caller adds them as separate blocks
// whose parent is this loop's id.
QString loopOf(int id, int parent, int repeats, const QString &queue)
{
    return u"{\"id\": %1, \"parentId\": %2, \"type\": \"RepeatLoopBlock\", \"repeats\": %3, \"queue\": [%4]}"_s
        .arg(id).arg(parent).arg(repeats).arg(queue);
}

} // namespace

// Qt Test runs the private slots as tests, and before a test calls the slot of the same name with
// _data added to fill its rows. Renaming one of such a pair without the other cuts the test off
// from its data.
class TestLevelCheck : public QObject
{
    Q_OBJECT

private slots:
    void seedsDecideTheRandomFields_data();
    void seedsDecideTheRandomFields();
    void unreadableFile();
    void aLevelWithoutASolutionSaysSo();
    void aSolutionTheEngineRefusesIsALoadErrorOfItsKey();
    void twoPlayerLevels_data();
    void twoPlayerLevels();
    void twoPlayerSolutionMustBeTheHostsMerge_data();
    void twoPlayerSolutionMustBeTheHostsMerge();
    void badFilesAreLoadErrorsWithTheirKey_data();
    void badFilesAreLoadErrorsWithTheirKey();
    void conceptFiguresOfPrograms_data();
    void conceptFiguresOfPrograms();
    void conceptsJudgedByTheChapter_data();
    void conceptsJudgedByTheChapter();
    void malformedChapterIndex();
};

void TestLevelCheck::seedsDecideTheRandomFields_data()
{
    // In `played`, -1 means that the number of boards run is not checked. When allWon and noneWon
    // are both false, the row expects the overall outcome to be something other than a win, even
    // if some seeds win.
    QTest::addColumn<QString>("level");
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("seeds");
    QTest::addColumn<int>("played");
    QTest::addColumn<bool>("allWon");
    QTest::addColumn<bool>("noneWon");
    // A coin that may or may not be there, and an if that checks it.
    const QString maybe = u"maybe-coin"_s;
    QTest::newRow("the reference solution wins under every seed") << maybe << Program::Valid << 8 << 8 << true << false;
    // Twenty seeds are asked for so that the deals include at least one without the coin, where
    // collecting regardless fails. With very few seeds the coin could happen to be there each time
    // and the row would fail.
    QTest::newRow("collecting where no coin may be loses under some seed") << maybe << Program::AlwaysIf << 20 << -1 << false << false;
    QTest::newRow("never collecting the maybe-coin loses under some seed") << maybe << Program::AlwaysElse << 20 << -1 << false << false;
    // The starting program loses whatever is dealt, so five seeds suffice, and all five must be
    // played because this board has a random field.
    QTest::newRow("the empty starting program never wins") << maybe << Program::Start << 5 << 5 << false << true;
    // A counted loop on a fixed board plays once, whatever the seeds.
    const QString fixed = u"coins-in-a-row"_s;
    QTest::newRow("a board without random fields is played once") << fixed << Program::Valid << 20 << 1 << true << false;
    // This row has nothing to play: 0 boards run and 0 wins, although 20 seeds were asked for. It
    // differs from the row above, where the same board runs once.
    QTest::newRow("without ifs nothing is fixed to a branch") << fixed << Program::AlwaysIf << 20 << 0 << false << true;
}

void TestLevelCheck::seedsDecideTheRandomFields()
{
    QFETCH(QString, level);
    QFETCH(Program, program);
    QFETCH(int, seeds);
    QFETCH(int, played);
    QFETCH(bool, allWon);
    QFETCH(bool, noneWon);
    using plunio::levels::fixtures::Fixture;
    // In the first board, two steps from index 0 reach the `?` at index 2, the if handles it, and
    // two more reach `E` at index 4. In the second, three rounds of step and collect cover the `c`
    // fields at 1 to 3, and the last step reaches index 4. Any level name but maybe-coin selects
    // the second.
    const Fixture fixture = level == u"maybe-coin"_s
        ? Fixture{{u"S_?_E"_s}, u"right 2; if PLANT == FIELD_CURRENT { collect }; right 2"_s, {u"collect"_s, u"if"_s}}
        : Fixture{{u"ScccE"_s}, u"repeat 3 { right 1; collect }; right 1"_s, {u"collect"_s, u"repeat"_s}};
    QTemporaryDir dir;
    QFile file(dir.filePath(u"basic-1.json"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(plunio::levels::fixtures::levelOf(fixture)).toJson());
    // Closing flushes the buffered text, so that verifyLevel, which opens the file by its name,
    // reads the whole level.
    file.close();
    // Fresh options are built for each call, so a setting from one run cannot reach the next. The
    // file is captured by reference and must outlive the lambda.
    const auto verify = [&file](Program program, int seeds, bool fast = false) {
        VerifyOptions options;
        options.program = program;
        options.seeds = seeds;
        options.fast = fast;
        return verifyLevel(file.fileName(), options);
    };
    // The fast mode has to meet the same expectations as the normal one: the same number of
    // boards, the same wins and no stall.
    for (const bool fast : {false, true}) {
        const QJsonObject report = verify(program, seeds, fast);
        const int ran = report.value(u"seeds"_s).toInt();
        const int wins = report.value(u"wins"_s).toInt();
        if (played >= 0)
            QCOMPARE(ran, played);
        // Wins are compared with the boards that ran, not with the seeds asked for. On the fixed
        // board 20 seeds give one run, so one win is all of them.
        if (allWon)
            QCOMPARE(wins, ran);
        else if (noneWon)
            QCOMPARE(wins, 0);
        else
            QVERIFY2(report.value(u"outcome"_s).toString() != u"win"_s, qPrintable(report.value(u"outcome"_s).toString()));
        // A stall would also count as not winning, so without this check the losing rows could
        // pass on a program that merely hung.
        QVERIFY(report.value(u"outcome"_s).toString() != u"stalled"_s);
    }
    // The same seed deals the same fields: the worst seed loses again on its own.
    if (program == Program::AlwaysIf || program == Program::AlwaysElse) {
        // Runs again in normal mode, because the reports of the loop above are gone by now. The
        // row with the fixed board gets here too; nothing was played there, and the two outcomes
        // still have to agree.
        const QJsonObject report = verify(program, seeds);
        VerifyOptions again;
        again.program = program;
        // A seed fills 32 unsigned bits, and toInt would turn a value above 2147483647 into its
        // default 0. Reading it with toInteger first keeps such a seed intact.
        again.seed = quint32(report.value(u"worstSeed"_s).toInteger());
        const QJsonObject single = verifyLevel(file.fileName(), again);
        QCOMPARE(single.value(u"outcome"_s).toString(), report.value(u"outcome"_s).toString());
    }
}

void TestLevelCheck::unreadableFile()
{
    VerifyOptions options;
    options.seeds = 20;
    const QJsonObject report = verifyLevel(u"/nonexistent/basic-1000.json"_s, options);
    QVERIFY(report.value(u"outcome"_s).toString().startsWith(u"load-error"_s));
    // The file fails the same way for any seed, so 20 requested seeds are reported as one attempt
    // rather than twenty.
    QCOMPARE(report.value(u"seeds"_s).toInt(), 1);
}

void TestLevelCheck::aLevelWithoutASolutionSaysSo()
{
    // As the editor saves a level whose solution did not win: no reference solution at all.
    QFile shipped(Levels + u"basic-1.json"_s);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QJsonObject level = QJsonDocument::fromJson(shipped.readAll()).object();
    // The key stays in the level with an empty object as its value. This tests an empty solution,
    // not a level in which validCode is absent.
    level.insert(u"validCode"_s, QJsonObject());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"unsolved.json"_s);
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(level).toJson());
    f.close();
    // The two programs fixed to one branch are made from the reference solution, so they have
    // nothing to work with either and must give the same answer as Valid.
    for (const Program program : {Program::Valid, Program::AlwaysIf, Program::AlwaysElse}) {
        VerifyOptions options;
        options.program = program;
        const QJsonObject report = verifyLevel(file, options);
        QCOMPARE(report.value(u"outcome"_s).toString(), u"no-solution"_s);
        // Zero tells this case from a load error, which reports one seed: the level could be read,
        // but there was nothing to play.
        QCOMPARE(report.value(u"seeds"_s).toInt(), 0);
    }
    // Its starting program is still played.
    VerifyOptions start;
    start.program = Program::Start;
    // One played board, against zero above, shows that the missing solution does not keep the
    // level itself from loading.
    QCOMPARE(verifyLevel(file, start).value(u"seeds"_s).toInt(), 1);
}

void TestLevelCheck::aSolutionTheEngineRefusesIsALoadErrorOfItsKey()
{
    // A loop repeated -2 times: the level loads (a child may play it), its solution does not.
    QFile shipped(Levels + u"basic-1.json"_s);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QJsonObject level = QJsonDocument::fromJson(shipped.readAll()).object();
    // Only validCode is replaced, so the starting program stays as shipped. The last check of this
    // test depends on that.
    level.insert(u"validCode"_s, plunio::test::negativeLoop(level));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile f(dir.filePath(u"basic-1.json"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(level).toJson());
    f.close();
    const QString outcome = verifyLevel(f.fileName(), {}).value(u"outcome"_s).toString();
    // The outcome must name both the part of the level at fault, validCode, and the word repeats
    // from within it, so that a designer can find the bad loop.
    QVERIFY2(outcome.startsWith(u"load-error: validCode: "_s) && outcome.contains(u"repeats"_s), qPrintable(outcome));
    VerifyOptions start;
    start.program = Program::Start;
    // Whether the starting program wins is left open here. It only must not be refused because of
    // a solution it does not use.
    QVERIFY(!verifyLevel(f.fileName(), start).value(u"outcome"_s).toString().startsWith(u"load-error"_s));
}

void TestLevelCheck::twoPlayerLevels_data()
{
    // An empty `meant` leaves the outcome from the index in force; otherwise it replaces that
    // outcome for this level. `outcome` is how the game ends and `won` whether that end is the one
    // meant, so the two maze competition rows share a draw but differ in `won`.
    QTest::addColumn<QString>("file");
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("meant");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("won");
    const QString maze = u"maze"_s;
    QTest::newRow("a race Plunio's one step shorter road wins")
        << twoPlayerLevel(u"obstacles"_s, u"competition"_s, 3) << Program::Valid << QString() << u"win:main"_s << true;
    QTest::newRow("both heroes on the finish in one step: a draw")
        << twoPlayerLevel(maze, u"competition"_s, 1) << Program::Valid << QString() << u"draw"_s << true;
    QTest::newRow("a draw where the level means a winner is not won")
        << twoPlayerLevel(maze, u"competition"_s, 1) << Program::Valid << u"win:main"_s << u"draw"_s << false;
    QTest::newRow("the key handed over opens the chest: won together")
        << twoPlayerLevel(u"resources"_s, u"cooperation"_s, 4) << Program::Valid << QString() << u"win:all"_s << true;
    // The starting programs end without a decision, which is reported as unfinished together with
    // its reason and is not counted as a win.
    QTest::newRow("the players' empty tablets win nothing")
        << twoPlayerLevel(u"resources"_s, u"cooperation"_s, 4) << Program::Start << QString()
        << u"unfinished:CODE END"_s << false;
    // Program::Alone plays the players' programs apart from each other, so a level that needs both
    // must fail even though its merged solution wins.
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
    // Guards against a row whose package was not found in the index, since twoPlayerLevel reports
    // that with an empty path.
    QVERIFY(!file.isEmpty());
    for (const bool fast : {false, true}) {
        VerifyOptions options;
        options.program = program;
        options.fast = fast;
        options.seeds = 20;
        // Read anew for each mode, so the override below is applied to an unaltered table.
        options.twoPlayerOutcomes = meantOutcomes();
        if (!meant.isEmpty()) {
            const QFileInfo info(file);
            // The key is the level's folder name, a slash and the file name, for example the
            // serialId followed by /basic-1.json. insert replaces the entry from the index; a key
            // in another form would add an unused one and leave the shipped outcome in force.
            options.twoPlayerOutcomes.insert(info.dir().dirName() + u'/' + info.fileName(), meant);
        }
        const QJsonObject report = verifyLevel(file, options);
        QCOMPARE(report.value(u"players"_s).toInt(), 2);
        QCOMPARE(report.value(u"outcome"_s).toString(), outcome);
        // Only whether there was a win is compared, because the rows do not state how many boards
        // are run for the 20 seeds.
        QCOMPARE(report.value(u"wins"_s).toInt() > 0, won);
    }
}

void TestLevelCheck::twoPlayerSolutionMustBeTheHostsMerge_data()
{
    // `change` selects the damage done to a shipped solution and `reason` is a part of the
    // expected message, not the whole of it.
    QTest::addColumn<QString>("change");
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("reason");
    QTest::newRow("player II's program first") << u"swap"_s << Program::Valid << u"does not start with the block of main"_s;
    QTest::newRow("one program for both heroes") << u"one"_s << Program::Valid << u"1 programs"_s;
    QTest::newRow("player II's blocks numbered apart from player I's") << u"gap"_s << Program::Valid
                                                                      << u"not the host's merge"_s;
    // A block the solution names but lacks is a load error, never a crash of the checker.
    QTest::newRow("player I's program names a block it lacks") << u"missing-queue"_s << Program::Valid
                                                               << u"names block 999 in \"queue\""_s;
    QTest::newRow("an if of player I names a block it lacks") << u"missing-if"_s << Program::Valid
                                                              << u"names block 998 in \"ifId\""_s;
    // The same damage as two rows above, but with the players run apart. The missing block must be
    // noticed on that path as well.
    QTest::newRow("each player alone, a program naming a block it lacks") << u"missing-queue"_s << Program::Alone
                                                                         << u"names block 999 in \"queue\""_s;
}

// A reference solution the host could not have made from two players' programs is a fault of
// the level, reported before anything is played.
void TestLevelCheck::twoPlayerSolutionMustBeTheHostsMerge()
{
    QFETCH(QString, change);
    QFETCH(Program, program);
    QFETCH(QString, reason);
    QFile shipped(twoPlayerLevel(u"maze"_s, u"cooperation"_s, 1));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QJsonObject level = QJsonDocument::fromJson(shipped.readAll()).object();
    QJsonObject solution = level.value(u"validCode"_s).toObject();
    // Qt's JSON values are copies, so changing `loops` or `blocks` does not alter `solution`, nor
    // does changing `solution` alter `level`. Each altered piece has to be put back into its
    // parent, which the lines after the branches do for the event loops and the solution.
    QJsonArray loops = solution.value(u"eventsLoop"_s).toArray();
    if (change == u"swap"_s) {
        // Kept aside because the next line overwrites the first entry. The blocks keep their ids,
        // so the order of the two programs is all that changes.
        const QJsonValue first = loops.at(0);
        loops.replace(0, loops.at(1));
        loops.replace(1, first);
    } else if (change == u"one"_s) {
        // The second player's blocks stay in the solution. Only the entry that starts them goes,
        // which leaves one program to count.
        loops.removeLast();
    } else if (change.startsWith(u"missing"_s)) {
        // Player I's main function: a block appended to its queue, or an if reference on it.
        const int main = loops.at(0).toObject().value(u"events"_s).toArray().at(0).toInt();
        QJsonArray blocks = solution.value(u"blocks"_s).toArray();
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            QJsonObject b = blocks.at(i).toObject();
            if (b.value(u"id"_s).toInt() != main)
                continue;
            if (change == u"missing-queue"_s) {
                QJsonArray queue = b.value(u"queue"_s).toArray();
                // 999 is an id that no block of this level has, and the expected message quotes
                // it. It comes last in the queue, after the references that do exist.
                queue.append(999);
                b[u"queue"_s] = queue;
            } else {
                b[u"ifId"_s] = 998;
            }
            // `b` is a copy of the block, so the change is lost unless it is written back to its
            // place in the array.
            blocks.replace(i, b);
        }
        solution[u"blocks"_s] = blocks;
    } else {
        // Shift every id of player II's program past a gap the host's merge never leaves.
        const int second = loops.at(1).toObject().value(u"events"_s).toArray().at(0).toInt();
        QJsonArray blocks = solution.value(u"blocks"_s).toArray();
        // Ids from the border up move by 5 and lower ones stay. If player II started at 7, then 7
        // would become 12 and 8 become 13, while 6 would stay 6, leaving 7 to 11 unused.
        const auto shift = [second](const QJsonValue &v) { return v.toInt() >= second ? v.toInt() + 5 : v.toInt(); };
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            QJsonObject b = blocks.at(i).toObject();
            b[u"id"_s] = shift(b.value(u"id"_s));
            // A block without a parent must stay without one. Reading the absent key would give 0
            // and make the block a child of block 0.
            if (b.contains(u"parentId"_s))
                b[u"parentId"_s] = shift(b.value(u"parentId"_s));
            QJsonArray queue;
            // The references are shifted together with the ids, so the programs still hang
            // together and the numbering gap is the fault left to find.
            for (const QJsonValue &q : b.value(u"queue"_s).toArray())
                queue.append(shift(q));
            if (b.contains(u"queue"_s))
                b[u"queue"_s] = queue;
            blocks.replace(i, b);
        }
        solution[u"blocks"_s] = blocks;
        QJsonObject two = loops.at(1).toObject();
        // The entry point must follow its block. With the old id the program would start at a
        // block that no longer exists, and the test would meet a different error.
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
    VerifyOptions options;
    options.program = program;
    const QJsonObject report = verifyLevel(copy.fileName(), options);
    const QString outcome = report.value(u"outcome"_s).toString();
    // Both parts are needed: the prefix shows that the level was refused rather than played and
    // lost, and the reason shows that it was refused for the fault made here.
    QVERIFY2(outcome.startsWith(u"load-error"_s) && outcome.contains(reason), qPrintable(outcome));
}

void TestLevelCheck::badFilesAreLoadErrorsWithTheirKey_data()
{
    // The content is kept as raw bytes, not as a JSON object, so that a row can also hold text
    // that does not parse. `key` is the text the error has to mention.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    // The bad files are derived from a shipped level. If that cannot be opened, the check fails
    // here instead of building rows from an empty object.
    QFile shipped(Levels + u"basic-1.json"_s);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    for (const plunio::test::BadLevelFile &bad : plunio::test::badLevelFiles(QJsonDocument::fromJson(shipped.readAll()).object()))
        QTest::newRow(bad.row.constData()) << bad.bytes << bad.key;
}

// What the game's loader refuses the checker reports as a load error, with the key at fault,
// once, for every seed asked for.
void TestLevelCheck::badFilesAreLoadErrorsWithTheirKey()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QTemporaryDir dir;
    QFile file(dir.filePath(u"basic-1.json"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    VerifyOptions options;
    options.seeds = 20;
    // Starting from the empty tablet must not get round a bad file: the refusal concerns the
    // level, whichever program is asked for.
    for (const Program program : {Program::Valid, Program::Start}) {
        options.program = program;
        // Made anew for each program, so each call has its own limit of 1000 ms. A bad file has to
        // be refused promptly, not after long work on it.
        const plunio::test::CpuClock clock;
        const QJsonObject report = verifyLevel(file.fileName(), options);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + u" ms"_s));
        const QString outcome = report.value(u"outcome"_s).toString();
        QVERIFY2(outcome.startsWith(u"load-error: "_s), qPrintable(outcome));
        QVERIFY2(outcome.contains(key), qPrintable(outcome));
        QCOMPARE(report.value(u"seeds"_s).toInt(), 1);
    }
}

void TestLevelCheck::conceptFiguresOfPrograms_data()
{
    // `blocks` counts what a player places, without the main function and with a move's loop and
    // task taken as one. `unrolled` is the count with the counted loops written out.
    QTest::addColumn<QJsonObject>("program");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("unrolled");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("variableReads");
    // The program holds a loop of five and a task, yet counts as one block, and the five steps are
    // not multiplied. Otherwise any longer walk would look like a use of loops.
    QTest::newRow("a move of five steps is one block, written out or not")
        << programOf(mainOf(u"1"_s) + u", "_s + moveOf(1, 0, u"5"_s)) << 1 << 1 << 0 << 0;
    // The loop, the move and the collect make 3 blocks. Written out, the loop itself disappears
    // and its two inner blocks appear four times: 4 × 2 = 8.
    QTest::newRow("a loop of four around a move and a collect takes eight blocks written out")
        << programOf(mainOf(u"1"_s) + u", "_s + loopOf(1, 0, 4, u"2, 4"_s) + u", "_s + moveOf(2, 1, u"1"_s) + u", "_s
                     + collectOf(4, 1))
        << 3 << 8 << 0 << 0;
    // The one collect runs 3 × 2 = 6 times, and neither loop adds a block of its own to the
    // written-out count.
    QTest::newRow("a loop inside a loop multiplies its counts")
        << programOf(mainOf(u"1"_s) + u", "_s + loopOf(1, 0, 3, u"2"_s) + u", "_s + loopOf(2, 1, 2, u"3"_s) + u", "_s
                     + collectOf(3, 2))
        << 3 << 6 << 0 << 0;
    // The value 3 is a string in the block, yet it must serve as the loop's count: variable 1,
    // move 1 and three collects give 5. The variable is read twice, by the move and by the loop;
    // the task inside the move repeats the name but is not a third read.
    QTest::newRow("a variable read as a move's count, and a loop counted by it")
        << programOf(mainOf(u"1, 2, 4"_s)
                     + u", {\"id\": 1, \"parentId\": 0, \"type\": \"VARIABLE\", \"name\": \"a\", \"value\": \"3\"}, "_s
                     + moveOf(2, 0, u"a"_s, true)
                     + u", {\"id\": 4, \"parentId\": 0, \"type\": \"RepeatLoopFromContextBlock\", \"contextVariable\": \"a\", \"queue\": [5]}, "_s
                     + collectOf(5, 4))
        << 4 << 5 << 0 << 2;
    // The call stands once in the program, but the loop around it counts: 3 calls. Of the 4
    // blocks, the loop, the call, the function and its collect are one each.
    QTest::newRow("a function called from a loop of three is called three times")
        << programOf(mainOf(u"1"_s) + u", "_s + loopOf(1, 0, 3, u"2"_s)
                     + u", {\"id\": 2, \"parentId\": 1, \"type\": \"FunctionContainerBlock\", \"orginalFunctionId\": -1,"
                       " \"copyOfFunction\": null, \"readFromContext\": [], \"queue\": [3]}, "_s
                     + u"{\"id\": 3, \"type\": \"FunctionBlock\", \"subname\": \"F1\", \"readFromContext\": [], \"queue\": [4]}, "_s
                     + collectOf(4, 3))
        << 4 << 5 << 3 << 0;
    // The number of rounds is not known from the program, so the move is counted once and the loop
    // itself drops out: 2 blocks, 1 written out. The names in the condition do not count as
    // variable reads.
    QTest::newRow("a while loop keeps its body once, and its condition reads no variable of the level")
        << programOf(mainOf(u"1"_s)
                     + u", {\"id\": 1, \"parentId\": 0, \"type\": \"WhileLoopBlock\", \"condition\": \"END != FIELD_CURRENT\", \"queue\": [2]}, "_s
                     + moveOf(2, 1, u"1"_s))
        << 2 << 1 << 0 << 0;
}

void TestLevelCheck::conceptFiguresOfPrograms()
{
    QFETCH(QJsonObject, program);
    QFETCH(int, blocks);
    QFETCH(int, unrolled);
    QFETCH(int, calls);
    QFETCH(int, variableReads);
    const ConceptFigures f = conceptFigures(program);
    QCOMPARE(f.blocks, blocks);
    QCOMPARE(f.unrolled, unrolled);
    QCOMPARE(f.calls, calls);
    QCOMPARE(f.variableReads, variableReads);
}

void TestLevelCheck::conceptsJudgedByTheChapter_data()
{
    // `need` is the concept that the made-up chapter teaches and `needed` the verdict expected for
    // the level. An empty need asks for nothing, so it is met by default.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("need");
    QTest::addColumn<bool>("needed");
    // Level 0 walks five steps with one move block: no loop is needed there.
    QTest::newRow("one move of five steps needs no loop") << 0 << u"loop"_s << false;
    QTest::newRow("one move of five steps needs no function") << 0 << u"function"_s << false;
    QTest::newRow("one move of five steps reads no variable") << 0 << u"variable"_s << false;
    QTest::newRow("a board without random fields needs no if") << 0 << u"if"_s << false;
    QTest::newRow("a chapter without a need takes the level as it is") << 0 << QString() << true;
}

void TestLevelCheck::conceptsJudgedByTheChapter()
{
    QFETCH(int, level);
    QFETCH(QString, need);
    QTemporaryDir dir;
    QFile index(dir.filePath(u"chapters.json"_s));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The index holds one chapter, numbered 7, that starts at the tested level and has size 1, so
    // it covers just this level. Its serialId equals the folder name in Levels, which ties the
    // chapter to the file.
    index.write(QJsonDocument(QJsonObject{{u"serialId"_s, u"5e0c7a91b3d24f68a0e1c9b7d3f25a46"_s},
                                          {u"chapters"_s, QJsonArray{QJsonObject{{u"number"_s, 7}, {u"first"_s, level},
                                                                                 {u"size"_s, 1}, {u"need"_s, need}}}}})
                    .toJson());
    index.close();
    QString error;
    const QHash<QString, ChapterNeed> chapters = readChapterNeeds(index.fileName(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    VerifyOptions options;
    options.seeds = 20;
    const QJsonObject report = reportConcepts(Levels + u"basic-%1.json"_s.arg(level), options, chapters);
    // The 7 can only come from the index written above, so this shows that the level was matched
    // to its chapter before its verdict is looked at.
    QCOMPARE(report.value(u"chapter"_s).toInt(), 7);
    QCOMPARE(report.value(u"need"_s).toString(), need);
    QFETCH(bool, needed);
    QVERIFY2(report.value(u"needed"_s).toBool() == needed, qPrintable(report.value(u"why"_s).toString()));
}

void TestLevelCheck::malformedChapterIndex()
{
    QTemporaryDir dir;
    // The label is for the failure message. The unknown need differs from the accepted "loop" by
    // one letter, so a near miss must be refused rather than treated as no need.
    const QList<std::pair<const char *, QByteArray>> cases{
        {"not JSON", "{"},
        {"no chapters", "{\"serialId\": \"x\", \"chapters\": []}"},
        {"an unknown need", "{\"serialId\": \"x\", \"chapters\": [{\"number\": 1, \"first\": 0, \"size\": 3, \"need\": \"loops\"}]}"},
        {"a chapter without levels", "{\"serialId\": \"x\", \"chapters\": [{\"number\": 1, \"first\": 0, \"size\": 0, \"need\": \"\"}]}"},
    };
    for (const auto &[what, text] : cases) {
        QFile f(dir.filePath(u"chapters.json"_s));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        // Declared inside the loop so that a message left by one case cannot make the next one
        // pass.
        QString error;
        // A refused index must give no chapters at all and also a message. An empty table alone
        // could not be told from an index that is merely short.
        QVERIFY2(readChapterNeeds(f.fileName(), &error).isEmpty(), what);
        QVERIFY2(!error.isEmpty(), what);
    }
    QString error;
    // No case above writes a file of this name, so this covers an index that cannot be opened,
    // with the same two demands.
    QVERIFY(readChapterNeeds(dir.filePath(u"missing.json"_s), &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

// Supplies main with a QCoreApplication, so the test needs no display. The .moc include after it
// is required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestLevelCheck)
#include "test_levelcheck.moc"
