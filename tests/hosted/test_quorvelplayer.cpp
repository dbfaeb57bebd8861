// The player's stand-in services: state files per application and package (answers queued,
// values handed back as JSON text, atomic writes, damaged files kept aside), edition ids checked
// before they name a file or a folder, the configuration records by name, and the command line
// that chooses them.
#include "hosted/quorvel/levelcatalog.h"
#include "hosted/quorvel/playeroptions.h"
#include "hosted/quorvel/quorvelplayer.h"
#include "hosted/quorvel/statestorage.h"
#include "shell/appsmodel.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Exercises the player's storage and choices at three levels. Through QuorvelPlayer, a test picks
// an edition with setApplicationId, stores values by key and catches the answers with signal
// spies; through StateStorage it looks at a single file on disk; through PlayerOptions it parses
// argument lists. The tests that write use a temporary folder of their own, so the only object
// shared between slots is the edition table m_apps. Where a _data slot exists, QtTest runs its
// partner once for each row.
const QString kEdition = u"5e0c7a91b3d24f68a0e1c9b7d3f25a46"_s;

// Gives the file's inode number, or 0 if it cannot be read. Rewriting a file in place keeps the
// number, while renaming a new file over it changes the number, which is how a replaced file is
// told from an edited one.
ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A file that is missing or cannot be opened reads as empty, so comparing it with expected bytes
// fails as an ordinary test failure.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestQuorvelPlayer : public QObject
{
    Q_OBJECT
private slots:
    void answersComeLaterAsJsonText_data();
    void answersComeLaterAsJsonText();
    void nothingStoredGivesNoAnswer();
    void stateSurvivesTheProcess();
    void writesReplaceTheFileWhole();
    void damagedFileIsReportedAndKept();
    void unsafeApplicationIdsNameNoFile_data();
    void unsafeApplicationIdsNameNoFile();
    void levelsOfAnEdition_data();
    void levelsOfAnEdition();
    void configurationsByName_data();
    void configurationsByName();
    void commandLine_data();
    void commandLine();

private:
    AppsModel m_apps;
};

void TestQuorvelPlayer::answersComeLaterAsJsonText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("a coin count") << QVariant(7) << u"7"_s;
    // A string that already holds JSON text comes back as it was stored, not quoted a second time.
    QTest::newRow("a program stored as JSON text") << QVariant(u"{\"blocks\":[]}"_s) << u"{\"blocks\":[]}"_s;
    QTest::newRow("a list of finished levels") << QVariant(QVariantList{1, 4}) << u"[1,4]"_s;
    QTest::newRow("a flag") << QVariant(false) << u"false"_s;
}

// The same key and value go through both the application calls and the package calls, so the two
// paths are held to the same answer format.
void TestQuorvelPlayer::answersComeLaterAsJsonText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QTemporaryDir folder;
    QuorvelPlayer player(m_apps, folder.path(), u"plunioapp"_s);
    player.setApplicationId(kEdition);
    QSignalSpy app(&player, &PlayerServices::receiveState);
    QSignalSpy package(&player, &PlayerServices::receivePackageState);
    player.saveStateByParamKey(u"key"_s, value);
    player.savePackageStateByParamKey(u"key"_s, value);
    player.getStateByParamKey(u"key"_s);
    player.getPackageStateByParamKey(u"key"_s);
    // Never during the request.
    QCOMPARE(app.size(), 0);
    QCOMPARE(package.size(), 0);
    // Waiting here runs the event loop, which delivers the queued answers. Both requests were made
    // before it ran, so the package answer below needs no wait of its own.
    QTRY_COMPARE(app.size(), 1);
    QCOMPARE(app.first(), (QVariantList{u"key"_s, text}));
    QCOMPARE(package.size(), 1);
    QCOMPARE(package.first(), (QVariantList{u"key"_s, text}));
}

void TestQuorvelPlayer::nothingStoredGivesNoAnswer()
{
    QTemporaryDir folder;
    QuorvelPlayer player(m_apps, folder.path(), u"plunioapp"_s);
    player.setApplicationId(kEdition);
    QSignalSpy app(&player, &PlayerServices::receiveState);
    player.getStateByParamKey(u"coinsEarned"_s);
    // An answer would come through the event loop, so the loop has to run for a while before a
    // count of zero means anything.
    QTest::qWait(20);
    QCOMPARE(app.size(), 0);
    // With nothing stored the settings are an invalid QVariant, not an empty map, so a caller can
    // tell a first start from a stored record.
    QVERIFY(!player.storedSettings().isValid());
}

