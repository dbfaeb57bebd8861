// A client's connection to a host over a real WebSocket on the loopback address: where it
// connects, the access request it sends first, the four-second access time-out on the game's
// clock, and what a failed or lost connection reports.
#include "engine/scheduler.h"
#include "network/clientgame.h"
#include "network/networkmessages.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// A host that only listens on the loopback address and keeps its clients' frames.
struct LocalHost {
    // The server is declared before the lists that its handlers fill, and port() can only be read
    // once listen() has bound it.
    QWebSocketServer server{u"test host"_s, QWebSocketServer::NonSecureMode};
    // Borrowed pointers: Qt makes each accepted socket a child of the server, so destroying the
    // server deletes them and nothing here may do so as well.
    QList<QWebSocket *> clients;
    QStringList frames;

    LocalHost()
    {
        // Port 0 lets the system pick a free port, which port() reads back, so a run does not
        // depend on one fixed number being unused.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QWebSocketServer::newConnection, &server, [this] {
            QWebSocket *client = server.nextPendingConnection();
            clients << client;
            // Frames from every client land in one list in order of arrival. With a single client,
            // frames.first() is therefore the first thing that client sent.
            QObject::connect(client, &QWebSocket::textMessageReceived, &server,
                             [this](const QString &m) { frames << m; });
        });
    }
    QString port() const { return QString::number(server.serverPort()); }
};

// A client controller with its message handler (which turns the host's answers into signals).
struct Client {
    // The order of these members matters: C++ constructs them from top to bottom and destroys them
    // in reverse, so the clock and the model exist before the controller built from them, and the
    // handler goes first at the end.
    ManualScheduler clock;
    WebCharactersModel slotModel;
    WebSocketController controller{clock, &slotModel, u"127.0.0.1"_s};
    ClientGame handler{controller, slotModel, {}};

    // The id list is set before any connection because the access request carries it;
    // firstFrameIsTheAccessRequest compares the frame with this list.
    Client() { controller.setAppDescSerialsId({u"0739a3ca2b79bf5d3dffb51d80d72492"_s}); }
    // Connects to the local host and waits until the socket is open.
    bool open(const LocalHost &host)
    {
        // The role comes first, since connect() does nothing without it. The port must be set too,
        // as the host's port is picked at run time and the controller would otherwise aim at
        // 12349.
        controller.setType(WebSocketController::Client);
        controller.setPort(host.port());
        controller.connect(u"127.0.0.1"_s);
        // Waiting runs the event loop, which both ends of the handshake need in this one thread.
        // The limit is five real seconds; the manual clock does not move meanwhile, so the access
        // time-out cannot run out here.
        return QTest::qWaitFor([this] { return controller.isConnected(); }, 5000);
    }
};

} // namespace

// Each test builds its own clock, controller and, where needed, host, so no state passes between
// them. Socket work is awaited in real time, while the access time-out moves only through
// clock.advance().
class TestWebSocketClient : public QObject
{
    Q_OBJECT

private slots:
    void withoutRoleNothingConnects();
    void clientRoleAimsAtTheDefaultAddress();
    void connectAndPort();
    void firstFrameIsTheAccessRequest();
    void silentHostIsADenialAtExactlyFourSeconds();
    void answerBeforeTheTimeOutIsKept();
    void deniedAccess();
    void errorBeforeOpen();
    void lostHost();
};

// Until setType(Client) is called, both connect() and tryReconnect() leave the controller inactive
// and its socket closed, and a send reports false instead of queueing the text.
void TestWebSocketClient::withoutRoleNothingConnects()
{
    ManualScheduler clock;
    WebSocketController controller(clock);
    controller.connect(u"127.0.0.1"_s);
    controller.tryReconnect();
    QVERIFY(!controller.active());
    QCOMPARE(controller.status(), int(ClientSocket::Closed));
    QVERIFY(!controller.sendMessageToServer(u"{}"_s));
}

