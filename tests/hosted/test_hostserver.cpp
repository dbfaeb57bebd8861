// The host's WebSocket server against real clients on the local machine: the client list by
// index (closed clients keep their place, a returning device takes it again), the access check
// in front of the game, sending to one client and to all, and the status lines.
#include "hosted/quorvel/websocketserver.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// A stand-in check: "ACCESS" asks for access and is answered "OK", every other frame keeps
// the client's standing.
QuorvelWebSocketServer::Verdict check(const QString &frame, const QString &, bool allowed)
{
    if (frame == u"ACCESS"_s)
        return {u"OK"_s, true, true};
    return {QString(), allowed, false};
}

struct Client
{
    explicit Client(quint16 port)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString &text) { received << text; });
        socket.open(QUrl(u"ws://127.0.0.1:%1"_s.arg(port)));
    }
    bool waitOpen() { return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000); }

    QWebSocket socket;
    QStringList received;
};

} // namespace

class TestHostServer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void clientsKeepTheirIndex();
    void framesPassTheAccessCheck();
    void sendToOneAndToAll();
    void statusLines();

private:
    std::unique_ptr<Client> connectClient(int expectedCount);

    std::unique_ptr<QuorvelWebSocketServer> m_server;
};

void TestHostServer::init()
{
    m_server = std::make_unique<QuorvelWebSocketServer>(check);
    QCOMPARE(m_server->port(), 12349);
    m_server->setPort(0);
    QVERIFY(m_server->listen(QHostAddress::LocalHost));
    QVERIFY(m_server->port() > 0);
}

std::unique_ptr<Client> TestHostServer::connectClient(int expectedCount)
{
    auto client = std::make_unique<Client>(quint16(m_server->port()));
    if (!client->waitOpen())
        return nullptr;
    if (!QTest::qWaitFor([&] { return m_server->clientCount() == expectedCount && !m_server->isClientClosed(expectedCount - 1); }, 5000))
        return nullptr;
    return client;
}

void TestHostServer::clientsKeepTheirIndex()
{
    QSignalSpy connected(m_server.get(), &HostLink::clientConnected);
    QSignalSpy reconnected(m_server.get(), &HostLink::clientReconnected);
    QSignalSpy changed(m_server.get(), &HostLink::clientsChanged);
    auto first = connectClient(1);
    QVERIFY(first);
    auto second = connectClient(2);
    QVERIFY(second);
    QCOMPARE(connected.size(), 2);
    QCOMPARE(connected.at(0).first().toInt(), 0);
    QCOMPARE(connected.at(1).first().toInt(), 1);

    first->socket.close();
    QTRY_VERIFY(m_server->isClientClosed(0));
    QCOMPARE(m_server->clientCount(), 2);
    QVERIFY(!m_server->isClientClosed(1));
    QCOMPARE(m_server->clients(), (QVariantList{QVariantMap{{u"closed"_s, true}}, QVariantMap{{u"closed"_s, false}}}));

    // The same device comes back: its old place, announced as a reconnection.
    const qsizetype changesBefore = changed.size();
    auto back = std::make_unique<Client>(quint16(m_server->port()));
    QVERIFY(back->waitOpen());
    QTRY_VERIFY(!m_server->isClientClosed(0));
    QCOMPARE(m_server->clientCount(), 2);
    QCOMPARE(reconnected.size(), 1);
    QCOMPARE(reconnected.first().first().toInt(), 0);
    QCOMPARE(connected.size(), 2);
    QVERIFY(changed.size() > changesBefore);
    QVERIFY(m_server->isClientClosed(-1) && m_server->isClientClosed(2));
}

void TestHostServer::framesPassTheAccessCheck()
{
    QSignalSpy frames(m_server.get(), &HostLink::messageReceived);
    auto client = connectClient(1);
    QVERIFY(client);
    // A game message before access: dropped, unanswered.
    client->socket.sendTextMessage(u"{\"type\":\"character\"}"_s);
    QTest::qWait(100);
    QCOMPARE(frames.size(), 0);
    QVERIFY(client->received.isEmpty());
    QVERIFY(!m_server->isClientAllowed(0));

    // The request is answered to the sender and not handed to the game.
    client->socket.sendTextMessage(u"ACCESS"_s);
    QTRY_COMPARE(client->received, QStringList{u"OK"_s});
    QVERIFY(m_server->isClientAllowed(0));
    client->socket.sendTextMessage(u"{\"type\":\"code\"}"_s);
    QTRY_COMPARE(frames.size(), 1);
    QCOMPARE(frames.first(), (QVariantList{u"{\"type\":\"code\"}"_s, 0}));

    // A new connection in the same place must ask again.
    client->socket.close();
    QTRY_VERIFY(m_server->isClientClosed(0));
    auto back = connectClient(1);
    QVERIFY(back);
    QVERIFY(!m_server->isClientAllowed(0));
    back->socket.sendTextMessage(u"{\"type\":\"code\"}"_s);
    QTest::qWait(100);
    QCOMPARE(frames.size(), 1);
}

void TestHostServer::sendToOneAndToAll()
{
    auto first = connectClient(1);
    QVERIFY(first);
    auto second = connectClient(2);
    QVERIFY(second);
    m_server->sendMessage(u"to second"_s, 1);
    QTRY_COMPARE(second->received, QStringList{u"to second"_s});
    m_server->sendMessageToAllClients(u"to all"_s);
    QTRY_COMPARE(first->received, QStringList{u"to all"_s});
    QTRY_COMPARE(second->received, (QStringList{u"to second"_s, u"to all"_s}));

    // A closed or unknown index takes nothing; the open client still gets what goes to all.
    first->socket.close();
    QTRY_VERIFY(m_server->isClientClosed(0));
    m_server->sendMessage(u"lost"_s, 0);
    m_server->sendMessage(u"nobody"_s, 7);
    m_server->sendMessageToAllClients(u"again"_s);
    QTRY_COMPARE(second->received.size(), 3);
    QCOMPARE(second->received.last(), u"again"_s);
}

void TestHostServer::statusLines()
{
    QuorvelWebSocketServer other(check);
    QSignalSpy lines(&other, &QuorvelWebSocketServer::statusLogged);
    other.setPort(m_server->port());
    // The port is taken by the server of init().
    QVERIFY(!other.listen(QHostAddress::LocalHost));
    QVERIFY(!other.isActive());
    QCOMPARE(lines.first().first().toString(), u"WEB SOCKET SERVER STATUS: Initializing"_s);
    QVERIFY(lines.last().first().toString().startsWith(u"WEB SOCKET SERVER STATUS: Error: "_s));
    lines.clear();
    other.setPort(0);
    other.setActive(true);
    QVERIFY(other.isActive());
    QCOMPARE(lines.last().first().toString(), u"WEB SOCKET SERVER STATUS: Listening on port: "_s + QString::number(other.port()));
    other.setActive(false);
    QCOMPARE(lines.last().first().toString(), u"WEB SOCKET SERVER STATUS: Closed"_s);
}

QTEST_GUILESS_MAIN(TestHostServer)
#include "test_hostserver.moc"
