// Starts the game as main.cpp does (or, with --bare, a Qt Quick window holding one button, sized
// to fill the screen as the game's root window is) and
// prints, as wall-clock milliseconds since the epoch, when the first frame was shown and when
// the welcome screen's main menu appeared, then the peak resident memory, and quits. run.py
// starts it several times and compares the two. With --level-list the game then opens the level
// list (what Start does) and prints the longest gap between two frames in the next two seconds,
// the time in which the level list shows and the screens that lead on from it are made.
#include "screens/viewroot.h"
#include "shell/startup.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void report(const char *what)
{
    std::printf("%s %lld\n", what, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
}

// When the kernel started this process (10 ms resolution): boot time plus the start tick.
void reportProcessStart()
{
    QFile stat(u"/proc/self/stat"_s);
    QFile system(u"/proc/stat"_s);
    if (!stat.open(QIODevice::ReadOnly) || !system.open(QIODevice::ReadOnly))
        return;
    const QByteArray own = stat.readAll();
    // The fields after the command name, which is in parentheses: start time is field 22.
    const QList<QByteArray> fields = own.mid(own.lastIndexOf(')') + 2).split(' ');
    const long long ticks = fields.value(19).toLongLong();
    long long boot = 0;
    for (const QByteArray &line : system.readAll().split('\n')) {
        if (line.startsWith("btime "))
            boot = line.mid(6).trimmed().toLongLong();
    }
    std::printf("process-start %lld\n", boot * 1000 + ticks * 1000 / sysconf(_SC_CLK_TCK));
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

// Reports the window's first frame once.
void watchFirstFrame(QQuickWindow *window, bool quitAfter)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [quitAfter] {
        static bool seen = false;
        if (seen)
            return;
        seen = true;
        report("first-frame");
        reportStage("first-frame");
        if (quitAfter) {
            report("menu");
            QTimer::singleShot(settleMs, finish);
        }
    });
}

} // namespace

int main(int argc, char *argv[])
{
    const bool bare = argc > 1 && qstrcmp(argv[1], "--bare") == 0;
    const bool levelList = argc > 1 && qstrcmp(argv[1], "--level-list") == 0;
    reportProcessStart();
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
            report("menu");
            // The memory counts once the menu's frame is on the screen.
            auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
            if (!window) {
                QTimer::singleShot(settleMs, finish);
                return;
            }
            auto drawn = std::make_shared<QMetaObject::Connection>();
            *drawn = QObject::connect(window, &QQuickWindow::frameSwapped, window, [drawn, view, window, levelList] {
                QObject::disconnect(*drawn);
                if (levelList)
                    QTimer::singleShot(settleMs, window, [view, window] { openLevelList(view, window); });
                else
                    QTimer::singleShot(settleMs, finish);
            });
        });
    });
}
