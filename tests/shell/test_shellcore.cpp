// Core logic of the application shell, without a window: the file reader, the translation
// lookup, the package table, the hidden key sequences and the start state of every shared
// object with the wiring the assemblies make between them.
#include "characters/boardpanel.h"
#include "dialogs/gamedialogs.h"
#include "editor/codeeditor.h"
#include "editor/programlistglue.h"
#include "game/playfield.h"
#include "gameplay/gameplayscreen.h"
#include "gameplay/playbutton.h"
#include "screens/viewrootnavigation.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "game/game.h"
#include "network/networkassembly.h"
#include "network/reconnectstate.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/appstate.h"
#include "board/recordlistmodel.h"
#include "board/textlookup.h"
#include "board/serializator.h"
#include "shell/compositionroot.h"
#include "shell/sound/soundoutput.h"
#include "shell/filereader.h"
#include "shell/hiddenkeysequence.h"
#include "shell/jsonfile.h"
#include "shell/translations.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The macro is joined to the literal next to it, so the build has to define it as a quoted string.
// The closing slash lets the tests append a bare file name.
const QString fixtures = QStringLiteral(PLUNIO_TEST_DIR "/data/");

} // namespace

// Qt Test calls a `_data` slot first and then runs the slot of the same name once for each row it
// made. The tests that need the assembled game build a CompositionRoot of their own, over a manual
// scheduler and silent sounds, so they share no root and can run singly.
class TestShellCore : public QObject
{
    Q_OBJECT
private slots:
    void fileReaderReads_data();
    void fileReaderReads();

    void lookupAfterLoad_data();
    void lookupAfterLoad();
    void lookupBeforeLoad();
    void unusableTableFallsBack_data();
    void unusableTableFallsBack();
    void translatedPath_data();
    void translatedPath();
    void inlineTextRecords_data();
    void inlineTextRecords();
    void translatorAnswers_data();
    void translatorAnswers();
    void theNewestTableAnswersWhileItLives();

    void packageTableRows();
    void packageTableWithoutThisEdition();

    void hiddenSequences_data();
    void hiddenSequences();

    void appStateStartRecord();


    void sharedObjectsStartState_data();
    void sharedObjectsStartState();
    void serializerOwnersInFileOrder();
    void screenRequestsReachTheirHandlers();
    void everySharedObjectIsPublishedOnce();
    void assembliesWireTheirObjects();
    void aNewLevelOpensWithoutTheLastLevelsRepairButton();
    void settingsAndFoldersAreTheTestsOwn();
};

void TestShellCore::fileReaderReads_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("a local file gives its bytes") << fixtures + u"bytes.txt"_s << QByteArray("plunio bytes\n");
    QTest::newRow("an empty file gives nothing") << fixtures + u"empty.txt"_s << QByteArray();
    QTest::newRow("a missing file gives nothing") << fixtures + u"no-such-file.txt"_s << QByteArray();
    QTest::newRow("a resource path gives its bytes") << u":/shelltest/bytes.txt"_s << QByteArray("plunio bytes\n");
    // Only plain paths and the `:/` form are opened. A URL gives the same empty bytes as a missing
    // file, so a caller holding `qrc:/x` has to turn it into `:/x` first.
    QTest::newRow("a qrc URL is not opened") << u"qrc:/shelltest/bytes.txt"_s << QByteArray();
    QTest::newRow("a file URL is not opened") << u"file:"_s + fixtures + u"bytes.txt"_s << QByteArray();
}

void TestShellCore::fileReaderReads()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, expected);
    FileReader reader;
    // QByteArray compares a null and an empty array as equal, so the rows that expect nothing
    // accept either one.
    QCOMPARE(reader.read(fileName), expected);
}

void TestShellCore::lookupAfterLoad_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    // These rows fix which values count as found. An empty text, zero and false are treated as
    // missing and give the key back, while an empty list is returned as it is. That is the split
    // JavaScript makes between false and true values, so a plain check for an empty value would
    // not do.
    QTest::newRow("a text") << u"app.views.viewWelcome.endButton"_s << QVariant(u"Finish"_s);
    QTest::newRow("an empty text gives the key") << u"app.views.viewWelcome.blank"_s << QVariant(u"app.views.viewWelcome.blank"_s);
    QTest::newRow("zero gives the key") << u"app.count"_s << QVariant(u"app.count"_s);
    QTest::newRow("false gives the key") << u"app.off"_s << QVariant(u"app.off"_s);
    QTest::newRow("a missing key gives the key") << u"app.views.nothing.here"_s << QVariant(u"app.views.nothing.here"_s);
    // The path goes on below a text, which has no members. The lookup must treat this as a missing
    // key and give back the whole path, not the text it reached on the way.
    QTest::newRow("a name below a text gives the key")
        << u"app.views.viewWelcome.endButton.more"_s << QVariant(u"app.views.viewWelcome.endButton.more"_s);
    QTest::newRow("a list comes whole")
        << u"app.list"_s
        << QVariant(QVariantList{QVariantMap{{u"mName"_s, u"First"_s}}, QVariantMap{{u"mName"_s, u"Second"_s}}});
    QTest::newRow("an empty list is still a value") << u"app.emptyList"_s << QVariant(QVariantList());
    QTest::newRow("a record comes whole") << u"app.record"_s << QVariant(QVariantMap{{u"a"_s, u"b"_s}});
    // A number in the path picks a list row, counted from 0, so `app.list.1.mName` reads the
    // second record.
    QTest::newRow("a list row by its number") << u"app.list.1.mName"_s << QVariant(u"Second"_s);
}