// The inner block destroys the first player before a second one opens the same folder, which
// stands in for a restart.
void TestQuorvelPlayer::stateSurvivesTheProcess()
{
    QTemporaryDir folder;
    {
        QuorvelPlayer player(m_apps, folder.path(), u"plunioapp"_s);
        player.setApplicationId(kEdition);
        // The root's record: its flags and finished levels are kept, its programs are not.
        player.storeAppState(QVariantMap{{u"showFirstStep"_s, false},
                                         {u"doneLevelsArray"_s, QVariantList{0, 3}},
                                         {u"playerCodes"_s, QVariantList{QVariantMap{}}}});
        // One key gets 5 for the application and 9 for the package. The different numbers show
        // below that neither record overwrites the other.
        player.saveStateByParamKey(u"coinsEarned"_s, 5);
        player.savePackageStateByParamKey(u"coinsEarned"_s, 9);
    }
    QuorvelPlayer again(m_apps, folder.path(), u"plunioapp"_s);
    again.setApplicationId(kEdition);
    // The stored settings join what storeAppState kept with the value saved by key: coinsEarned is
    // 5, the application's, and playerCodes is absent.
    QCOMPARE(again.storedSettings().toMap(),
             (QVariantMap{{u"showFirstStep"_s, false}, {u"doneLevelsArray"_s, QVariantList{0, 3}}, {u"coinsEarned"_s, 5}}));
    QSignalSpy package(&again, &PlayerServices::receivePackageState);
    again.getPackageStateByParamKey(u"coinsEarned"_s);
    QTRY_COMPARE(package.size(), 1);
    QCOMPARE(package.first().at(1).toString(), u"9"_s);
    QVERIFY(again.storageError().isEmpty());
}

void TestQuorvelPlayer::writesReplaceTheFileWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"state.json"_s);
    StateStorage storage(path);
    // Loading succeeds although the file does not exist yet; a missing file is an empty record,
    // not a damaged one.
    QVERIFY(storage.load());
    QVERIFY(storage.setValue(u"a"_s, 1));
    const ino_t first = inodeOf(path);
    QVERIFY(storage.setValue(u"b"_s, 2));
    // A new file took the old one's name: a crash during the write leaves the old file whole.
    QVERIFY(inodeOf(path) != first);
    // The folder holds nothing but the state file, so no temporary file is left behind by the two
    // writes.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"state.json"_s});
    StateStorage reread(path);
    QVERIFY(reread.load());
    QCOMPARE(reread.record().toVariantMap(), (QVariantMap{{u"a"_s, 1}, {u"b"_s, 2}}));

    // A place that cannot take a file reports the failure and keeps the value unchanged.
    QVERIFY(QDir(folder.path()).mkpath(u"taken.json"_s));
    // A folder already has this name, so no file can be put in its place.
    StateStorage blocked(folder.filePath(u"taken.json"_s));
    QVERIFY(!blocked.setValue(u"a"_s, 1));
    QVERIFY(!blocked.errorString().isEmpty());
    QVERIFY(!blocked.contains(u"a"_s));
}

// Damaged files are moved to numbered names, and a number already taken is not used again. The
// test follows two of them, the first through the player and the second through the storage alone.
void TestQuorvelPlayer::damagedFileIsReportedAndKept()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kEdition + u".json"_s);
    const QString firstAside = folder.filePath(kEdition + u"-unreadable-1.json"_s);
    const QString secondAside = folder.filePath(kEdition + u"-unreadable-2.json"_s);
    // The text breaks off inside a key, as a half-written file would. The complete coinsEarned
    // entry before the break is not recovered either.
    const QByteArray damaged = "{\"coinsEarned\": 4, \"doneLev";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    QuorvelPlayer player(m_apps, folder.path(), u"plunioapp"_s);
    QSignalSpy reported(&player, &QuorvelPlayer::storageErrorChanged);
    // Choosing the application reads its file, so the damage is reported here, once, before
    // anything is asked for or saved.
    player.setApplicationId(kEdition);
    QCOMPARE(reported.size(), 1);
    // The message names the place the file was moved to, so the player can find it.
    QVERIFY2(player.storageError().contains(firstAside), qPrintable(player.storageError()));
    QVERIFY(!player.storedSettings().isValid());
    QCOMPARE(readAll(firstAside), damaged);
    // New state goes to a fresh file; the damaged bytes stay where they were put.
    player.saveStateByParamKey(u"coinsEarned"_s, 1);
    QCOMPARE(readAll(firstAside), damaged);
    StateStorage fresh(path);
    QVERIFY(fresh.load());
    QCOMPARE(fresh.value(u"coinsEarned"_s).toInt(), 1);

    // A second damaged file goes beside the first, which stays as it was.
    const QByteArray again = "[\"no record\"]";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(again);
    }
    StateStorage next(path);
    // This text is valid JSON but an array, not an object, and that also counts as damaged. The
    // name ending in 1 is taken, so the file goes to the one ending in 2.
    QVERIFY(!next.load());
    QCOMPARE(readAll(firstAside), damaged);
    QCOMPARE(readAll(secondAside), again);
    // The failed load leaves the storage usable: the new value is written under the normal name,
    // not into the file put aside.
    QVERIFY(next.setValue(u"coinsEarned"_s, 2));
    QCOMPARE(readAll(secondAside), again);
}

