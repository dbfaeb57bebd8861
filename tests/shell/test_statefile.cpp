// The standalone game's kept progress, without a window: what the game starts with for each
// kind of state file it may find, that nothing of a file it cannot use is lost, and that a
// program left in a level comes back when the level is opened again (not on a retry, nor in the
// level editor) until the reset.
#include "../support/fulldisk.h"
#include "../support/logcapture.h"

#include "board/globallevellist.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "screens/viewroot.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"
#include "shell/gameend.h"
#include "shell/jsonfile.h"
#include "shell/sound/soundoutput.h"
#include "shell/standalonehost.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString kLevelFolder = u"qrc:/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;

// Every warning of the game while it lives.
struct LogCapture
{
    QString progressLines() const { return log.lines().filter(u"Progress"_s).join(u'\n'); }
    test::LogCapture log{QtWarningMsg};
};

QJsonObject object(const QByteArray &json) { return QJsonDocument::fromJson(json).object(); }

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The game's shared objects without a window, over a data folder, started as the root's init
// starts them.
struct World
{
    explicit World(const QString &folder)
        : root(clock, &sounds)
        , host(root, folder)
    {
        root.setHost(&host);
        root.appState().setRecord(root.appState().initialRecord());
        auto *levels = qobject_cast<GlobalLevelList *>(root.object(u"globalLevelList"_s));
        levels->initFromURLs({kLevelFolder + u"basic-0.json"_s, kLevelFolder + u"basic-1.json"_s,
                              kLevelFolder + u"basic-2.json"_s});
    }
    ~World() { root.setHost(nullptr); }

    Game &game() { return root.game(); }
    QueueEngine &engine() { return *qobject_cast<QueueEngine *>(root.object(u"queueEngine"_s)); }
    QVariantMap state() const { return root.appState().record().toMap(); }
    // A program of the level's own file that is not its starting program: its reference solution.
    QJsonObject solutionOf(int level)
    {
        const QVariant code = readJsonFile(kLevelFolder + u"basic-%1.json"_s.arg(level)).toMap().value(u"validCode"_s);
        return code.typeId() == QMetaType::QString ? object(code.toString().toUtf8())
                                                   : QJsonObject::fromVariantMap(code.toMap());
    }

    ManualScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root;
    StandaloneHost host;
};

} // namespace

class TestStateFile : public QObject
{
    Q_OBJECT
private slots:
    void theGameStartsFromWhatTheFileHolds_data();
    void theGameStartsFromWhatTheFileHolds();
    void aFileThatCannotBeWrittenLeavesTheGameGoing();
    void aFullDiskKeepsTheLastFileUntilThereIsRoom();
    void aLeftProgramComesBackWhenItsLevelOpens();
    void aProgramTheEngineWouldRefuseIsNeverKept();
    void aLevelOpenedAfterTheEditorKeepsItsProgram();
    void theResetPutsBackTheStartRecord();
};

void TestStateFile::theGameStartsFromWhatTheFileHolds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QVariantList>("done");
    QTest::addColumn<int>("coins");
    QTest::addColumn<bool>("firstStep");
    // The name of the file the old one is kept as ("" when it is not set aside), and a piece of
    // what the log says.
    QTest::addColumn<QString>("keptAs");
    QTest::addColumn<QString>("logSays");

    const QVariantList none;
    QTest::newRow("no file yet: the start record")
        << QByteArray() << false << none << 0 << true << QString() << QString();
    QTest::newRow("a file of the last run: its finished levels, coins and flags")
        << QByteArray(R"({"showFirstStep": false, "showAppDownload": true, "doneLevelsArray": [0, 7], "coinsEarned": 5})")
        << true << QVariantList{0, 7} << 5 << false << QString() << QString();
    QTest::newRow("an empty file is moved aside and the game starts afresh")
        << QByteArray("") << true << none << 0 << true << u"state-unreadable-1.json"_s << u"it is empty"_s;
    QTest::newRow("a file that is not JSON is moved aside")
        << QByteArray(R"({"doneLevelsArray": [0, 1)") << true << none << 0 << true << u"state-unreadable-1.json"_s
        << u"it is not JSON"_s;
    QTest::newRow("JSON that is no record is moved aside")
        << QByteArray("[0, 1, 2]") << true << none << 0 << true << u"state-unreadable-1.json"_s
        << u"holds no JSON object"_s;
    QTest::newRow("values of the wrong types are taken as at the start, the file kept as it was")
        << QByteArray(R"({"showFirstStep": "no", "doneLevelsArray": [3, "4", 3, -1, 2.5, 7], "coinsEarned": "7",)"
                      R"( "savedCode2": 12})")
        << true << QVariantList{3, 7} << 0 << true << u"state-original-1.json"_s
        << u"showFirstStep, doneLevelsArray, coinsEarned, savedCode2"_s;
    QTest::newRow("finished levels this edition does not ship are left out, each level counted once")
        << QByteArray(R"({"doneLevelsArray": [0, 421, 422, 2147483647, 0, 1e300]})") << true << QVariantList{0, 421}
        << 0 << true << u"state-original-1.json"_s << u"(doneLevelsArray)"_s;
    QTest::newRow("a key this game does not know is kept")
        << QByteArray(R"({"doneLevelsArray": [1], "coinsEarned": 4, "favouriteHero": "b1"})") << true
        << QVariantList{1} << 4 << true << QString() << QString();
}

