#include "engine/scheduler.h"
#include "shell/compositionroot.h"
#include "shell/filereader.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>
#include <QtQuickControls2/QQuickStyle>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // A no-op under Qt 6 (high-DPI scaling is always on); kept so older Qt builds scale too.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QT_WARNING_POP
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    qmlRegisterType<plunio::FileReader>("FileReader", 1, 0, "FileReader");
    QQuickStyle::setStyle(u"Fusion"_s);

    QGuiApplication app(argc, argv);
    int result = 0;
    {
        QQmlApplicationEngine engine;
        engine.addImportPath(u"qrc:/plunioapp/qml"_s);
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (!screens.isEmpty())
            engine.rootContext()->setContextProperty(u"windowProperty"_s, screens.first()->geometry().size());

        plunio::TimerScheduler scheduler;
        plunio::CompositionRoot root(engine, scheduler);

        const QUrl rootUrl(u"qrc:/plunioapp/qml/Main_Demo"_s);
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &app,
            [rootUrl](QObject *object, const QUrl &url) {
                if (object) {
                    QMetaObject::invokeMethod(object, "init", Qt::QueuedConnection, Q_ARG(QVariant, u"pl"_s));
                } else if (url == rootUrl) {
                    QCoreApplication::exit(-1);
                }
            },
            Qt::QueuedConnection);
        engine.load(rootUrl);
        result = app.exec();
    }
    return result;
}
