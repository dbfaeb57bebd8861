// Measures the frames the game draws once a screen has stopped changing: starts the game as
// main.cpp does (real timers), goes by presses from the menu through the level list, the
// loading screen and the level help onto the board and through a run to its end-of-run dialog,
// and for each screen prints one JSON line: the frames swapped in the seconds after the press
// that led there, when the last of them came, how many came after the screen had settled, and
// the process's CPU time until the window went quiet. With --bare a Qt Quick window holding one
// button is pressed the same way, as the yardstick. Run it under a display (Xvfb), as run.py
// in this folder does:
//   tests/support/xvfb-test.sh 1920x1080x24 build/tests/gameplay/idle_frames [--bare] [LEVEL]
#include "testsupport.h"

#include "game/game.h"
#include "gameplay/playbutton.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "screens/welcomeprogress.h"
#include "shell/scenerenderer.h"
#include "shell/startup.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMutex>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <cstdio>
#include <functional>
#include <ctime>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

// How long each screen is watched after its press, and from when on it counts as settled: the
// slides and fades of the screens take at most 300 ms, the loading screen two seconds.
constexpr int watchMs = 4000;
constexpr int settledMs = 1000;
// A window is quiet once this long has passed without a frame.
constexpr int quietMs = 300;

double monotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

qint64 cpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The times of the swapped frames, taken on the render thread as they come.
class FrameLog
{
public:
    explicit FrameLog(QQuickWindow &window)
    {
        m_clock.start();
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            QMutexLocker lock(&m_mutex);
            m_swaps << m_clock.nsecsElapsed();
        }, Qt::DirectConnection);
    }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    QList<qint64> since(qint64 from)
    {
        QMutexLocker lock(&m_mutex);
        QList<qint64> after;
        for (qint64 t : std::as_const(m_swaps)) {
            if (t >= from)
                after << t - from;
        }
        return after;
    }

private:
    QElapsedTimer m_clock;
    QMutex m_mutex;
    QList<qint64> m_swaps;
};

// With PLUNIO_FRAMES_WHY set, each frame names the items whose place, size, opacity or
// visibility changed since the one before, to find what keeps a settled screen drawing.
class ChangeLog
{
public:
    explicit ChangeLog(QQuickWindow &window) : m_window(window)
    {
        if (qEnvironmentVariableIsEmpty("PLUNIO_FRAMES_WHY"))
            return;
        m_clock.start();
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, [this] { compare(); },
                         Qt::DirectConnection);
    }

private:
    struct Look
    {
        QRectF geometry;
        qreal opacity;
        bool visible;
        bool operator==(const Look &o) const { return geometry == o.geometry && opacity == o.opacity && visible == o.visible; }
    };
    static QString path(QQuickItem *item)
    {
        QStringList names;
        for (int depth = 0; item && depth < 6; item = item->parentItem(), ++depth)
            names.prepend(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
        return names.join(u'/');
    }
    void walk(QQuickItem *item, QHash<QQuickItem *, Look> &now)
    {
        now.insert(item, {QRectF(item->position(), item->size()), item->opacity(), item->isVisible()});
        for (QQuickItem *child : item->childItems())
            walk(child, now);
    }
    void compare()
    {
        QHash<QQuickItem *, Look> now;
        walk(m_window.contentItem(), now);
        int shown = 0;
        for (auto it = now.cbegin(); it != now.cend() && shown < 8; ++it) {
            const auto before = m_looks.constFind(it.key());
            if (before != m_looks.cend() && !(*before == it.value())) {
                std::fprintf(stderr, "changed %s\n", qPrintable(path(it.key())));
                ++shown;
            }
        }
        QHash<QString, int> shownPerScreen; // the visible items under each child of the root's view
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (!it.value().visible)
                continue;
            QQuickItem *top = it.key();
            while (top->parentItem() && top->parentItem()->objectName() != u"viewRoot")
                top = top->parentItem();
            if (top->parentItem())
                ++shownPerScreen[top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className()) : top->objectName()];
        }
        QStringList drawn;
        for (auto it = shownPerScreen.cbegin(); it != shownPerScreen.cend(); ++it)
            drawn << u"%1 %2"_s.arg(it.key()).arg(it.value());
        std::fprintf(stderr, "frame at %lld ms (%lld items; shown: %s)\n", static_cast<long long>(m_clock.elapsed()),
                     static_cast<long long>(now.size()), qPrintable(drawn.join(u", "_s)));
        m_looks = now;
    }

    QQuickWindow &m_window;
    QElapsedTimer m_clock;
    QHash<QQuickItem *, Look> m_looks;
};