void TestWebSocketClient::clientRoleAimsAtTheDefaultAddress()
{
    ManualScheduler clock;
    WebSocketController controller(clock, nullptr, u"127.0.0.1"_s);
    // The bare host given to the constructor is completed with the ws scheme and port 12349,
    // before any role is set; taking the client role then leaves the address as it is.
    QCOMPARE(controller.url(), QUrl(u"ws://127.0.0.1:12349"_s));
    QSignalSpy active(&controller, &WebSocketController::activeChanged);
    controller.setType(WebSocketController::Client);
    QVERIFY(controller.active());
    QCOMPARE(controller.url(), QUrl(u"ws://127.0.0.1:12349"_s));
    controller.disconnect();
    QVERIFY(!controller.active());
}

void TestWebSocketClient::connectAndPort()
{
    LocalHost host;
    Client c;
    QVERIFY(c.open(host));
    const QUrl openUrl = c.controller.url();
    // While the socket is open another address changes nothing.
    c.controller.connect(u"127.0.0.2"_s);
    QCOMPARE(c.controller.url(), openUrl);
    QCOMPARE(c.controller.status(), int(ClientSocket::Open));

    c.controller.disconnect();
    // Closing takes a round trip through the event loop. The next connect() has to wait for
    // Closed, because an address given while the socket is open is ignored.
    QVERIFY(QTest::qWaitFor([&] { return c.controller.status() == ClientSocket::Closed; }, 5000));
    c.controller.connect(u"127.0.0.2"_s);
    // Only the host part is replaced; the port set in open() is kept. The setPort() below does the
    // reverse and keeps 127.0.0.2.
    QCOMPARE(c.controller.url(), QUrl(u"ws://127.0.0.2:"_s + host.port()));
    c.controller.setPort(u"4000"_s);
    QCOMPARE(c.controller.url(), QUrl(u"ws://127.0.0.2:4000"_s));
    c.controller.disconnect();
}

void TestWebSocketClient::firstFrameIsTheAccessRequest()
{
    LocalHost host;
    Client c;
    QSignalSpy connected(&c.controller, &WebSocketController::connected);
    QVERIFY(c.open(host));
    QCOMPARE(connected.count(), 1);
    // The client being open does not mean the host has read anything yet, so the frame is awaited
    // separately.
    QVERIFY(QTest::qWaitFor([&] { return !host.frames.isEmpty(); }, 5000));
    const QJsonObject first = QJsonDocument::fromJson(host.frames.first().toUtf8()).object();
    QCOMPARE(first.value(u"type"_s).toString(), u"ACCESS_TO_EFFECT_REQUEST"_s);
    QVERIFY2(first.value(u"data"_s).isString(), "the id list must travel as JSON text");
    // The data field needs a second parse because it is a string holding JSON. Its descSerialId is
    // turned into a string list to compare with the controller's own.
    QCOMPARE(QJsonDocument::fromJson(first.value(u"data"_s).toString().toUtf8()).object().value(u"descSerialId"_s)
                 .toVariant().toStringList(),
             c.controller.appDescSerialsId());
}

void TestWebSocketClient::silentHostIsADenialAtExactlyFourSeconds()
{
    LocalHost host;
    Client c;
    QSignalSpy denied(&c.controller, &WebSocketController::accessDenied);
    QVERIFY(c.open(host));
    // The clock has stood at its start while the socket opened, so 3999 ms is the last moment
    // without a denial and the single step after it reaches 4000.
    c.clock.advance(3999);
    QCOMPARE(denied.count(), 0);
    QVERIFY(c.controller.active());
    c.clock.advance(1);
    QCOMPARE(denied.count(), 1);
    // A denial clears the address as well as the active state, which is why the retry below turns
    // active but has nowhere to go.
    QCOMPARE(c.controller.url(), QUrl());
    QVERIFY(!c.controller.active());
    QVERIFY(!c.controller.connectionAllowed());
    // Without an address a new try connects nowhere.
    c.controller.tryReconnect();
    QVERIFY(c.controller.active());
    // A passing run spends the full 300 real milliseconds here, as the wait is expected to fail.
    QVERIFY(!QTest::qWaitFor([&] { return c.controller.isConnected(); }, 300));
}

