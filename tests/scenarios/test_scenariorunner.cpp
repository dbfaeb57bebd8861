// Every shipped level and every scenario file replayed through the real gameplay screen: the
// rows of one test function in one game world in the game's own window while they pass (a
// failed row's world is thrown away and the next row gets a fresh one), each row's level loaded,
// Play pressed with the mouse, and the run must end in the dialog the row expects, before any
// other dialog. The Multi rows replay the two-player fixtures and every shipped two-player level
// as its host plays it, each ending in the dialog of its meant outcome.
//
// PLUNIO_SCENARIO_SHARD=K/N keeps every N-th row starting at row K (1-based), so ctest can
// spread one long case over several entries.
#include "scenarioworld.h"
#include "testsupport.h"

#include "shell/startup.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kLevelFolder = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;
const QString kScenarioFolder = QStringLiteral(PLUNIO_TEST_DIR "/");
const QString kEditions = u":/plunioapp/data/local-app-desc/"_s;
const QString kTwoPlayerIndex = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/two-player.json");
const QString kEnglishTable = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/langs/en.json");

// The three courses by level number, as the level maker writes them: the first chapter and
// Course I, Course II, Course III.
struct Course
{
    int first;
    int last;
};
constexpr Course kCourses[] = {{0, 129}, {130, 269}, {270, 421}};

// Longest waits in game time: a course level may run long loops, a scenario file is short.
constexpr int kCourseWaitMs = 300000;
constexpr int kScenarioWaitMs = 100000;

void addColumns()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("levelIndex");
    QTest::addColumn<bool>("referenceSolution");
    QTest::addColumn<bool>("host");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("editorBoard");
}

// Adds the rows of this shard; `position` counts every row offered, kept or not.
void addRow(int position, const QString &tag, const scenario::Row &row)
{
    if (!plunio::test::shardFromEnvironment("PLUNIO_SCENARIO_SHARD").keeps(position))
        return;
    QTest::newRow(qPrintable(tag)) << row.source << row.levelIndex << row.referenceSolution << row.host << row.dialog
                                   << row.waitMs << row.editorBoard;
}

// The shipped level files by number.
QMap<int, QString> shippedLevels()
{
    QMap<int, QString> levels;
    static const QRegularExpression name(u"^basic-(\\d+)\\.json$"_s);
    for (const QString &file : QDir(kLevelFolder).entryList({u"basic-*.json"_s}, QDir::Files)) {
        const QRegularExpressionMatch m = name.match(file);
        if (m.hasMatch())
            levels.insert(m.captured(1).toInt(), u"qrc"_s + kLevelFolder + file);
    }
    return levels;
}

// The scenario files the manifest expects to end in `dialog`.
QList<QPair<QString, QString>> scenarioFiles(const QString &dialog)
{
    QList<QPair<QString, QString>> files;
    QFile manifest(kScenarioFolder + u"manifest.json"_s);
    if (!manifest.open(QIODevice::ReadOnly))
        return files;
    for (const QJsonValue &entry : QJsonDocument::fromJson(manifest.readAll()).array()) {
        const QJsonObject r = entry.toObject();
        if (r.value(u"dialog"_s).toString() == dialog)
            files.append({r.value(u"file"_s).toString(), r.value(u"name"_s).toString()});
    }
    return files;
}

QJsonObject readJsonFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// The dialog a two-player level's meant outcome ends in.
QString dialogOf(const QString &outcome)
{
    if (outcome == u"win-ghost"_s)
        return u"winPopupGhost"_s;
    if (outcome == u"draw"_s)
        return u"drawPopup"_s;
    return outcome.startsWith(u"win:"_s) ? u"winPopup"_s : QString();
}

struct TwoPlayerLevel
{
    QString source;
    int levelIndex;
    QString tag;
};

// The shipped two-player levels whose meant outcome ends in `dialog`, with their package and name.
QList<TwoPlayerLevel> twoPlayerLevels(const QString &dialog)
{
    QList<TwoPlayerLevel> out;
    const QJsonObject names = readJsonFile(kEnglishTable).value(u"app"_s).toObject().value(u"data"_s).toObject()
                                  .value(u"levels"_s).toObject();
    for (const QJsonValue &value : readJsonFile(kTwoPlayerIndex).value(u"packages"_s).toArray()) {
        const QJsonObject package = value.toObject();
        const QString id = package.value(u"serialId"_s).toString();
        const QJsonArray levels = package.value(u"levels"_s).toArray();
        for (int k = 0; k < levels.size(); ++k) {
            const QJsonObject level = levels.at(k).toObject();
            if (dialogOf(level.value(u"outcome"_s).toString()) != dialog)
                continue;
            const QString name = names.value(id).toArray().at(k).toObject().value(u"mName"_s).toString();
            out.append({u"qrc"_s + kEditions + id + u'/' + level.value(u"file"_s).toString(), k,
                        u"%1 %2, level %3 \"%4\": %5"_s.arg(package.value(u"mission"_s).toString(),
                                                           package.value(u"kind"_s).toString())
                            .arg(k)
                            .arg(name, level.value(u"outcome"_s).toString())});
        }
    }
    return out;
}

} // namespace

