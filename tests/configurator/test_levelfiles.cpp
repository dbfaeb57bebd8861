// The level editor's files: a level edited, its solution proven, saved, checked by the level
// checker and opened again; a new level and an opened file start from the start record; bad
// files are refused with their reason and change nothing; the open and save dialogs' folders.
#include "levelcheck.h"

#include "../support/badlevelfiles.h"

#include "board/boardmodel.h"
#include "board/levelbounds.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "configurator/editedlevel.h"
#include "configurator/leveleditor.h"
#include "configurator/levelfiles.h"
#include "configurator/openfilechoice.h"
#include "configurator/palettemodel.h"
#include "configurator/palettetables.h"
#include "configurator/savefilechoice.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/gameworld.h"
#include "game/solutionproof.h"
#include "uikit/apptexts.h"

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

QJsonObject levelIn(const QString &path)
{
    return QJsonDocument::fromJson(bytesOf(path)).object();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Texts that show which text was asked for and with what: "key [a1] [a2] ...".
class KeyTexts : public AppTexts
{
public:
    QVariant appTr(const QString &key, const QVariant &) const override
    {
        QString text = key.section(u"app.views.levelEditor."_s, 1);
        for (int i = 1; i <= 5; ++i)
            text += u" [%"_s + QString::number(i) + u']';
        return text;
    }
};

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
        m_level = std::make_unique<EditedLevel>(EditedLevel::Parts{
            *m_world->serializator, *m_files, [this](const QJsonObject &level) { return m_world->game->openEditedDocument(level); },
            SolutionProof(), &m_texts, m_editor->fieldsModel()->get(0)});
        QVERIFY(m_dir.isValid());
    }
    void cleanup()
    {
        m_level.reset();
        m_files.reset();
        m_editor.reset();
        m_world.reset();
    }

    void anEditedLevelIsProvenSavedCheckedAndOpenedAgain();
    void aSolutionThatDoesNotWinIsSavedOnlyWhenConfirmed();
    void aNewLevelStartsFromTheStartRecord();
    void aFileLackingKeysTakesTheirStartValues();
    void badFilesAreRefusedWithTheirReason_data();
    void badFilesAreRefusedWithTheirReason();
    void theLargestLevelTheEditorMakesOpensAgain();
    void aFailedSaveKeepsTheOldFile();
    void theSaveDialogTakesWhatIsTyped_data();
    void theSaveDialogTakesWhatIsTyped();
    void theSaveDialogWalksFoldersAndAsksBeforeReplacing();
    void theOpenDialogListsLevelFilesWhereTheLastOneWas();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QJsonObject level() const { return m_world->serializator->serializeLevel(); }

    ManualScheduler m_clock;
    QTemporaryDir m_dir;
    KeyTexts m_texts;
    std::unique_ptr<GameWorld> m_world;
    std::unique_ptr<LevelEditor> m_editor;
    std::unique_ptr<LevelFiles> m_files;
    std::unique_ptr<EditedLevel> m_level;
};

void TestLevelFiles::anEditedLevelIsProvenSavedCheckedAndOpenedAgain()
{
    // Floor left of the start and a branch to pick up off the hero's way.
    m_editor->updateBoard(PaletteTables::Fields, 7, 30);
    m_editor->updateBoard(PaletteTables::Items, 0, 44);
    const QList<FieldRecord> edited = m_world->board->records();

    const QString file = path(u"edited.json"_s);
    QSignalSpy saved(m_level.get(), &EditedLevel::saved);
    m_level->saveAs(file);
    QVERIFY2(saved.size() == 1, qPrintable(m_level->notice()));
    QVERIFY(!m_level->unproven());
    QVERIFY2(m_level->notice().startsWith(u"files.savedProven [edited.json]"_s), qPrintable(m_level->notice()));
    QCOMPARE(m_files->currentFile(), file);
    QCOMPARE(m_level->title(), u"edited"_s);
    const QJsonObject written = levelIn(file);
    for (const QString &key : m_world->serializator->registeredNames())
        QVERIFY2(written.contains(key), qPrintable(u"the saved level has "_s + key));
    QCOMPARE(written.value(u"validCode"_s), level().value(u"validCode"_s));
    QCOMPARE(levels::verifyLevel(file, {}).value(u"outcome"_s).toString(), u"win"_s);

    // Changed again and opened from the file: the saved board comes back.
    QVERIFY(m_level->newLevel(3, 3));
    QVERIFY2(m_level->open(file), qPrintable(m_level->notice()));
    QCOMPARE(m_world->board->columns(), 10);
    QCOMPARE(m_world->board->records(), edited);
    QCOMPARE(m_level->title(), u"edited"_s);

    // Save writes into the file it came from.
    m_editor->updateBoard(PaletteTables::Fields, 2, 0);
    m_level->save();
    QCOMPARE(levelIn(file)[u"board"_s][u"fields"_s][0][u"type"_s].toString(), u"END"_s);
}

