// What the host's window goes through when two players' large programs arrive: in the game's
// own window (host role, two players on a stand-in server), player II's and then player I's
// program of N blocks each are received, merged and shown behind the blank blocks, and Play
// uncovers them. The window draws continuously; each step's figures are the longest gap between
// two drawn frames and the time the window's thread itself worked in it (which a busy machine
// does not stretch), in ms, and the process's resident memory before and after. The manual time
// is the longest gap from the first program's arrival to the run.
// Run it under a display at the game's size:
//   tests/support/xvfb-test.sh 1920x1080x24 build/tests/network/bench_hostmerge
//   ... --benchmark_filter=/10000 --benchmark_repetitions=5
#include "hostwindow.h"
#include "longprogram.h"
#include "processmemory.h"

#include "editor/codeeditor.h"
#include "editor/programstrips.h"
#include "network/networkmessages.h"
#include "network/websocketcontroller.h"

#include <QtCore/QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <pthread.h>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The longest gap between two frames, and the time the window's thread worked in it, in ms.
struct Gap {
    double ms = 0;
    double workedMs = 0;
};

// Frames swapped while a step runs and for a while after.
class FrameClock
{
public:
    explicit FrameClock(QQuickWindow &window) : m_window(window)
    {
        pthread_getcpuclockid(pthread_self(), &m_thread);
        m_clock.start();
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_window, [this] {
            mark();
            m_window.update();
        });
    }
    // `what`, then `ms`, and at least until `done` holds (at most a minute).
    Gap longestGap(const std::function<void()> &what, int ms, const std::function<bool()> &done = {})
    {
        test::waitForFrame(m_window);
        m_swaps.clear();
        m_worked.clear();
        mark();
        what();
        QTest::qWait(ms);
        if (done && !QTest::qWaitFor(done, 60'000))
            qWarning("the step did not end within a minute");
        mark();
        Gap worst;
        for (qsizetype i = 1; i < m_swaps.size(); ++i) {
            const double gap = (m_swaps.at(i) - m_swaps.at(i - 1)) / 1e6;
            if (gap > worst.ms)
                worst = {gap, (m_worked.at(i) - m_worked.at(i - 1)) / 1e6};
        }
        return worst;
    }

private:
    void mark()
    {
        timespec now{};
        clock_gettime(m_thread, &now);
        m_swaps << m_clock.nsecsElapsed();
        m_worked << qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

    QQuickWindow &m_window;
    QElapsedTimer m_clock;
    clockid_t m_thread{};
    QList<qint64> m_swaps;
    QList<qint64> m_worked;
};

void put(benchmark::State &state, const char *step, const Gap &gap)
{
    state.counters[std::string(step) + "GapMs"] = gap.ms;
    state.counters[std::string(step) + "WorkedMs"] = gap.workedMs;
}

void hostMerge(benchmark::State &state)
{
    const int blocks = int(state.range(0));
    for (auto _ : state) {
        GameWindow game({.role = WebSocketController::Server});
        if (QTest::currentTestFailed()) {
            state.SkipWithError("the game's window did not start");
            return;
        }
        WebSocketController &controller = game.root().webSocketController();
        ProgramStrips &strips = game.root().codeEditor().strips();
        test::FakeHostLink link;
        fixture::joinAndOpenLevel(game, link);
        if (QTest::currentTestFailed()) {
            state.SkipWithError("the level did not open");
            return;
        }
        const QString second = controller.getCodeMessage(fixture::longProgram(blocks, u"b1"_s).toVariantMap(), u"b1"_s, 1);
        const QString first = controller.getCodeMessage(fixture::longProgram(blocks, u"main"_s).toVariantMap(), u"main"_s, 0);
        FrameClock frames(game.window());
        QTest::qWait(500);
        const double before = fixture::memoryMb("VmRSS:");
        // The same window with nothing to do, for the machine's own pace.
        const Gap idle = frames.longestGap([] {}, 1000);
        const Gap arrival = frames.longestGap([&] { link.receive(1, second); }, 1000);
        // The host merges between frames: the strips have both programs once it is done.
        const auto shown = [&] { return strips.blocksModel() && strips.blocksModel1() && strips.blocksModel1()->count() > 0; };
        const Gap merge = frames.longestGap([&] { link.receive(0, first); }, 3000, shown);
        if (!shown()) {
            state.SkipWithError("the merged program was not shown");
            return;
        }
        const double merged = fixture::memoryMb("VmRSS:");
        const Gap play = frames.longestGap([&] { game.pressPlay(); }, 3000);
        const double played = fixture::memoryMb("VmRSS:");
        state.SetIterationTime(std::max({arrival.ms, merge.ms, play.ms}) / 1e3);
        put(state, "idle", idle);
        put(state, "arrival", arrival);
        put(state, "merge", merge);
        put(state, "play", play);
        state.counters["rssMbBefore"] = before;
        state.counters["rssMbMerged"] = merged;
        state.counters["rssMbGrowth"] = played - before;
    }
}

BENCHMARK(hostMerge)->Arg(300)->Arg(10'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window's helpers check what they do with Qt Test's macros, which need a test running: the
// benchmarks run inside one.
class HostMergeBench : public QObject
{
    Q_OBJECT
private slots:
    void run() { benchmark::RunSpecifiedBenchmarks(); }
};

} // namespace

int main(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    HostMergeBench bench;
    // What is left of the arguments goes to Qt Test.
    const int failed = QTest::qExec(&bench, argc, argv);
    benchmark::Shutdown();
    return failed;
}

#include "bench_hostmerge.moc"