void TestShellCore::lookupAfterLoad()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    Translations translations;
    // The language name selects the table in the folder, so a made-up language called `table`
    // loads the test's own texts.
    QVERIFY(translations.initTranslations(fixtures, {}, u"table"_s));
    QCOMPARE(translations.currentLanguage(), u"table"_s);
    // A default is passed on purpose: once a table is loaded, a missing key must give the key and
    // not this default. The default counts only while there is no usable table, as the next two
    // tests show.
    QCOMPARE(translations.appTr(key, u"default"_s), expected);
}

void TestShellCore::lookupBeforeLoad()
{
    Translations translations;
    QVERIFY(!translations.translationsInited());
    QCOMPARE(translations.appTr(u"app.views.viewWelcome.endButton"_s, u"End"_s), QVariant(u"End"_s));
    QCOMPARE(translations.appTr(u"app.views.viewWelcome.endButton"_s), QVariant(u"app.views.viewWelcome.endButton"_s));
    // An empty default counts as none, so the key comes back here and a label would show something
    // rather than stay blank.
    QCOMPARE(translations.appTr(u"app.x"_s, u""_s), QVariant(u"app.x"_s));
}

void TestShellCore::unusableTableFallsBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("missing table") << u"xx"_s;
    QTest::newRow("empty table file") << u"empty"_s;
    QTest::newRow("malformed table") << u"malformed"_s;
    QTest::newRow("table that is not a record") << u"notarecord"_s;
}

void TestShellCore::unusableTableFallsBack()
{
    QFETCH(QString, language);
    Translations translations;
    // The spy has to be in place before the load, because the one change signal is sent during
    // initTranslations().
    QSignalSpy changed(&translations, &Translations::tableChanged);
    // A failed load returns false and still leaves the object inited, with an empty text for its
    // table. translationsInited() therefore says that a load was tried, not that there are texts;
    // the return value tells the two apart.
    QVERIFY(!translations.initTranslations(fixtures, {}, language));
    QVERIFY(translations.translationsInited());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(translations.table(), QVariant(QString()));
    // With the empty table the lookups answer as they do before any load: the default if one is
    // given, otherwise the key.
    QCOMPARE(translations.appTr(u"app.views.viewWelcome.endButton"_s, u"End"_s), QVariant(u"End"_s));
    QCOMPARE(translations.appTr(u"app.views.viewWelcome.endButton"_s), QVariant(u"app.views.viewWelcome.endButton"_s));
}

void TestShellCore::translatedPath_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English twin of a Polish picture") << u"en"_s << u"image__pl.png"_s << u"image__en.png"_s;
    QTest::newRow("only the first mark changes") << u"en"_s << u"a__pl.b__pl.png"_s << u"a__en.b__pl.png"_s;
    QTest::newRow("a path without a mark stays") << u"en"_s << u"media/castle/field.png"_s << u"media/castle/field.png"_s;
    QTest::newRow("capital letters are no mark") << u"en"_s << u"image__PL.png"_s << u"image__PL.png"_s;
}

void TestShellCore::translatedPath()
{
    QFETCH(QString, language);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    Translations translations;
    // The table holds no texts, because the result depends on the language name passed beside it.
    translations.setTable(QVariantMap{{u"app"_s, QVariantMap()}}, language);
    QCOMPARE(translations.getTranslatedPath(path), expected);
}

void TestShellCore::inlineTextRecords_data()
{
    QTest::addColumn<QVariant>("tr");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("empty text") << QVariant(u""_s) << QVariant(u""_s);
    // The double underscores stand where JSON has its quotes, so this text is read as a record
    // with the members `pl` and `en`. The table below is set for `pl`, which makes the Polish
    // member the answer.
    QTest::newRow("text with language members") << QVariant(u"{__pl__: __Cześć__, __en__: __Hello__}"_s) << QVariant(u"Cześć"_s);
    // A `key` member holds no text itself but names an entry of the loaded table, so the answer
    // comes from there.
    QTest::newRow("text naming a key") << QVariant(u"{__key__: __app.views.viewWelcome.endButton__}"_s) << QVariant(u"Finish"_s);
    QTest::newRow("plain text stays") << QVariant(u"just words"_s) << QVariant(u"just words"_s);
    QTest::newRow("record with language members") << QVariant(QVariantMap{{u"pl"_s, u"Tak"_s}, {u"en"_s, u"Yes"_s}}) << QVariant(u"Tak"_s);
}