class Probe
{
public:
    Probe(QQuickWindow &window) : m_window(window), m_frames(window), m_changes(window) {}

    // Presses the item and watches the screen that follows, from the moment `shown` holds when
    // given (the CPU time counts from the press); `what` names it in the report.
    void pressAndWatch(const QString &what, QQuickItem *target, const std::function<bool()> &shown = {})
    {
        if (!target) {
            std::printf("{\"screen\":\"%s\",\"error\":\"nothing to press\"}\n", qPrintable(what));
            m_failed = true;
            return;
        }
        test::waitForFrame(m_window);
        QTest::qWait(quietMs);
        const qint64 start = m_frames.now();
        const qint64 cpuStart = cpuNs();
        if (!qEnvironmentVariableIsEmpty("PLUNIO_FRAMES_WHY"))
            std::fprintf(stderr, "press for %s at monotonic %.6f\n", qPrintable(what), monotonicSeconds());
        if (target != m_window.contentItem()) {
            const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
            QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, at);
        }
        if (shown) {
            if (!QTest::qWaitFor(shown, 20000)) {
                std::printf("{\"screen\":\"%s\",\"error\":\"never shown\"}\n", qPrintable(what));
                m_failed = true;
                return;
            }
            if (!qEnvironmentVariableIsEmpty("PLUNIO_FRAMES_WHY"))
                std::fprintf(stderr, "shown %s\n", qPrintable(what));
            watch(what, m_frames.now(), cpuStart);
            return;
        }
        watch(what, start, cpuStart);
    }
    // Watches the window as it is now, without a press.
    void watch(const QString &what, qint64 start, qint64 cpuStart)
    {
        qint64 quietCpu = -1;
        qint64 lastSeen = -1;
        QElapsedTimer elapsed;
        elapsed.start();
        // The CPU time is read at the first moment the window has been quiet for quietMs.
        while (elapsed.elapsed() < watchMs) {
            QTest::qWait(10);
            const QList<qint64> swaps = m_frames.since(start);
            const qint64 last = swaps.isEmpty() ? 0 : swaps.last();
            if (last != lastSeen) {
                lastSeen = last;
                quietCpu = -1;
            }
            if (quietCpu < 0 && m_frames.now() - start - last >= qint64(quietMs) * 1000000)
                quietCpu = cpuNs() - cpuStart;
        }
        const QList<qint64> swaps = m_frames.since(start);
        int afterSettled = 0;
        QJsonArray perWindow; // frames in each 500 ms of the watch
        for (int w = 0; w < watchMs / 500; ++w)
            perWindow.append(0);
        for (qint64 t : swaps) {
            if (t >= qint64(settledMs) * 1000000)
                ++afterSettled;
            const int w = int(t / 500000000);
            if (w < perWindow.size())
                perWindow[w] = perWindow[w].toInt() + 1;
        }
        const QJsonObject report{{u"screen"_s, what},
                                 {u"frames"_s, int(swaps.size())},
                                 {u"lastFrameMs"_s, swaps.isEmpty() ? 0.0 : swaps.last() / 1e6},
                                 {u"framesAfterSettled"_s, afterSettled},
                                 {u"framesPer500ms"_s, perWindow},
                                 {u"cpuToQuietMs"_s, quietCpu < 0 ? -1.0 : quietCpu / 1e6},
                                 {u"cpuWatchMs"_s, (cpuNs() - cpuStart) / 1e6}};
        std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }
    QQuickItem *item(const QString &name)
    {
        for (int i = 0; i < 200; ++i) {
            if (QQuickItem *found = test::lastVisibleItem(m_window.contentItem(), name))
                return found;
            QTest::qWait(20);
        }
        return nullptr;
    }
    bool failed() const { return m_failed; }

