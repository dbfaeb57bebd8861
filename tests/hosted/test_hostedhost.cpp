// The hosted edition as a two-player host, over real sockets on the local machine: the game's
// own objects with the player's server, and WebSocket clients of the test's own. Who gets a
// hero slot and keeps it, how a player comes back, what a connection may cost the host (its
// pending output, its input, silence, log lines), and programs the host cannot play.
#include "../support/logcapture.h"
#include "rawwebsocket.h"

#include "dialogs/gamedialogs.h"
#include "editor/codeeditor.h"
#include "editor/programstrips.h"
#include "engine/programstore.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "hosted/hostedroot.h"
#include "hosted/hostedservices.h"
#include "hosted/quorvel/websocketserver.h"
#include "network/hostgame.h"
#include "network/lobbystate.h"
#include "network/loglimiter.h"
#include "network/networkassembly.h"
#include "network/networkmessages.h"
#include "network/twoplayerscreens.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/compositionroot.h"
#include "shell/sound/soundoutput.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWebSockets/QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

QJsonObject json(const QString &frame) { return QJsonDocument::fromJson(frame.toUtf8()).object(); }
QString typeOf(const QString &frame) { return json(frame).value(u"type"_s).toString(); }

QStringList typesOf(const QStringList &frames)
{
    QStringList types;
    for (const QString &frame : frames)
        types << typeOf(frame);
    return types;
}

QString text(const QJsonObject &object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }

// A program document: Main (block 0) runs `blocks` tasks; `loop` makes block 1 hold itself.
QJsonObject program(int tasks, bool loop = false)
{
    QJsonArray blocks;
    QJsonArray queue;
    for (int i = 1; i <= tasks; ++i) {
        queue.append(i);
        blocks.append(QJsonObject{{u"id"_s, i}, {u"parentId"_s, 0}, {u"type"_s, u"Task"_s},
                                  {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s}}}});
    }
    if (loop) {
        // A container that holds itself: the engine would never finish reading it.
        blocks.append(QJsonObject{{u"id"_s, tasks + 1}, {u"type"_s, u"ContainerBlock"_s}, {u"queue"_s, QJsonArray{tasks + 1}}});
    }
    blocks.prepend(QJsonObject{{u"id"_s, 0}, {u"queue"_s, queue}, {u"readFromContext"_s, QJsonArray()},
                               {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}});
    return {{u"blocks"_s, blocks},
            {u"eventsLoop"_s, QJsonArray{QJsonObject{{u"id"_s, 0}, {u"events"_s, QJsonArray{0}}, {u"type"_s, u"RUN_main"_s}}}},
            {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
}

// The host as the server launcher starts it, listening on a free port of the local machine.
struct Host {
    ManualScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root{clock, &sounds};
    QTemporaryDir state;
    std::unique_ptr<HostedServices> hosted;

    Host()
    {
        HostedServices::Options options{state.path(), {}, {}};
        options.serverPort = 0;
        options.localServerOnly = true;
        hosted = std::make_unique<HostedServices>(root, options);
        hosted->root().setAppType(28);
        hosted->root().init(QVariantMap{{u"isInteractive"_s, false}, {u"isServer"_s, true}});
        hosted->root().layoutLoaded();
        hosted->server().setActive(true);
    }
    quint16 port() const { return quint16(hosted->server().port()); }
    WebSocketController &controller() const { return root.webSocketController(); }
    const WebCharactersModel &heroSlots() const { return root.webCharactersModel(); }
    HostGame &game() const { return *root.network().host; }
    // The host's Next in its lobby: the hero choice opens and the slots last the game.
    void leaveLobby() const
    {
        root.twoPlayerScreens().showMainPanel(u"SERVER"_s);
        root.twoPlayerScreens().lobby()->setTestServerMode(true);
        root.twoPlayerScreens().lobby()->nextClicked();
        root.twoPlayerScreens().lobby()->setTestServerMode(false);
    }
    // Moves the host's clock in slices, letting the sockets work between them.
    void advance(int ms)
    {
        for (int spent = 0; spent < ms; spent += 250) {
            clock.advance(250);
            QTest::qWait(10);
        }
    }
};

// A device on the network: a WebSocket client of the test's own.
struct Peer {
    QWebSocket socket;
    QStringList received;
    bool closed = false;

    explicit Peer(quint16 port)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &f) { received << f; });
        QObject::connect(&socket, &QWebSocket::disconnected, &socket, [this] { closed = true; });
        socket.open(QUrl(u"ws://127.0.0.1:%1"_s.arg(port)));
    }
    bool open() { return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000); }
    void send(const QString &frame) { socket.sendTextMessage(frame); }
    // The access request of a client of this game (another edition's ids when `refused`).
    void ask(const QString &token = {}, bool refused = false)
    {
        send(messages::accessRequest(refused ? QStringList{u"0123456789abcdef0123456789abcdef"_s} : AppsModel().accessIds(),
                                     token));
    }
    bool waitFor(const QString &type, int count = 1)
    {
        return QTest::qWaitFor([&] { return typesOf(received).count(type) >= count; }, 5000);
    }
    QJsonObject last(const QString &type) const
    {
        for (qsizetype i = received.size() - 1; i >= 0; --i) {
            if (typeOf(received.at(i)) == type)
                return json(received.at(i));
        }
        return {};
    }
    // The slot number and token the host gave with the slot.
    int slot() const { return last(u"modelUpdate"_s).value(u"clientId"_s).toInt(-1); }
    QString token() const
    {
        const QJsonObject update = last(u"modelUpdate"_s);
        return update.value(messages::rejoinTokenKey.toString()).toString();
    }
    void pick(const QString &hero) { send(messages::character(hero, slot())); }
    void sendProgram(const QJsonObject &document, const QString &hero)
    {
        send(messages::code(document.toVariantMap(), hero, slot()));
    }
};

