// Starts the game as main.cpp does (or, with --bare, a Qt Quick window holding one button, sized
// to fill the screen as the game's root window is, drawn by the renderer the game chooses; with
// --bare-qt-default the same window drawn by Qt's own default renderer, as any Qt Quick
// program gets it without choosing) and prints, on the monotonic clock in
// nanoseconds, when the first frame was swapped onto the screen and when the first frame showing
// the welcome screen's main menu was, then the peak resident memory, and quits. run.py starts it
// several times, reading the same clock right before it executes the probe, and compares the
// two. With --level-list the game then opens the level list (what Start does) and prints the
// longest gap between two frames in the next two seconds, the time in which the level list shows
// and the screens that lead on from it are made. With --levels LATE the game goes on as a child
// would, through the level list, level 0 and level LATE (a late, large board), printing the
// resident and peak memory and the pictures held once each has settled.
// With PLUNIO_PROBE_DOCUMENTS set the game's start also prints how many QML documents the engine
// had asked for by its first frame and by its menu (and, set to "list", each of them with the
// stage it was first asked for in), to see which screens are compiled before they are shown.
#include "screens/loadingsequence.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "shell/scenerenderer.h"
#include "shell/startup.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QSize>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlAbstractUrlInterceptor>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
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

// The pictures the window's image items hold: distinct picture and size pairs (the image cache
// keeps one copy of each) and what they take decoded at four bytes a pixel, in KiB.
void reportPictures(const char *stage, QQuickWindow *window)
{
    if (!window)
        return;
    QSet<QString> distinct;
    long long items = 0;
    long long kb = 0;
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        pending << item->childItems();
        if (!item->inherits("QQuickImageBase"))
            continue;
        const QSize size = item->property("sourceSize").toSize();
        const QString source = item->property("source").toUrl().toString();
        if (source.isEmpty() || size.isEmpty())
            continue;
        ++items;
        const QString key = source + u' ' + QString::number(size.width()) + u'x' + QString::number(size.height());
        if (!distinct.contains(key)) {
            distinct.insert(key);
            // With PLUNIO_PROBE_PICTURES set each picture is listed, to see which ones are large.
            if (qEnvironmentVariableIsSet("PLUNIO_PROBE_PICTURES"))
                std::printf("picture %s %s\n", stage, qPrintable(key));
            kb += static_cast<long long>(size.width()) * size.height() * 4 / 1024;
        }
    }
    // The items under each screen of the switcher (made or not), to see which screens are kept.
    if (qEnvironmentVariableIsSet("PLUNIO_PROBE_PICTURES")) {
        QQuickItem *switcher = visibleItem(window->contentItem(), u"viewRoot"_s);
        for (QQuickItem *screen : switcher ? switcher->childItems() : QList<QQuickItem *>()) {
            long long count = 0;
            QList<QQuickItem *> under{screen};
            while (!under.isEmpty()) {
                QQuickItem *item = under.takeFirst();
                ++count;
                under << item->childItems();
            }
            QObject *made = screen->property("item").value<QObject *>();
            // PLUNIO_PROBE_TREE=N prints each branch of more than N items (150 when not a number above 1).
            const int treeFrom = qEnvironmentVariableIntValue("PLUNIO_PROBE_TREE") > 1 ? qEnvironmentVariableIntValue("PLUNIO_PROBE_TREE") : 150;
            std::function<long long(QQuickItem *, int)> dump = [&](QQuickItem *item, int depth) -> long long {
                long long n = 1;
                QList<std::pair<long long, QQuickItem *>> kids;
                for (QQuickItem *child : item->childItems()) {
                    long long c = dump(child, depth + 1);
                    n += c;
                    kids.append({c, child});
                }
                if (n > treeFrom && depth < 14 && qEnvironmentVariableIsSet("PLUNIO_PROBE_TREE"))
                    std::printf("tree %s %*s%s %s %lld\n", stage, depth * 2, "", item->metaObject()->className(),
                                qPrintable(item->objectName()), n);
                return n;
            };
            dump(screen, 0);
            std::printf("screen %s %s %s visible %d items %lld\n", stage, screen->metaObject()->className(),
                        made ? made->metaObject()->className() : "-", screen->isVisible() ? 1 : 0, count);
        }
    }
    std::printf("stage-%s images %lld pictures %lld picture-kb %lld\n", stage, items,
                static_cast<long long>(distinct.size()), kb);
    std::fflush(stdout);
}

