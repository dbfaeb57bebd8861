// Two players hand their programs to the host from the mode bar, as children do it: in the game's
// own window under Xvfb, a player presses "Send the code" and the host's socket receives the
// program; a host presses "Get players' code", both players' programs arrive, the host's strips
// show who has sent, merge the two and uncover them at Play. Where the other side would answer,
// the test plays it through the network. Pictures at full HD and at 1280x800 (the player's send
// also at 1024x768).
#include "gamewindow.h"
#include "networkfakes.h"

#include "editor/codeeditor.h"
#include "editor/modebar.h"
#include "editor/programstrips.h"
#include "engine/queueengine.h"
#include "game/game.h"
#include "network/networkmessages.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

QJsonObject parse(const QString &frame) { return QJsonDocument::fromJson(frame.toUtf8()).object(); }

QStringList typesOf(const QStringList &frames)
{
    QStringList types;
    for (const QString &frame : frames)
        types << parse(frame).value(u"type"_s).toString();
    return types;
}

// A player's program as its editor builds it: one program started by Play, whose blocks begin
// with the player's hero unless that is Plunio.
QVariantMap programOf(const QString &hero, const QStringList &tasks)
{
    QVariantList blocks;
    QVariantList queue;
    int id = 1;
    if (hero != u"main") {
        blocks << QVariantMap{{u"id"_s, id}, {u"name"_s, u"character"_s}, {u"parentId"_s, 0},
                              {u"type"_s, u"VARIABLE"_s}, {u"value"_s, hero}};
        queue << id++;
    }
    for (const QString &task : tasks) {
        blocks << QVariantMap{{u"id"_s, id}, {u"parentId"_s, 0}, {u"type"_s, u"Task"_s},
                              {u"action"_s, QVariantMap{{u"type"_s, u"CREATE_TASK"_s},
                                                        {u"data"_s, QVariantMap{{u"name"_s, task}}}}}};
        queue << id++;
    }
    blocks.prepend(QVariantMap{{u"id"_s, 0}, {u"queue"_s, queue}, {u"readFromContext"_s, QVariantList{}},
                               {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}});
    return {{u"blocks"_s, blocks},
            {u"eventsLoop"_s, QVariantList{QVariantMap{{u"events"_s, QVariantList{0}}, {u"id"_s, 0}, {u"type"_s, u"RUN_main"_s}}}},
            {u"parallel"_s, QVariantMap{{u"eventsLoops"_s, QVariantList{0}}}}};
}

QString textOf(QQuickItem *item) { return item ? item->property("text").toString() : u"(none)"_s; }

// Loading screen, then the level's help pages, then the level. A player's help shows no button
// of its own here (it waits for the host), so the test closes it as the switcher would.
void passTheLoadingScreen(GameWindow &game)
{
    game.advance(LoadingSequence::kFirstStepMs);
    game.advance(LoadingSequence::kDurationMs);
    QTRY_VERIFY2(game.visible().contains(u"levelHelp"_s), qPrintable(game.visible().join(u' ')));
    game.view().levelHelpPlay();
    QTRY_COMPARE(game.visible(), QStringList{u"gameplay"_s});
}

} // namespace

class TestProgramExchange : public QObject
{
    Q_OBJECT
private slots:
    void playerSendsItsProgram();
    void playerWithoutTheHostIsNotToldItsProgramWasSent();
    void hostCollectsBothProgramsAndPlays();
};