// A player that joined and was let in, with its slot.
std::unique_ptr<Peer> join(const Host &host, const QString &token = {})
{
    auto peer = std::make_unique<Peer>(host.port());
    if (!peer->open())
        return nullptr;
    peer->ask(token);
    if (!peer->waitFor(u"ACCESS_TO_EFFECT_ALLOWED"_s))
        return nullptr;
    return peer;
}

// Both players let in, out of the lobby and on their heroes (Plunio and the second hero), once
// the host has told them that everyone chose.
std::pair<std::unique_ptr<Peer>, std::unique_ptr<Peer>> joinOnHeroes(const Host &host)
{
    auto one = join(host);
    auto two = join(host);
    if (!one || !two)
        return {};
    host.leaveLobby();
    one->pick(u"main"_s);
    two->pick(u"b1"_s);
    if (!two->waitFor(u"allClients"_s))
        return {};
    return {std::move(one), std::move(two)};
}

} // namespace

class TestHostedHost : public QObject
{
    Q_OBJECT
private slots:
    void heroChoiceCountsOnlyAfterAccess();
    void slotsGoToAdmittedPlayersOnly_data();
    void slotsGoToAdmittedPlayersOnly();
    void aPlayerLeavingTheLobbyFreesItsSlot();
    void theGameEndsInTheMainMenu();
    void aReturnNeedsItsToken_data();
    void aReturnNeedsItsToken();
    void aBlinkBeforeTheSecondPlayerJoins();
    void aQuietConnectionGivesWayToItsPlayer();
    void closedConnectionsLeaveTheList();
    void lossCountsAdmittedPlayers();
    void aPlayerThatGoesSilentIsLost();
    void heroesComeFromTheSlot_data();
    void heroesComeFromTheSlot();
    void aProgramIsForTheSendersHero();
    void repeatedRequestsAreAnsweredOnce();
    void unreadOutputIsBounded();
    void aFloodIsCut();
    void logLinesAreBoundedPerConnection();
    void programsTheHostCannotPlay_data();
    void programsTheHostCannotPlay();
};

