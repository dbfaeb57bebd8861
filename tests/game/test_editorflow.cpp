// The level editor's ways into and out of play, the child's programs handed to the host
// functions and read back, the help picture and the running-block display.
#include "netfixture.h"

#include "board/boardmodel.h"
#include "board/recordlistmodel.h"
#include "board/serializator.h"
#include "dialogs/rundialog.h"
#include "screens/viewroot.h"
#include "board/textlookup.h"
#include "shell/appstate.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using fixture::LevelOptions;
using fixture::NetPlay;

namespace {

QString text(const QJsonObject &document)
{
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

} // namespace

class TestEditorFlow : public QObject
{
    Q_OBJECT

private slots:
    void editLevelOpensTheEditor();
    void playFromEditorPlaysTheDocumentInTheEditor();
    void theWayBackKeepsTheSolutionUnlessOneWasWritten_data();
    void theWayBackKeepsTheSolutionUnlessOneWasWritten();
    void levelSelectedLeavesEditorPlay();
    void savedProgramsGoToTheHost();
    void savedProgramIsReadAtLoad();
    void helpPictureOnlyWithHelp();
    void functionEditedReachesTheEngine();
    void runningBlockDisplayWhileRunning();
};

void TestEditorFlow::editLevelOpensTheEditor()
{
    NetPlay play;
    QVERIFY(play.load({u"M.E"_s}, {u"move-right"_s}));
    QSignalSpy loads(play.game.get(), &plunio::Game::levelLoaded);
    play.game->editLevel(3);
    QCOMPARE(loads.count(), 1);
    QCOMPARE(play.game->property("editedLevelIndex").toInt(), 3);
    QCOMPARE(play.navigation.levelIndex(), 3);
    QVERIFY(play.navigation.editMode);
    QCOMPARE(play.navigation.calls.count(u"clear editor grid"_s), 1);
    QVERIFY(play.navigation.calls.endsWith(u"level editor"_s));
    // The same level again keeps the editor's grid.
    play.game->editLevel(3);
    QCOMPARE(play.navigation.calls.count(u"clear editor grid"_s), 1);
    // No help picture for the editor.
    QVERIFY(!play.navigation.calls.contains(u"board image"_s));
}

void TestEditorFlow::playFromEditorPlaysTheDocumentInTheEditor()
{
    NetPlay play;
    QVERIFY(play.load({u"M.E"_s}, {u"move-right"_s, u"move-right"_s}));
    QSignalSpy loads(play.game.get(), &plunio::Game::levelLoaded);
    // Outside the editor the editor's Play does nothing.
    play.game->runFromEditorClicked();
    QCOMPARE(loads.count(), 0);
    QVERIFY(!play.navigation.fromEditor);

    // Edits that were never saved: a finish next to the start, and a starting program of two
    // moves to the right.
    play.game->editLevel(0);
    QVERIFY(play.world.board->replace(1, {{u"type"_s, u"END"_s}, {u"image"_s, u"meta-field.png"_s}}));
    play.engine.deserialize(QVariant(fixture::program({u"move-right"_s, u"move-right"_s}).toVariantMap()));
    const QJsonObject edited = play.world.serializator->serializeLevel();
    play.game->runFromEditorClicked();
    QVERIFY(play.navigation.fromEditor);
    QVERIFY(!play.navigation.editMode);
    QVERIFY(play.navigation.calls.contains(u"level gameplay"_s));
    QCOMPARE(loads.count(), 2);
    // What runs is the document in the editor, not the level-list file.
    QCOMPARE(play.world.board->at(1).type(), u"END"_s);
    QCOMPARE(play.engine.serialize(), edited.value(u"engineCode"_s).toObject());

    // The designer wins with one move; the return-only dialog's retry plays the same document,
    // and a second win offers the return again: the level-list row is never marked finished.
    play.engine.deserialize(QVariant(fixture::program({u"move-right"_s}).toVariantMap()));
    const QJsonObject winning = play.engine.serialize();
    for (int round = 0; round < 2; ++round) {
        QVERIFY(play.run());
        QCOMPARE(play.game->lastOutcome(), u"win"_s);
        QCOMPARE(play.dialogs.openDialog(), u"winOnlyReturnPopup"_s);
        play.navigation.calls.clear();
        play.dialogs.runDialog(u"winOnlyReturnPopup"_s)->accept();
        play.scheduler.runUntilIdle();
        QCOMPARE(play.navigation.calls, (QStringList{u"reload"_s, u"gameplay 0"_s}));
        // The screen switcher's retry of the same row.
        play.game->levelSelected(0, true);
        QVERIFY(play.navigation.fromEditor);
        QCOMPARE(play.world.board->at(1).type(), u"END"_s);
        QCOMPARE(play.engine.serialize(), winning);
    }
    QVERIFY(play.progress.doneLevels().isEmpty());
    // A level played from the editor is not the child's: nothing is saved for the host.
    QVERIFY(play.host.calls.filter(u"save savedCode"_s).isEmpty());

    // Back in the editor: the document as it was, with the winning program as its solution.
    play.game->editorClicked();
    QVERIFY(!play.navigation.fromEditor);
    QVERIFY(play.navigation.editMode);
    QJsonObject expected = edited;
    expected.insert(u"validCode"_s, winning);
    QCOMPARE(play.world.serializator->serializeLevel(), expected);
    QCOMPARE(play.editor.events()->count(), 1);
}

void TestEditorFlow::theWayBackKeepsTheSolutionUnlessOneWasWritten_data()
{
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<bool>("otherLevelMeanwhile");
    QTest::addColumn<bool>("becomesSolution");
    QTest::newRow("back at once: the starting program is no solution") << QStringList{u"move-up"_s} << false << false;
    QTest::newRow("every block removed: an empty program is no solution") << QStringList{} << false << false;
    QTest::newRow("a program written while playing becomes the solution") << QStringList{u"move-down"_s} << false << true;
    QTest::newRow("another level opened meanwhile: its program is not this level's")
        << QStringList{u"move-down"_s} << true << false;
}

void TestEditorFlow::theWayBackKeepsTheSolutionUnlessOneWasWritten()
{
    QFETCH(QStringList, played);
    QFETCH(bool, otherLevelMeanwhile);
    QFETCH(bool, becomesSolution);
    NetPlay play;
    QVERIFY(play.load({u"M.E"_s}, {u"move-right"_s, u"move-right"_s}, {}, 0, {u"move-up"_s}));
    play.game->editLevel(0);
    const QJsonObject document = play.world.serializator->serializeLevel();
    play.game->runFromEditorClicked();
    if (otherLevelMeanwhile)
        play.game->levelSelected(0, false);
    play.engine.deserialize(QVariant(fixture::program(played).toVariantMap()));
    const QJsonObject program = play.engine.serialize();

    play.game->editorClicked();
    QVERIFY(play.navigation.editMode);
    QJsonObject expected = document;
    if (becomesSolution)
        expected.insert(u"validCode"_s, program);
    QCOMPARE(play.world.serializator->serializeLevel(), expected);
    QCOMPARE(play.engine.serialize(), document.value(u"engineCode"_s).toObject());

    // Without a play from the editor the return is a plain load of the level-list file.
    play.engine.deserialize(QVariant(fixture::program({u"move-down"_s}).toVariantMap()));
    play.game->editorClicked();
    QCOMPARE(play.world.serializator->serializeLevel(), document);
}

void TestEditorFlow::levelSelectedLeavesEditorPlay()
{
    NetPlay play;
    QVERIFY(play.load({u"M.E"_s}, {u"move-right"_s}));
    play.navigation.fromEditor = true;
    play.game->levelSelected(0, true);
    QVERIFY(!play.navigation.fromEditor);
    // Without a host role no client programs are dropped.
    QVERIFY(!play.navigation.calls.contains(u"clean codes"_s));
}

void TestEditorFlow::savedProgramsGoToTheHost()
{
    for (bool inArray : {false, true}) {
        NetPlay play;
        play.host.inArray = inArray;
        QVERIFY(play.load({u"McE"_s}, {u"move-right"_s, u"collect"_s, u"move-right"_s}, {}, 2));
        QCOMPARE(play.host.calls, QStringList{u"get savedCode2"_s});
        const QJsonObject program = play.engine.serialize();
        QVERIFY(play.run());
        QCOMPARE(play.game->lastOutcome(), u"win"_s);
        // The coins first (at the end of the program), then the program at the win.
        QCOMPARE(play.host.calls, (QStringList{u"get savedCode2"_s, u"save coinsEarned"_s, u"package coinsEarned"_s,
                                               u"save savedCode2"_s}));
        QCOMPARE(play.host.values.value(u"coinsEarned"_s).toInt(), 1);
        QCOMPARE(play.host.values.value(u"package coinsEarned"_s).toInt(), 1);
        QCOMPARE(QJsonDocument::fromJson(play.host.values.value(u"savedCode2"_s).toString().toUtf8()).object(), program);
        const QVariantList codes = play.game->property("playerCodes").toList();
        if (inArray) {
            QCOMPARE(codes.size(), 3);
            QCOMPARE(QJsonObject::fromVariantMap(codes.at(2).toMap()), program);
        } else {
            QVERIFY(codes.isEmpty());
        }
    }
}

void TestEditorFlow::savedProgramIsReadAtLoad()
{
    const QJsonObject saved = fixture::program({u"move-down"_s, u"move-down"_s, u"move-up"_s});
    for (bool inArray : {false, true}) {
        NetPlay play;
        play.host.inArray = inArray;
        play.game->setPlayerCodes(QVariantList{QVariant(), saved.toVariantMap()});
        QVERIFY(play.load({u"M.E"_s}, {u"move-right"_s}, {}, 1, {u"move-left"_s}));
        QVERIFY(play.game->initLevelAndBoard(1));
        const int blocks = play.engine.serialize().value(u"blocks"_s).toArray().size();
        // The saved program has three moves (four blocks), the level's one (two blocks).
        QCOMPARE(blocks, inArray ? 4 : 2);
        // Another row holds no saved program: the level's own.
        QVERIFY(play.game->initLevelAndBoard(0));
        QCOMPARE(play.engine.serialize().value(u"blocks"_s).toArray().size(), 2);
    }
}

void TestEditorFlow::helpPictureOnlyWithHelp()
{
    NetPlay play;
    QVERIFY(play.load({u"M.E"_s}, {u"move-right"_s}));
    QVERIFY(!play.navigation.calls.contains(u"board image"_s));
    QVERIFY(play.game->initLevelAndBoard(0, false, false, true));
    QCOMPARE(play.navigation.calls.count(u"board image"_s), 1);
    QVERIFY(play.game->initLevelAndBoard(0, true, false, false));
    QCOMPARE(play.navigation.calls.count(u"board image"_s), 1);
}

void TestEditorFlow::functionEditedReachesTheEngine()
{
    NetPlay play;
    QVERIFY(play.load({u"M.E"_s}, {u"move-right"_s}));
    const QString name = play.game->functionAdded({QVariantMap{{u"name"_s, u"a"_s}}});
    QCOMPARE(play.editor.functions()->count(), 1);
    const int id = play.editor.functions()->get(0).value(u"mId"_s).toInt();
    QVERIFY(play.game->functionEdited(0, {QVariantMap{{u"name"_s, u"a"_s}}, QVariantMap{{u"name"_s, u"b"_s}}}));
    const QVariantList context = play.engine.getBlockById(id).toMap().value(u"readFromContext"_s).toList();
    QCOMPARE(context.size(), 3);
    QCOMPARE(context.at(2).toMap().value(u"name"_s).toString(), u"b"_s);
    QCOMPARE(play.engine.getBlockById(id).toMap().value(u"subname"_s).toString(), name);
    // A row that does not exist changes nothing.
    QVERIFY(!play.game->functionEdited(5, {}));
}

void TestEditorFlow::runningBlockDisplayWhileRunning()
{
    NetPlay play;
    QVERIFY(play.load({u"M.E"_s}, {u"move-right"_s, u"move-right"_s}));
    QVERIFY(play.shownRecords.isEmpty());
    QVERIFY(play.run());
    QStringList types;
    for (const QVariant &record : std::as_const(play.shownRecords))
        types << record.toMap().value(u"type"_s).toString();
    QCOMPARE(types.count(u"MOVED"_s), 2);
    // Nothing after the run: the outcome's records stay off the strip.
    const qsizetype shown = play.shownRecords.size();
    play.game->normalGameMiddleware(QVariantMap{{u"type"_s, u"MOVED"_s}});
    QCOMPARE(play.shownRecords.size(), shown);

    // The screen switcher hands each record on to the program strip.
    plunio::VariantTextLookup texts;
    plunio::AppState state;
    plunio::ViewRoot view(texts, play.dialogs, *play.world.modeBar, play.scheduler, state, play.progress);
    QSignalSpy strip(&view, &plunio::ViewRoot::blockPathRecord);
    view.blockPathMiddleware({{u"type"_s, u"MOVED"_s}});
    QCOMPARE(strip.count(), 1);
    QCOMPARE(strip.first().first().toMap().value(u"type"_s).toString(), u"MOVED"_s);
}

QTEST_GUILESS_MAIN(TestEditorFlow)
#include "test_editorflow.moc"
