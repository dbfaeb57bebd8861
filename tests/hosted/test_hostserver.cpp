// The host's WebSocket server against real clients on the local machine: its connections by id
// (a closed one leaves the list, a returning device is a new connection), the network
// controller's access check answering through it, sending to one client and to all, and the
// status lines. The host's bounds are in test_hostedhost.cpp.
#include "engine/scheduler.h"
#include "hosted/quorvel/connectedclient.h"
#include "hosted/quorvel/connectedclientsmodel.h"
#include "hosted/quorvel/websocketserver.h"
#include "network/accesscheck.h"
#include "network/websocketcontroller.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString kHostEdition = u"e87514c7f787e50344a937e0d7f3a9b7"_s;

// The client's access request: its id list as JSON text inside the frame.
QString accessRequest(const QString &id)
{
    const QByteArray ids = QJsonDocument(QJsonObject{{u"descSerialId"_s, QJsonArray{id}}}).toJson(QJsonDocument::Compact);
    const QJsonObject frame{{u"type"_s, u"ACCESS_TO_EFFECT_REQUEST"_s}, {u"data"_s, QString::fromUtf8(ids)}};
    return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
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
    void connectionsHaveIdsOfTheirOwn();
    void framesPassTheAccessCheck();
    void sendToOneAndToAll();
    void statusLines();

private:
    std::unique_ptr<Client> connectClient(int expectedCount);

    ManualScheduler m_clock;
    std::unique_ptr<QuorvelWebSocketServer> m_server;
};

void TestHostServer::init()
{
    m_server = std::make_unique<QuorvelWebSocketServer>(m_clock);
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
    if (!QTest::qWaitFor([&] { return m_server->clientCount() == expectedCount; }, 5000))
        return nullptr;
    return client;
}

void TestHostServer::connectionsHaveIdsOfTheirOwn()
{
    QSignalSpy connected(m_server.get(), &HostLink::clientConnected);
    QSignalSpy disconnected(m_server.get(), &HostLink::clientDisconnected);
    // The list a hosting root reads: one client object per open connection.
    ConnectedClientsModel list(*m_server);
    auto first = connectClient(1);
    QVERIFY(first);
    auto second = connectClient(2);
    QVERIFY(second);
    QCOMPARE(connected.size(), 2);
    const int one = connected.at(0).first().toInt();
    const int two = connected.at(1).first().toInt();
    QVERIFY(one != two);
    QCOMPARE(m_server->clientIds(), (QList<int>{one, two}));

    first->socket.close();
    QTRY_COMPARE(disconnected.size(), 1);
    QCOMPARE(disconnected.first().first().toInt(), one);
    QVERIFY(m_server->isClientClosed(one));
    QCOMPARE(m_server->clientCount(), 1);
    QCOMPARE(m_server->clients(), (QVariantList{QVariantMap{{u"id"_s, two}, {u"closed"_s, false}}}));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.get(0)->id(), two);
    QVERIFY(!list.get(1));
    // A client object sends to its own client only.
    list.get(0)->sendTextMessage(u"to two"_s);
    QTRY_COMPARE(second->received, QStringList{u"to two"_s});

    // The same device comes back: a connection of its own, under an id never used before.
    auto back = connectClient(2);
    QVERIFY(back);
    QCOMPARE(connected.size(), 3);
    const int three = connected.at(2).first().toInt();
    QVERIFY(three != one && three != two);
    QCOMPARE(list.count(), 2);
    QVERIFY(m_server->isClientClosed(-1) && m_server->isClientClosed(one));
}

void TestHostServer::framesPassTheAccessCheck()
{
    // The host's network controller over this server, as the hosted edition joins them.
    ManualScheduler clock;
    WebSocketController controller(clock);
    controller.setHostLink(m_server.get());
    controller.setType(WebSocketController::Server);
    m_server->setEditionId(kHostEdition);
    QSignalSpy frames(m_server.get(), &HostLink::messageReceived);
    QSignalSpy toGame(&controller, &WebSocketController::messageFromClientReceived);
    auto first = connectClient(1);
    QVERIFY(first);
    auto second = connectClient(2);
    QVERIFY(second);

    const QList<int> ids = m_server->clientIds();
    // A game message before access reaches the controller, but not the game, and is answered
    // with nothing.
    first->socket.sendTextMessage(u"{\"type\":\"character\"}"_s);
    QTRY_COMPARE(frames.size(), 1);
    QVERIFY(!controller.access().isAllowed(ids.at(0)));
    QTest::qWait(50);
    QVERIFY(first->received.isEmpty());
    QVERIFY(toGame.isEmpty());

    // Each request is answered to its sender alone: this host's id is allowed, another is not.
    first->socket.sendTextMessage(accessRequest(kHostEdition));
    second->socket.sendTextMessage(accessRequest(u"0739a3ca2b79bf5d3dffb51d80d72492"_s));
    QTRY_COMPARE(first->received.size(), 1);
    QTRY_COMPARE(second->received.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(first->received.first().toUtf8()).object().toVariantMap(),
             (QVariantMap{{u"type"_s, u"ACCESS_TO_EFFECT_ALLOWED"_s}, {u"descSerialId"_s, kHostEdition}}));
    QCOMPARE(QJsonDocument::fromJson(second->received.first().toUtf8()).object().toVariantMap(),
             (QVariantMap{{u"type"_s, u"ACCESS_TO_EFFECT_DENIED"_s}}));
    QVERIFY(controller.access().isAllowed(ids.at(0)));
    QVERIFY(!controller.access().isAllowed(ids.at(1)));
    first->socket.sendTextMessage(u"{\"type\":\"character\"}"_s);
    QTRY_COMPARE(toGame.size(), 1);
    QCOMPARE(toGame.last().at(1).toInt(), ids.at(0));

    // Without the host role nothing is answered.
    controller.setType(WebSocketController::Unknown);
    second->socket.sendTextMessage(accessRequest(kHostEdition));
    QTRY_COMPARE(frames.size(), 5);
    QTest::qWait(50);
    QCOMPARE(second->received.size(), 1);
    controller.setHostLink(nullptr);
}

void TestHostServer::sendToOneAndToAll()
{
    auto first = connectClient(1);
    QVERIFY(first);
    auto second = connectClient(2);
    QVERIFY(second);
    const QList<int> ids = m_server->clientIds();
    m_server->sendMessage(u"to second"_s, ids.at(1));
    QTRY_COMPARE(second->received, QStringList{u"to second"_s});
    m_server->sendMessageToAllClients(u"to all"_s);
    QTRY_COMPARE(first->received, QStringList{u"to all"_s});
    QTRY_COMPARE(second->received, (QStringList{u"to second"_s, u"to all"_s}));

    // A closed or unknown index takes nothing; the open client still gets what goes to all.
    first->socket.close();
    QTRY_VERIFY(m_server->isClientClosed(ids.at(0)));
    m_server->sendMessage(u"lost"_s, ids.at(0));
    m_server->sendMessage(u"nobody"_s, 7);
    m_server->sendMessageToAllClients(u"again"_s);
    QTRY_COMPARE(second->received.size(), 3);
    QCOMPARE(second->received.last(), u"again"_s);
}

void TestHostServer::statusLines()
{
    QuorvelWebSocketServer other(m_clock);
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