void TestQuorvelPlayer::unsafeApplicationIdsNameNoFile_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("a path out of the folder") << u"../../outside"_s;
    QTest::newRow("an id with a folder") << u"x/"_s + kEdition;
    // Having 32 lower-case hexadecimal digits is not enough; the id must also be listed in the
    // edition table.
    QTest::newRow("well formed but not in the package table") << u"0123456789abcdef0123456789abcdef"_s;
    QTest::newRow("upper-case letters") << kEdition.toUpper();
    QTest::newRow("empty") << QString();
}

// Each refused id has to leave an error text, and both ways of storing are then tried to show that
// neither creates a file.
void TestQuorvelPlayer::unsafeApplicationIdsNameNoFile()
{
    QFETCH(QString, id);
    QTemporaryDir root;
    const QString folder = root.filePath(u"state"_s);
    QuorvelPlayer player(m_apps, folder, u"plunioapp"_s);
    player.setApplicationId(id);
    QVERIFY(!player.storageError().isEmpty());
    player.saveStateByParamKey(u"coinsEarned"_s, 1);
    player.storeAppState(QVariantMap{{u"showFirstStep"_s, true}});
    // The search starts one level above the state folder, so a file written just outside that
    // folder is found too.
    QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
    QVERIFY(!QFile::exists(folder + u"/../../outside.json"_s));
}

void TestQuorvelPlayer::levelsOfAnEdition_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("count");
    QTest::newRow("the edition whose levels ship") << kEdition << 422;
    // Type 9 has an id in the table but no levels, which gives an empty list and not an error.
    QTest::newRow("an edition of the table without a folder") << AppsModel().serialIdOfType(9).toString() << 0;
    // Joined to the level folder's path, this id would lead straight back to the 422 levels.
    // Getting none shows that the id is checked and not simply appended.
    QTest::newRow("a path into another folder") << u"../local-app-desc/"_s + kEdition << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestQuorvelPlayer::levelsOfAnEdition()
{
    QFETCH(QString, id);
    QFETCH(int, count);
    QTemporaryDir folder;
    QuorvelPlayer player(m_apps, folder.path(), u"plunioapp"_s);
    const QStringList levels = player.getLevels(id);
    QCOMPARE(levels.size(), count);
    // Rows that expect no levels skip this loop; for the others each address must lie in the
    // edition's own folder.
    for (const QString &url : levels)
        QVERIFY2(url.startsWith(u"qrc:/plunioapp/data/local-app-desc/"_s + kEdition + u"/basic-"_s), qPrintable(url));
}

void TestQuorvelPlayer::configurationsByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("record");
    const auto record = [](bool interactive, bool server) {
        return QVariant(QVariantMap{{u"isInteractive"_s, interactive}, {u"isServer"_s, server}});
    };
    QTest::newRow("computer, single player") << u"pc-standard"_s << record(false, false);
    QTest::newRow("computer, host") << u"pc-server"_s << record(false, true);
    QTest::newRow("floor, single player") << u"floor-standard"_s << record(true, false);
    QTest::newRow("floor, host") << u"floor-server"_s << record(true, true);
    // An invalid QVariant means no configuration was found. That differs from a record with both
    // flags false, which is what pc-standard gives.
    QTest::newRow("a name that names a path") << u"../config/config-pc-server"_s << QVariant();
    QTest::newRow("no name") << QString() << QVariant();
}

void TestQuorvelPlayer::configurationsByName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, record);
    QTemporaryDir folder;
    QuorvelPlayer player(m_apps, folder.path(), u"plunioapp"_s);
    player.setConfigurationName(name);
    QCOMPARE(player.configuration(), record);
}

