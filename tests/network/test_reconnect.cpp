// A client's reconnect screen: five tries one second apart, its counter, its buttons after the
// last try, a host that comes back in the middle, and giving up; and how a client finds its host
// lost when the link goes dark without a word (its pings go unanswered).
#include "engine/scheduler.h"
#include "network/reconnectstate.h"
#include "network/websocketcontroller.h"
#include "networkfakes.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// A client that was connected and has just lost its host; the screen has not opened yet.
struct LostClient {
    ManualScheduler clock;
    test::FakeClientSocket *socket = new test::FakeClientSocket;
    WebSocketController controller{clock, nullptr, u"127.0.0.1"_s, std::unique_ptr<ClientSocket>(socket)};
    ReconnectState screen{clock, controller};
    int resets = 0;

    LostClient()
    {
        screen.setOnHide([this] { ++resets; });
        controller.setType(WebSocketController::Client);
        socket->accept();
        socket->fail();
        socket->openedUrls.clear();
    }
    // The tries so far fail as soon as they start.
    void failTries()
    {
        if (socket->status() == ClientSocket::Connecting)
            socket->fail();
    }
    void advance(int ms)
    {
        for (int t = 0; t < ms; t += 100) {
            clock.advance(100);
            failTries();
        }
    }
};

} // namespace

class TestReconnect : public QObject
{
    Q_OBJECT

private slots:
    void hostBackAfterTwoAndAHalfSeconds();
    void hostNeverBack();
    void cancelGivesUp();
    void lobbyShowsTheStateItself();
    void hostThatFallsSilentIsFoundLost();
    void connectionThatNeverOpensIsGivenUp();
};

void TestReconnect::hostBackAfterTwoAndAHalfSeconds()
{
    LostClient c;
    c.screen.open();
    QVERIFY(c.screen.visible());
    QCOMPARE(c.screen.progressText(), u"1/5"_s);
    c.advance(2500);
    QCOMPARE(c.socket->openedUrls.size(), 2);
    c.clock.advance(500);
    QCOMPARE(c.socket->openedUrls.size(), 3);
    QCOMPARE(c.socket->openedUrls.last(), QUrl(u"ws://127.0.0.1:12349"_s));
    QCOMPARE(c.screen.progressText(), u"4/5"_s);
    QVERIFY(c.screen.visible());
    c.socket->accept();
    QVERIFY(!c.screen.visible());
    QCOMPARE(c.screen.tryCounter(), 0);
    QCOMPARE(c.resets, 1);
    QVERIFY(!c.screen.trying());
}

void TestReconnect::hostNeverBack()
{
    LostClient c;
    c.screen.open();
    c.advance(4000);
    QCOMPARE(c.screen.progressText(), u"5/5"_s);
    QVERIFY(!c.screen.buttonsEnabled());
    c.advance(1000);
    QCOMPARE(c.socket->openedUrls.size(), 5);
    QCOMPARE(c.screen.progressText(), u"5/5"_s);
    QVERIFY(c.screen.buttonsEnabled());
    c.advance(5000);
    QCOMPARE(c.socket->openedUrls.size(), 5);
    QVERIFY(c.screen.visible());

    c.screen.tryAgain();
    QCOMPARE(c.screen.progressText(), u"1/5"_s);
    QVERIFY(!c.screen.buttonsEnabled());
    c.advance(5000);
    QCOMPARE(c.socket->openedUrls.size(), 10);
}

void TestReconnect::cancelGivesUp()
{
    LostClient c;
    QSignalSpy fail(&c.screen, &ReconnectState::fail);
    c.screen.open();
    c.screen.cancel();
    QCOMPARE(fail.count(), 0); // disabled while trying
    c.advance(5000);
    c.screen.cancel();
    QCOMPARE(fail.count(), 1);
    QVERIFY(!c.screen.visible());
    QVERIFY(!c.controller.active());
    c.advance(5000);
    QCOMPARE(c.socket->openedUrls.size(), 5);
}

void TestReconnect::lobbyShowsTheStateItself()
{
    LostClient c;
    bool lobby = true;
    c.screen.setLobbyVisible([&lobby] { return lobby; });
    c.screen.autoRecconectTry();
    QVERIFY(!c.screen.visible());
    lobby = false;
    c.screen.autoRecconectTry();
    QVERIFY(c.screen.visible());
}

void TestReconnect::hostThatFallsSilentIsFoundLost()
{
    ManualScheduler clock;
    auto *socket = new test::FakeClientSocket;
    WebSocketController controller{clock, nullptr, u"127.0.0.1"_s, std::unique_ptr<ClientSocket>(socket)};
    ReconnectState screen{clock, controller};
    // As the client's game does: a lost connection opens the reconnect screen.
    QObject::connect(&controller, &WebSocketController::isConnectedChanged, &screen, [&] {
        if (!controller.isConnected())
            screen.autoRecconectTry();
    });
    controller.setType(WebSocketController::Client);
    socket->accept();
    emit controller.accessAllowed(); // what the client's game does with the host's answer

    // A host that answers stays, however long nothing else is said.
    clock.advance(60000);
    QVERIFY(controller.isConnected());
    QCOMPARE(socket->pings, 60000 / WebSocketController::pingIntervalMs);
    QCOMPARE(socket->aborts, 0);

    // The link goes dark: a frame keeps it alive for a while, then after the silence limit
    // (and at most one ping interval more) the client drops it and the screen opens.
    socket->answersPings = false;
    clock.advance(3000);
    socket->receive(u"{\"type\":\"allClients\"}"_s);
    clock.advance(WebSocketController::silenceLimitMs);
    QVERIFY(controller.isConnected());
    clock.advance(WebSocketController::pingIntervalMs);
    QVERIFY(!controller.isConnected());
    QCOMPARE(socket->aborts, 1);
    QVERIFY(screen.visible());
}

void TestReconnect::connectionThatNeverOpensIsGivenUp()
{
    ManualScheduler clock;
    auto *socket = new test::FakeClientSocket;
    WebSocketController controller{clock, nullptr, u"127.0.0.1"_s, std::unique_ptr<ClientSocket>(socket)};
    controller.setType(WebSocketController::Client);
    QCOMPARE(socket->status(), ClientSocket::Connecting);
    clock.advance(WebSocketController::silenceLimitMs - 1);
    QCOMPARE(socket->aborts, 0);
    clock.advance(1);
    QCOMPARE(socket->aborts, 1);
    QCOMPARE(socket->status(), ClientSocket::Closed);
}

QTEST_GUILESS_MAIN(TestReconnect)

#include "test_reconnect.moc"