void TestShellCore::inlineTextRecords()
{
    QFETCH(QVariant, tr);
    QFETCH(QVariant, expected);
    Translations translations;
    // The nested maps spell out app.views.viewWelcome.endButton, the one key that a row refers to.
    // The language beside them decides which member of a language record is taken.
    translations.setTable(QVariantMap{{u"app"_s, QVariantMap{{u"views"_s, QVariantMap{{u"viewWelcome"_s, QVariantMap{{u"endButton"_s, u"Finish"_s}}}}}}}}, u"pl"_s);
    QCOMPARE(translations.strTr(tr), expected);
}

void TestShellCore::translatorAnswers_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    // The default text travels as the third argument of translate(), which Qt itself calls the
    // disambiguation.
    QTest::addColumn<QByteArray>("fallback");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, bool loaded, const char *context, const char *source, const char *fallback,
                        const QString &expected) {
        QTest::newRow(name) << loaded << QByteArray(context) << QByteArray(source) << QByteArray(fallback) << expected;
    };
    // Under the context `AppTexts` the source is already the whole key. Under a context that
    // starts at the table's root the two are joined with a dot, so `app.views.viewWelcome` and
    // `endButton` give the same key.
    row("a whole key", true, "AppTexts", "app.views.viewWelcome.endButton", "", u"Finish"_s);
    row("a key under its context", true, "app.views.viewWelcome", "endButton", "", u"Finish"_s);
    row("under the table's root", true, "app", "views.viewWelcome.endButton", "", u"Finish"_s);
    row("a missing key gives the whole key", true, "app.views.viewWelcome", "nothing", "", u"app.views.viewWelcome.nothing"_s);
    // The default `Blank` is given and still not used: with a table loaded, an empty text counts
    // as missing and the whole key is the answer.
    row("an empty text gives the whole key", true, "app.views.viewWelcome", "blank", "Blank", u"app.views.viewWelcome.blank"_s);
    // A translation has to be a text, so a list becomes what JavaScript makes of it: each of the
    // two records turns into `[object Object]`, with a comma between them.
    row("a list as a script shows it", true, "AppTexts", "app.list", "", u"[object Object],[object Object]"_s);
    row("a record as a script shows it", true, "app", "record", "", u"[object Object]"_s);
    row("the empty key", true, "AppTexts", "", "", u""_s);
    // The context is not one of the table's, so the source must come back as it was, although it
    // happens to be a key the table could answer.
    row("Qt's own texts stay", true, "QPlatformTheme", "app.views.viewWelcome.endButton", "", u"app.views.viewWelcome.endButton"_s);
    // `apps` starts with the letters of `app` but is another name. A plain prefix test would claim
    // the context and answer with the joined key `apps.views.endButton`, where the bare source is
    // expected.
    row("a context that only begins like the table", true, "apps.views", "endButton", "", u"endButton"_s);
    row("no table: the default", false, "app.views.viewWelcome", "endButton", "End", u"End"_s);
    row("no table and no default: the whole key", false, "app.views.viewWelcome", "endButton", "", u"app.views.viewWelcome.endButton"_s);
}

void TestShellCore::translatorAnswers()
{
    QFETCH(bool, loaded);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, fallback);
    QFETCH(QString, expected);
    // Constructing the object has to be enough for translate() to ask it: the rows without a table
    // expect the default or the joined key, and Qt alone would return the bare source.
    Translations translations;
    if (loaded)
        QVERIFY(translations.initTranslations(fixtures, {}, u"table"_s));
    // As the scenes ask: through the application's translators.
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData(), fallback.constData()), expected);
}

void TestShellCore::theNewestTableAnswersWhileItLives()
{
    Translations first;
    first.setTable(QVariantMap{{u"app"_s, QVariantMap{{u"title"_s, u"Pierwszy"_s}}}}, u"pl"_s);
    {
        // Qt asks the translator installed last before the earlier ones, so the second object
        // hides the first. The inner scope ends its life, after which the first must answer again;
        // a destroyed object that was still asked would break every later lookup.
        Translations second;
        second.setTable(QVariantMap{{u"app"_s, QVariantMap{{u"title"_s, u"Second"_s}}}}, u"en"_s);
        QCOMPARE(QCoreApplication::translate("app", "title"), u"Second"_s);
    }
    QCOMPARE(QCoreApplication::translate("app", "title"), u"Pierwszy"_s);
}

