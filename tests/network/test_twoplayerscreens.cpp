// The two-player screens as a child uses them: the game's own window and objects under Xvfb in
// the host role and in the player role, every step a mouse press on the item on the screen, and
// a screenshot of each screen at full HD and at 1280x800. Where a peer would answer, the test
// plays its part through the network side.
#include "gamewindow.h"
#include "networkfakes.h"

#include "engine/scheduler.h"
#include "network/connectioninfo.h"
#include "network/herochoicestate.h"
#include "network/lobbystate.h"
#include "network/manualconnection.h"
#include "network/networkmessages.h"
#include "network/twoplayerscreens.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "screens/viewroot.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"
#include "shell/startup.h"

#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

class TestTwoPlayerScreens : public QObject
{
    Q_OBJECT
private slots:
    void noRoleKeepsTheSinglePlayerRoad();
    void hostRoad();
    void hostConnectionInfo();
    void hostTestServerMode();
    void clientRoad();
};

void TestTwoPlayerScreens::noRoleKeepsTheSinglePlayerRoad()
{
    GameWindow game;
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(game.press(u"btnStart"_s));
    QCOMPARE(game.visible(), QStringList{u"levelList"_s});
}

void TestTwoPlayerScreens::hostRoad()
{
    GameWindow game({.role = WebSocketController::Server});
    QVERIFY(!QTest::currentTestFailed());
    QVariantMap record = game.root().appState().record().toMap();
    record.insert(u"showFirstStep"_s, false);
    record.insert(u"showAppDownload"_s, true);
    game.root().appState().setRecord(record);
    LobbyState &lobby = *game.root().twoPlayerScreens().lobby();

    // Start shows the download page; Next without the tick leads to the host's page.
    QVERIFY(game.press(u"btnStart"_s));
    QCOMPARE(game.visible(), (QStringList{u"welcome"_s, u"mainPanel"_s}));
    QCOMPARE(lobby.state(), u"DOWNLOAD_APP"_s);
    QVERIFY(game.item(u"skipCheckBox"_s));
    QVERIFY(game.shots(u"screen-lobby-download"_s));
    // The lobby dims what lies beneath, so the welcome screen beneath draws no menu to show
    // through; Back to the main menu draws it again.
    const QStringList welcomeMenu{u"welcomeTitle1"_s, u"welcomeTitle2"_s, u"btnStart"_s, u"btnLearn"_s, u"btnEnd"_s};
    for (const QString &name : welcomeMenu)
        QVERIFY2(!game.shows(name), qPrintable(name + u" shows through the lobby"_s));
    QVERIFY(game.press(u"lobbyBackButton"_s));
    QCOMPARE(game.visible(), QStringList{u"welcome"_s});
    for (const QString &name : welcomeMenu)
        QCOMPARE(test::whyNotSeen(game.window(), game.item(name)), QString());
    QVERIFY(game.press(u"btnStart"_s));
    QCOMPARE(lobby.state(), u"DOWNLOAD_APP"_s);
    QVERIFY(game.press(u"lobbyNextButton"_s));
    QCOMPARE(lobby.state(), u"SERVER"_s);
    QVERIFY(!lobby.nextEnabled());
    QVERIFY(game.shots(u"screen-lobby-host"_s));
    QVERIFY(!game.shows(u"btnStart"_s));
    // Back returns to the download page while it is still to be shown.
    QVERIFY(game.press(u"lobbyBackButton"_s));
    QCOMPARE(lobby.state(), u"DOWNLOAD_APP"_s);
    QVERIFY(game.press(u"lobbyNextButton"_s));

    // Manual connection shows the host's own address and returns to the same page.
    QVERIFY(game.press(u"btnManualConnect"_s));
    QCOMPARE(game.visible(), (QStringList{u"welcome"_s, u"manualConnection"_s}));
    QVERIFY(game.item(u"playersStatus"_s));
    QVERIFY(!game.item(u"keyboardContainer"_s));
    QVERIFY(game.shots(u"screen-manual-connection-host"_s));
    QVERIFY(game.press(u"btnCloseObj"_s));
    QCOMPARE(game.visible(), (QStringList{u"welcome"_s, u"mainPanel"_s}));
    QCOMPARE(lobby.state(), u"SERVER"_s);

    // Both players join (the host's bookkeeping gives them their slots): Next leads to the hero
    // choice, after the clients were told to open theirs.
    test::FakeHostLink link;
    WebSocketController &controller = game.root().webSocketController();
    link.edition = controller.appDescSerialsId().value(0);
    controller.setHostLink(&link);
    const QString request = messages::accessRequest(controller.appDescSerialsId());
    link.receive(link.connectClient(), request);
    QVERIFY(controller.player1Connected());
    QVERIFY(!lobby.nextEnabled());
    link.receive(link.connectClient(), request);
    QVERIFY(lobby.nextEnabled());
    link.toAll.clear();
    QVERIFY(game.item(u"connectInfoText"_s));
    QVERIFY(game.shots(u"screen-lobby-host-connected"_s));
    QVERIFY(game.press(u"lobbyNextButton"_s));
    QCOMPARE(link.toAll.size(), 1);
    QVERIFY(link.toAll.first().contains(u"HERO_CHOOSE_ACTIVE"_s));
    QCOMPARE(game.visible(), (QStringList{u"welcome"_s, u"chooseCharacter"_s}));
    QCOMPARE(game.root().twoPlayerScreens().heroChoice()->state(), u"SERVER"_s);
    QVERIFY(game.item(u"heroChoicePlayers"_s));

    // The players' picks fill the cards; Next takes everyone to the level list.
    link.receive(0, controller.getCharacterMessage(u"b1"_s, 0));
    QVERIFY(!game.root().twoPlayerScreens().heroChoice()->nextEnabled());
    QCOMPARE(game.root().twoPlayerScreens().heroChoice()->leftHero(), u"b1"_s);
    link.receive(1, controller.getCharacterMessage(u"main"_s, 1));
    QVERIFY(game.root().twoPlayerScreens().heroChoice()->nextEnabled());
    QVERIFY(game.shots(u"screen-hero-choice-host"_s));
    QVERIFY(game.press(u"heroChoiceNextButton"_s));
    QVERIFY(link.toAll.last().contains(u"SWITCH_TO_LEVELS"_s));
    QCOMPARE(game.visible(), QStringList{u"levelList"_s});
    QCOMPARE(game.view().levelList()->state(), u"SERVER"_s);
}

