// The level loader: owners in their fixed order, all-or-nothing loading, and the errors a bad
// level file gets.
#include "../support/badlevelfiles.h"

#include "board/boardmodel.h"
#include "board/functionsmodel.h"
#include "board/instructionmodel.h"
#include "board/programsmodel.h"
#include "board/recordlistmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/toolsmodel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The macro is joined to the literal at compile time. The path ends in a slash, so file names are
// appended to it directly.
const QString Fixtures = QStringLiteral(PLUNIO_TEST_DIR "/fixtures/");

// An owner that only notes when and with what it was loaded.
class RecordingOwner : public LevelSerializable
{
public:
    // The log is borrowed, not owned, and must outlive the recorder. Several recorders share one
    // list, so it shows the order of loading across all of them, not just within one.
    RecordingOwner(QString name, QStringList *log) : m_name(std::move(name)), m_log(log) {}
    void deserializeLevelValue(const QJsonValue &value) override
    {
        // Each call adds an entry, even for a value equal to the last one, so an empty log proves
        // that no recorder was loaded at all.
        m_log->append(m_name);
        this->value = value;
    }
    // Before the first load this is a default QJsonValue, which is null rather than undefined. The
    // difference matters because inserting an undefined value into a QJsonObject removes the key.
    QJsonValue serializeLevelValue() const override { return value; }
    QJsonValue value;

private:
    QString m_name;
    QStringList *m_log;
};

// The level's real board-side owners plus recorders for the other subsystems' keys.
struct Level {
    // Declared ahead of the recorders, which are given its address, and so destroyed after them.
    // The serializator comes last for the same reason: it goes before the owners whose addresses
    // it was given. Because of these addresses a Level must stay where it was built.
    QStringList log;
    BoardModel board;
    SettingsModel settings;
    ToolsModel tools;
    // Without texts, a picture lookup or an empty-block test. The tests here look only at the
    // stored value and the number of pages.
    InstructionModel instruction{nullptr, nullptr, nullptr};
    ProgramsModel programs;
    FunctionsModel functions;
    RecordingOwner engineCode{u"engineCode"_s, &log};
    RecordingOwner validCode{u"validCode"_s, &log};
    RecordingOwner ghosts{u"ghosts"_s, &log};
    RecordingOwner variables{u"variables"_s, &log};
    Serializator serializator;

    Level()
    {
        // Registered out of order on purpose: the loader keeps its own order.
        serializator.registerOwner(u"variables"_s, &variables);
        serializator.registerOwner(u"ghosts"_s, &ghosts);
        serializator.registerOwner(u"validCode"_s, &validCode);
        serializator.registerOwner(u"engineCode"_s, &engineCode);
        serializator.registerOwner(u"settings"_s, &settings);
        serializator.registerOwner(u"availableTools"_s, &tools);
        serializator.registerOwner(u"functionsQueue"_s, &functions);
        serializator.registerOwner(u"programsQueue"_s, &programs);
        serializator.registerOwner(u"board"_s, &board);
        serializator.registerOwner(u"instruction"_s, &instruction);
    }

    // Everything the owners hold, to see that a failed load changed nothing.
    QJsonObject state() const { return serializator.serializeLevel(); }
};