void TestWebSocketClient::answerBeforeTheTimeOutIsKept()
{
    LocalHost host;
    Client c;
    QSignalSpy denied(&c.controller, &WebSocketController::accessDenied);
    QSignalSpy allowed(&c.controller, &WebSocketController::accessAllowed);
    QVERIFY(c.open(host));
    // The client may see the socket open before the host's newConnection handler has run, and the
    // answer needs the host's pointer.
    QVERIFY(QTest::qWaitFor([&] { return !host.clients.isEmpty(); }, 5000));
    c.clock.advance(3999);
    host.clients.first()->sendTextMessage(messages::accessAllowed(u"0739a3ca2b79bf5d3dffb51d80d72492"_s));
    QVERIFY(QTest::qWaitFor([&] { return c.controller.connectionAllowed(); }, 5000));
    QCOMPARE(allowed.count(), 1);
    QVERIFY(c.controller.connectedStatus());
    QCOMPARE(c.controller.serverDescSerialId(), u"0739a3ca2b79bf5d3dffb51d80d72492"_s);
    // This step reaches 4000 ms, the moment that denies a silent host. No denial here shows that
    // the answer has put an end to the time-out.
    c.clock.advance(1);
    QCOMPARE(denied.count(), 0);
    QVERIFY(c.controller.active());
}

void TestWebSocketClient::deniedAccess()
{
    LocalHost host;
    Client c;
    QSignalSpy denied(&c.controller, &WebSocketController::accessDenied);
    QVERIFY(c.open(host));
    QVERIFY(QTest::qWaitFor([&] { return !host.clients.isEmpty(); }, 5000));
    host.clients.first()->sendTextMessage(messages::accessDenied());
    // The clock is never advanced in this test, so the denial can only come from the host's
    // message. It leaves the same state as the time-out: inactive and without an address.
    QVERIFY(QTest::qWaitFor([&] { return denied.count() == 1; }, 5000));
    QVERIFY(!c.controller.active());
    QCOMPARE(c.controller.url(), QUrl());
    QVERIFY(!c.controller.connectionAllowed());
    // The socket's drop that follows arms the reconnect decision again.
    QVERIFY(QTest::qWaitFor([&] { return !c.controller.isConnected(); }, 5000));
    QVERIFY(c.controller.shouldTryReconnect());
}

void TestWebSocketClient::errorBeforeOpen()
{
    // The inner scope destroys a host that was listening, which leaves a port number nobody
    // answers on, so the connection fails before it opens.
    QString freePort;
    {
        LocalHost gone;
        freePort = gone.port();
    }
    Client c;
    QSignalSpy error(&c.controller, &WebSocketController::serverError);
    QSignalSpy connectedFlag(&c.controller, &WebSocketController::isConnectedChanged);
    c.controller.setType(WebSocketController::Client);
    c.controller.setPort(freePort);
    c.controller.connect(u"127.0.0.1"_s);
    QVERIFY(QTest::qWaitFor([&] { return error.count() > 0; }, 5000));
    // The connected flag never became true, so its change signal must stay silent; a failure is
    // reported through serverError instead.
    QCOMPARE(connectedFlag.count(), 0);
    QVERIFY(!c.controller.isConnected());
}

void TestWebSocketClient::lostHost()
{
    auto host = std::make_unique<LocalHost>();
    Client c;
    QSignalSpy closed(&c.controller, &WebSocketController::closed);
    QVERIFY(c.open(*host));
    QVERIFY(QTest::qWaitFor([&] { return !host->clients.isEmpty(); }, 5000));
    // The host's side closes, so the client learns of it from its socket and not from its own
    // disconnect().
    host->clients.first()->close();
    QVERIFY(QTest::qWaitFor([&] { return !c.controller.isConnected(); }, 5000));
    QVERIFY(closed.count() >= 1);
}

// A core application is enough: it supplies the event loop the sockets need without opening a
// display.
QTEST_GUILESS_MAIN(TestWebSocketClient)

#include "test_websocketclient.moc"