void TestTwoPlayerScreens::hostConnectionInfo()
{
    GameWindow game({.role = WebSocketController::Server});
    QVERIFY(!QTest::currentTestFailed());
    ConnectionInfo &info = *game.root().twoPlayerScreens().connectionInfo();
    game.root().twoPlayerScreens().showConnectInfoView();
    QVERIFY(game.visible().contains(u"connectionInfo"_s));
    QVERIFY(game.item(u"connectionInfoHeader"_s));
    game.advance(25000);
    QCOMPARE(info.tryText(), u"5/5"_s);
    QVERIFY(info.buttonsEnabled());
    QVERIFY(game.shots(u"screen-connection-info"_s));
    QVERIFY(game.press(u"connectionInfoTryAgain"_s));
    QCOMPARE(info.tryText(), u"1/5"_s);
    QVERIFY(!info.buttonsEnabled());
    game.advance(25000);
    QVERIFY(game.press(u"connectionInfoCancel"_s));
    QVERIFY(!game.visible().contains(u"connectionInfo"_s));
}

void TestTwoPlayerScreens::hostTestServerMode()
{
    GameWindow game({.role = WebSocketController::Server});
    QVERIFY(!QTest::currentTestFailed());
    QVariantMap record = game.root().appState().record().toMap();
    record.insert(u"showFirstStep"_s, false);
    record.insert(u"showAppDownload"_s, false);
    game.root().appState().setRecord(record);
    // The root's switch: the host goes on without two clients.
    game.window().setProperty("testServerMode", true);
    QVERIFY(game.root().twoPlayerScreens().testServerMode());
    QVERIFY(game.press(u"btnStart"_s));
    QCOMPARE(game.root().twoPlayerScreens().lobby()->state(), u"SERVER"_s);
    QVERIFY(game.press(u"lobbyNextButton"_s));
    QCOMPARE(game.visible(), (QStringList{u"welcome"_s, u"chooseCharacter"_s}));
    QVERIFY(game.press(u"heroChoiceNextButton"_s));
    QCOMPARE(game.visible(), QStringList{u"levelList"_s});
    // Next filled both slots as two players would have: player I Plunio, player II the second hero.
    const WebCharactersModel &heroSlots = game.root().webCharactersModel();
    QCOMPARE(heroSlots.slot(0).character, u"main"_s);
    QCOMPARE(heroSlots.slot(1).character, u"b1"_s);
    QVERIFY(heroSlots.slot(0).connected && heroSlots.slot(1).connected);
    QVERIFY(game.root().webSocketController().player1Connected() && game.root().webSocketController().player2Connected());
}