void TestStateFile::theGameStartsFromWhatTheFileHolds()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, present);
    QFETCH(QVariantList, done);
    QFETCH(int, coins);
    QFETCH(bool, firstStep);
    QFETCH(QString, keptAs);
    QFETCH(QString, logSays);

    QTemporaryDir data;
    const QString path = data.filePath(StandaloneHost::kFileName);
    if (present) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    LogCapture log;
    World g(data.path());

    QCOMPARE(g.game().doneLevelsArray(), done);
    QCOMPARE(g.root.viewRoot().levelDoneIndex(), done);
    QCOMPARE(g.state().value(u"doneLevelsArray"_s).toList(), done);
    QCOMPARE(g.game().coinsEarned(), coins);
    QCOMPARE(g.game().coinsEarnedAtPackage(), coins);
    QCOMPARE(g.state().value(u"showFirstStep"_s).toBool(), firstStep);
    QCOMPARE(g.state().value(u"showAppDownload"_s).toBool(), true);

    if (keptAs.isEmpty()) {
        QCOMPARE(log.progressLines(), QString());
        QCOMPARE(filesIn(data.path()), QStringList{StandaloneHost::kFileName});
    } else {
        // Not one byte of the old file is lost, and the log says where it went.
        QCOMPARE(bytesOf(data.filePath(keptAs)), file);
        QVERIFY2(log.progressLines().contains(data.filePath(keptAs)), qPrintable(log.progressLines()));
        QVERIFY2(log.progressLines().contains(logSays), qPrintable(log.progressLines()));
    }
    // What the child did before is not there this time: the main menu says so.
    QCOMPARE(g.root.viewRoot().progressNotice()->shown(), keptAs.contains(u"unreadable"_s));
    // What the game took is in the file, and a key it does not know stays beside it after the
    // next change.
    g.host.saveStateByParamKey(u"coinsEarned"_s, coins + 1);
    const QJsonObject written = object(bytesOf(path));
    QCOMPARE(written.value(u"doneLevelsArray"_s).toArray().toVariantList(), done);
    QCOMPARE(written.value(u"coinsEarned"_s).toInt(), coins + 1);
    QCOMPARE(written.value(u"showFirstStep"_s).toBool(), firstStep);
    QCOMPARE(written.contains(u"savedCode2"_s), false);
    if (file.contains("favouriteHero"))
        QCOMPARE(written.value(u"favouriteHero"_s).toString(), u"b1"_s);
    // A second start finds nothing more to set aside.
    const qsizetype linesBefore = log.log.lines().size();
    World next(data.path());
    QCOMPARE(log.log.lines().mid(linesBefore).filter(u"Progress"_s), QStringList());
    QCOMPARE(next.game().coinsEarned(), coins + 1);
}