class ScenarioRunner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // A world kept for the rows of another test function is thrown away before this one's
    // first row, so no two worlds are ever open at once.
    void init() { m_session.keepOnlyFor(QString::fromLatin1(QTest::currentTestFunction())); }
    // A row's world is brought back to a clean start, or thrown away when the row failed.
    void cleanup();
    void cleanupTestCase() { m_session.discard(); }
    void course1_data() { courseRows(0); }
    void course1() { replay(); }
    void course2_data() { courseRows(1); }
    void course2() { replay(); }
    void course3_data() { courseRows(2); }
    void course3() { replay(); }
    void multiLevels_data() { multiRow(u"multi/win.json"_s, u"both heroes' programs win"_s, u"winPopup"_s); }
    void multiLevels() { replay(); }
    void multiLevelsGhost_data()
    {
        multiRow(u"multi/ghost-win.json"_s, u"Plunio walks the ghost's path"_s, u"winPopupGhost"_s);
    }
    void multiLevelsGhost() { replay(); }
    // The same rows with the hidden level editor's board made too: a level's logic never
    // depends on which board views exist.
    void multiLevelsGhostWithEditorBoard_data()
    {
        multiRow(u"multi/ghost-win.json"_s, u"Plunio walks the ghost's path"_s, u"winPopupGhost"_s, true);
    }
    void multiLevelsGhostWithEditorBoard() { replay(); }
    void multiLevelsGhostDraw_data()
    {
        multiRow(u"multi/ghost-draw.json"_s, u"both heroes walk their ghosts' paths"_s, u"drawPopup"_s);
    }
    void multiLevelsGhostDraw() { replay(); }
    void winGame_data() { scenarioRows(u"winPopup"_s); }
    void winGame() { replay(); }
    void errors_data() { scenarioRows(u"errorPopup"_s); }
    void errors() { replay(); }
    // The runner's own faults: each row fails at once, saying why.
    void faultsAreReportedAtOnce_data();
    void faultsAreReportedAtOnce();
    // A world that played rows judges the next one as a fresh world does.
    void reusedWorldJudgesAsAFreshOne();

private:
    void courseRows(int course);
    void multiRow(const QString &file, const QString &name, const QString &dialog, bool editorBoard = false);
    void scenarioRows(const QString &dialog);
    void replay();

    scenario::Session m_session;
};

void ScenarioRunner::initTestCase()
{
    // Every shipped level belongs to exactly one course.
    const QMap<int, QString> levels = shippedLevels();
    QVERIFY2(!levels.isEmpty(), "no shipped level found");
    QCOMPARE(levels.firstKey(), kCourses[0].first);
    QCOMPARE(levels.lastKey(), kCourses[2].last);
    QCOMPARE(levels.size(), kCourses[2].last + 1);
    // Every scenario file of the manifest is replayed by "Win game" or "Errors".
    QCOMPARE(scenarioFiles(u"winPopup"_s).size() + scenarioFiles(u"errorPopup"_s).size(), 50);
    // Every shipped two-player level is replayed by one of the Multi rows.
    QCOMPARE(twoPlayerLevels(u"winPopup"_s).size() + twoPlayerLevels(u"winPopupGhost"_s).size()
                 + twoPlayerLevels(u"drawPopup"_s).size(),
             120);
}

void ScenarioRunner::courseRows(int course)
{
    addColumns();
    const QMap<int, QString> levels = shippedLevels();
    int position = 0;
    for (int n = kCourses[course].first; n <= kCourses[course].last; ++n) {
        if (!levels.contains(n))
            continue;
        addRow(position++, u"level %1 (basic-%1.json)"_s.arg(n),
               {levels.value(n), n, true, false, u"winPopup"_s, kCourseWaitMs});
    }
}

void ScenarioRunner::multiRow(const QString &file, const QString &name, const QString &dialog, bool editorBoard)
{
    addColumns();
    int position = 0;
    addRow(position++, u"%1: %2"_s.arg(file, name),
           {kScenarioFolder + file, 0, true, true, dialog, kCourseWaitMs, editorBoard});
    for (const TwoPlayerLevel &level : twoPlayerLevels(dialog))
        addRow(position++, level.tag, {level.source, level.levelIndex, true, true, dialog, kCourseWaitMs, editorBoard});
}

void ScenarioRunner::scenarioRows(const QString &dialog)
{
    addColumns();
    int position = 0;
    for (const auto &[file, name] : scenarioFiles(dialog))
        addRow(position++, u"%1: %2"_s.arg(file, name), {kScenarioFolder + file, 0, false, false, dialog, kScenarioWaitMs});
}