void TestLevelFiles::aSolutionThatDoesNotWinIsSavedOnlyWhenConfirmed()
{
    // The finish becomes floor: the reference solution no longer wins.
    m_editor->updateBoard(PaletteTables::Fields, 7, 14);
    const QJsonObject solution = level().value(u"validCode"_s).toObject();
    const QString file = path(u"unwinnable.json"_s);
    m_level->saveAs(file);
    QVERIFY(m_level->unproven());
    QVERIFY(!QFile::exists(file));
    // It says how the solution ends, at which speed and deal, and how many runs it won.
    QVERIFY2(m_level->unprovenText().startsWith(u"proof.loses [proof.outcome.unfinished"_s), qPrintable(m_level->unprovenText()));
    QVERIFY2(m_level->unprovenText().contains(u"[proof.normal"_s) && m_level->unprovenText().contains(u"] [0] [2]"_s),
             qPrintable(m_level->unprovenText()));

    // Not confirmed: nothing is written.
    m_level->keepUnsaved();
    QVERIFY(!m_level->unproven());
    QVERIFY(!QFile::exists(file));

    // Confirmed: the level is saved, and its file holds no reference solution rather than one
    // that loses; the editor keeps the designer's program.
    m_level->saveAs(file);
    QVERIFY(m_level->unproven());
    m_level->saveWithoutSolution();
    QVERIFY(!m_level->unproven());
    QVERIFY2(m_level->notice().startsWith(u"files.savedWithoutSolution [unwinnable.json]"_s), qPrintable(m_level->notice()));
    const QJsonObject written = levelIn(file);
    QCOMPARE(written[u"board"_s][u"fields"_s][14][u"type"_s].toString(), u"EMPTY"_s);
    QCOMPARE(written.value(u"validCode"_s).toObject(), QJsonObject());
    QCOMPARE(level().value(u"validCode"_s).toObject(), solution);
    QVERIFY(levels::verifyLevel(file, {}).value(u"outcome"_s).toString() != u"win"_s);
}

void TestLevelFiles::aNewLevelStartsFromTheStartRecord()
{
    // The level before it had a solution, a step limit and its own settings.
    m_world->settings->setSettings(u"battery"_s, u"on"_s);
    QVERIFY(!level().value(u"validCode"_s).toObject().isEmpty());
    m_files->setCurrentFile(path(u"level1-copy.json"_s));
    const QJsonObject start = m_world->serializator->startRecord();

    QSignalSpy made(m_level.get(), &EditedLevel::newLevelMade);
    QVERIFY(m_level->newLevel(10, 5));
    QCOMPARE(made.size(), 1);
    QCOMPARE(m_world->board->columns(), 10);
    QCOMPARE(m_world->board->count(), 50);
    for (const FieldRecord &r : m_world->board->records())
        QCOMPARE(r.type(), u"INVISIBLE"_s);
    const QJsonObject now = level();
    for (const QString &key : start.keys()) {
        if (key != u"board"_s)
            QVERIFY2(now.value(key) == start.value(key), qPrintable(key + u" is not its start value"_s));
    }
    QVERIFY(!m_world->settings->getSettings(u"battery"_s));
    QCOMPARE(m_level->title(), u"files.newLevel [%1] [%2] [%3] [%4] [%5]"_s);

    // Save is Save As: it asks for a file and writes none.
    QSignalSpy asked(m_level.get(), &EditedLevel::saveAsNeeded);
    m_level->save();
    QCOMPARE(asked.size(), 1);
    QVERIFY(!QFile::exists(path(u"level1-copy.json"_s)));

    // No side beyond what the editor makes.
    QVERIFY(!m_level->newLevel(LevelBounds::MaxColumns + 1, 5));
    QVERIFY(m_level->failed());
    QCOMPARE(m_world->board->count(), 50);
}