void TestQuorvelPlayer::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Whether the launcher takes --config and --type.
    QTest::addColumn<bool>("takesBoth");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<int>("type");
    // A part of the reason given, or empty when the line is usable.
    QTest::addColumn<QString>("refusal");
    // An empty line is valid and falls back to type 27 with an empty configuration name.
    QTest::newRow("nothing chosen: this edition, no configuration")
        << QStringList() << true << QString() << 27 << QString();
    QTest::newRow("a floor projection of this edition")
        << QStringList{u"--config"_s, u"floor-standard"_s, u"--debug"_s} << true << u"floor-standard"_s << 27 << QString();
    QTest::newRow("a host on the server edition for all courses")
        << QStringList{u"--config"_s, u"pc-server"_s, u"--type"_s, u"26"_s} << true << u"pc-server"_s << 26 << QString();
    // The order of the options does not matter: here the type comes before the configuration.
    QTest::newRow("a floor host on a two-player edition")
        << QStringList{u"--type"_s, u"28"_s, u"--config"_s, u"floor-server"_s} << true << u"floor-server"_s << 28
        << QString();
    QTest::newRow("the options written with '='")
        << QStringList{u"--config=pc-server"_s, u"--type=39"_s, u"--runTests"_s} << true << u"pc-server"_s << 39
        << QString();
    QTest::newRow("'=' on this edition is the same refused host")
        << QStringList{u"--config=pc-server"_s} << true << QString() << 27 << u"clients do not accept edition type 27"_s;
    // Neither part is wrong alone: pc-server is accepted with type 26, and type 27 without a host
    // configuration. The pair is refused, and the message lists the types to choose from.
    QTest::newRow("a host on this edition, which no client accepts")
        << QStringList{u"--config"_s, u"pc-server"_s} << true << QString() << 27
        << u"clients do not accept edition type 27; choose one of the two-player editions with --type (26, 28, 29"_s;
    QTest::newRow("a misspelt configuration")
        << QStringList{u"--config"_s, u"pc-sever"_s} << true << QString() << 27 << u"unknown configuration \"pc-sever\""_s;
    // An option at the end of the line without its value is handled as an empty name, hence the
    // empty quotes in the message.
    QTest::newRow("a configuration option without its name")
        << QStringList{u"--config"_s} << true << QString() << 27 << u"unknown configuration \"\""_s;
    // The highest type with levels is 39. A number outside the table is reported as unknown, in
    // the same words as text that is no number.
    QTest::newRow("a type past the table")
        << QStringList{u"--type"_s, u"40"_s} << true << QString() << 27 << u"unknown edition type \"40\""_s;
    QTest::newRow("a type that is no number")
        << QStringList{u"--type"_s, u"server"_s} << true << QString() << 27 << u"unknown edition type \"server\""_s;
    // Type 5 is known, so it gets a message of its own that says which types can be played.
    QTest::newRow("a course edition without levels in this build")
        << QStringList{u"--type=5"_s} << true << QString() << 27
        << u"edition type 5 has no levels in this build (types with levels: 26 to 39)"_s;
    // A shortened option is not completed to --type, even though 28 would be a valid value for it.
    QTest::newRow("an option no launcher knows")
        << QStringList{u"--typ"_s, u"28"_s} << true << QString() << 27 << u"unknown option \"--typ\""_s;
    // Type 26 is fine elsewhere; here the launcher refuses the option itself, and the message ends
    // with the reason the launcher supplied.
    QTest::newRow("a launcher that plays a fixed edition is given a type")
        << QStringList{u"--type"_s, u"26"_s} << false << QString() << 27 << u"this launcher does not take --type: fixed"_s;
    QTest::newRow("a launcher without a configuration is given one")
        << QStringList{u"--config=pc-server"_s} << false << QString() << 27 << u"this launcher does not take --config"_s;
    QTest::newRow("such a launcher still takes the debug and smoke-run switches")
        << QStringList{u"--debug"_s, u"--runTests"_s} << false << QString() << 27 << QString();
}

void TestQuorvelPlayer::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, takesBoth);
    QFETCH(QString, configuration);
    QFETCH(int, type);
    QFETCH(QString, refusal);
    const LevelCatalog levels(m_apps);
    // The default Accepts takes both options. The other one turns both off and carries the text
    // that the refusal of --type must end with.
    const PlayerOptions::Accepts accepts = takesBoth ? PlayerOptions::Accepts{}
                                                     : PlayerOptions::Accepts{false, false, u"fixed"_s};
    // The list begins with a program name, as an application's arguments do; it must not be
    // mistaken for an option.
    const PlayerOptions options
        = PlayerOptions::parse(QStringList{u"plunio-quorvel-viewer"_s} + arguments, m_apps, levels, accepts);
    QVERIFY2(refusal.isEmpty() ? options.error.isEmpty() : options.error.contains(refusal), qPrintable(options.error));
    // A refused line is judged by its message alone, so the configuration and type given in such
    // rows are only placeholders.
    if (!refusal.isEmpty())
        return;
    QCOMPARE(options.configurationName, configuration);
    QCOMPARE(options.editionType, type);
    // Both switches are expected exactly when the row's arguments contain them, which saves two
    // columns in the table.
    QCOMPARE(options.debug, arguments.contains(u"--debug"_s));
    QCOMPARE(options.runTests, arguments.contains(u"--runTests"_s));
}

QTEST_GUILESS_MAIN(TestQuorvelPlayer)
#include "test_quorvelplayer.moc"