void TestHostedHost::heroChoiceCountsOnlyAfterAccess()
{
    Host host;
    Peer client(host.port());
    QVERIFY(client.open());
    // A hero choice before access is dropped without an answer, and takes no slot.
    client.send(messages::character(u"main"_s, 0));
    QTest::qWait(150);
    QCOMPARE(host.heroSlots().slot(0).character, u"?"_s);
    QCOMPARE(host.heroSlots().slot(0).clientId, -1);
    QVERIFY(client.received.isEmpty());

    // Allowed: the slot first, then the allowance; the same choice now counts.
    client.ask();
    QVERIFY(client.waitFor(u"ACCESS_TO_EFFECT_ALLOWED"_s));
    QCOMPARE(typesOf(client.received), (QStringList{u"modelUpdate"_s, u"ACCESS_TO_EFFECT_ALLOWED"_s}));
    QCOMPARE(client.slot(), 0);
    client.pick(u"main"_s);
    QVERIFY(client.waitFor(u"CHAR_CONFIRMED"_s));
    QCOMPARE(host.heroSlots().slot(0).character, u"main"_s);
}

void TestHostedHost::slotsGoToAdmittedPlayersOnly_data()
{
    QTest::addColumn<bool>("intruderAsks");
    QTest::newRow("a device refused access connects first") << true;
    QTest::newRow("a device that never asks connects first") << false;
}

void TestHostedHost::slotsGoToAdmittedPlayersOnly()
{
    QFETCH(bool, intruderAsks);
    Host host;
    Peer intruder(host.port());
    QVERIFY(intruder.open());
    if (intruderAsks) {
        intruder.ask({}, true);
        QVERIFY(intruder.waitFor(u"ACCESS_TO_EFFECT_DENIED"_s));
    }
    auto one = join(host);
    auto two = join(host);
    QVERIFY(one && two);
    // Both players hold the two slots; the lobby sees both and lets the host go on.
    QCOMPARE(one->slot(), 0);
    QCOMPARE(two->slot(), 1);
    QVERIFY(host.controller().player1Connected() && host.controller().player2Connected());
    QVERIFY(host.root.twoPlayerScreens().lobby()->allPlayersConnected());
    QCOMPARE(typesOf(intruder.received), intruderAsks ? QStringList{u"ACCESS_TO_EFFECT_DENIED"_s} : QStringList());
    one->pick(u"main"_s);
    two->pick(u"b1"_s);
    QVERIFY(two->waitFor(u"allClients"_s));
}

void TestHostedHost::aPlayerLeavingTheLobbyFreesItsSlot()
{
    Host host;
    auto one = join(host);
    auto two = join(host);
    QVERIFY(one && two);
    one->socket.close();
    QTRY_VERIFY(!host.controller().player1Connected());
    QCOMPARE(host.heroSlots().slot(0).clientId, -1);
    // The next device takes the freed slot.
    auto three = join(host);
    QVERIFY(three);
    QCOMPARE(three->slot(), 0);
    QVERIFY(host.controller().player1Connected());
}

void TestHostedHost::theGameEndsInTheMainMenu()
{
    Host host;
    auto one = join(host);
    auto two = join(host);
    QVERIFY(one && two);
    host.leaveLobby();
    QVERIFY(host.game().gameStarted());
    one->pick(u"main"_s);
    two->pick(u"b1"_s);
    QVERIFY(two->waitFor(u"allClients"_s));
    const QString oldToken = one->token();

    // Back in the host's menu: the heroes are free again and each player has a new token.
    host.root.viewRoot().showMainMenu();
    QVERIFY(one->waitFor(u"modelUpdate"_s, 2));
    QVERIFY(two->waitFor(u"modelUpdate"_s, 2));
    QCOMPARE(one->slot(), 0);
    QVERIFY(!one->token().isEmpty() && one->token() != oldToken);
    QCOMPARE(one->last(u"modelUpdate"_s).value(u"data"_s).toObject().value(u"hero1_name"_s).toString(), u"?"_s);
    QCOMPARE(host.controller().numberOfReadyClients(), 0);
    // The next hero choice takes the same picks again, and counts them anew.
    host.leaveLobby();
    one->pick(u"main"_s);
    QVERIFY(one->waitFor(u"CHAR_CONFIRMED"_s, 2));
    QVERIFY(!typesOf(one->received).contains(u"HERO_INACCESSIBLE"_s));
    two->pick(u"b1"_s);
    QVERIFY(two->waitFor(u"allClients"_s, 2));
}