void TestLevelFiles::aFileLackingKeysTakesTheirStartValues()
{
    // Level 1 is loaded, with its solution and help pages; the file has neither.
    QJsonObject lacking = QJsonDocument::fromJson(bytesOf(shippedLevel(2))).object();
    lacking.remove(u"validCode"_s);
    lacking.remove(u"instruction"_s);
    const QString file = path(u"lacking.json"_s);
    writeFile(file, QJsonDocument(lacking).toJson());
    QVERIFY2(m_level->open(file), qPrintable(m_level->notice()));
    const QJsonObject start = m_world->serializator->startRecord();
    QCOMPARE(level().value(u"validCode"_s), start.value(u"validCode"_s));
    QCOMPARE(level().value(u"instruction"_s), start.value(u"instruction"_s));
    QCOMPARE(level().value(u"board"_s), lacking.value(u"board"_s));
}

void TestLevelFiles::badFilesAreRefusedWithTheirReason_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    const QJsonObject sound = QJsonDocument::fromJson(bytesOf(shippedLevel(1))).object();
    for (const test::BadLevelFile &bad : test::badLevelFiles(sound))
        QTest::newRow(bad.row.constData()) << bad.bytes << int(bad.kind) << bad.key;
    QTest::newRow("a file that is not there") << QByteArray("<none>") << int(LevelError::Kind::CannotRead) << QString();
    QTest::newRow("a folder") << QByteArray("<folder>") << int(LevelError::Kind::CannotRead) << QString();
}

void TestLevelFiles::badFilesAreRefusedWithTheirReason()
{
    QFETCH(QByteArray, content);
    QFETCH(int, kind);
    QFETCH(QString, key);
    const QString file = path(u"bad.json"_s);
    QFile::remove(file);
    QDir(m_dir.path()).rmdir(u"bad.json"_s);
    if (content == "<folder>")
        QVERIFY(QDir(m_dir.path()).mkdir(u"bad.json"_s));
    else if (content != "<none>")
        writeFile(file, content);
    m_files->setCurrentFile(path(u"before.json"_s));
    const QJsonObject before = level();

    // Refused at once, before anything is built of it.
    const test::CpuClock clock;
    QVERIFY(!m_level->open(file));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + u" ms"_s));
    QVERIFY(m_level->failed());
    // Each fault in its own words, with the key it lies in.
    static const QHash<int, QString> texts{
        {int(LevelError::Kind::CannotRead), u"files.cannotRead"_s}, {int(LevelError::Kind::Empty), u"files.empty"_s},
        {int(LevelError::Kind::TooLarge), u"files.tooLarge"_s}, {int(LevelError::Kind::NotJson), u"files.notJson"_s},
        {int(LevelError::Kind::NotALevel), u"files.notALevel"_s}, {int(LevelError::Kind::WrongType), u"files.wrongType"_s},
        {int(LevelError::Kind::BoardTooLarge), u"files.boardTooLarge"_s}, {int(LevelError::Kind::BadValue), u"files.badValue"_s}};
    const QString notice = m_level->notice();
    QVERIFY2(notice.startsWith(texts.value(kind) + u" [bad.json]"_s), qPrintable(notice));
    if (!key.isEmpty() && kind != int(LevelError::Kind::BoardTooLarge))
        QVERIFY2(notice.contains(u"["_s + key + u"]"_s), qPrintable(notice));
    if (kind == int(LevelError::Kind::BoardTooLarge))
        QVERIFY2(notice.contains(u"[99] [99]"_s), qPrintable(notice));
    // Nothing changed: the level, its file.
    QCOMPARE(level(), before);
    QCOMPARE(m_files->currentFile(), path(u"before.json"_s));
}

