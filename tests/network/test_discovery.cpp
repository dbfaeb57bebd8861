// Automatic discovery over real UDP on a host with two IPv4 addresses (as with Ethernet and
// Wi-Fi, or a virtual adapter): every address is announced from itself on its own network, so
// the client's check (a datagram must name the address it came from) lets the host through and
// the client connects to it. The test runs in a network namespace of its own, made at its start
// (root only), with a virtual link whose one end holds both addresses; nothing leaves it.
#include "engine/scheduler.h"
#include "network/broadcaster.h"
#include "network/udpdiscovery.h"
#include "network/websocketcontroller.h"

#include <QtCore/QProcess>
#include <QtNetwork/QHostAddress>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

#include <sched.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString first = u"198.18.0.1"_s;
const QString second = u"198.18.1.1"_s;

// Runs `ip` with these arguments; its error output when it failed.
QString ip(const QStringList &arguments)
{
    QProcess process;
    process.start(u"ip"_s, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return u"ip %1: %2"_s.arg(arguments.join(u' '), QString::fromLocal8Bit(process.readAllStandardError()));
    return {};
}

} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hostWithTwoAddressesIsFound();
};

void TestDiscovery::initTestCase()
{
    if (geteuid() != 0 || unshare(CLONE_NEWNET) != 0)
        QSKIP("needs root and network namespaces: the test makes a network of its own with two addresses");
    for (const QStringList &step : {QStringList{u"link"_s, u"set"_s, u"lo"_s, u"up"_s},
                                    {u"link"_s, u"add"_s, u"v0"_s, u"type"_s, u"veth"_s, u"peer"_s, u"name"_s, u"v1"_s},
                                    {u"addr"_s, u"add"_s, first + u"/24"_s, u"dev"_s, u"v0"_s},
                                    {u"addr"_s, u"add"_s, second + u"/24"_s, u"dev"_s, u"v0"_s},
                                    {u"link"_s, u"set"_s, u"v0"_s, u"up"_s},
                                    {u"link"_s, u"set"_s, u"v1"_s, u"up"_s}}) {
        const QString error = ip(step);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    QTRY_COMPARE(NetworkInterfaceAddresses().ipv4List(), (QStringList{first, second}));
}

void TestDiscovery::hostWithTwoAddressesIsFound()
{
    TimerScheduler clock;
    // The host: its announcements, and a server on every address that takes the connection.
    NetworkInterfaceAddresses addresses;
    UdpBroadcastSender sender(addresses);
    Broadcaster hostSide(clock);
    hostSide.useSender(&sender);
    QWebSocketServer server(u"host"_s, QWebSocketServer::NonSecureMode);
    QVERIFY(server.listen(QHostAddress::AnyIPv4, 0));

    // The client: listening on the discovery port, connecting to each host it hears.
    UdpBroadcastReceiver receiver;
    QVERIFY(receiver.listening());
    Broadcaster clientSide(clock);
    clientSide.useReceiver(&receiver);
    QSignalSpy heard(&clientSide, &Broadcaster::receiveMsg);
    WebSocketController client(clock);
    client.setPort(QString::number(server.serverPort()));
    client.setType(WebSocketController::Client);
    client.disconnect();
    QObject::connect(&clientSide, &Broadcaster::receiveMsg, &client, &WebSocketController::connect);

    // No datagram is ignored by the client's check.
    QTest::failOnWarning(QRegularExpression(u"Discovery"_s));
    clientSide.receiveActive();
    hostSide.send(first);
    QCOMPARE(sender.announced(), (QStringList{first, second}));
    QTRY_VERIFY_WITH_TIMEOUT(heard.count() >= 2, 3000);
    QStringList addressesHeard;
    for (const QList<QVariant> &signal : heard)
        addressesHeard << signal.first().toString();
    QVERIFY2(addressesHeard.contains(first) && addressesHeard.contains(second), qPrintable(addressesHeard.join(u", "_s)));
    QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 5000);
    QVERIFY2(addressesHeard.contains(client.url().host()), qPrintable(client.url().toString()));
}

QTEST_GUILESS_MAIN(TestDiscovery)
#include "test_discovery.moc"
