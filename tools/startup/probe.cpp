// Starts the game as main.cpp does (or, with --bare, a Qt Quick window holding one button, sized
// to fill the screen as the game's root window is) and prints, on the monotonic clock in
// nanoseconds, when the first frame was swapped onto the screen and when the first frame showing
// the welcome screen's main menu was, then the peak resident memory, and quits. run.py starts it
// several times, reading the same clock right before it executes the probe, and compares the
// two. With --level-list the game then opens the level list (what Start does) and prints the
// longest gap between two frames in the next two seconds, the time in which the level list shows
// and the screens that lead on from it are made.
#include "screens/viewroot.h"
#include "shell/startup.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The clock run.py reads before it executes the probe, so both ends of a figure share it.
long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void report(const char *what, long long ns)
{
    std::printf("%s %lld\n", what, ns);
    std::fflush(stdout);
}

// A field of /proc/self/status in KiB ("VmHWM:", "VmRSS:").
long long statusKb(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

void reportPeakMemory()
{
    std::printf("peak-kb %lld\n", statusKb("VmHWM:"));
    std::fflush(stdout);
}

// The resident and peak memory at a stage of the start, to see where the memory goes.
void reportStage(const char *stage)
{
    std::printf("stage-%s rss %lld hwm %lld\n", stage, statusKb("VmRSS:"), statusKb("VmHWM:"));
    std::fflush(stdout);
    // With PLUNIO_PROBE_SMAPS=DIR each stage's memory map is kept for a look at who holds what.
    const QString folder = qEnvironmentVariable("PLUNIO_PROBE_SMAPS");
    if (!folder.isEmpty()) {
        QFile maps(u"/proc/self/smaps"_s);
        QFile copy(folder + u'/' + QString::fromLatin1(stage) + u".smaps"_s);
        if (maps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(maps.readAll());
    }
}

// Memory is read this long after the menu has been drawn, so that what the game makes right
// after its menu appears is counted too.
constexpr int settleMs = 1000;

void finish()
{
    reportStage("menu");
    reportPeakMemory();
    QCoreApplication::quit();
}

// The visible item of that name under `root`, searched breadth first; null when there is none.
QQuickItem *visibleItem(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item || !item->isVisible())
            continue;
        if (item->objectName() == name)
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

// Calls `then` on the window's thread with the time at which the window swapped the first frame
// whose scene was taken over from the items after this call, and in which `shown` (when given)
// was visible. The time is read where the frame is swapped, which under the threaded render loop
// is the render thread; the scene is taken over while the items' thread waits, so `shown` can be
// read there.
void afterNextFrame(QQuickWindow *window, QPointer<QQuickItem> shown, std::function<void(long long)> then)
{
    struct Watch {
        std::atomic<bool> synced{false};
        std::atomic<bool> done{false};
        QMetaObject::Connection sync;
        QMetaObject::Connection swap;
    };
    auto watch = std::make_shared<Watch>();
    watch->sync = QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [watch, shown] {
        if (!shown || shown->isVisible())
            watch->synced = true;
    }, Qt::DirectConnection);
    watch->swap = QObject::connect(window, &QQuickWindow::frameSwapped, window, [watch, window, then] {
        if (!watch->synced || watch->done.exchange(true))
            return;
        const long long at = monotonicNs();
        QMetaObject::invokeMethod(window, [watch, then, at] {
            QObject::disconnect(watch->sync);
            QObject::disconnect(watch->swap);
            then(at);
        }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    window->update();
}

// The frames drawn after the level list is asked for, and the longest gap between two of them.
constexpr int watchMs = 2000;

void openLevelList(plunio::ViewRoot *view, QQuickWindow *window)
{
    reportStage("menu");
    reportPeakMemory();
    auto last = std::make_shared<QElapsedTimer>();
    auto worst = std::make_shared<qint64>(0);
    last->start();
    // Drawn again and again, as while something moves, so that a gap is time the window was busy.
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, last, worst, since] {
        const qint64 gap = last->restart();
        *worst = std::max(*worst, gap);
        if (gap > 50)
            std::printf("level-list-gap %lld at %lld\n", static_cast<long long>(gap), static_cast<long long>(since->elapsed()));
        window->update();
    });
    window->update();
    view->startClicked();
    QTimer::singleShot(watchMs, window, [worst] {
        std::printf("level-list-worst-frame-ms %lld\n", static_cast<long long>(*worst));
        reportStage("level-list");
        QCoreApplication::quit();
    });
}

// Reports the window's first frame; the bare window's one button is its menu, drawn in it.
void watchFirstFrame(QQuickWindow *window, bool bare)
{
    afterNextFrame(window, nullptr, [bare](long long at) {
        report("first-frame", at);
        reportStage("first-frame");
        if (bare) {
            report("menu", at);
            QTimer::singleShot(settleMs, finish);
        }
    });
}

// Once the welcome screen has switched to its menu, reports the first frame that shows it.
void watchMenu(plunio::ViewRoot *view, QQuickWindow *window, bool levelList)
{
    QPointer<QQuickItem> start = visibleItem(window->contentItem(), u"btnStart"_s);
    if (!start) {
        std::fprintf(stderr, "probe: the menu shows no btnStart\n");
        QCoreApplication::exit(1);
        return;
    }
    afterNextFrame(window, start, [view, window, levelList](long long at) {
        report("menu", at);
        if (levelList)
            QTimer::singleShot(settleMs, window, [view, window] { openLevelList(view, window); });
        else
            QTimer::singleShot(settleMs, finish);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    const bool bare = argc > 1 && qstrcmp(argv[1], "--bare") == 0;
    const bool levelList = argc > 1 && qstrcmp(argv[1], "--level-list") == 0;
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    reportStage("application");
    if (bare) {
        QQmlApplicationEngine engine;
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject *object) {
            if (auto *window = qobject_cast<QQuickWindow *>(object))
                watchFirstFrame(window, true);
        });
        engine.loadData("import QtQuick\nimport QtQuick.Controls\n"
                        "Window { visible: true; visibility: Window.FullScreen; x: 0; y: 0\n"
                        "  width: Screen.width > 0 ? Screen.width : 1024; height: Screen.height > 0 ? Screen.height : 768\n"
                        "  Button { anchors.centerIn: parent; text: \"Start\" } }\n");
        return QCoreApplication::exec();
    }
    return plunio::runApplication(plunio::rootDocumentUrl(), [&app, levelList](QQmlApplicationEngine &engine) {
        reportStage("shared-objects");
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject *object) {
            reportStage("root-created");
            if (auto *window = qobject_cast<QQuickWindow *>(object))
                watchFirstFrame(window, false);
        });
        auto *view = qobject_cast<plunio::ViewRoot *>(engine.rootContext()->contextProperty(u"viewRoot"_s).value<QObject *>());
        if (!view)
            return;
        QObject::connect(view->welcome(), &plunio::WelcomeProgress::stateChanged, &app, [view, &engine, levelList] {
            if (!view->welcome()->isMenu())
                return;
            auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
            if (!window) {
                std::fprintf(stderr, "probe: the game has no window\n");
                QCoreApplication::exit(1);
                return;
            }
            watchMenu(view, window, levelList);
        });
    });
}
