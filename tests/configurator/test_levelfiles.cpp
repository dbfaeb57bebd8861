// The level editor's files: a level edited in the editor, saved, checked by the level checker
// and opened again; failed reads and writes are reported and change nothing.
#include "levelcheck.h"

#include "board/boardmodel.h"
#include "board/serializator.h"
#include "configurator/leveleditor.h"
#include "configurator/levelfiles.h"
#include "configurator/palettetables.h"
#include "configurator/savefilechoice.h"
#include "engine/scheduler.h"
#include "game/gameworld.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

QString shippedLevel(int n)
{
    return QStringLiteral(PLUNIO_SOURCE_DIR) + u"/resources/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-"_s
           + QString::number(n) + u".json"_s;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestLevelFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<GameWorld>(m_clock);
        QVERIFY2(m_world->loadLevel(shippedLevel(1)), qPrintable(m_world->loadError()));
        m_editor = std::make_unique<LevelEditor>(*m_world->board, m_clock);
        m_files = std::make_unique<LevelFiles>(*m_world->serializator);
        QVERIFY(m_dir.isValid());
    }
    void cleanup()
    {
        m_files.reset();
        m_editor.reset();
        m_world.reset();
    }

    void anEditedLevelIsSavedCheckedAndOpenedAgain();
    void aLevelThatCannotBeWonFailsTheCheck();
    void failedReadsAndWritesAreReported_data();
    void failedReadsAndWritesAreReported();
    void saveWithoutAFileAsksForOne();
    void theSaveDialogTakesWhatIsTyped_data();
    void theSaveDialogTakesWhatIsTyped();
    void theSaveDialogWalksFoldersAndAsksBeforeReplacing();
    void aFailedSaveKeepsTheOldFile();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    ManualScheduler m_clock;
    QTemporaryDir m_dir;
    std::unique_ptr<GameWorld> m_world;
    std::unique_ptr<LevelEditor> m_editor;
    std::unique_ptr<LevelFiles> m_files;
};

void TestLevelFiles::anEditedLevelIsSavedCheckedAndOpenedAgain()
{
    // Floor left of the start and a branch to pick up off the hero's way.
    m_editor->updateBoard(PaletteTables::Fields, 7, 30);
    m_editor->updateBoard(PaletteTables::Items, 0, 44);
    const QList<FieldRecord> edited = m_world->board->records();

    const QString file = path(u"edited.json"_s);
    QSignalSpy saved(m_files.get(), &LevelFiles::saved);
    QVERIFY2(m_files->saveAs(QUrl::fromLocalFile(file)), qPrintable(m_files->errorString()));
    QCOMPARE(saved.size(), 1);
    QCOMPARE(m_files->currentFile(), file);
    const QJsonObject level = QJsonDocument::fromJson(bytesOf(file)).object();
    for (const QString &key : m_world->serializator->registeredNames())
        QVERIFY2(level.contains(key), qPrintable(u"the saved level has "_s + key));

    const QJsonObject check = levels::verifyLevel(file, {});
    QCOMPARE(check.value(u"outcome"_s).toString(), u"win"_s);

    // Changed again and opened from the file: the saved board comes back.
    m_editor->newBoard(3, 3);
    QVERIFY2(m_files->open(QUrl::fromLocalFile(file)), qPrintable(m_files->errorString()));
    QCOMPARE(m_world->board->columns(), 10);
    QCOMPARE(m_world->board->records(), edited);

    // Save writes into the file it came from.
    m_editor->updateBoard(PaletteTables::Fields, 2, 0);
    QVERIFY(m_files->save());
    QCOMPARE(QJsonDocument::fromJson(bytesOf(file)).object()[u"board"_s][u"fields"_s][0][u"type"_s].toString(), u"END"_s);
}