void TestShellCore::packageTableRows()
{
    AppsModel model;
    QCOMPARE(model.rowCount(), 39);
    static const QRegularExpression hex(u"^[0-9a-f]{32}$"_s);
    // These are type numbers, which start at 1, while rows start at 0: row 0 is type 1 and row 26
    // is type 27. The loop compares the flag on each row, so a tutorial too many fails as well as
    // one too few.
    const QSet<int> withTutorial{1, 2, 3, 6, 7, 8, 9, 10, 16, 17, 27};
    QSet<QString> ids;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariantMap r = model.get(row);
        QCOMPARE(r.value(u"type"_s).toInt(), row + 1);
        QVERIFY2(hex.match(r.value(u"serialId"_s).toString()).hasMatch(), qPrintable(r.value(u"serialId"_s).toString()));
        QCOMPARE(r.value(u"hasTutorial"_s).toBool(), withTutorial.contains(row + 1));
        ids.insert(r.value(u"serialId"_s).toString());
    }
    // The set drops duplicates, so 39 entries prove that no two packages share a serial id.
    // Lookups by id would be ambiguous otherwise.
    QCOMPARE(ids.size(), 39);
    QCOMPARE(model.serialIdOfType(27), QVariant(u"5e0c7a91b3d24f68a0e1c9b7d3f25a46"_s));
    QCOMPARE(model.hasTutorialOfType(27), QVariant(true));
    const QStringList access = model.accessIds();
    // Access covers 13 of the 39 packages. Type 26 has to come first, and type 27 must stay out
    // although it has a row in the table.
    QCOMPARE(access.size(), 13);
    QCOMPARE(access.first(), model.serialIdOfType(26).toString());
    QVERIFY(!access.contains(model.serialIdOfType(27).toString()));
}

void TestShellCore::packageTableWithoutThisEdition()
{
    QList<AppsModel::Row> rows = AppsModel::standardRows();
    // Index 26 is type 27, as the rows count from 0.
    rows.removeAt(26);
    AppsModel model(rows);
    // A type without a row gives an invalid QVariant, not an empty text or false. A caller can so
    // tell a package that is absent from one that merely has no tutorial.
    QVERIFY(!model.serialIdOfType(27).isValid());
    QVERIFY(!model.hasTutorialOfType(27).isValid());
}

void TestShellCore::hiddenSequences_data()
{
    // The buffer column fixes what is remembered between presses. J empties the buffer and starts
    // it anew, Y, H and T are appended, and other letters leave no trace, so `JXYQH` ends as
    // `JYH`.
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("developerToggles");
    QTest::addColumn<int>("tipsToggles");
    QTest::addColumn<QString>("buffer");
    QTest::newRow("J Y H switches developer mode") << u"JYH"_s << 1 << 0 << u"JYH"_s;
    // The action belongs to the press that makes the buffer equal to the whole sequence. The third
    // letter does that; the fourth makes `JYHH`, which matches nothing, so holding or repeating H
    // does not switch the mode back.
    QTest::newRow("H again changes nothing") << u"JYHH"_s << 1 << 0 << u"JYHH"_s;
    QTest::newRow("a new J starts again") << u"JYHJYH"_s << 2 << 0 << u"JYH"_s;
    QTest::newRow("Y H without J does nothing") << u"YH"_s << 0 << 0 << u"YH"_s;
    QTest::newRow("wrong order does nothing") << u"JHY"_s << 0 << 0 << u"JHY"_s;
    QTest::newRow("J T switches the level tips") << u"JT"_s << 0 << 1 << u"JT"_s;
    QTest::newRow("T without J does nothing") << u"T"_s << 0 << 0 << u"T"_s;
    // The buffer is compared as a whole: J and T are both in it, but the Y between them keeps it
    // from being `JT`.
    QTest::newRow("J Y T does nothing") << u"JYT"_s << 0 << 0 << u"JYT"_s;
    QTest::newRow("other letters are ignored") << u"JXYQH"_s << 1 << 0 << u"JYH"_s;
    QTest::newRow("tips then developer mode") << u"JTJYH"_s << 1 << 1 << u"JYH"_s;
}

void TestShellCore::hiddenSequences()
{
    QFETCH(QString, letters);
    QFETCH(int, developerToggles);
    QFETCH(int, tipsToggles);
    QFETCH(QString, buffer);
    HiddenKeySequence sequence;
    QCOMPARE(sequence.buffer(), QString());
    int developer = 0;
    int tips = 0;
    for (const QChar letter : letters) {
        const int action = sequence.press(QString(letter));
        // A comparison adds 0 or 1, so each counter ends as the number of presses that returned
        // its action. Counting over the whole word also catches an action that comes too early or
        // twice.
        developer += action == HiddenKeySequence::ToggleDeveloperMode;
        tips += action == HiddenKeySequence::ToggleTips;
    }
    QCOMPARE(developer, developerToggles);
    QCOMPARE(tips, tipsToggles);
    QCOMPARE(sequence.buffer(), buffer);
}

