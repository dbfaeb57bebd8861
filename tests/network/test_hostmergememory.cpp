// What two of the largest programs cost a host: in the game's own window, the host's WebSocket
// server listens on the local machine and two players of the test's own join it over real
// sockets, pick their heroes and each send a program of 10,000 blocks, which the host merges,
// shows behind blank blocks and uncovers at Play. The host's memory (resident, and its peak)
// grows by no more than a bound through all of it.
#include "hostwindow.h"
#include "longprogram.h"
#include "processmemory.h"

#include "editor/codeeditor.h"
#include "editor/programstrips.h"
#include "hosted/quorvel/websocketserver.h"
#include "network/networkmessages.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"

#include <QtWebSockets/QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// A player's device: a WebSocket client of the test's own.
struct Player {
    QWebSocket socket;
    QStringList received;

    explicit Player(quint16 port)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &f) { received << f; });
        socket.open(QUrl(u"ws://127.0.0.1:%1"_s.arg(port)));
    }
    bool heard(const QString &type) const
    {
        for (const QString &frame : received) {
            if (frame.contains(u"\"%1\""_s.arg(type)))
                return true;
        }
        return false;
    }
};

} // namespace

class TestHostMergeMemory : public QObject
{
    Q_OBJECT
private slots:
    void largestProgramsStayWithinTheirMemory();
};

void TestHostMergeMemory::largestProgramsStayWithinTheirMemory()
{
    GameWindow game({.role = WebSocketController::Server});
    QVERIFY(!QTest::currentTestFailed());
    WebSocketController &controller = game.root().webSocketController();
    ProgramStrips &strips = game.root().codeEditor().strips();
    ManualScheduler serverClock;
    QuorvelWebSocketServer server(serverClock);
    server.setPort(0);
    server.setEditionId(controller.appDescSerialsId().value(0));
    QVERIFY2(server.listen(QHostAddress::LocalHost), qPrintable(server.errorString()));
    controller.setHostLink(&server);

    // Both players are let in and pick their heroes; the host opens a level.
    const QString request = messages::accessRequest(controller.appDescSerialsId());
    std::unique_ptr<Player> players[2];
    const QString heroes[2] = {u"main"_s, u"b1"_s};
    for (int slot = 0; slot < 2; ++slot) {
        players[slot] = std::make_unique<Player>(quint16(server.port()));
        Player &player = *players[slot];
        QTRY_COMPARE(player.socket.state(), QAbstractSocket::ConnectedState);
        player.socket.sendTextMessage(request);
        QTRY_VERIFY(player.heard(u"ACCESS_TO_EFFECT_ALLOWED"_s));
        player.socket.sendTextMessage(controller.getCharacterMessage(heroes[slot], slot));
    }
    QTRY_COMPARE(strips.player2()->hero(), u"b1"_s);
    QCOMPARE(strips.player1()->hero(), u"main"_s);
    game.view().showLevelListView(u"SERVER"_s);
    game.openListedLevel(1);
    QVERIFY(!QTest::currentTestFailed());

    // The largest programs a player sends (the engine takes 20,000 blocks in all), written
    // before the host's memory is read.
    constexpr int kBlocks = 10'000;
    QString programs[2];
    for (int slot = 0; slot < 2; ++slot)
        programs[slot] = controller.getCodeMessage(fixture::longProgram(kBlocks, heroes[slot]).toVariantMap(), heroes[slot], slot);
    QTest::qWait(200);
    const double before = fixture::memoryMb("VmRSS:");
    QVERIFY2(before > 0, "the system tells no memory figures");
    QVERIFY(fixture::resetMemoryPeak());

    // Player II's program, then player I's: the host merges them and shows both strips.
    players[1]->socket.sendTextMessage(programs[1]);
    QTRY_COMPARE(controller.collectedCodeCount(), 1);
    players[0]->socket.sendTextMessage(programs[0]);
    QTRY_VERIFY_WITH_TIMEOUT(strips.blocksModel() && strips.blocksModel1() && strips.blocksModel1()->count() > 0, 30'000);
    // Each strip holds its player's queue: the hero block and the moves.
    QCOMPARE(strips.blocksModel()->count() + strips.blocksModel1()->count(), 2 * (kBlocks - 1));
    // Play uncovers both and runs the merged program.
    game.pressPlay();
    QVERIFY(strips.player1()->serverClickPlayButton() && strips.player2()->serverClickPlayButton());
    QVERIFY(game.shows(u"stripView"_s));
    game.advance(1000);
    const double after = fixture::memoryMb("VmRSS:");
    const double peak = fixture::memoryMb("VmHWM:");

    // Two programs of this size grow the host by about 25 MB (the engine's blocks, the
    // editor's, the merged document and the strips' views of a few dozen blocks); a merge or
    // strip that copied the programs again, or made every block's view, costs several times
    // that (the host once grew by 166 MB).
    constexpr double kBoundMb = 64;
    const QString figures = u"before %1 MB, after Play %2 MB, peak %3 MB"_s.arg(before).arg(after).arg(peak);
    QVERIFY2(after - before < kBoundMb, qPrintable(figures));
    QVERIFY2(peak - before < kBoundMb, qPrintable(figures));
    qInfo("%s", qPrintable(figures));
}

int main(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    TestHostMergeMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hostmergememory.moc"
