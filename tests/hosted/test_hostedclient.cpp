// The hosted edition as a two-player client, over real sockets on the local machine: the game's
// own objects in the client role against a host of the test's own. The client lists its host's
// levels, and a client whose connection was cut comes back to its hero choice with its pick.
#include "board/globallevellist.h"
#include "engine/scheduler.h"
#include "hosted/hostedroot.h"
#include "hosted/hostedservices.h"
#include "network/herochoicestate.h"
#include "network/lobbystate.h"
#include "network/networkassembly.h"
#include "network/networkmessages.h"
#include "network/reconnectstate.h"
#include "network/twoplayerscreens.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "shell/appsmodel.h"
#include "shell/compositionroot.h"
#include "shell/sound/soundoutput.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

QJsonObject json(const QString &frame) { return QJsonDocument::fromJson(frame.toUtf8()).object(); }

QString serialOf(int type) { return AppsModel().serialIdOfType(type).toString(); }

// A host of the test's own: one connection at a time, its frames kept.
struct TestHost {
    QWebSocketServer server{u"test host"_s, QWebSocketServer::NonSecureMode};
    QPointer<QWebSocket> peer;
    int connections = 0;
    QStringList frames;

    TestHost()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QWebSocketServer::newConnection, &server, [this] {
            peer = server.nextPendingConnection();
            ++connections;
            // What a client says is read per connection: a request of the last one must not
            // pass for the answer of this one.
            frames.clear();
            QObject::connect(peer, &QWebSocket::textMessageReceived, &server, [this](const QString &f) { frames << f; });
        });
    }
    void send(const QString &frame) { peer->sendTextMessage(frame); }
    // The last frame of that type the client sent on its current connection.
    QJsonObject last(const QString &type) const
    {
        for (qsizetype i = frames.size() - 1; i >= 0; --i) {
            if (json(frames.at(i)).value(u"type"_s).toString() == type)
                return json(frames.at(i));
        }
        return {};
    }
};

// The client as its launcher starts it, listing the editions' levels from `levels`, and
// connecting to `host`.
struct Client {
    ManualScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root{clock, &sounds};
    QTemporaryDir state;
    std::unique_ptr<HostedServices> hosted;

    Client(const QString &levels, quint16 port)
    {
        HostedServices::Options options{state.path(), {}, {}};
        options.levelFolder = levels;
        hosted = std::make_unique<HostedServices>(root, options);
        root.webSocketController().setPort(QString::number(port));
        hosted->root().setWebSocketType(WebSocketController::Client);
        hosted->root().init();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No levels: edition type 27"_s));
        hosted->root().layoutLoaded();
    }
    WebSocketController &controller() const { return root.webSocketController(); }
    GlobalLevelList &levels() const { return *qobject_cast<GlobalLevelList *>(root.object(u"globalLevelList"_s)); }
    HeroChoiceState &heroChoice() const { return *root.twoPlayerScreens().heroChoice(); }
};

} // namespace

class TestHostedClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theClientListsItsHostsLevels_data();
    void theClientListsItsHostsLevels();
    void aReturnKeepsTheHeroChoice();

private:
    QTemporaryDir m_levels;
};