void ScenarioRunner::replay()
{
    QFETCH(QString, source);
    QFETCH(int, levelIndex);
    QFETCH(bool, referenceSolution);
    QFETCH(bool, host);
    QFETCH(QString, dialog);
    QFETCH(int, waitMs);
    QFETCH(bool, editorBoard);

    scenario::World &world = m_session.world(QString::fromLatin1(QTest::currentTestFunction()));
    QVERIFY2(world.error().isEmpty(), qPrintable(world.error()));
    const QString failure = world.replay({source, levelIndex, referenceSolution, host, dialog, waitMs, editorBoard});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void ScenarioRunner::cleanup()
{
    if (!m_session.inRow())
        return;
    const QString left = m_session.rowEnded(QTest::currentTestFailed());
    QVERIFY2(left.isEmpty(), qPrintable(u"the level could not be left for the next row: "_s + left));
}

void ScenarioRunner::faultsAreReportedAtOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("referenceSolution");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a document cut short cannot be read") << u"faults/cut-short.json"_s << false << u"winPopup"_s
                                                         << u"cannot be read"_s;
    QTest::newRow("a missing document cannot be read") << u"faults/no-such-file.json"_s << false << u"winPopup"_s
                                                       << u"cannot be read"_s;
    QTest::newRow("a scenario file has no reference solution")
        << u"field-actions/scenario-01.json"_s << true << u"winPopup"_s << u"no usable reference solution"_s;
    QTest::newRow("the first dialog is the wrong one: it is named")
        << u"field-actions/scenario-31.json"_s << false << u"winPopup"_s << u"errorPopup"_s;
}

void ScenarioRunner::faultsAreReportedAtOnce()
{
    QFETCH(QString, file);
    QFETCH(bool, referenceSolution);
    QFETCH(QString, expected);
    QFETCH(QString, reason);
    scenario::World world;
    QVERIFY2(world.error().isEmpty(), qPrintable(world.error()));
    QString failure = world.load({kScenarioFolder + file, 0, referenceSolution, false, expected, kScenarioWaitMs});
    if (failure.isEmpty()) {
        QCOMPARE(world.pressPlay(), QString());
        failure = world.awaitDialog(kScenarioWaitMs);
        // Caught as soon as it opened, long before the row's wait ran out.
        QVERIFY2(world.gameTime() < kScenarioWaitMs / 10, qPrintable(world.describeRun()));
    }
    QVERIFY2(failure.contains(reason), qPrintable(failure));
}

void ScenarioRunner::reusedWorldJudgesAsAFreshOne()
{
    const scenario::Row win{kScenarioFolder + scenarioFiles(u"winPopup"_s).value(0).first, 0, false, false,
                            u"winPopup"_s, kScenarioWaitMs};
    // Ends in the error dialog.
    const scenario::Row wrong{kScenarioFolder + u"field-actions/scenario-31.json"_s, 0, false, false, u"winPopup"_s,
                              kScenarioWaitMs};
    scenario::Row wrongAsExpected = wrong;
    wrongAsExpected.dialog = u"errorPopup"_s;

    // What a fresh world reports for the failing row.
    QString freshReport;
    {
        scenario::World fresh;
        QVERIFY2(fresh.error().isEmpty(), qPrintable(fresh.error()));
        freshReport = fresh.replay(wrong);
    }
    QVERIFY2(freshReport.startsWith(u"expected winPopup, but the run ended in errorPopup\n"_s), qPrintable(freshReport));

    scenario::Session session;
    // A winning row, then the failing one in the same world: it fails as in a fresh world.
    scenario::World *first = &session.world(u"rows"_s);
    QVERIFY2(first->error().isEmpty(), qPrintable(first->error()));
    QCOMPARE(first->replay(win), QString());
    QCOMPARE(session.rowEnded(false), QString());
    QCOMPARE(&session.world(u"rows"_s), first);
    QCOMPARE(first->replay(wrong), freshReport);
    // Its world is thrown away: the next row gets a fresh one, and wins.
    QCOMPARE(session.rowEnded(true), QString());
    QCOMPARE(session.world(u"rows"_s).replay(win), QString());
    QCOMPARE(session.rowEnded(false), QString());
    QCOMPARE(session.worldsMade(), 2);

    // In one world, after the error dialog was answered, the winning row still wins, and the
    // failing row after it still fails as in a fresh world.
    scenario::World &kept = session.world(u"rows"_s);
    QCOMPARE(kept.replay(wrongAsExpected), QString());
    QCOMPARE(session.rowEnded(false), QString());
    QCOMPARE(kept.replay(win), QString());
    QCOMPARE(session.rowEnded(false), QString());
    QCOMPARE(kept.replay(wrong), freshReport);
    QCOMPARE(session.worldsMade(), 2);
    // Another test function starts in a world of its own.
    QCOMPARE(session.rowEnded(true), QString());
    session.world(u"rows"_s);
    QCOMPARE(session.rowEnded(false), QString());
    session.world(u"other rows"_s);
    QCOMPARE(session.worldsMade(), 4);
}

int main(int argc, char *argv[])
{
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    ScenarioRunner runner;
    return QTest::qExec(&runner, argc, argv);
}
#include "test_scenariorunner.moc"