void TestLevelFiles::theLargestLevelTheEditorMakesOpensAgain()
{
    // The largest board New makes, every field a chest (the largest record the editor writes).
    QVERIFY(m_level->newLevel(LevelBounds::MaxColumns, LevelBounds::MaxRows));
    const int chest = 7;
    QCOMPARE(m_editor->modificatorModel()->get(chest).value(u"type"_s).toString(), u"CONTAINER"_s);
    for (int cell = 0; cell < m_world->board->count(); ++cell)
        m_editor->modifyBoard(chest, cell, PaletteTables::Modificators);
    const QString file = path(u"largest.json"_s);
    QVERIFY(m_files->write(file, level()).isEmpty());
    QVERIFY2(QFileInfo(file).size() < LevelBounds::MaxFileBytes,
             qPrintable(u"%1 bytes"_s.arg(QFileInfo(file).size())));
    const QList<FieldRecord> made = m_world->board->records();
    QVERIFY(m_level->newLevel(2, 2));
    QVERIFY2(m_level->open(file), qPrintable(m_level->notice()));
    QCOMPARE(m_world->board->records(), made);
}

void TestLevelFiles::aFailedSaveKeepsTheOldFile()
{
    const QString file = path(u"kept.json"_s);
    m_level->saveAs(file);
    const QByteArray old = bytesOf(file);
    QVERIFY(!old.isEmpty());
    m_editor->updateBoard(PaletteTables::Items, 0, 44);

    // The disk takes no more than 64 bytes of any file, for root as for anyone: the new level
    // is written only in part, as on a full disk.
    struct rlimit limit;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit unlimited = limit;
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QSignalSpy saved(m_level.get(), &EditedLevel::saved);
    m_level->save();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, oldHandler);

    QCOMPARE(saved.size(), 0);
    QVERIFY(m_level->failed());
    QVERIFY2(m_level->notice().startsWith(u"files.writeFailed ["_s + file + u"]"_s), qPrintable(m_level->notice()));
    QCOMPARE(bytesOf(file), old);
    // Nothing half written is left beside it, and the file stays the one being edited.
    QCOMPARE(QDir(m_dir.path()).entryList({u"kept.json*"_s}, QDir::Files | QDir::Hidden), QStringList{u"kept.json"_s});
    QCOMPARE(m_files->currentFile(), file);
    m_level->save();
    QCOMPARE(saved.size(), 1);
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

void TestLevelFiles::theOpenDialogListsLevelFilesWhereTheLastOneWas()
{
    QVERIFY(QDir(m_dir.path()).mkpath(u"levels/chapter"_s));
    for (const QString &name : {u"levels/b.json"_s, u"levels/a.json"_s, u"levels/run.sh"_s, u"levels/shot.png"_s,
                                u"levels/game.log"_s})
        QFile(path(name)).open(QIODevice::WriteOnly);
    const auto folder = std::make_shared<FolderChoice::Memory>();
    OpenFileChoice open(folder);
    SaveFileChoice save(folder);
    // At first the home folder.
    open.start(QString());
    QCOMPARE(open.folder(), QDir::homePath());

    // Folders and level files only; nothing can be opened before a file is chosen.
    open.start(path(u"levels/a.json"_s));
    QCOMPARE(open.entries(), (QVariantList{QVariantMap{{u"name"_s, u"chapter"_s}, {u"isFolder"_s, true}},
                                           QVariantMap{{u"name"_s, u"a.json"_s}, {u"isFolder"_s, false}},
                                           QVariantMap{{u"name"_s, u"b.json"_s}, {u"isFolder"_s, false}}}));
    QVERIFY(!open.canOpen());
    QCOMPARE(open.accept(), QString());
    open.choose(2);
    QCOMPARE(open.chosen(), u"b.json"_s);
    QVERIFY(open.canOpen());
    // Into a folder and out again: the choice belonged to the folder left.
    open.choose(0);
    QCOMPARE(open.folder(), path(u"levels/chapter"_s));
    QVERIFY(open.chosen().isEmpty());
    QVERIFY(!open.canOpen());
    open.up();
    open.choose(2);
    QCOMPARE(open.accept(), path(u"levels/b.json"_s));

    // Open and Save As both start where the last file was opened.
    open.start(QString());
    QCOMPARE(open.folder(), path(u"levels"_s));
    save.start(QString());
    QCOMPARE(save.folder(), path(u"levels"_s));
}

QTEST_GUILESS_MAIN(TestLevelFiles)
#include "test_levelfiles.moc"
