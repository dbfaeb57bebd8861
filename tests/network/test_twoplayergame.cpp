// A whole two-player game in one process: a host (the game controller with its network
// controller on a stand-in server) and two clients, each a network controller on a stand-in
// socket joined to that server. The clients pass the handshake, pick their heroes, send their
// programs; the host merges them, runs the level to its end and both clients hear the outcome.
#include "../game/levelfixture.h"

#include "dialogs/gamedialogs.h"
#include "editor/codeeditor.h"
#include "editor/programstrips.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/gameparts.h"
#include "game/gameworld.h"
#include "game/steprunner.h"
#include "network/clientgame.h"
#include "network/hostgame.h"
#include "network/networkwiring.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "networkfakes.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString edition = u"0739a3ca2b79bf5d3dffb51d80d72492"_s;

struct Player {
    Player(ManualScheduler &clock, test::FakeHostLink &server, const QString &hero)
        : socket(new test::FakeClientSocket)
        , controller(clock, &slotModel, u"127.0.0.1"_s, std::unique_ptr<ClientSocket>(socket))
        , hero(hero)
    {
        ClientGame::Actions a;
        a.currentCharacter = [this] { return this->hero; };
        a.showWinForClients = [this](const QString &winner) { heard << u"win "_s + winner; };
        a.showDescriptedError = [this](const QString &kind, const QString &h) { heard << kind + u" "_s + h; };
        a.showFailCode = [this](const QString &type, const QString &h) { heard << type + u" "_s + h; };
        handler = std::make_unique<ClientGame>(controller, slotModel, a);
        controller.setAppDescSerialsId({edition});
        server.joinClient(*socket);
        controller.setType(WebSocketController::Client);
        socket->accept();
    }
    void send(const QString &message) { QVERIFY(controller.sendMessageToServer(message)); }
    void sendProgram(const QStringList &tasks)
    {
        send(controller.getCodeMessage(fixture::program(tasks).toVariantMap(), hero, controller.clientId()));
    }

    WebCharactersModel slotModel;
    test::FakeClientSocket *socket;
    WebSocketController controller;
    QString hero;
    std::unique_ptr<ClientGame> handler;
    QStringList heard;
};

struct Match {
    QTemporaryDir dir;
    ManualScheduler clock;
    test::FakeHostLink server;
    WebCharactersModel hostSlots;
    WebSocketController host{clock, &hostSlots};
    GameWorld world{clock, GameDialogsParts{&host, &hostSlots}, [this](GameParts &parts) { parts.network = &host; }};
    HostGame hostGame{clock, host, hostSlots,
                      hostGameActions(*world.game, *world.engine, *world.runner, &world.code->strips(),
                                      [] { return 0; }, {})};

    Match()
    {
        server.edition = edition;
        host.setHostLink(&server);
        host.setType(WebSocketController::Server);
    }
    bool load()
    {
        fixture::LevelOptions options;
        // A race: the first hero on the finish wins.
        options.mode = 3;
        options.endState = u"all"_s;
        const QString file = fixture::writeLevel(
            dir, fixture::level({u"M.E"_s, u"B.."_s}, {u"move-right"_s, u"move-right"_s}, {u"move-right"_s}, options));
        return world.loadLevel(file, 0);
    }
    QString run()
    {
        if (!world.game->play())
            return u"did not start"_s;
        clock.runUntilIdle(600 * 1000);
        return world.game->lastOutcome();
    }
};

} // namespace

class TestTwoPlayerGame : public QObject
{
    Q_OBJECT

private slots:
    void fromHandshakeToTheOutcome();
};

void TestTwoPlayerGame::fromHandshakeToTheOutcome()
{
    Match m;
    Player plunio(m.clock, m.server, u"main"_s);
    Player other(m.clock, m.server, u"b1"_s);

    // Both are allowed and know their slots.
    QVERIFY(plunio.controller.connectedStatus());
    QVERIFY(other.controller.connectedStatus());
    QCOMPARE(plunio.controller.clientId(), 0);
    QCOMPARE(other.controller.clientId(), 1);
    m.clock.advance(WebSocketController::accessTimeoutMs);
    QVERIFY(plunio.controller.connectionAllowed());

    // Hero choice: the second asks for Plunio too and is refused, then takes the other hero.
    plunio.send(plunio.controller.getCharacterMessage(u"main"_s, 0));
    other.send(other.controller.getCharacterMessage(u"main"_s, 1));
    QCOMPARE(m.host.numberOfReadyClients(), 1);
    QCOMPARE(other.slotModel.getDataOfClient(0), u"main"_s);
    other.send(other.controller.getCharacterMessage(u"b1"_s, 1));
    QCOMPARE(m.host.numberOfReadyClients(), 2);
    QCOMPARE(plunio.controller.numberOfReadyClients(), 2);
    QCOMPARE(plunio.slotModel.getDataOfClient(1), u"b1"_s);

    // Player II's program comes first; the merged program still starts with player I's.
    QVERIFY(m.load());
    other.sendProgram({u"b1:move-right"_s});
    QVERIFY(m.world.code->strips().codeSended(1));
    QVERIFY(!m.world.code->strips().codeSended(0));
    plunio.sendProgram({u"move-right"_s, u"move-right"_s});
    QCOMPARE(m.host.collectedCodeCount(), 2);

    QCOMPARE(m.run(), u"win"_s);
    QCOMPARE(plunio.heard, QStringList{u"win main"_s});
    QCOMPARE(other.heard, QStringList{u"win main"_s});

    // A second try that leaves Plunio short of the finish ends unfinished for both.
    QVERIFY(m.load());
    plunio.sendProgram({u"move-right"_s});
    other.sendProgram({u"b1:move-right"_s});
    QVERIFY(m.run().startsWith(u"unfinished"_s));
    QCOMPARE(plunio.heard.last().section(u' ', 0, 0), u"UNFINISHED"_s);
    QCOMPARE(other.heard.last().section(u' ', 0, 0), u"UNFINISHED"_s);
}

QTEST_GUILESS_MAIN(TestTwoPlayerGame)

#include "test_twoplayergame.moc"
