// A client's reconnect screen: five tries one second apart, its counter, its buttons after the
// last try, a host that comes back in the middle, and giving up.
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

QTEST_GUILESS_MAIN(TestReconnect)

#include "test_reconnect.moc"