void TestShellCore::appStateStartRecord()
{
    AppState state;
    // No record and an empty record are two states. Before the first setRecord() both the record
    // and its fields are invalid; the start record is not there from construction and has to be
    // set.
    QVERIFY(!state.record().isValid());
    QVERIFY(!state.field(u"showFirstStep"_s).isValid());
    state.setRecord(state.startRecord());
    QCOMPARE(state.field(u"showFirstStep"_s), QVariant(true));
    QCOMPARE(state.field(u"showAppDownload"_s), QVariant(true));
    QCOMPARE(state.field(u"doneLevelsArray"_s), QVariant(QVariantList()));
    QCOMPARE(state.field(u"playerCodes"_s), QVariant(QVariantList()));
    state.setRecord(QVariantMap());
    // An absent field converts to false, so code that reads a flag with toBool() takes an empty
    // record as `off` and not as the start value `true`.
    QVERIFY(!state.field(u"showFirstStep"_s).toBool());
}

void TestShellCore::sharedObjectsStartState_data()
{
    // The objects are found by id and their properties by name, as the views find them. A property
    // that was renamed or dropped reads as an invalid QVariant, which equals none of the expected
    // values, so these rows guard the names as well as the start values.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("step timer stopped") << u"runner"_s << u"running"_s << QVariant(false);
    QTest::newRow("developer mode off") << u"zr_gameController"_s << u"isDeveloperMode"_s << QVariant(false);
    // The start speed is the `normal` entry of the table in the next row, so the two figures have
    // to change together.
    QTest::newRow("normal speed") << u"zr_gameController"_s << u"robotSpeed"_s << QVariant(400);
    QTest::newRow("speeds") << u"zr_gameController"_s << u"availableRobotSpeeds"_s
                            << QVariant(QVariantMap{{u"normal"_s, 400}, {u"fast"_s, 200}});
    QTest::newRow("field animation") << u"zr_gameController"_s << u"animationFieldDuration"_s << QVariant(200);
    QTest::newRow("battery cell") << u"zr_gameController"_s << u"energyCellSize"_s << QVariant(10);
    QTest::newRow("no level in the game") << u"game"_s << u"validCode"_s << QVariant(QString());
    QTest::newRow("no starting program") << u"game"_s << u"engineCode"_s << QVariant(QString());
    QTest::newRow("not the child's code") << u"game"_s << u"playerCode"_s << QVariant(false);
    QTest::newRow("no coins") << u"game"_s << u"coinsEarned"_s << QVariant(0);
    // Level indexes start at 0, so -1 is free to mean that no level is open; 0 would point at the
    // first one.
    QTest::newRow("no level open") << u"viewRoot"_s << u"levelIndex"_s << QVariant(-1);
    QTest::newRow("Plunio is the current hero") << u"viewRoot"_s << u"currentCharacter"_s << QVariant(u"main"_s);
    QTest::newRow("not editing") << u"viewRoot"_s << u"isEditMode"_s << QVariant(false);
    QTest::newRow("not played from the editor") << u"viewRoot"_s << u"runFromEditor"_s << QVariant(false);
    QTest::newRow("no popup") << u"viewRoot"_s << u"isAnyPopupVisible"_s << QVariant(false);
    QTest::newRow("no network role") << u"webSocketController"_s << u"type"_s << QVariant(0);
    QTest::newRow("not a host") << u"webSocketController"_s << u"isServer"_s << QVariant(false);
    QTest::newRow("not a client") << u"webSocketController"_s << u"isClient"_s << QVariant(false);
    QTest::newRow("single player") << u"webSocketController"_s << u"multiMode"_s << QVariant(false);
    QTest::newRow("no level list yet") << u"globalLevelList"_s << u"count"_s << QVariant(0);
    QTest::newRow("no board fields") << u"boardModel"_s << u"count"_s << QVariant(0);
}

void TestShellCore::sharedObjectsStartState()
{
    QFETCH(QString, id);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    // The root is given the scheduler and the sound factory, so both are declared before it:
    // locals are destroyed in reverse order, and the root is gone before the things it was given.
    ManualScheduler scheduler;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(scheduler, &sounds);
    QObject *object = root.object(id);
    QVERIFY2(object, qPrintable(id));
    QCOMPARE(object->property(property.toUtf8().constData()), expected);
}