void TestProgramExchange::playerSendsItsProgram()
{
    // The host: a WebSocket server where the player's socket goes first.
    QWebSocketServer host(u"test host"_s, QWebSocketServer::NonSecureMode);
    QVERIFY(host.listen(QHostAddress::LocalHost, 0));
    QPointer<QWebSocket> peer;
    QStringList frames;
    connect(&host, &QWebSocketServer::newConnection, this, [&] {
        peer = host.nextPendingConnection();
        connect(peer, &QWebSocket::textMessageReceived, this, [&](const QString &frame) { frames << frame; });
    });
    const auto send = [&](const QJsonObject &frame) {
        peer->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    };

    GameWindow game({.role = WebSocketController::Client, .port = host.serverPort()});
    QVERIFY(!QTest::currentTestFailed());
    WebSocketController &controller = game.root().webSocketController();
    QTRY_VERIFY(peer);
    // Player II, who chose the second hero; the host starts level 0.
    peer->sendTextMessage(controller.getUpdateOnNewConnectMessage(1));
    send({{u"type"_s, u"ACCESS_TO_EFFECT_ALLOWED"_s}});
    QTRY_VERIFY(controller.connectedStatus());
    QTRY_COMPARE(controller.clientId(), 1);
    // The hero choice behind it (its presses are another test's): the second hero, then the
    // level list, where the host's start finds the player.
    game.view().setCurrentCharacter(u"b1"_s);
    game.view().screens()->hide(ScreenSet::MainPanel);
    game.view().showLevelListView(u"CLIENT"_s);
    QCOMPARE(game.visible(), QStringList{u"levelList"_s});
    // The host starts level 1 (no tutorial lesson covers it).
    send({{u"type"_s, u"start"_s}, {u"data"_s, QJsonObject{{u"levelIndex"_s, 1}, {u"categoryName"_s, u""_s}}}});
    QTRY_VERIFY(game.view().screens()->loading());
    passTheLoadingScreen(game);
    QVERIFY(!QTest::currentTestFailed());

    // The player's mode bar offers the send button; the host's button is not offered. The
    // palette is the level's row of blocks.
    ModeBar &bar = game.root().modeBar();
    QVERIFY(bar.sendButtonVisible() && bar.sendButtonEnabled() && !bar.downloadButtonVisible());
    QVERIFY(!game.shows(u"downloadCodeButton"_s));
    QCOMPARE(textOf(game.item(u"sendCodeButton"_s)), u"Prześlij kod"_s);
    QQuickItem *blocks = game.item(u"paletteBlockRow"_s);
    QVERIFY(blocks);
    QVERIFY2(blocks->property("count").toInt() > 0, "the player's palette shows no blocks");
    QVERIFY(game.shots(u"mode-bar-client-send"_s));

    // On a 1024x768 screen the whole frame, the send button at its right end, stays in the window.
    game.resize(QSize(1024, 768));
    QQuickItem *sendButton = game.item(u"sendCodeButton"_s);
    QVERIFY(sendButton);
    const QRectF shown = sendButton->mapRectToScene(QRectF(0, 0, sendButton->width(), sendButton->height()));
    QVERIFY2(QRectF(0, 0, 1024, 768).contains(shown), "the send button lies outside the window");
    QVERIFY(!game.shot(u"mode-bar-client-send-1024x768"_s).isEmpty());

    // The press sends the program in the engine, the own hero and the own slot, once.
    frames.clear();
    game.press(u"sendCodeButton"_s);
    QTRY_COMPARE(typesOf(frames), QStringList{u"code"_s});
    const QJsonObject code = parse(frames.first());
    QCOMPARE(code.value(u"clientId"_s).toInt(-1), 1);
    QCOMPARE(code.value(u"character"_s).toString(), u"b1"_s);
    QCOMPARE(code.value(u"data"_s).toObject(), game.engine().serialize());
    QVERIFY(!code.value(u"data"_s).toObject().value(u"blocks"_s).toArray().isEmpty());
    QCOMPARE(bar.sendTextKey(), u"sendCodeButtonStateOff"_s);
    QVERIFY(game.shots(u"mode-bar-client-sent"_s));
    game.press(u"sendCodeButton"_s);
    QTest::qWait(100);
    QCOMPARE(frames.size(), 1);

    // The host closes its end dialog: the button offers a new send.
    send({{u"type"_s, u"CLOSE_END_POPUP"_s}});
    QTRY_COMPARE(bar.sendTextKey(), u"sendCodeButtonStateOn"_s);

    // The host asks for the programs: the player's goes at once and the button rests, sent.
    frames.clear();
    send({{u"type"_s, u"CODE_REQUEST"_s}});
    QTRY_COMPARE(typesOf(frames), QStringList{u"code"_s});
    QCOMPARE(parse(frames.first()).value(u"character"_s).toString(), u"b1"_s);
    QVERIFY(!bar.sendButtonEnabled());
    QCOMPARE(bar.sendTextKey(), u"sendCodeButtonStateOff"_s);
    game.press(u"sendCodeButton"_s);
    QTest::qWait(100);
    QCOMPARE(frames.size(), 1);
}

void TestProgramExchange::playerWithoutTheHostIsNotToldItsProgramWasSent()
{
    // A player whose host refuses the connection (port 1): the send button stays on offer, as
    // the program went nowhere.
    GameWindow game({.role = WebSocketController::Client});
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!game.root().webSocketController().connectedStatus());
    ModeBar &bar = game.root().modeBar();
    QVERIFY(bar.sendButtonEnabled());
    bar.sendCodeClicked();
    QVERIFY(!bar.codeSended());
    QCOMPARE(bar.sendTextKey(), u"sendCodeButtonStateOn"_s);
}