void TestLevelFiles::aLevelThatCannotBeWonFailsTheCheck()
{
    // The finish becomes floor: the reference solution no longer wins.
    m_editor->updateBoard(PaletteTables::Fields, 7, 14);
    const QString file = path(u"unwinnable.json"_s);
    QVERIFY(m_files->saveAs(QUrl::fromLocalFile(file)));
    QVERIFY(levels::verifyLevel(file, {}).value(u"outcome"_s).toString() != u"win"_s);
}

void TestLevelFiles::failedReadsAndWritesAreReported_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("open a missing file") << u"open"_s << u"missing.json"_s << QByteArray();
    QTest::newRow("open a file that is not JSON") << u"open"_s << u"broken.json"_s << QByteArray("{\"board\": ");
    QTest::newRow("open JSON that is no level") << u"open"_s << u"other.json"_s << QByteArray("{\"name\": 1}");
    QTest::newRow("open a level with a malformed board") << u"open"_s << u"bad-board.json"_s
                                                          << QByteArray("{\"board\": {\"columns\": 2, \"rows\": 2, \"fields\": []}}");
    QTest::newRow("save into a folder that does not exist") << u"save"_s << u"no/such/folder/level.json"_s << QByteArray();
}

void TestLevelFiles::failedReadsAndWritesAreReported()
{
    QFETCH(QString, operation);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    const QString target = path(file);
    if (!content.isEmpty()) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QList<FieldRecord> before = m_world->board->records();
    QSignalSpy failed(m_files.get(), &LevelFiles::failed);
    const bool ok = operation == u"open"_s ? m_files->open(QUrl::fromLocalFile(target))
                                           : m_files->saveAs(QUrl::fromLocalFile(target));
    QVERIFY(!ok);
    QCOMPARE(failed.size(), 1);
    QVERIFY(m_files->errorString().contains(target));
    QCOMPARE(m_world->board->records(), before);
    QVERIFY(m_files->currentFile().isEmpty());
}

void TestLevelFiles::saveWithoutAFileAsksForOne()
{
    QSignalSpy asked(m_files.get(), &LevelFiles::saveAsNeeded);
    QSignalSpy failed(m_files.get(), &LevelFiles::failed);
    QVERIFY(!m_files->save());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(failed.size(), 0);
}

void TestLevelFiles::aFailedSaveKeepsTheOldFile()
{
    const QString file = path(u"kept.json"_s);
    QVERIFY(m_files->saveAs(QUrl::fromLocalFile(file)));
    const QByteArray old = bytesOf(file);
    m_editor->newBoard(2, 2);

    // The disk takes no more than 64 bytes of any file, for root as for anyone: the new level
    // is written only in part, as on a full disk.
    struct rlimit limit;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit unlimited = limit;
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QSignalSpy failed(m_files.get(), &LevelFiles::failed);
    const bool saved = m_files->save();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QCOMPARE(failed.size(), 1);
    QVERIFY2(m_files->errorString().contains(file), qPrintable(m_files->errorString()));
    QCOMPARE(bytesOf(file), old);
    // Nothing half written is left beside it, and the file stays the one being edited.
    QCOMPARE(QDir(m_dir.path()).entryList({u"kept.json*"_s}, QDir::Files | QDir::Hidden), QStringList{u"kept.json"_s});
    QCOMPARE(m_files->currentFile(), file);
    QVERIFY(m_files->save());
    QVERIFY(bytesOf(file) != old);
}