void TestShellCore::serializerOwnersInFileOrder()
{
    ManualScheduler scheduler;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(scheduler, &sounds);
    // This list is a lower limit, since an id beyond it does not fail here. The complete set is
    // compared in everySharedObjectIsPublishedOnce().
    const QStringList expectedIds{u"programsModel"_s, u"functionsModel"_s, u"toolsModel"_s, u"settingsModel"_s,
        u"instructionModel"_s, u"boardModel"_s, u"templateBoardModel"_s, u"charactersModel"_s, u"globalLevelList"_s,
        u"zr_layoutSystem"_s, u"zr_style"_s, u"gameAudioPlayer"_s, u"queueEngine"_s, u"serializator"_s,
        u"webSocketController"_s, u"webCharactersModel"_s, u"gameDialogs"_s, u"viewRoot"_s, u"zr_gameController"_s,
        u"zr_blocksController"_s, u"zr_playerControllerMain"_s, u"zr_playerControllerB1"_s,
        u"zr_playerControllerB2"_s, u"runner"_s, u"game"_s};
    for (const QString &id : expectedIds)
        QVERIFY2(root.object(id), qPrintable(id));

    // Every level key with an owner in this root; the serializer visits them in file order.
    auto *serializator = qobject_cast<Serializator *>(root.object(u"serializator"_s));
    QVERIFY(serializator);
    QStringList registered = serializator->registeredNames();
    // Sorting takes the order of registration out of the comparison, so the assemblies may
    // register their owners in any order. The order of the keys is fixed by standardOrder(),
    // checked next, which holds the same ten names; a new key has to be entered in both lists.
    registered.sort();
    QCOMPARE(registered, (QStringList{u"availableTools"_s, u"board"_s, u"engineCode"_s, u"functionsQueue"_s,
                                      u"ghosts"_s, u"instruction"_s, u"programsQueue"_s, u"settings"_s,
                                      u"validCode"_s, u"variables"_s}));
    QCOMPARE(Serializator::standardOrder(),
             (QStringList{u"instruction"_s, u"board"_s, u"programsQueue"_s, u"functionsQueue"_s, u"engineCode"_s,
                          u"validCode"_s, u"availableTools"_s, u"ghosts"_s, u"settings"_s, u"variables"_s}));

    // A refused host connection frees the hero heroes.
    root.webCharactersModel().isEmptySlot();
    // The slot gets a hero first, so that the `?` read after the refusal comes from freeing it and
    // is not simply what the slot held before.
    root.webCharactersModel().setNameByClientId(0, u"main"_s);
    emit root.webSocketController().accessDenied();
    QCOMPARE(root.webCharactersModel().getDataOfClient(0), u"?"_s);
}

void TestShellCore::screenRequestsReachTheirHandlers()
{
    ManualScheduler scheduler;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(scheduler, &sounds);
    root.translations().initTranslations(u"qrc:/plunioapp/"_s, u""_s, u"pl"_s);
    const QString folder = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;
    QStringList urls;
    // QDir needs the `:/` form and the level list takes URLs; putting `qrc` in front turns one
    // into the other. The entries come sorted as text, which puts basic-10 before basic-2, but
    // basic-0 is first in either order and is the level opened below.
    for (const QString &name : QDir(folder).entryList({u"basic-*.json"_s}, QDir::Files))
        urls << u"qrc"_s + folder + name;
    QVERIFY(!urls.isEmpty());
    // The lookup by id gives a plain QObject, so the method is called by name, and the parameter
    // has to match its declared type exactly.
    QMetaObject::invokeMethod(root.object(u"globalLevelList"_s), "initFromURLs", Q_ARG(QStringList, urls));

    // The level list's play: the screen switcher's levelSelected loads the level into the game,
    // which puts the mode bar back on the event view.
    ViewRoot &view = root.viewRoot();
    view.setLevelIndex(0);
    // The bar is moved off the event view first. Otherwise the STATE_EVENT checked after the load
    // could be the state it had all along; lastState() then confirms that the load made the
    // change.
    root.modeBar().switchStateTo(u"STATE_FUNCTIONS"_s);
    emit view.levelSelected(0, false, true, true);
    QVERIFY2(root.game().loadError().isEmpty(), qPrintable(root.game().loadError()));
    QCOMPARE(root.modeBar().state(), u"STATE_EVENT"_s);
    QCOMPARE(root.modeBar().lastState(), u"STATE_FUNCTIONS"_s);
    QCOMPARE(view.centerToolbar()->property("state").toString(), u"STATE_EVENT"_s);
    QVERIFY(root.game().levelUrl().endsWith(u"basic-0.json"_s));
    QVERIFY(!root.game().property("engineCode").toString().isEmpty());
    QVERIFY(root.editorController().events()->rowCount() > 0);
    // The screen switcher's board panel is the game's: it holds the loaded level's heroes.
    auto *panel = view.property("gridPanel").value<QObject *>();
    QVERIFY(panel);
    QVERIFY(!panel->property("heroes").value<QList<QObject *>>().isEmpty());

    // A block from the palette reaches the engine through the screen switcher's blockAdded.
    auto *engine = qobject_cast<QueueEngine *>(root.object(u"queueEngine"_s));
    QVERIFY(engine);
    // The engine's content is compared as JSON text, taken before and after: a block that arrives
    // has to change it, and a refused one has to leave it equal byte for byte.
    const QByteArray before = QJsonDocument(engine->serialize()).toJson();
    emit view.blockAdded(QVariantMap{{u"name"_s, u"collect"_s}, {u"group"_s, u"action"_s},
                                     {u"type"_s, u"action"_s}, {u"text"_s, u""_s}});
    QVERIFY(QJsonDocument(engine->serialize()).toJson() != before);
    // A block the editor cannot show is not made in the engine either.
    const QByteArray withCollect = QJsonDocument(engine->serialize()).toJson();
    // This record differs from the one for `collect` in its name alone, so the name must be what
    // makes the block refused. An engine that took it would hold a step the child could neither
    // see nor remove.
    emit view.blockAdded(QVariantMap{{u"name"_s, u"turn-left"_s}, {u"group"_s, u"action"_s},
                                     {u"type"_s, u"action"_s}, {u"text"_s, u""_s}});
    QCOMPARE(QJsonDocument(engine->serialize()).toJson(), withCollect);

    // The dialog set's server error leaves the level for the main menu and resets the lobby.
    QSignalSpy lobby(&view, &ViewRoot::mainPanelViewReset);
    QSignalSpy exit(&view, &ViewRoot::exitLevelRequested);
    root.gameDialogs().showServerError();
    QCOMPARE(exit.count(), 1);
    QCOMPARE(lobby.count(), 1);
    QVERIFY(view.mainMenuVisible());
}