void TestHostedHost::aReturnNeedsItsToken_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("takesTheSlot");
    // Every device here comes from the lost player's own address.
    QTest::newRow("a newcomer without a token") << QString() << false;
    QTest::newRow("a newcomer with a made-up token") << u"0123456789abcdef0123456789abcdef"_s << false;
    QTest::newRow("the player with the token its host gave it") << u"own"_s << true;
}

void TestHostedHost::aReturnNeedsItsToken()
{
    QFETCH(QString, token);
    QFETCH(bool, takesTheSlot);
    Host host;
    auto [one, two] = joinOnHeroes(host);
    QVERIFY(one && two);
    one->sendProgram(program(2), u"main"_s);
    QTRY_COMPARE(host.controller().collectedCodeCount(), 1);
    const QString own = one->token();
    one->socket.close();
    QTRY_VERIFY(!host.controller().player1Connected());

    auto comer = join(host, token == u"own" ? own : token);
    QVERIFY(comer);
    if (!takesTheSlot) {
        // Allowed, but no slot, no hero and no program: the slot waits for its player.
        QCOMPARE(typesOf(comer->received), QStringList{u"ACCESS_TO_EFFECT_ALLOWED"_s});
        QVERIFY(!host.controller().player1Connected());
        QCOMPARE(host.game().connectionOf(0), -1);
        comer->send(messages::character(u"b1"_s, 0));
        QTest::qWait(100);
        QCOMPARE(host.heroSlots().slot(0).character, u"main"_s);
        return;
    }
    QCOMPARE(typesOf(comer->received), (QStringList{u"RECONNECT"_s, u"ACCESS_TO_EFFECT_ALLOWED"_s}));
    const QJsonObject back = comer->last(u"RECONNECT"_s);
    QCOMPARE(back.value(u"clientId"_s).toInt(), 0);
    QCOMPARE(back.value(u"character"_s).toString(), u"main"_s);
    QCOMPARE(json(back.value(u"code"_s).toString()), program(2));
    QVERIFY(host.controller().player1Connected());
}

void TestHostedHost::aBlinkBeforeTheSecondPlayerJoins()
{
    Host host;
    auto one = join(host);
    QVERIFY(one);
    const QString token = one->token();
    one->socket.close();
    QTRY_VERIFY(!host.controller().player1Connected());
    // Still in the lobby: the slot was given back, so the returning device is given slot 0
    // again (not slot 1 beside its own), and the second player slot 1.
    auto again = join(host, token);
    QVERIFY(again);
    QCOMPARE(typesOf(again->received), (QStringList{u"modelUpdate"_s, u"ACCESS_TO_EFFECT_ALLOWED"_s}));
    QCOMPARE(again->slot(), 0);
    auto two = join(host);
    QVERIFY(two);
    QCOMPARE(two->slot(), 1);
    again->pick(u"main"_s);
    two->pick(u"b1"_s);
    QVERIFY(two->waitFor(u"allClients"_s));
    QVERIFY(!typesOf(again->received).contains(u"HERO_INACCESSIBLE"_s));
}

void TestHostedHost::aQuietConnectionGivesWayToItsPlayer()
{
    Host host;
    auto one = join(host);
    auto two = join(host);
    QVERIFY(one && two);
    host.leaveLobby();
    // The player's device opens a new connection before the host noticed the old one is gone.
    auto again = join(host, one->token());
    QVERIFY(again);
    QCOMPARE(typesOf(again->received).first(), u"RECONNECT"_s);
    QTRY_VERIFY(one->closed);
    QVERIFY(host.controller().player1Connected());
    QCOMPARE(host.game().connectionOf(0), host.hosted->server().clientIds().last());
}