void reportPeakMemory()
{
    std::printf("peak-kb %lld\n", statusKb("VmHWM:"));
    std::fflush(stdout);
}

// The resident and peak memory at a stage of the start, to see where the memory goes.
void reportStage(const char *stage)
{
    std::printf("stage-%s rss %lld hwm %lld at %lld\n", stage, statusKb("VmRSS:"), statusKb("VmHWM:"), monotonicNs());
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

// The QML documents the engine asks for (each one once, on whichever thread loads it), and the
// stage of the start in which each was first asked for.
class DocumentLog : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile) {
            QMutexLocker lock(&m_mutex);
            const QString name = url.toString();
            if (!m_seen.contains(name)) {
                m_seen.insert(name);
                if (m_list)
                    std::printf("document %s %s\n", m_stage, qPrintable(name));
            }
        }
        return url;
    }
    // Prints how many documents were asked for up to now, and names the stage that follows.
    void reachedStage(const char *stage, const char *next)
    {
        QMutexLocker lock(&m_mutex);
        std::printf("documents-%s %lld\n", stage, static_cast<long long>(m_seen.size()));
        std::fflush(stdout);
        m_stage = next;
    }
    void setListed(bool list) { m_list = list; }

private:
    QMutex m_mutex;
    QSet<QString> m_seen;
    const char *m_stage = "before-first-frame";
    bool m_list = false;
};

// Set (through PLUNIO_PROBE_DOCUMENTS) for the game's start: the engine's documents are logged.
DocumentLog *documentLog = nullptr;

// Memory is read this long after the menu has been drawn, so that what the game makes right
// after its menu appears is counted too.
constexpr int settleMs = 1000;

