#include "shell/startup.h"

#include "engine/scheduler.h"
#include "shell/compositionroot.h"
#include "shell/gameend.h"
#include "shell/rootstart.h"
#include "shell/scenerenderer.h"
#include "shell/filereader.h"
#include "shell/standalonehost.h"

#include <QtCore/QMetaObject>
#include <QtCore/QStandardPaths>

#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQml/qqml.h>
#include <QtQuickControls2/QQuickStyle>

using namespace Qt::StringLiterals;

namespace plunio {

QUrl rootDocumentUrl()
{
    return QUrl(u"qrc:/plunioapp/qml/Main_Demo"_s);
}

void prepareProcess()
{
    // A no-op under Qt 6 (high-DPI scaling is always on); kept so older Qt builds scale too.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QT_WARNING_POP
    // The root's translation loader reads resource files with synchronous requests.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    qmlRegisterType<FileReader>("FileReader", 1, 0, "FileReader");
    QQuickStyle::setStyle(u"Fusion"_s);
    chooseAndUseSceneRenderer();
    limitMemory();
}

void limitMemory()
{
#ifdef __GLIBC__
    // Large blocks (decoded pictures, a level's board, textures of a software renderer) are
    // mapped on their own and given back when freed; by default the allocator raises this
    // limit after the first such block is freed, and the memory of a closed screen then stays.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The render and loader threads share two pools rather than each keeping one.
    mallopt(M_ARENA_MAX, 2);
#endif
    // The scene graph's atlas of small pictures is a square the width of the screen (16 MiB
    // at 1920 wide), allocated whole. The pictures a level shows in it (fields, icons, heroes)
    // take about 2 MiB, the loading screen's picture is a texture of its own: 2048x512 (4 MiB)
    // holds them with an end-of-run picture beside them. A picture that finds no room in it
    // gets a texture of its own and is drawn the same.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "2048");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
}

int runApplication(const QUrl &rootUrl, const std::function<void(QQmlApplicationEngine &)> &beforeLoad)
{
    auto *app = QCoreApplication::instance();
    TimerScheduler scheduler;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(u"qrc:/plunioapp/qml"_s);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        engine->rootContext()->setContextProperty(u"windowProperty"_s, screens.first()->geometry().size());

    CompositionRoot root(*engine, scheduler);
    // The child's progress is kept in the user's application data folder between runs.
    StandaloneHost host(root, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    root.setHost(&host);
    if (beforeLoad)
        beforeLoad(*engine);

    // Queued: runs from the event loop, so init never runs during loading.
    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreated, app,
        [rootUrl, &root](QObject *object, const QUrl &url) {
            if (object)
                root.rootStart().requestInit(u"pl"_s);
            else if (url == rootUrl)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine->load(rootUrl);
    // A termination signal (a logout, a kill) ends the game as its End does, keeping its work.
    GameEnd::quitOnTerminationSignals();
    const int result = QCoreApplication::exec();
    engine.reset();
    root.setHost(nullptr);
    return result;
}

} // namespace plunio
