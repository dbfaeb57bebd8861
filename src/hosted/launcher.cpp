#include "hosted/launcher.h"

#include "engine/scheduler.h"
#include "hosted/hostedservices.h"
#include "shell/compositionroot.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>
#include <QtQml/QQmlApplicationEngine>
#include <QtQml/QQmlContext>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace plunio {

QUrl launcherUrl(const QString &name)
{
    return QUrl(u"qrc:/plunioapp/qml/Plunio/Hosted/qml/"_s + name + u".qml"_s);
}

int runLauncher(const QUrl &document, const LauncherSetup &setup)
{
    TimerScheduler scheduler;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(u"qrc:/plunioapp/qml"_s);
    int result = -1;
    {
        CompositionRoot root(*engine, scheduler);
        HostedServices::Options options;
        options.stateFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/state"_s;
        options.arguments = QCoreApplication::arguments();
        options.quit = [] { QCoreApplication::quit(); };
        if (setup.options)
            setup.options(options);
        HostedServices hosted(root, options);
        if (!hosted.startError().isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(hosted.startError()));
            result = kRefusedOptions;
        } else {
            hosted.publish(*engine->rootContext());
            if (setup.started)
                setup.started(*engine, root, hosted);
            engine->load(document);
            if (!engine->rootObjects().isEmpty())
                result = QCoreApplication::exec();
        }
        engine.reset();
    }
    return result;
}

} // namespace plunio