void TestHostedHost::closedConnectionsLeaveTheList()
{
    Host host;
    // Many devices come and go: none of them is remembered.
    for (int i = 0; i < QuorvelWebSocketServer::kMaxClients + 4; ++i) {
        Peer passer(host.port());
        QVERIFY(passer.open());
        passer.socket.close();
        QTRY_COMPARE(host.hosted->server().clientCount(), 0);
    }
    auto one = join(host);
    QVERIFY(one);
    QCOMPARE(one->slot(), 0);

    // The limit counts open connections: at it, a new device takes the place of the oldest
    // connection that was never let in, and the player that was let in keeps its own.
    std::vector<std::unique_ptr<Peer>> open;
    while (host.hosted->server().clientCount() < QuorvelWebSocketServer::kMaxClients) {
        open.push_back(std::make_unique<Peer>(host.port()));
        QVERIFY(open.back()->open());
        QTRY_COMPARE(host.hosted->server().clientCount(), int(open.size()) + 1);
    }
    auto next = join(host);
    QVERIFY(next);
    QTRY_VERIFY(open.front()->closed);
    QCOMPARE(next->slot(), 1);
    QCOMPARE(host.hosted->server().clientCount(), QuorvelWebSocketServer::kMaxClients);
    QTest::qWait(100);
    QVERIFY(!one->closed);
    for (std::size_t i = 1; i < open.size(); ++i)
        QVERIFY(!open.at(i)->closed);
}

void TestHostedHost::lossCountsAdmittedPlayers()
{
    Host host;
    auto one = join(host);
    auto two = join(host);
    QVERIFY(one && two);
    host.leaveLobby();
    // A device that is no player keeps a connection open beside them.
    Peer onlooker(host.port());
    QVERIFY(onlooker.open());
    two->socket.close();
    QTRY_VERIFY(!host.controller().player2Connected());
    QVERIFY(host.root.viewRoot().screens()->connectionInfo());
    QCOMPARE(host.heroSlots().slot(1).clientId, 1);
    QVERIFY(!host.heroSlots().slot(1).connected);
}

void TestHostedHost::aPlayerThatGoesSilentIsLost()
{
    Host host;
    auto one = join(host);
    QVERIFY(one);
    // Player II's device asks, is let in, and then vanishes without closing its connection:
    // it answers no ping and sends nothing more.
    test::RawWebSocket gone;
    gone.start(host.port());
    QTRY_VERIFY(gone.ready());
    gone.sendText(messages::accessRequest(AppsModel().accessIds()));
    QTRY_VERIFY(host.controller().player2Connected());
    host.leaveLobby();

    host.advance(QuorvelWebSocketServer::kSilenceLimitMs + 2 * QuorvelWebSocketServer::kPingIntervalMs);
    QVERIFY(!host.controller().player2Connected());
    QVERIFY(host.root.viewRoot().screens()->connectionInfo());
    // The player that answers the pings stays.
    QVERIFY(host.controller().player1Connected());
    QVERIFY(!one->closed);
}

void TestHostedHost::heroesComeFromTheSlot_data()
{
    QTest::addColumn<QStringList>("picks");
    // What the picking player hears of each, and the hero its slot holds after them.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("held");
    QTest::newRow("the same hero twice counts once")
        << QStringList{u"main"_s, u"main"_s} << QStringList{u"CHAR_CONFIRMED"_s, u"CHAR_CONFIRMED"_s} << u"main"_s;
    QTest::newRow("a second pick replaces the first")
        << QStringList{u"main"_s, u"b1"_s} << QStringList{u"CHAR_CONFIRMED"_s, u"CHAR_CONFIRMED"_s} << u"b1"_s;
    QTest::newRow("the third hero, which no card offers") << QStringList{u"b2"_s} << QStringList() << u"?"_s;
}

