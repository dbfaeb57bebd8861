// Fuzz target of the network's incoming frames: a host (the game with its network controller on
// a stand-in server, a race level loaded; made once) and a client of each input's own that passed
// the handshake, and any bytes as what then goes over the wire. Each line is one step:
//   H<frame>  a frame to the host from the client's connection
//   S<frame>  a frame to the host from a connection that never asked for access
//   C<frame>  a frame to the client from the host
//   c<hero>   the client picks that hero, as its screen sends it
//   p         the client sends its program
//   P         the host presses Play
//   T<ms>     time passes (at most ten minutes)
// and after each a little time passes. Nothing may crash or hang.
// Built as a libFuzzer target with -DPLUNIO_FUZZ=ON under clang; otherwise as a replayer that
// runs every file of the folders given on its command line (the seed corpus).
#include "../game/levelfixture.h"
#include "../support/fuzzreplay.h"

#include "dialogs/gamedialogs.h"
#include "editor/codeeditor.h"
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

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString kEdition = u"0739a3ca2b79bf5d3dffb51d80d72492"_s;

// The race level the host plays, written once.
const QString &levelFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        fixture::LevelOptions options;
        options.mode = 3;
        options.endState = u"all"_s;
        return fixture::writeLevel(
            dir, fixture::level({u"M.E"_s, u"B.."_s}, {u"move-right"_s, u"move-right"_s}, {u"move-right"_s}, options));
    }();
    return file;
}

// The host: made once, as making it and loading its level takes long. Each input meets it
// with a client of its own.
struct Host {
    ManualScheduler clock;
    test::FakeHostLink server;
    WebCharactersModel heroSlots;
    WebSocketController controller{clock, &heroSlots};
    GameWorld world{clock, GameDialogsParts{&controller, &heroSlots}, [this](GameParts &parts) { parts.network = &controller; }};
    HostGame game{clock, controller, heroSlots,
                  hostGameActions(*world.game, *world.runner, &world.code->strips(), [] { return 0; }, {})};

    Host()
    {
        server.edition = kEdition;
        controller.setHostLink(&server);
        controller.setType(WebSocketController::Server);
        world.loadLevel(levelFile(), 0);
    }
};

// A client that passed the handshake with the host.
struct Client {
    Host &host;
    WebCharactersModel heroSlots;
    test::FakeClientSocket *socket = new test::FakeClientSocket;
    WebSocketController controller{host.clock, &heroSlots, u"127.0.0.1"_s, std::unique_ptr<ClientSocket>(socket)};
    std::unique_ptr<ClientGame> game;
    QString hero = u"main"_s;

    explicit Client(Host &host)
        : host(host)
    {
        ClientGame::Actions a;
        a.currentCharacter = [this] { return hero; };
        a.setCurrentCharacter = [this](const QString &h) { hero = h; };
        a.levelCount = [] { return 3; };
        a.currentProgram = [] { return fixture::program({u"move-right"_s}).toVariantMap(); };
        game = std::make_unique<ClientGame>(controller, heroSlots, a);
        controller.setAppDescSerialsId({kEdition});
        host.server.joinClient(*socket);
        controller.setType(WebSocketController::Client);
        socket->accept();
        host.clock.advance(WebSocketController::accessTimeoutMs);
    }
    // The client leaves, and every stranger with it: the next input meets the host alone.
    ~Client()
    {
        socket->close();
        for (int id = 0; id < int(host.server.clients.size()); ++id) {
            host.server.dropClient(id);
            // What the stand-in server keeps of the frames it sent would grow with every input.
            host.server.clients[id].received.clear();
        }
        host.server.toAll.clear();
        host.clock.advance(WebSocketController::accessTimeoutMs);
    }

    void step(QChar kind, const QString &rest)
    {
        test::FakeHostLink &server = host.server;
        switch (kind.unicode()) {
        case 'H': server.receive(server.idOf(socket), rest); break;
        case 'S': server.receive(server.connectClient(), rest); break;
        case 'C': socket->receive(rest); break;
        case 'c': controller.sendMessageToServer(controller.getCharacterMessage(rest, controller.clientId())); break;
        case 'p':
            controller.sendMessageToServer(controller.getCodeMessage(fixture::program({u"move-right"_s}).toVariantMap(),
                                                                     hero, controller.clientId()));
            break;
        case 'P': host.world.game->play(); break;
        case 'T': host.clock.advance(qBound(0, rest.toInt(), 600 * 1000)); break;
        default: break;
        }
        host.clock.advance(50);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static Host host;
    Client client(host);
    int steps = 0;
    for (const QString &line : input.split(u'\n')) {
        if (line.isEmpty())
            continue;
        client.step(line.front(), line.mid(1));
        // A long input is no deeper: its first steps decide.
        if (++steps == 64)
            break;
    }
    return 0;
}

#ifndef PLUNIO_FUZZING
int main(int argc, char **argv)
{
    return fuzz::replayCorpus(argc, argv, {u"*.txt"_s}, LLVMFuzzerTestOneInput);
}
#endif