void TestShellCore::everySharedObjectIsPublishedOnce()
{
    // The views find these objects by id only: one an assembly forgets is missing in QML with no
    // more than a warning.
    ManualScheduler scheduler;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(scheduler, &sounds);
    QStringList ids = root.ids();
    // The object's own name has to be the id it was published under, so a search by object name
    // and one by id lead to the same object.
    for (const QString &id : ids)
        QCOMPARE(root.object(id)->objectName(), id);
    // Both lists are sorted, so the order of publishing is free, but they are compared whole. A
    // shared object that is added, dropped or listed twice fails here until the list below is
    // brought into line.
    ids.sort();
    QStringList expected{u"shellTranslations"_s, u"shellAppsModel"_s, u"shellAppState"_s, u"shellKeySequence"_s,
        u"shellStart"_s, u"shellGameEnd"_s, u"programsModel"_s, u"functionsModel"_s, u"toolsModel"_s, u"settingsModel"_s,
        u"instructionModel"_s, u"boardModel"_s, u"templateBoardModel"_s, u"charactersModel"_s, u"globalLevelList"_s,
        u"zr_layoutSystem"_s, u"zr_style"_s, u"gameAudioPlayer"_s, u"queueEngine"_s, u"serializator"_s,
        u"webSocketController"_s, u"webCharactersModel"_s, u"twoPlayerScreens"_s, u"gameDialogs"_s, u"viewRoot"_s, u"zr_gameController"_s,
        u"zr_blocksController"_s, u"modeBar"_s, u"programEditor"_s, u"blockStrips"_s, u"blocksPalette"_s,
        u"runningBlocks"_s, u"blockPopups"_s, u"programLists"_s, u"zr_playerControllerMain"_s,
        u"zr_playerControllerB1"_s, u"zr_playerControllerB2"_s, u"runner"_s, u"game"_s, u"popupModels"_s,
        u"gameplayScreen"_s, u"boardTipAnchors"_s, u"boardScene"_s, u"movingThings"_s, u"tutorial"_s, u"levelEditor"_s, u"levelFiles"_s,
        u"editedLevel"_s,
        u"levelOpenChoice"_s, u"boardSelection"_s, u"randomFieldDraft"_s, u"levelSaveChoice"_s, u"levelSettingsPanel"_s, u"ghostRecorder"_s,
        u"helpPagesEditor"_s, u"reconnectState"_s, u"popupStack"_s};
    expected.sort();
    QCOMPARE(ids, expected);
}