void TestHostedHost::heroesComeFromTheSlot()
{
    QFETCH(QStringList, picks);
    QFETCH(QStringList, answers);
    QFETCH(QString, held);
    Host host;
    auto one = join(host);
    auto two = join(host);
    QVERIFY(one && two);
    for (const QString &hero : picks)
        one->pick(hero);
    QTRY_COMPARE(typesOf(one->received).filter(u"CHAR_CONFIRMED"_s), answers);
    QTest::qWait(100);
    QCOMPARE(typesOf(one->received).filter(u"CHAR_CONFIRMED"_s), answers);
    QCOMPARE(host.heroSlots().slot(0).character, held);
    // One player's picks never make both ready.
    QCOMPARE(host.controller().numberOfReadyClients(), held == u"?" ? 0 : 1);
    QVERIFY(!typesOf(one->received).contains(u"allClients"_s));
}

void TestHostedHost::aProgramIsForTheSendersHero()
{
    Host host;
    auto [one, two] = joinOnHeroes(host);
    QVERIFY(one && two);
    // Player II labels a program with player I's hero: dropped.
    two->sendProgram(program(3), u"main"_s);
    one->sendProgram(program(1), u"main"_s);
    QTRY_COMPARE(host.controller().collectedCodeCount(), 1);
    QCOMPARE(host.controller().codes().first().toMap().value(u"clientId"_s).toInt(), 0);

    // Player I comes back: it gets its own program, not the other's.
    const QString token = one->token();
    one->socket.close();
    QTRY_VERIFY(!host.controller().player1Connected());
    auto back = join(host, token);
    QVERIFY(back);
    QCOMPARE(json(back->last(u"RECONNECT"_s).value(u"code"_s).toString()), program(1));
}

void TestHostedHost::repeatedRequestsAreAnsweredOnce()
{
    Host host;
    Peer asker(host.port());
    QVERIFY(asker.open());
    for (int i = 0; i < 500; ++i)
        asker.ask();
    auto two = join(host);
    QVERIFY(two);
    QTest::qWait(200);
    QCOMPARE(typesOf(asker.received).count(u"ACCESS_TO_EFFECT_ALLOWED"_s), 1);
    QCOMPARE(typesOf(asker.received).count(u"modelUpdate"_s), 1);
}

void TestHostedHost::unreadOutputIsBounded()
{
    Host host;
    QSignalSpy cut(&host.hosted->server(), &HostLink::clientDisconnected);
    // A device that reads nothing of what the host sends it.
    test::RawWebSocket deaf;
    deaf.start(host.port());
    QTRY_VERIFY(deaf.ready());
    QTRY_COMPARE(host.hosted->server().clientCount(), 1);
    const int id = host.hosted->server().clientIds().first();
    const QString large(int(QuorvelWebSocketServer::kMaxFrameBytes / 2), u'x');
    for (int i = 0; i < 64 && cut.isEmpty(); ++i) {
        host.hosted->server().sendMessage(large, id);
        QTest::qWait(5);
    }
    QCOMPARE(cut.size(), 1);
    QCOMPARE(host.hosted->server().clientCount(), 0);
}