// A fixture that cannot be opened aborts the whole run through qFatal. The parse result is not
// checked: content that is no JSON object comes back as an empty object, so this is meant for
// well-formed files.
QJsonObject readFixture(const QString &name)
{
    QFile f(Fixtures + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace

// Most tests here follow one pattern: build a fresh Level, load a good file, note state(), try
// something, then compare. The recorders' log covers what state() cannot show, namely whether an
// owner was touched at all.
class TestLevelLoader : public QObject
{
    Q_OBJECT

private slots:
    void ownersAreLoadedInTheirOrder();
    void aMissingKeyLeavesItsOwnerAlone();
    void aWholeLevelTakesTheStartValuesOfWhatItLacks();
    void savedLevelHoldsEveryKey();
    void urlsNameTheirFiles_data();
    void urlsNameTheirFiles();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void missingFileChangesNothing();
    void theGamesLoaderRefusesWhatTheEditorWould_data();
    void theGamesLoaderRefusesWhatTheEditorWould();
};

void TestLevelLoader::ownersAreLoadedInTheirOrder()
{
    Level level;
    // The constructor registers in another order, so this holds only if the serializator sorts the
    // names itself.
    QCOMPARE(level.serializator.registeredNames(), Serializator::standardOrder());
    QVERIFY2(level.serializator.loadBoard(Fixtures + u"level-ground.json"_s), qPrintable(level.serializator.errorString()));
    // Only the four recorders write to the log; the other six owners are real models. They were
    // registered as variables, ghosts, validCode, engineCode, so loading in registration order
    // would give exactly the reverse of this list.
    QCOMPARE(level.log, QStringList({u"engineCode"_s, u"validCode"_s, u"ghosts"_s, u"variables"_s}));
    QCOMPARE(level.board.columns(), 10);
    QCOMPARE(level.board.rows(), 4);
    QCOMPARE(level.board.count(), 40);
    QCOMPARE(level.programs.count(), 1);
    QVERIFY(level.serializator.errorString().isEmpty());
}

void TestLevelLoader::aMissingKeyLeavesItsOwnerAlone()
{
    Level level;
    QVERIFY(level.serializator.loadBoard(Fixtures + u"level-ground.json"_s));
    // Set by hand after the load, so that the value checked below does not depend on what the
    // fixture says about the battery.
    level.settings.setSettings(u"battery"_s, u"on"_s);
    QJsonObject next = readFixture(u"level-small.json"_s);
    next.remove(u"settings"_s);
    next.remove(u"engineCode"_s);
    // The first load has already logged engineCode, which would make the check below fail.
    level.log.clear();
    QVERIFY(level.serializator.deserialize(QJsonValue(next)));
    QVERIFY(level.settings.getSettings(u"battery"_s));
    QVERIFY(!level.log.contains(u"engineCode"_s));
    // Six fields instead of the 40 of the first level show that the second record really was
    // applied, so the untouched settings are not just the result of a load that did nothing.
    QCOMPARE(level.board.count(), 6);
}

void TestLevelLoader::aWholeLevelTakesTheStartValuesOfWhatItLacks()
{
    Level level;
    // Taken before anything is loaded, so it holds the start value of each owner. startRecord()
    // has to give the same record.
    const QJsonObject start = level.state();
    QCOMPARE(level.serializator.startRecord(), start);
    // Moves the owners away from their start values first. Otherwise the final comparison would
    // also pass if the filled-in keys were never applied.
    QVERIFY(level.serializator.loadBoard(Fixtures + u"level-switches.json"_s));
    // A board alone makes a level: every other key at its start value, which loads.
    const QJsonObject board{{u"board"_s, readFixture(u"level-small.json"_s).value(u"board"_s)}};
    // This is the counterpart to the missing-key test: deserialize() alone leaves the owners of
    // absent keys as they are, while a record filled up here first resets them.
    const QJsonObject whole = level.serializator.withStartValues(board);
    QVERIFY2(level.serializator.check(whole).isNone(), qPrintable(level.serializator.check(whole).text()));
    QVERIFY(level.serializator.deserialize(QJsonValue(whole)));
    // The start record with only the board exchanged, so any other key still holding something
    // from the switches level shows up as a difference.
    QJsonObject expected = start;
    expected.insert(u"board"_s, board.value(u"board"_s));
    QCOMPARE(level.state(), expected);
}

void TestLevelLoader::savedLevelHoldsEveryKey()
{
    Level level;
    QVERIFY(level.serializator.loadBoard(Fixtures + u"level-switches.json"_s));
    const QJsonObject saved = level.state();
    // One key for each of the ten registered owners.
    QCOMPARE(saved.keys().size(), 10);
    const QJsonObject file = readFixture(u"level-switches.json"_s);
    QCOMPARE(saved.value(u"board"_s), file.value(u"board"_s));
    QCOMPARE(saved.value(u"instruction"_s), file.value(u"instruction"_s));
    QVERIFY(saved.value(u"engineCode"_s).isObject());
    QCOMPARE(saved.value(u"availableTools"_s).toArray().size(), 8);
    QCOMPARE(saved.value(u"settings"_s).toArray().size(), 5); // the mode entry is written too

    // What was saved loads back to the same state.
    Level again;
    // This Level has loaded nothing before, so an equal state can come only from the saved record.
    QVERIFY(again.serializator.deserialize(QJsonValue(saved)));
    QCOMPARE(again.state(), saved);
}

void TestLevelLoader::urlsNameTheirFiles_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    // Starts with a colon and a slash, Qt's form for resource paths. The first two rows put a
    // scheme's name in front of it, which gives "qrc:/plunioapp..." and "file::/plunioapp...", the
    // latter with two colons.
    const QString res = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-7.json"_s;
    QTest::newRow("a qrc url") << u"qrc"_s + res << res;
    QTest::newRow("the level list's file url of a resource") << u"file:"_s + res << res;
    // Only "file:" is cut off, so all three slashes stay in the path.
    QTest::newRow("a local file url") << u"file:///tmp/level.json"_s << u"///tmp/level.json"_s;
    QTest::newRow("a plain path") << u"/tmp/level.json"_s << u"/tmp/level.json"_s;
}

void TestLevelLoader::urlsNameTheirFiles()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    // Called on the class, so no owners or loaded level are needed.
    QCOMPARE(Serializator::readPathOf(url), path);
}