private:
    QQuickWindow &m_window;
    FrameLog m_frames;
    ChangeLog m_changes;
    bool m_failed = false;
};

int runBare(int argc, char **argv)
{
    // Drawn with the renderer the game chooses, as the game is.
    chooseAndUseSceneRenderer();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Controls\n"
                    "Window { visible: true; visibility: Window.FullScreen; x: 0; y: 0\n"
                    "  width: Screen.width > 0 ? Screen.width : 1024; height: Screen.height > 0 ? Screen.height : 768\n"
                    "  Button { objectName: \"button\"; anchors.centerIn: parent; text: \"Start\" } }\n");
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    Probe probe(*window);
    probe.pressAndWatch(u"button"_s, probe.item(u"button"_s));
    return 0;
}

void script(QQmlApplicationEngine &engine, int level)
{
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    auto *view = qobject_cast<ViewRoot *>(engine.rootContext()->contextProperty(u"viewRoot"_s).value<QObject *>());
    auto *game = qobject_cast<Game *>(engine.rootContext()->contextProperty(u"game"_s).value<QObject *>());
    if (!window || !view || !game) {
        QCoreApplication::exit(2);
        return;
    }
    Probe probe(*window);
    if (!QTest::qWaitFor([view] { return view->welcome()->isMenu(); }, 30000)) {
        QCoreApplication::exit(2);
        return;
    }
    auto *levels = qobject_cast<QAbstractItemModel *>(engine.rootContext()->contextProperty(u"globalLevelList"_s).value<QObject *>());
    if (!QTest::qWaitFor([levels, level] { return levels && levels->rowCount() > level; }, 30000)) {
        QCoreApplication::exit(2);
        return;
    }
    probe.pressAndWatch(u"menu"_s, window->contentItem());
    probe.pressAndWatch(u"levelList"_s, probe.item(u"btnStart"_s));
    const QString entry = u"levelEntry%1"_s.arg(level);
    QQuickItem *row = probe.item(entry);
    for (int i = 0; i < 60 && row && row->mapToScene(QPointF(0, row->height())).y() > window->height() * 0.85; ++i) {
        test::clickItem(*window, *probe.item(u"levelListDown"_s));
        QTest::qWait(300);
    }
    if (row)
        test::clickItem(*window, *row, 0.1);
    probe.pressAndWatch(u"levelHelp"_s, probe.item(u"btnGo%1"_s.arg(level)), [view] {
        return view->screens()->visibleNames() == QStringList{u"gameplay"_s, u"levelHelp"_s};
    });
    probe.pressAndWatch(u"board"_s, probe.item(u"btnGoPlay"_s));
    // The level's own solution, as a child would have built it, and Play.
    game->codeLoad();
    QTest::qWait(PlayButton::guardMs + 1000);
    QQuickItem *play = probe.item(u"run_button"_s);
    // The end-of-run dialog, watched from the moment it shows.
    probe.pressAndWatch(u"endOfRunDialog"_s, play, [window] {
        return test::lastVisibleItem(window->contentItem(), u"winPopup"_s) != nullptr;
    });
    QCoreApplication::exit(probe.failed() ? 1 : 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);
    const int level = argc > 1 ? QByteArray(argv[1]).toInt() : 1;
    prepareProcess();
    QGuiApplication app(argc, argv);
    return runApplication(rootDocumentUrl(), [level](QQmlApplicationEngine &engine) {
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [&engine, level] {
            QTimer::singleShot(0, &engine, [&engine, level] { script(engine, level); });
        }, Qt::QueuedConnection);
    });
}