void TestProgramExchange::hostCollectsBothProgramsAndPlays()
{
    GameWindow game({.role = WebSocketController::Server});
    QVERIFY(!QTest::currentTestFailed());
    WebSocketController &controller = game.root().webSocketController();
    ProgramStrips &strips = game.root().codeEditor().strips();

    // Two players join and pick their heroes: Plunio for player I, the second hero for II.
    test::FakeHostLink link;
    link.edition = controller.appDescSerialsId().value(0);
    controller.setHostLink(&link);
    const QString request = messages::accessRequest(controller.appDescSerialsId());
    link.receive(link.connectClient(), request);
    link.receive(link.connectClient(), request);
    link.receive(0, controller.getCharacterMessage(u"main"_s, 0));
    link.receive(1, controller.getCharacterMessage(u"b1"_s, 1));
    QCOMPARE(strips.player1()->hero(), u"main"_s);
    QCOMPARE(strips.player2()->hero(), u"b1"_s);

    // The host opens level 1 from its level list (no tutorial lesson covers it); the players are
    // told to start it.
    game.view().showLevelListView(u"SERVER"_s);
    game.openListedLevel(1);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(typesOf(link.toAll).contains(u"start"_s));

    // Each strip waits for its player; only the host's button is offered.
    QVERIFY(!game.shows(u"sendCodeButton"_s));
    QQuickItem *statusI = game.item(u"hostStripCodeStatus"_s, u"blockPath"_s);
    QQuickItem *statusII = game.item(u"hostStripCodeStatus"_s, u"containerBlocks1"_s);
    QCOMPARE(textOf(statusI), u"Trwa kodowanie..."_s);
    QCOMPARE(textOf(statusII), u"Trwa kodowanie..."_s);
    QCOMPARE(textOf(game.item(u"downloadCodeButton"_s)), u"Pobierz kod graczy"_s);
    QVERIFY(game.shots(u"mode-bar-host-download"_s));

    link.toAll.clear();
    game.press(u"downloadCodeButton"_s);
    QCOMPARE(typesOf(link.toAll), QStringList{u"CODE_REQUEST"_s});

    // Player II answers first: its strip shows the program as sent, player I still codes.
    const auto send = [&](int player, const QString &hero, const QStringList &tasks) {
        link.receive(player, controller.getCodeMessage(programOf(hero, tasks), hero, player));
    };
    send(1, u"b1"_s, {u"move-right"_s});
    QTRY_COMPARE(textOf(statusII), u"Kod został przesłany"_s);
    QCOMPARE(textOf(statusI), u"Trwa kodowanie..."_s);
    QCOMPARE(controller.collectedCodeCount(), 1);
    QVERIFY(game.shots(u"mode-bar-host-one-sent"_s));

    // With player I's program the host merges both, player I's first, behind blank blocks.
    send(0, u"main"_s, {u"move-right"_s, u"move-right"_s});
    QCOMPARE(controller.collectedCodeCount(), 2);
    QTRY_VERIFY(strips.blocksModel() && strips.blocksModel1());
    // Each strip still names its player beside the blanks, and neither says "sent" any more.
    QVERIFY(game.item(u"stripPlaceholders"_s, u"blockPath"_s));
    QVERIFY(game.item(u"stripPlaceholders"_s, u"containerBlocks1"_s));
    QCOMPARE(textOf(game.item(u"hostStripPlayer"_s, u"blockPath"_s)), u"Gracz I"_s);
    QCOMPARE(textOf(game.item(u"hostStripPlayer"_s, u"containerBlocks1"_s)), u"Gracz II"_s);
    QVERIFY(!game.shows(u"hostStripCodeStatus"_s));
    const QJsonArray loops = game.engine().serialize().value(u"eventsLoop"_s).toArray();
    QCOMPARE(loops.size(), 2);
    QVERIFY(game.shots(u"mode-bar-host-merged"_s));

    // Play uncovers both programs, tells the players and runs the merged program to its end.
    link.toAll.clear();
    game.pressPlay();
    QVERIFY(strips.player1()->serverClickPlayButton() && strips.player2()->serverClickPlayButton());
    QVERIFY(!game.shows(u"stripPlaceholders"_s));
    QVERIFY(!game.shows(u"hostStripStatus"_s));
    QCOMPARE(typesOf(link.toAll).value(0), u"SWITCH_TO_GAMEPLAY"_s);
    game.advance(60 * 1000);
    QVERIFY2(typesOf(link.toAll).size() > 1, qPrintable(typesOf(link.toAll).join(u' ')));
}

int main(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    TestProgramExchange test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_programexchange.moc"