void TestHostedClient::initTestCase()
{
    // Two levels of the first two-player edition; no other edition has a folder here.
    QVERIFY(QDir(m_levels.path()).mkpath(serialOf(28)));
    for (const QString &name : {u"basic-1.json"_s, u"basic-2.json"_s}) {
        QFile file(m_levels.filePath(serialOf(28) + u'/' + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
}

void TestHostedClient::theClientListsItsHostsLevels_data()
{
    QTest::addColumn<int>("hostType");
    QTest::addColumn<int>("levels");
    QTest::addColumn<QString>("names");
    QTest::newRow("a host of an edition with levels here: its levels, with its names")
        << 28 << 2 << serialOf(28);
    QTest::newRow("a host whose edition has no levels here: none, not this edition's") << 29 << 0 << serialOf(29);
}

void TestHostedClient::theClientListsItsHostsLevels()
{
    QFETCH(int, hostType);
    QFETCH(int, levels);
    QFETCH(QString, names);
    TestHost host;
    Client client(QUrl::fromLocalFile(m_levels.path() + u'/').toString(), host.server.serverPort());
    QTRY_VERIFY(host.peer);
    QTRY_VERIFY(!host.last(u"ACCESS_TO_EFFECT_REQUEST"_s).isEmpty());
    host.send(messages::modelUpdate(0, client.root.webCharactersModel().snapshot(), u"t"_s));
    if (levels == 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No levels: the host's edition "_s + serialOf(hostType)));
    host.send(messages::accessAllowed(serialOf(hostType)));
    QTRY_VERIFY(client.controller().connectionAllowed());
    QCOMPARE(client.controller().serverDescSerialId(), serialOf(hostType));
    QTRY_COMPARE(client.levels().rowCount(), levels);
    QCOMPARE(client.levels().nameTableIds(), QStringList{names});
    for (int row = 0; row < levels; ++row)
        QVERIFY(client.levels().get(row).value(u"levelURL"_s).toString().contains(serialOf(28)));
}

void TestHostedClient::aReturnKeepsTheHeroChoice()
{
    TestHost host;
    Client client(QUrl::fromLocalFile(m_levels.path() + u'/').toString(), host.server.serverPort());
    QTRY_VERIFY(!host.last(u"ACCESS_TO_EFFECT_REQUEST"_s).isEmpty());
    host.send(messages::modelUpdate(0, client.root.webCharactersModel().snapshot(), u"token-of-player-one"_s));
    host.send(messages::accessAllowed(serialOf(28)));
    QTRY_VERIFY(client.controller().connectedStatus());

    // The host opens the hero choice, the child goes on from the lobby, picks Plunio and the
    // host confirms it.
    LobbyState &lobby = *client.root.twoPlayerScreens().lobby();
    host.send(messages::heroChooseActive());
    QTRY_VERIFY(lobby.nextEnabled());
    lobby.nextClicked();
    HeroChoiceState &choice = client.heroChoice();
    QCOMPARE(choice.state(), u"CLIENT"_s);
    choice.cardClicked(HeroChoiceState::Right);
    QTRY_COMPARE(host.last(u"character"_s).value(u"data"_s).toObject().value(u"name"_s).toString(), u"main"_s);
    host.send(messages::charConfirmed(u"main"_s, 0));
    QTRY_VERIFY(choice.nextEnabled());

    // The connection is cut; the client tries again a second later, saying who it is.
    host.peer->close();
    QTRY_VERIFY(!client.controller().isConnected());
    QVERIFY(!choice.playerChoosen());
    QVERIFY(client.root.network().reconnect->visible());
    client.clock.advance(ReconnectState::tryIntervalMs);
    QTRY_COMPARE(host.connections, 2);
    QTRY_VERIFY(!host.last(u"ACCESS_TO_EFFECT_REQUEST"_s).isEmpty());
    QCOMPARE(host.last(u"ACCESS_TO_EFFECT_REQUEST"_s).value(messages::rejoinTokenKey.toString()).toString(),
             u"token-of-player-one"_s);

    // The host still holds its hero: the pick shows again and Next goes on.
    WebCharactersModel held;
    held.setSlot(0, HeroSlot{u"main"_s, 0, true, true});
    host.send(messages::reconnect(0, u"main"_s, QString(), -1, serialOf(28), held.snapshot(), u"token-of-player-one"_s));
    QTRY_VERIFY(choice.playerChoosen());
    QCOMPARE(choice.playerName(), u"main"_s);
    QCOMPARE(choice.rightLabel(), u"yourChoice"_s);
    QVERIFY(choice.nextEnabled());
}

QTEST_GUILESS_MAIN(TestHostedClient)
#include "test_hostedclient.moc"