void finish()
{
    reportStage("menu");
    reportPeakMemory();
    QCoreApplication::quit();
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

// A walk through the game as a child takes it: each step is done once the one before has
// settled, given time for what a shown screen makes after its first frame.
struct Walk {
    plunio::ViewRoot *view = nullptr;
    QQuickWindow *window = nullptr;
    int lateLevel = 0;
    int step = 0;
    QElapsedTimer since;
};

constexpr int walkSettleMs = 2500;
constexpr int walkLimitMs = 60000;

// The level was asked for: ready once its help pages show and the loading screen has closed.
bool levelHelpShown(plunio::ViewRoot *view)
{
    return view->screens()->levelHelp() && !view->screens()->loading() && !view->loading()->isRunning();
}

void walkOn(const std::shared_ptr<Walk> &walk)
{
    plunio::ViewRoot *view = walk->view;
    auto stage = [&walk](const char *name) {
        reportStage(name);
        reportPictures(name, walk->window);
    };
    auto settled = [&walk](bool ready) { return ready && walk->since.elapsed() >= walkSettleMs; };
    bool next = false;
    switch (walk->step) {
    case 0:
        stage("menu");
        view->startClicked();
        next = true;
        break;
    case 1:
        if ((next = settled(view->screens()->levelList()))) {
            stage("level-list");
            view->levelGoClicked(0);
        }
        break;
    case 2:
        if ((next = settled(levelHelpShown(view))))
            view->levelHelpPlay();
        break;
    case 3:
        if ((next = settled(view->screens()->gameplay() && !view->screens()->levelHelp()))) {
            stage("level-0");
            view->exitToLevelList();
        }
        break;
    case 4:
        if ((next = settled(view->screens()->levelList())))
            view->levelGoClicked(walk->lateLevel);
        break;
    case 5:
        if ((next = settled(levelHelpShown(view))))
            view->levelHelpPlay();
        break;
    case 6:
        if (settled(view->screens()->gameplay() && !view->screens()->levelHelp())) {
            stage("late-level");
            reportPeakMemory();
            // Everything is measured: end here; the teardown is not what this probe measures.
            std::_Exit(0);
        }
        break;
    }
    if (next) {
        ++walk->step;
        walk->since.restart();
    } else if (walk->since.elapsed() > walkLimitMs) {
        std::fprintf(stderr, "probe: step %d of the walk did not settle; screens shown: %s\n", walk->step,
                     qPrintable(view->screens()->visibleNames().join(u' ')));
        QCoreApplication::exit(1);
        return;
    }
    QTimer::singleShot(100, walk->window, [walk] { walkOn(walk); });
}

// Reports the window's first frame; the bare window's one button is its menu, drawn in it.
void watchFirstFrame(QQuickWindow *window, bool bare)
{
    afterNextFrame(window, nullptr, [bare](long long at) {
        report("first-frame", at);
        reportStage("first-frame");
        if (documentLog)
            documentLog->reachedStage("first-frame", "before-menu");
        if (bare) {
            report("menu", at);
            QTimer::singleShot(settleMs, finish);
        }
    });
}

// Once the welcome screen has switched to its menu, reports the first frame that shows it.
void watchMenu(plunio::ViewRoot *view, QQuickWindow *window, bool levelList, int lateLevel)
{
    QPointer<QQuickItem> start = visibleItem(window->contentItem(), u"btnStart"_s);
    if (!start) {
        std::fprintf(stderr, "probe: the menu shows no btnStart\n");
        QCoreApplication::exit(1);
        return;
    }
    afterNextFrame(window, start, [view, window, levelList, lateLevel](long long at) {
        report("menu", at);
        if (documentLog)
            documentLog->reachedStage("menu", "after-menu");
        if (lateLevel >= 0) {
            auto walk = std::make_shared<Walk>();
            walk->view = view;
            walk->window = window;
            walk->lateLevel = lateLevel;
            walk->since.start();
            QTimer::singleShot(settleMs, window, [walk] { walkOn(walk); });
        } else if (levelList)
            QTimer::singleShot(settleMs, window, [view, window] { openLevelList(view, window); });
        else
            QTimer::singleShot(settleMs, finish);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    const bool qtDefault = argc > 1 && qstrcmp(argv[1], "--bare-qt-default") == 0;
    const bool bare = qtDefault || (argc > 1 && qstrcmp(argv[1], "--bare") == 0);
    const bool levelList = argc > 1 && qstrcmp(argv[1], "--level-list") == 0;
    const int lateLevel = argc > 2 && qstrcmp(argv[1], "--levels") == 0 ? std::atoi(argv[2]) : -1;
    plunio::prepareProcess();
    if (qtDefault)
        plunio::useSceneRenderer(plunio::SceneRenderer::QtDefault);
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
    // The game's own name, under which it keeps its progress (run.py may put a state there).
    QCoreApplication::setApplicationName(u"plunio"_s);
    return plunio::runApplication(plunio::rootDocumentUrl(), [&app, levelList, lateLevel](QQmlApplicationEngine &engine) {
        reportStage("shared-objects");
        if (qEnvironmentVariableIsSet("PLUNIO_PROBE_DOCUMENTS")) {
            documentLog = new DocumentLog;
            documentLog->setListed(qEnvironmentVariable("PLUNIO_PROBE_DOCUMENTS") == u"list"_s);
            engine.addUrlInterceptor(documentLog);
        }
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject *object) {
            reportStage("root-created");
            if (auto *window = qobject_cast<QQuickWindow *>(object))
                watchFirstFrame(window, false);
        });
        auto *view = qobject_cast<plunio::ViewRoot *>(engine.rootContext()->contextProperty(u"viewRoot"_s).value<QObject *>());
        if (!view)
            return;
        QObject::connect(view->welcome(), &plunio::WelcomeProgress::stateChanged, &app, [view, &engine, levelList, lateLevel] {
            if (!view->welcome()->isMenu())
                return;
            auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
            if (!window) {
                std::fprintf(stderr, "probe: the game has no window\n");
                QCoreApplication::exit(1);
                return;
            }
            watchMenu(view, window, levelList, lateLevel);
        });
    });
}
