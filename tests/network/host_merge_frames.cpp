// Measures what the host's window goes through when two players' large programs arrive: in
// the game's own window (host role, two players on a stand-in server), player II's and then
// player I's program of N blocks each are received, merged and shown behind the blank blocks,
// and Play uncovers them. The window draws continuously; the tool prints one JSON line with
// the longest gap between two drawn frames at each step and over all of them from the first
// program's arrival to the run (with the time the window's thread itself worked in the longest
// gap of Play, which a busy machine does not stretch), and the process's resident memory before,
// after the merge and after Play (its peak too, and its growth).
// A measuring tool, not a test: it asserts nothing about the figures. Run it under a display:
//   tests/support/xvfb-test.sh 1920x1080x24 build/tests/network/host_merge_frames [BLOCKS]
#include "hostwindow.h"
#include "longprogram.h"
#include "processmemory.h"

#include "editor/codeeditor.h"
#include "editor/programstrips.h"
#include "network/networkmessages.h"
#include "network/websocketcontroller.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <pthread.h>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

int blocksPerPlayer = 10'000;

// The longest gap between two frames, and the time the window's thread worked in it, in ms.
struct Gap {
    double ms = 0;
    double workedMs = 0;
};

// Frames swapped while `what` runs and for `ms` after.
struct FrameClock {
    QQuickWindow &window;
    QElapsedTimer clock;
    clockid_t windowThread;
    // When each frame was swapped, and the window thread's processor time then.
    QList<qint64> swaps;
    QList<qint64> worked;
    explicit FrameClock(QQuickWindow &w) : window(w)
    {
        pthread_getcpuclockid(pthread_self(), &windowThread);
        clock.start();
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            swaps << clock.nsecsElapsed();
            worked << workedNs();
            window.update();
        });
    }
    qint64 workedNs() const
    {
        timespec now{};
        clock_gettime(windowThread, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }
    // `ms` after `what`, and at least until `done` holds (at most a minute).
    Gap longestGap(const std::function<void()> &what, int ms, const std::function<bool()> &done = {})
    {
        waitForFrame(window);
        swaps.clear();
        worked.clear();
        swaps << clock.nsecsElapsed();
        worked << workedNs();
        what();
        QTest::qWait(ms);
        if (done && !QTest::qWaitFor(done, 60'000))
            qWarning("the step did not end within a minute");
        swaps << clock.nsecsElapsed();
        worked << workedNs();
        Gap worst;
        for (int i = 1; i < swaps.size() && i < worked.size(); ++i) {
            const double gap = (swaps.at(i) - swaps.at(i - 1)) / 1e6;
            if (gap > worst.ms)
                worst = {gap, (worked.at(i) - worked.at(i - 1)) / 1e6};
        }
        return worst;
    }
    double longestGapMs(const std::function<void()> &what, int ms, const std::function<bool()> &done = {})
    {
        return longestGap(what, ms, done).ms;
    }
    static void waitForFrame(QQuickWindow &w) { plunio::test::waitForFrame(w); }
};

} // namespace

class HostMergeFrames : public QObject
{
    Q_OBJECT
private slots:
    void measure();
};

void HostMergeFrames::measure()
{
    GameWindow game({.role = WebSocketController::Server});
    QVERIFY(!QTest::currentTestFailed());
    WebSocketController &controller = game.root().webSocketController();
    ProgramStrips &strips = game.root().codeEditor().strips();
    test::FakeHostLink link;
    fixture::joinAndOpenLevel(game, link);
    QVERIFY(!QTest::currentTestFailed());

    const QString second = controller.getCodeMessage(fixture::longProgram(blocksPerPlayer, u"b1"_s).toVariantMap(), u"b1"_s, 1);
    const QString first = controller.getCodeMessage(fixture::longProgram(blocksPerPlayer, u"main"_s).toVariantMap(), u"main"_s, 0);
    FrameClock frames(game.window());
    QTest::qWait(500);
    const double before = fixture::memoryMb("VmRSS:");
    // The same window with nothing to do, for the machine's own pace.
    const double idleGap = frames.longestGapMs([] {}, 1000);
    const double secondGap = frames.longestGapMs([&] { link.receive(1, second); }, 1000);
    // The host merges between frames: the strips have both programs once it is done.
    QElapsedTimer handling;
    qint64 mergeCallNs = 0;
    qint64 shownNs = -1;
    const auto shown = [&] { return strips.blocksModel() && strips.blocksModel1() && strips.blocksModel1()->count() > 0; };
    QObject::connect(&strips, &ProgramStrips::blocksModel1Changed, &strips, [&] {
        if (shownNs < 0 && shown())
            shownNs = handling.nsecsElapsed();
    });
    const double mergeGap = frames.longestGapMs([&] {
        handling.start();
        link.receive(0, first);
        mergeCallNs = handling.nsecsElapsed();
    }, 3000, shown);
    QVERIFY(shown());
    const double merged = fixture::memoryMb("VmRSS:");
    const Gap playGap = frames.longestGap([&] { game.pressPlay(); }, 3000);
    const double played = fixture::memoryMb("VmRSS:");
    const QJsonObject report{{u"blocksPerPlayer"_s, blocksPerPlayer},
                             {u"longestGapMsIdle"_s, idleGap},
                             {u"longestGapMsSecondPlayer"_s, secondGap},
                             {u"longestGapMsMerge"_s, mergeGap},
                             {u"mergeHandlingMs"_s, mergeCallNs / 1e6},
                             {u"mergedShownAfterMs"_s, shownNs / 1e6},
                             {u"longestGapMsPlay"_s, playGap.ms},
                             {u"workedMsInLongestGapPlay"_s, playGap.workedMs},
                             {u"longestGapMsArrivalToRun"_s, std::max({secondGap, mergeGap, playGap.ms})},
                             {u"rssMbBefore"_s, before},
                             {u"rssMbMerged"_s, merged},
                             {u"rssMbPlayed"_s, played},
                             {u"rssMbPeak"_s, fixture::memoryMb("VmHWM:")},
                             {u"rssMbGrowth"_s, played - before}};
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
}

int main(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    // The block count is the first argument that is a number; the rest go to Qt Test.
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        bool number = false;
        const int n = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (i > 0 && number && n > 2)
            blocksPerPlayer = n;
        else
            args << QString::fromLocal8Bit(argv[i]);
    }
    HostMergeFrames tool;
    return QTest::qExec(&tool, args);
}

#include "host_merge_frames.moc"