void TestHostedHost::aFloodIsCut()
{
    Host host;
    auto one = join(host);
    QVERIFY(one);
    // Another device sends one large frame after another.
    Peer flood(host.port());
    QVERIFY(flood.open());
    const QString large(int(QuorvelWebSocketServer::kMaxFrameBytes) - 64, u'x');
    for (int i = 0; i < 8 && !flood.closed; ++i) {
        flood.send(large);
        QTest::qWait(20);
    }
    QTRY_VERIFY(flood.closed);
    // The player is still answered.
    one->pick(u"main"_s);
    QVERIFY(one->waitFor(u"CHAR_CONFIRMED"_s));
    QVERIFY(!one->closed);
    // Coming back at once buys the flood no new burst.
    Peer again(host.port());
    QTRY_VERIFY(again.closed);
    QCOMPARE(again.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);

    // A while later a device is let in again; a single frame above the limit ends its
    // connection at once.
    host.advance(QuorvelWebSocketServer::kFloodCooldownMs);
    Peer huge(host.port());
    QVERIFY(huge.open());
    huge.send(QString(int(QuorvelWebSocketServer::kMaxFrameBytes) + 1, u'x'));
    QTRY_VERIFY(huge.closed);
    QCOMPARE(huge.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
}

void TestHostedHost::logLinesAreBoundedPerConnection()
{
    Host host;
    Peer noisy(host.port());
    QVERIFY(noisy.open());
    auto one = join(host);
    QVERIFY(one);
    const test::LogCapture log(QtWarningMsg, "plunio.network");
    const QStringList &networkLines = log.lines();
    for (int i = 0; i < 200; ++i)
        noisy.send(u"{not json"_s);
    // The host reads them all (the answer to the player comes after them).
    one->pick(u"main"_s);
    QVERIFY(one->waitFor(u"CHAR_CONFIRMED"_s));
    QTest::qWait(100);
    const QStringList during = networkLines;
    host.advance(LogLimiter::kSpanMs);
    noisy.send(u"{not json"_s);
    QTest::qWait(200);
    QVERIFY2(networkLines.size() == during.size() + 1, qPrintable(networkLines.join(u"\n"_s)));
    QVERIFY2(during.size() == LogLimiter::kLinesPerSpan, qPrintable(during.join(u"\n"_s)));
    QVERIFY2(networkLines.last().contains(u"197 like lines left out"_s), qPrintable(networkLines.last()));
}

void TestHostedHost::programsTheHostCannotPlay_data()
{
    QTest::addColumn<QJsonObject>("first");
    QTest::addColumn<QJsonObject>("second");
    QTest::addColumn<QString>("why");
    QTest::newRow("player II's program holds a block inside itself")
        << program(1) << program(1, true) << u"inside itself"_s;
    QTest::newRow("player II's program is no program document")
        << program(1) << QJsonObject{{u"blocks"_s, 5}} << u"no list of blocks"_s;
    // Each half alone is within the engine's bound; together they are not.
    const int half = ProgramStore::kMaxBlocks / 2 + 100;
    QTest::newRow("the two programs together have more blocks than the engine takes")
        << program(half) << program(half) << u"more than 20000 blocks"_s;
}

void TestHostedHost::programsTheHostCannotPlay()
{
    QFETCH(QJsonObject, first);
    QFETCH(QJsonObject, second);
    QFETCH(QString, why);
    Host host;
    auto [one, two] = joinOnHeroes(host);
    QVERIFY(one && two);
    QueueEngine &engine = *qobject_cast<QueueEngine *>(host.root.object(u"queueEngine"_s));
    const QJsonObject held = engine.serialize();
    const test::LogCapture log(QtWarningMsg, "plunio.network");
    const QStringList &networkLines = log.lines();

    one->sendProgram(first, u"main"_s);
    QTRY_COMPARE(host.controller().collectedCodeCount(), 1);
    QVERIFY(host.root.codeEditor().strips().codeSended(0));
    two->sendProgram(second, u"b1"_s);
    // Both players hear whose program failed; the host shows its wrong-code dialog.
    QVERIFY(one->waitFor(u"ERROR"_s));
    QVERIFY(two->waitFor(u"ERROR"_s));
    QCOMPARE(one->last(u"ERROR"_s).value(u"hero"_s).toString(), u"b1"_s);
    QCOMPARE(two->last(u"ERROR"_s).value(u"hero"_s).toString(), u"b1"_s);
    QCOMPARE(host.root.gameDialogs().openDialog(), u"errorPopup"_s);
    // Nothing is shown as sent, nothing half is played: both send again.
    QVERIFY(!host.root.codeEditor().strips().codeSended(1));
    QVERIFY(!host.root.codeEditor().strips().codeSended(0));
    QCOMPARE(host.controller().collectedCodeCount(), 0);
    QCOMPARE(engine.serialize(), held);
    QVERIFY2(networkLines.filter(u"refused the program of player 2 (b1)"_s).first().contains(why),
             qPrintable(networkLines.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestHostedHost)
#include "test_hostedhost.moc"