void TestShellCore::assembliesWireTheirObjects()
{
    ManualScheduler scheduler;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(scheduler, &sounds);
    ViewRoot &view = root.viewRoot();
    ModeBar &bar = root.modeBar();

    // A client's program sent back for editing loses its sent mark.
    bar.setCodeSended(true);
    emit root.gameDialogs().codeSendedResetRequested();
    QVERIFY2(!bar.codeSended(), "the dialog set's reset did not reach the mode bar");

    // The switcher's repair button is the mode bar's overlay, and its press answers the game.
    Promise repair = root.navigation().showRepairCodeButton();
    QVERIFY2(bar.repairVisible(), "the repair button did not show on the mode bar");
    bar.repairAccepted();
    QVERIFY2(repair.isFulfilled(), "the press on the mode bar did not answer the repair button");
    QVERIFY(!root.navigation().repairButtonVisible());

    // A click on the board and the lists' new variable are the switcher's requests.
    QSignalSpy clicks(&view, &ViewRoot::boardClicked);
    QSignalSpy variables(&view, &ViewRoot::variableAdded);
    emit root.playField().panel->boardClicked();
    emit root.codeEditor().lists().variableAdded(u"x"_s);
    // The signals are sent by the board panel and the program lists, not by the switcher, so a
    // count of 1 proves that the connection exists and was made once. A second connection would
    // add a variable twice.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(variables.count(), 1);

    // The editor's server edit mode counts as a two-player mode.
    QVERIFY(!root.webSocketController().multiMode());
    root.editorController().setProperty("isServerEditMode", true);
    QVERIFY2(root.webSocketController().multiMode(), "the server edit mode did not reach the network controller");
    // Switched back because the checks below go on with the same root, which is meant to be in
    // single-player mode.
    root.editorController().setProperty("isServerEditMode", false);

    // A lost host opens the reconnect screen, except over the lobby.
    ReconnectState &reconnect = *root.network().reconnect;
    view.screens()->show(ScreenSet::MainPanel);
    reconnect.autoRecconectTry();
    QVERIFY2(!reconnect.visible(), "the reconnect screen opened over the lobby");
    // The main panel alone holds the reconnect screen back. Hiding it before the second try shows
    // that the same call does open the screen once the lobby is gone.
    view.screens()->hide(ScreenSet::MainPanel);
    reconnect.autoRecconectTry();
    QVERIFY(reconnect.visible());
    reconnect.hide();

    // The gameplay screen follows the switcher, the navigation and the mode bar.
    auto *screen = qobject_cast<GameplayScreen *>(root.object(u"gameplayScreen"_s));
    QVERIFY(screen);
    // Going to 1 and back to 0 shows that the screen follows in both directions and is not merely
    // left in the state it started with.
    emit view.switchGameplayState(1, false);
    QCOMPARE(screen->state(), u"STATE_GAME_RUN"_s);
    emit view.switchGameplayState(0, false);
    QCOMPARE(screen->state(), u"STATE_GAMEPLAY"_s);
    root.navigation().setInventoryVisible(u"b1"_s, true);
    QVERIFY(screen->b1InventoryVisible());
    // The spacing is read before battery mode is switched on and has only to grow afterwards, so
    // the layout's figures can change without touching this test.
    const double narrow = screen->inventorySpacing();
    root.game().setBatteryMode(true);
    QVERIFY2(screen->batteryMode() && screen->inventorySpacing() > narrow, "battery mode did not reach the gameplay screen's layout");
    bar.switchStateTo(u"STATE_FUNCTIONS"_s);
    QCOMPARE(screen->modeBarState(), u"STATE_FUNCTIONS"_s);
    // Set on the mode bar directly, past the navigation: the play button has to follow the bar
    // whoever shows the overlay there.
    bar.setRepairVisible(true);
    QVERIFY(screen->playButton()->isRepairCodeVisible());
}

void TestShellCore::aNewLevelOpensWithoutTheLastLevelsRepairButton()
{
    // A failed run leaves the repair button shown; the child leaves the level without pressing
    // it and opens another, whose Play it would keep refused.
    ManualScheduler scheduler;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(scheduler, &sounds);
    Game &game = root.game();
    auto *screen = qobject_cast<GameplayScreen *>(root.object(u"gameplayScreen"_s));
    QVERIFY(screen);
    const QString level = u"qrc:/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-%1.json"_s;
    QVERIFY2(game.loadLevel(level.arg(1), 1), qPrintable(game.loadError()));
    // The promise is kept to the end of the test, where it tells whether the button was ever
    // answered.
    Promise repair = root.navigation().showRepairCodeButton();
    QVERIFY(screen->playButton()->isRepairCodeVisible());
    // A retry of the level keeps it until it is pressed.
    QVERIFY(game.loadLevel(level.arg(1), 1, true));
    QVERIFY(root.navigation().repairButtonVisible());

    // Without the third argument the load is not a retry, so the button must go. Its state can be
    // read in four places, the navigation, the mode bar, the screen switcher and the play button,
    // and one left behind would be enough to keep it alive.
    QVERIFY(game.loadLevel(level.arg(2), 2));
    QVERIFY(!root.navigation().repairButtonVisible());
    QVERIFY(!root.modeBar().repairVisible());
    QVERIFY(!root.viewRoot().repairBarVisible());
    QVERIFY2(!screen->playButton()->isRepairCodeVisible(), "Play of the new level waits for the old repair button");
    // The old failure's retry never comes.
    scheduler.runUntilIdle(1000);
    // The scheduler has run first, so an answer that was merely delayed would have arrived.
    // Fulfilling the promise when the button is taken away would start the retry of a level that
    // is no longer open, so it has to stay pending.
    QVERIFY(repair.isPending());
}

void TestShellCore::settingsAndFoldersAreTheTestsOwn()
{
    // Under ctest the game's settings and the user's folders are this test's own, so a user's
    // saved settings never steer a test and no test writes where a user keeps files.
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        QSKIP("run outside ctest");
    // The piece looked for holds this test's name, so a home folder shared with another test fails
    // too, not just the user's own.
    const QString own = u"/test-home/test_shellcore/"_s;
    // On Linux the settings file and the config folder follow XDG_CONFIG_HOME, while the data and
    // cache folders follow variables of their own. The guard above looks at the first variable
    // only, so all four paths are checked one by one.
    for (const QString &path : {QSettings().fileName(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
                                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)})
        QVERIFY2(path.contains(own), qPrintable(path));
}

// A QCoreApplication is enough here and needs no display. It has to exist, though, because the
// translator tests ask through the application.
QTEST_GUILESS_MAIN(TestShellCore)

#include "test_shellcore.moc"