void TestLevelLoader::badFilesChangeNothing_data()
{
    // The file is looked up in the malformed folder. The error is only a fragment that the message
    // must contain, so the rest of the wording may change without breaking a row.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    // An empty file gives the same message as one holding null, while a file cut off halfway is
    // reported as not being JSON.
    QTest::newRow("an empty file") << u"empty.json"_s << u"Wrong file"_s;
    QTest::newRow("half a file") << u"not-json.json"_s << u"is not JSON"_s;
    QTest::newRow("a file holding null") << u"null.json"_s << u"Wrong file"_s;
    QTest::newRow("a list instead of a level") << u"a-list.json"_s << u"not an object"_s;
    // The message names both numbers: 3 columns times 2 rows need 6 fields and the file has 5. The
    // next row covers the other side with 7, so the count must match exactly.
    QTest::newRow("one field too few") << u"fields-short.json"_s << u"has 5 fields, but 3 x 2 needs 6"_s;
    QTest::newRow("one field too many") << u"fields-long.json"_s << u"has 7 fields"_s;
    QTest::newRow("columns written as text") << u"columns-text.json"_s << u"whole numbers"_s;
    QTest::newRow("no list of fields") << u"no-fields.json"_s << u"no list of fields"_s;
    QTest::newRow("a field type nobody knows") << u"unknown-type.json"_s << u"unknown field type \"LAVA\""_s;
    QTest::newRow("a field that is only a word") << u"field-not-object.json"_s << u"field 1 is not an object"_s;
    QTest::newRow("a teleport leading off the board") << u"out-index.json"_s << u"data_out_index 6 is outside"_s;
    QTest::newRow("a wire fed from nowhere") << u"in-index.json"_s << u"data_in_index -2"_s;
    QTest::newRow("a lights button wired off the board") << u"out-indexes.json"_s << u"names cell 9"_s;
    QTest::newRow("a lights button with broken wiring text") << u"out-indexes-text.json"_s << u"data_out_indexes is malformed"_s;
    QTest::newRow("a random field with broken candidates") << u"data-fields.json"_s << u"data_fields is malformed"_s;
    QTest::newRow("a random candidate of unknown type") << u"candidate-type.json"_s << u"candidate 0 has the unknown field type"_s;
    QTest::newRow("a shuffle group reaching off the board") << u"related-fields.json"_s << u"data_related_fields names cell 12"_s;
    QTest::newRow("a platform path off the board") << u"positions.json"_s << u"data_positions names cell 7"_s;
    QTest::newRow("a platform path with a word in it") << u"positions-text.json"_s << u"data_positions is malformed"_s;
    QTest::newRow("an enemy walking off the board") << u"sections.json"_s << u"data_sections names cell 99"_s;
    // The first "settings" is the key the error belongs to; the rest is the message itself.
    QTest::newRow("settings that are not a list") << u"settings-not-list.json"_s << u"settings: settings is not a list"_s;
    QTest::newRow("a step limit written as text") << u"settings-count-text.json"_s << u"clockCount is not a number"_s;
    QTest::newRow("a toolbox flag written as text") << u"tools-wrong-type.json"_s << u"wrong type"_s;
    QTest::newRow("help pages given as a number") << u"instruction-number.json"_s << u"instruction is not an object or a list"_s;
    QTest::newRow("a program list that is a word") << u"programs-not-list.json"_s << u"programsQueue is not a list"_s;
}