void TestStateFile::aFileThatCannotBeWrittenLeavesTheGameGoing()
{
    // A file stands where the data folder should be, so nothing can be written, whoever runs
    // the test.
    QTemporaryDir data;
    const QString folder = data.filePath(u"plunio"_s);
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
    }
    LogCapture log;
    World g(folder);
    QCOMPARE(g.state(), g.root.appState().startRecord());
    // The game goes on: a level opens, is played from memory, and its coins count.
    QVERIFY(g.game().initLevelAndBoard(1));
    g.host.saveStateByParamKey(u"coinsEarned"_s, 3);
    QCOMPARE(g.host.record().value(u"coinsEarned"_s).toInt(), 3);
    g.host.saveStateByParamKey(u"coinsEarned"_s, 4);
    QVERIFY2(log.progressLines().contains(u"Progress: "_s + folder), qPrintable(log.progressLines()));
    // One line for the kind of failure, not one per change, and the main menu says it.
    QCOMPARE(log.log.lines().filter(u"the folder %1 cannot be made"_s.arg(folder)).size(), 1);
    QVERIFY(g.root.viewRoot().progressNotice()->shown());
    QCOMPARE(bytesOf(folder), QByteArray("not a folder"));
}

void TestStateFile::aFullDiskKeepsTheLastFileUntilThereIsRoom()
{
    test::FullDisk disk;
    const QString path = disk.filePath(StandaloneHost::kFileName);
    World g(disk.folder());
    QVERIFY(g.game().initLevelAndBoard(1));
    g.host.saveStateByParamKey(u"coinsEarned"_s, 2);
    const QByteArray kept = bytesOf(path);
    QCOMPARE(object(kept).value(u"coinsEarned"_s).toInt(), 2);

    // The disk fills up; the child leaves the level with a program of its own, which does not fit.
    QVERIFY(disk.fill(64));
    LogCapture log;
    QVERIFY(g.engine().deserialize(QVariant::fromValue(g.solutionOf(1))).isEmpty());
    const QJsonObject left = g.engine().serialize();
    g.root.viewRoot().requestExitLevel();
    g.host.saveStateByParamKey(u"coinsEarned"_s, 3);
    disk.free();
    QCOMPARE(bytesOf(path), kept);
    QCOMPARE(log.log.lines().filter(u"was not written"_s).size(), 1);
    QVERIFY2(log.progressLines().contains(path), qPrintable(log.progressLines()));
    QVERIFY(g.root.viewRoot().progressNotice()->shown());

    // When the game ends there is room again: what it held is written then.
    g.root.gameEnd().ending();
    const QJsonObject written = object(bytesOf(path));
    QCOMPARE(written.value(u"coinsEarned"_s).toInt(), 3);
    QCOMPARE(object(written.value(u"savedCode1"_s).toString().toUtf8()), left);
}

void TestStateFile::aLeftProgramComesBackWhenItsLevelOpens()
{
    QTemporaryDir data;
    World g(data.path());
    QVERIFY(g.game().initLevelAndBoard(1));
    const QJsonObject start = g.engine().serialize();
    const QJsonObject mine = g.solutionOf(1);
    QVERIFY(mine != start);
    QVERIFY(g.engine().deserialize(QVariant::fromValue(mine)).isEmpty());
    // Leaving the level to the menu keeps its program under the level's key.
    g.root.viewRoot().requestExitLevel();
    const QJsonObject kept = object(bytesOf(data.filePath(StandaloneHost::kFileName)));
    QCOMPARE(object(kept.value(u"savedCode1"_s).toString().toUtf8()), g.engine().serialize());
    const QJsonObject left = g.engine().serialize();

    // Another level, then this one again: the program it was left with.
    QVERIFY(g.game().initLevelAndBoard(0));
    QVERIFY(g.engine().serialize() != left);
    QVERIFY(g.game().initLevelAndBoard(1));
    QCOMPARE(g.engine().serialize(), left);

    // A retry keeps what the child has now, not what was saved.
    QVERIFY(g.engine().deserialize(QVariant::fromValue(start)).isEmpty());
    QVERIFY(g.game().initLevelAndBoard(1, true));
    QCOMPARE(g.engine().serialize(), start);
    QVERIFY(!g.game().property("playerCode").toBool());

    // The level editor opens the level's own program; a program played from the editor is the
    // designer's, and leaving it keeps what the child left.
    g.game().editLevel(1);
    QCOMPARE(g.engine().serialize(), start);
    g.game().runFromEditorClicked();
    QVERIFY(g.root.viewRoot().runFromEditor());
    g.root.viewRoot().requestExitLevel();
    QCOMPARE(object(object(bytesOf(data.filePath(StandaloneHost::kFileName))).value(u"savedCode1"_s).toString().toUtf8()),
             left);

    // The same in the next run of the game.
    World next(data.path());
    QVERIFY(next.game().initLevelAndBoard(1));
    QCOMPARE(next.engine().serialize(), left);

    // A saved text that is no program leaves the level's own program, its blocks locked.
    next.host.saveStateByParamKey(u"savedCode1"_s, u"{\"blocks\": 3}"_s);
    QVERIFY(next.game().initLevelAndBoard(0));
    QVERIFY(next.game().initLevelAndBoard(1));
    QCOMPARE(next.engine().serialize(), start);
}