void TestTwoPlayerScreens::clientRoad()
{
    // The host: a WebSocket server on a loopback address the keypad can type (no part is 0).
    QWebSocketServer host(u"test host"_s, QWebSocketServer::NonSecureMode);
    QVERIFY(host.listen(QHostAddress(u"127.1.1.1"_s), 0));
    QPointer<QWebSocket> peer;
    QStringList frames;
    connect(&host, &QWebSocketServer::newConnection, this, [&] {
        peer = host.nextPendingConnection();
        connect(peer, &QWebSocket::textMessageReceived, this, [&](const QString &frame) { frames << frame; });
    });
    const auto send = [&](const QString &type, const QJsonObject &extra = {}) {
        QJsonObject frame = extra;
        frame.insert(u"type"_s, type);
        peer->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    };

    GameWindow game({.language = u"en"_s, .role = WebSocketController::Client, .port = host.serverPort()});
    QVERIFY(!QTest::currentTestFailed());
    LobbyState &lobby = *game.root().twoPlayerScreens().lobby();
    QVERIFY(game.press(u"btnStart"_s));
    QCOMPARE(game.visible(), (QStringList{u"welcome"_s, u"mainPanel"_s}));
    QCOMPARE(lobby.state(), u"CLIENT"_s);
    QVERIFY(game.item(u"lobbyOwnStatus"_s));
    QVERIFY(game.shots(u"screen-lobby-client"_s));

    // The host's address typed on the keypad: a 0 first is refused, a mistyped part cleared.
    QVERIFY(game.press(u"btnManualConnect"_s));
    QCOMPARE(game.visible(), (QStringList{u"welcome"_s, u"manualConnection"_s}));
    ManualConnection &manual = *game.root().twoPlayerScreens().manualConnection();
    for (const QString &key : {u"0"_s, u"1"_s, u"2"_s, u"7"_s, u"1"_s, u"5"_s})
        QVERIFY(game.press(u"key_"_s + key));
    QCOMPARE(manual.boxes(), (QStringList{u"127"_s, u"15"_s, u"---"_s, u"---"_s}));
    QVERIFY(game.press(u"binButton"_s));
    QVERIFY(game.press(u"key_1"_s));
    QVERIFY(game.press(u"ipAddressText3"_s));
    QVERIFY(game.press(u"key_1"_s));
    QVERIFY(game.press(u"okButton"_s));
    QVERIFY(frames.isEmpty() && !peer);
    QVERIFY(game.press(u"ipAddressText4"_s));
    QVERIFY(game.press(u"key_1"_s));
    QCOMPARE(manual.address(), u"127.1.1.1"_s);
    QVERIFY(game.shots(u"screen-manual-connection"_s));

    // Under a root that switches the QR picture on, the instructions and the keypad make room
    // for it at the right.
    manual.setQrCode(true);
    QQuickItem *qr = game.item(u"qrImage"_s);
    QQuickItem *info = game.item(u"infoContainer"_s);
    QVERIFY(qr && info);
    const QRectF qrBox = qr->mapRectToScene(QRectF(0, 0, qr->width(), qr->height()));
    const QRectF infoBox = info->mapRectToScene(QRectF(0, 0, info->width(), info->height()));
    QVERIFY2(!qrBox.intersects(infoBox) && qrBox.left() > infoBox.left(), "the picture covers the instructions");
    QVERIFY(game.shots(u"connection-info-qrcode"_s));
    manual.setQrCode(false);
    QVERIFY(!game.item(u"qrImage"_s));

    // OK connects; the open socket closes the screen for the lobby, which shows the handshake.
    QVERIFY(game.press(u"okButton"_s));
    QTRY_VERIFY(peer && !frames.isEmpty());
    QTRY_COMPARE(game.visible(), (QStringList{u"welcome"_s, u"mainPanel"_s}));
    QVERIFY(!lobby.nextEnabled());
    // The host's slot for this client (its "modelUpdate"), then its allowance.
    peer->sendTextMessage(game.root().webSocketController().getUpdateOnNewConnectMessage(0));
    send(u"ACCESS_TO_EFFECT_ALLOWED"_s);
    QTRY_VERIFY(lobby.connectedStatus());
    QCOMPARE(lobby.titleSuffix(), u" I"_s);

    // The host opens the hero choice; the child goes on, picks Plunio and the host confirms.
    send(u"HERO_CHOOSE_ACTIVE"_s);
    QTRY_VERIFY(lobby.nextEnabled());
    QVERIFY(game.shots(u"screen-lobby-client-connected"_s));
    QVERIFY(game.press(u"lobbyNextButton"_s));
    QCOMPARE(game.visible(), (QStringList{u"welcome"_s, u"chooseCharacter"_s}));
    HeroChoiceState &choice = *game.root().twoPlayerScreens().heroChoice();
    QVERIFY(game.item(u"heroCard_main"_s));
    QVERIFY(game.shots(u"screen-hero-choice-client"_s));
    QVERIFY(game.press(u"heroCard_main"_s));
    QCOMPARE(choice.playerName(), u"main"_s);
    QCOMPARE(game.view().currentCharacter(), u"main"_s);
    QTRY_VERIFY(frames.last().contains(u"\"character\""_s));
    QVERIFY(!choice.nextEnabled());
    send(u"CHAR_CONFIRMED"_s, {{u"clientId"_s, 0}, {u"data"_s, QJsonObject{{u"name"_s, u"main"_s}}}});
    QTRY_VERIFY(choice.nextEnabled());
    QVERIFY(game.shots(u"screen-hero-choice"_s));
    QVERIFY(game.press(u"heroChoiceNextButton"_s));
    QCOMPARE(game.visible(), QStringList{u"levelList"_s});
    QCOMPARE(game.view().levelList()->state(), u"CLIENT"_s);
}

int main(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    TestTwoPlayerScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_twoplayerscreens.moc"