void TestLevelLoader::badFilesChangeNothing()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    Level level;
    // A good level goes in first, so that a failed load has something to spoil.
    QVERIFY(level.serializator.loadBoard(Fixtures + u"level-ground.json"_s));
    const QJsonObject before = level.state();
    const QString urlBefore = level.serializator.fileUrl();
    // Counted separately, because state() holds the saved form of the instruction and not the list
    // of pages built from it.
    const int pagesBefore = level.instruction.pages()->count();
    level.log.clear();

    // Has to come before the call that warns. Qt Test also fails the test if the announced message
    // never arrives, so this checks that the refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"level not loaded"_s));
    QVERIFY(!level.serializator.loadBoard(Fixtures + u"malformed/"_s + file));
    QVERIFY2(level.serializator.errorString().contains(error), qPrintable(level.serializator.errorString()));
    // An equal state alone would also fit a loader that overwrites its owners and then puts the
    // old values back. The empty log rules that out for the recorders: the file is refused before
    // they are called.
    QVERIFY(level.log.isEmpty());
    QCOMPARE(level.state(), before);
    // The loader goes on naming the last level that did load, not the refused file.
    QCOMPARE(level.serializator.fileUrl(), urlBefore);
    QCOMPARE(level.instruction.pages()->count(), pagesBefore);
}

void TestLevelLoader::missingFileChangesNothing()
{
    Level level;
    QVERIFY(level.serializator.loadBoard(Fixtures + u"level-small.json"_s));
    const QJsonObject before = level.state();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"level not loaded"_s));
    // A resource path that does not exist, so the failure comes from reading and not from the
    // content.
    QVERIFY(!level.serializator.loadBoard(u"qrc:/plunioapp/data/no-such-level.json"_s));
    QVERIFY(level.serializator.errorString().startsWith(Serializator::WrongFile));
    QCOMPARE(level.state(), before);
}

void TestLevelLoader::theGamesLoaderRefusesWhatTheEditorWould_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    // The bad files are derived from this sound level, so it has to be a readable, complete
    // fixture.
    const QJsonObject sound = readFixture(u"level-switches.json"_s);
    // A row is left out only if both things hold: the kind is BadValue and the key is validCode or
    // engineCode. Other kinds of error on these two keys stay in, and so does BadValue on any
    // other key.
    for (const test::BadLevelFile &bad : test::badLevelFiles(sound)) {
        // The programs' owners here only record what they are given.
        if (bad.kind != LevelError::Kind::BadValue || (bad.key != u"validCode"_s && bad.key != u"engineCode"_s))
            QTest::newRow(bad.row.constData()) << bad.bytes << int(bad.kind) << bad.key;
    }
}

void TestLevelLoader::theGamesLoaderRefusesWhatTheEditorWould()
{
    QFETCH(QByteArray, content);
    QFETCH(int, kind);
    QFETCH(QString, key);
    // Removes the folder and the file when it goes out of scope, so it must live until the load is
    // over.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"bad.json"_s);
    {
        // The inner block closes the file, which flushes it to disk. Without it the loader could
        // read a file that is still empty or incomplete.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    Level level;
    QVERIFY(level.serializator.loadBoard(Fixtures + u"level-ground.json"_s));
    const QJsonObject before = level.state();
    level.log.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"level not loaded"_s));
    // Started after the good level is loaded, so only the refusal is measured.
    const test::CpuClock clock;
    QVERIFY(!level.serializator.loadBoard(file));
    // Being refused in the end is not enough: each bad file has to be turned down within 1000 ms.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + u" ms"_s));
    // Compares the error's kind and key rather than its text. The kind travels through the data
    // table as an int, hence the cast.
    QCOMPARE(int(level.serializator.error().kind), kind);
    QCOMPARE(level.serializator.error().key, key);
    QVERIFY(level.log.isEmpty());
    QCOMPARE(level.state(), before);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLevelLoader)
#include "test_levelloader.moc"
