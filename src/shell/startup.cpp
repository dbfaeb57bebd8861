#include "shell/startup.h"

#include "engine/scheduler.h"
#include "shell/compositionroot.h"
#include "shell/rootstart.h"
#include "shell/filereader.h"
#include "shell/standalonehost.h"

#include <QtCore/QMetaObject>
#include <QtCore/QStandardPaths>

#include <memory>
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
    StandaloneHost host(root.appState(), root.game(),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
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
    const int result = QCoreApplication::exec();
    engine.reset();
    root.setHost(nullptr);
    return result;
}

} // namespace plunio
