// Several games side by side on real timers, under load: 30 games at once play a level's
// reference solution, each on the game's core with its board view drawn (all of them in one
// window, as small tiles), while busy threads keep the processor's cores occupied; a level counts
// the runs that came to its meant outcome. One pass per level: basic-11 and two of the ghost
// co-operation levels. A bounded benchmark, not a test (it takes about a minute); run it under a
// display or with QT_QPA_PLATFORM=offscreen:
//   build/tests/gameplay/bench_sidebyside [--load=THREADS] [--runs=N]
#include "testsupport.h"

#include "characters/boardpanel.h"
#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "editor/editorcontroller.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/gameparts.h"
#include "game/gameworld.h"
#include "board/movingthings.h"
#include "game/playfield.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "shell/startup.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

const QString kEditions = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/");
const QString kGhostCooperation = kEditions + u"f064a6c953b6614fcf9a494045c924e8/"_s;

int g_runs = 30;
int g_load = 3;
// Longest a pass may take in real time, so a run that hangs cannot hold the benchmark for ever.
constexpr qint64 kPassLimitMs = 10 * 60 * 1000;

// One game: the core of a level played as the game plays it (the host's role for a two-player
// level), its board view in a tile of the window.
struct Game
{
    Game(TimerScheduler &scheduler, bool host)
        : network(scheduler, &heroSlots)
        , world(scheduler, [this, host](GameParts &parts) {
            if (host)
                parts.network = &network;
        })
    {
        if (host)
            network.setType(WebSocketController::Server);
    }

    WebCharactersModel heroSlots;
    WebSocketController network;
    GameWorld world;
    std::unique_ptr<QObject> view;
    QString outcome;
};

// Threads that keep cores busy until they are stopped.
class Load
{
public:
    explicit Load(int threads)
    {
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] {
                volatile quint64 spin = 0;
                while (!m_stop)
                    spin = spin + 1;
            });
    }
    ~Load()
    {
        m_stop = true;
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

QQmlEngine &viewEngine()
{
    // The board views read the look and the pictures from the game's own shared objects.
    static QQmlEngine *engine = [] {
        auto *e = new QQmlEngine;
        test::prepareEngine(*e);
        return e;
    }();
    return *engine;
}

void sideBySide(benchmark::State &state, const QString &file, bool host, const QString &meant)
{
    for (auto _ : state) {
        TimerScheduler scheduler;
        QQuickWindow window;
        window.resize(1920, 1080);
        window.show();
        QQmlComponent component(&viewEngine());
        component.setData("import QtQuick\nimport Plunio.Characters\nGridPanel {}\n", QUrl(u"qrc:/bench/Tile.qml"_s));
        const int columns = 6;
        const QSizeF tile(1920.0 / columns, 1080.0 / ((g_runs + columns - 1) / columns));
        std::vector<std::unique_ptr<Game>> games;
        for (int i = 0; i < g_runs; ++i) {
            auto game = std::make_unique<Game>(scheduler, host);
            GameWorld &w = game->world;
            if (!w.loadLevel(file) || !w.game->codeLoad().isEmpty()) {
                state.SkipWithError("the level cannot be loaded");
                return;
            }
            w.editor->setRobotSpeed(400);
            QQuickItem *board = qobject_cast<QQuickItem *>(component.beginCreate(viewEngine().rootContext()));
            if (!board) {
                state.SkipWithError("the board view cannot be made");
                return;
            }
            board->setProperty("panel", QVariant::fromValue<QObject *>(w.panel));
            board->setProperty("movingThings", QVariant::fromValue<QObject *>(w.field->moving.get()));
            component.completeCreate();
            board->setParentItem(window.contentItem());
            board->setPosition(QPointF((i % columns) * tile.width(), (i / columns) * tile.height()));
            board->setSize(tile);
            game->view.reset(board);
            Game *g = game.get();
            QObject::connect(w.game.get(), &plunio::Game::outcomeDecided, w.game.get(), [g, host](const QString &o) {
                g->outcome = o;
                if (host && o == u"win"_s)
                    g->outcome += u':' + g->world.dialogs->runDialog(u"winPopup"_s)->arguments().value(0).toString();
            });
            games.push_back(std::move(game));
        }

        Load load(g_load);
        QElapsedTimer pass;
        pass.start();
        for (auto &game : games)
            game->world.game->play();
        int decided = 0;
        while (decided < g_runs && pass.elapsed() < kPassLimitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            decided = 0;
            for (const auto &game : games)
                decided += game->outcome.isEmpty() ? 0 : 1;
        }
        int won = 0;
        for (const auto &game : games)
            won += game->outcome == meant ? 1 : 0;
        state.counters["runs"] = g_runs;
        state.counters["won"] = won;
        state.counters["undecided"] = g_runs - decided;
        state.counters["loadThreads"] = g_load;
        if (won < g_runs)
            state.SetLabel(QStringLiteral("only %1 of %2 runs came to %3").arg(won).arg(g_runs).arg(meant).toStdString());
    }
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--load="))
            g_load = arg.mid(7).toInt();
        else if (arg.startsWith("--runs="))
            g_runs = qMax(1, arg.mid(7).toInt());
    }
    const QString course = kEditions + u"5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-11.json"_s;
    benchmark::RegisterBenchmark("basic-11", sideBySide, course, false, u"win"_s)
        ->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    benchmark::RegisterBenchmark("Walk with your ghost", sideBySide, kGhostCooperation + u"basic-0.json"_s, true,
                                 u"win-ghost"_s)
        ->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    benchmark::RegisterBenchmark("Ghost parade", sideBySide, kGhostCooperation + u"basic-9.json"_s, true,
                                 u"win-ghost"_s)
        ->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