void TestLevelFiles::theSaveDialogTakesWhatIsTyped_data()
{
    // "<dir>" stands for the folder the dialog shows, "<other>" for another one; both exist.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a name gets .json, in the folder shown") << u"fresh"_s << u"<dir>/fresh.json"_s << QString();
    QTest::newRow("a name with .json is taken as it stands") << u"fresh.json"_s << u"<dir>/fresh.json"_s << QString();
    QTest::newRow("a full path goes where it says, not into the folder shown")
        << u"<other>/level"_s << u"<other>/level.json"_s << QString();
    QTest::newRow("a path below the folder shown") << u"sub/level.json"_s << u"<dir>/sub/level.json"_s << QString();
    QTest::newRow("spaces around the name are no part of it") << u"  fresh  "_s << u"<dir>/fresh.json"_s << QString();
    QTest::newRow("a folder that does not exist") << u"nowhere/level"_s << u"<dir>/nowhere/level.json"_s
                                                  << u"noFolder"_s;
    QTest::newRow("a file that exists") << u"old.json"_s << u"<dir>/old.json"_s << u"exists"_s;
    QTest::newRow("no name yet") << u" "_s << QString() << u"noName"_s;
    QTest::newRow("a folder's name names no file") << u"sub"_s << QString() << QString();
}

void TestLevelFiles::theSaveDialogTakesWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, target);
    QFETCH(QString, problem);
    QTemporaryDir other;
    QVERIFY(QDir(m_dir.path()).mkpath(u"sub"_s));
    QFile(path(u"old.json"_s)).open(QIODevice::WriteOnly);
    const auto expand = [&](QString text) {
        return text.replace(u"<dir>"_s, m_dir.path()).replace(u"<other>"_s, other.path());
    };
    SaveFileChoice choice;
    choice.start(path(u"old.json"_s));
    QCOMPARE(choice.folder(), m_dir.path());
    QCOMPARE(choice.name(), u"old.json"_s);
    choice.setName(expand(typed));
    QCOMPARE(choice.target(), expand(target));
    QCOMPARE(choice.problem(), problem);
    QCOMPARE(choice.canSave(), problem.isEmpty() || problem == u"exists"_s);
    // Save gives the file only where nothing stands in the way.
    QCOMPARE(choice.accept(), problem.isEmpty() ? expand(target) : QString());
}

void TestLevelFiles::theSaveDialogWalksFoldersAndAsksBeforeReplacing()
{
    QVERIFY(QDir(m_dir.path()).mkpath(u"levels/chapter"_s));
    QFile(path(u"levels/a.json"_s)).open(QIODevice::WriteOnly);
    QFile(path(u"levels/notes.txt"_s)).open(QIODevice::WriteOnly);
    SaveFileChoice choice;
    choice.start(path(u"levels/new.json"_s));
    // Folders first, then the level files; nothing else.
    QCOMPARE(choice.entries(), (QVariantList{QVariantMap{{u"name"_s, u"chapter"_s}, {u"isFolder"_s, true}},
                                             QVariantMap{{u"name"_s, u"a.json"_s}, {u"isFolder"_s, false}}}));
    // A file pressed gives its name; a folder pressed is entered, and so is a folder typed.
    choice.choose(1);
    QCOMPARE(choice.name(), u"a.json"_s);
    choice.choose(0);
    QCOMPARE(choice.folder(), path(u"levels/chapter"_s));
    choice.up();
    QCOMPARE(choice.folder(), path(u"levels"_s));
    choice.setName(u"chapter"_s);
    QCOMPARE(choice.accept(), QString());
    QCOMPARE(choice.folder(), path(u"levels/chapter"_s));
    QVERIFY(choice.name().isEmpty());

    // An existing file is given at the second Save only; typing again asks again.
    choice.setName(u"../a"_s);
    QVERIFY(!choice.replacing());
    QCOMPARE(choice.accept(), QString());
    QVERIFY(choice.replacing());
    choice.setName(u"../a.json"_s);
    QVERIFY(!choice.replacing());
    QCOMPARE(choice.accept(), QString());
    QCOMPARE(choice.accept(), path(u"levels/a.json"_s));

    // The next opening without a file starts where the last save went.
    choice.start(QString());
    QCOMPARE(choice.folder(), path(u"levels"_s));
    QVERIFY(choice.name().isEmpty());
}

QTEST_GUILESS_MAIN(TestLevelFiles)
#include "test_levelfiles.moc"