void TestStateFile::aLevelOpenedAfterTheEditorKeepsItsProgram()
{
    QTemporaryDir data;
    World g(data.path());
    // The level editor, left to the menu: its edit mode goes with the gameplay screen's state.
    g.game().editLevel(1);
    QVERIFY(g.root.viewRoot().isEditMode());
    g.root.viewRoot().requestExitLevel();
    QVERIFY(!g.root.viewRoot().isEditMode());

    // A level the child plays next is the child's again: leaving it keeps its program.
    g.root.viewRoot().showGameplayView(2);
    QVERIFY(g.game().initLevelAndBoard(2));
    QVERIFY(g.engine().deserialize(QVariant::fromValue(g.solutionOf(2))).isEmpty());
    g.root.viewRoot().requestExitLevel();
    const QJsonObject kept = object(bytesOf(data.filePath(StandaloneHost::kFileName)));
    QCOMPARE(object(kept.value(u"savedCode2"_s).toString().toUtf8()), g.engine().serialize());
}

void TestStateFile::aProgramTheEngineWouldRefuseIsNeverKept()
{
    QTemporaryDir data;
    World g(data.path());
    QVERIFY(g.game().initLevelAndBoard(1));
    QVERIFY(g.engine().deserialize(QVariant::fromValue(g.solutionOf(1))).isEmpty());
    g.root.viewRoot().requestExitLevel();
    const QByteArray kept = bytesOf(data.filePath(StandaloneHost::kFileName));
    QVERIFY(object(kept).contains(u"savedCode1"_s));

    // A stopped engine names blocks it no longer holds: leaving keeps the program saved before.
    g.engine().stop();
    LogCapture log;
    g.root.viewRoot().requestExitLevel();
    QCOMPARE(bytesOf(data.filePath(StandaloneHost::kFileName)), kept);
    QCOMPARE(log.log.lines().filter(u"Program not saved for level 1"_s).size(), 1);
}

void TestStateFile::theResetPutsBackTheStartRecord()
{
    QTemporaryDir data;
    const QString path = data.filePath(StandaloneHost::kFileName);
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(R"({"showFirstStep": false, "doneLevelsArray": [0, 1], "coinsEarned": 6,)"
                  R"( "savedCode1": "{\"blocks\": []}",)"
                  R"( "favouriteHero": "b1"})");
    }
    World g(data.path());
    QCOMPARE(g.game().coinsEarned(), 6);
    g.root.viewRoot().resetConfirmed();
    const QJsonObject start{{u"showFirstStep"_s, true}, {u"showAppDownload"_s, true}, {u"doneLevelsArray"_s, QJsonArray()}};
    QCOMPARE(object(bytesOf(path)), start);
    QCOMPARE(g.state(), g.root.appState().startRecord());
    QCOMPARE(g.game().coinsEarned(), 0);
    QVERIFY(g.root.viewRoot().levelDoneIndex().isEmpty());

    World next(data.path());
    QCOMPARE(next.game().coinsEarned(), 0);
    QVERIFY(next.game().doneLevelsArray().isEmpty());
    QCOMPARE(next.state(), next.root.appState().startRecord());
}

QTEST_GUILESS_MAIN(TestStateFile)
#include "test_statefile.moc"
