/*
 * Runs one launcher document from start to exit. The document's name decides which command-line
 * options are accepted; the services then parse the arguments, and only a usable command line gets
 * as far as publishing the context objects, loading the document and entering the event loop. The
 * engine is destroyed before the services and the composition root, because its documents refer to
 * their objects.
 */
#include "hosted/launcher.h"

#include "engine/scheduler.h"
#include "hosted/hostedservices.h"
#include "hosted/quorvel/websocketserver.h"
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

PlayerOptions::Accepts launcherAccepts(const QUrl &document)
{
    // Reverses launcherUrl: "Viewer.qml" is cut at the first dot to "Viewer". A document not named
    // below gets the default Accepts.
    const QString name = document.fileName().section(u'.', 0, 0);
    // The plain viewer has no player to hand it a configuration; the two-player launchers play
    // the set-up their documents fix.
    if (name == u"Viewer")
        return {false, true, u"the plain viewer has no player configuration; use plunio-quorvel-viewer"_s};
    if (name == u"QuorvelViewerClient")
        return {false, false, u"a client plays the levels of the host it joins"_s};
    if (name == u"QuorvelViewerServer")
        return {false, false,
                u"it is a host on the first two-player package (type 28); for another package start "
                "plunio-quorvel-viewer --config pc-server --type N"_s};
    return {};
}

int runLauncher(const QUrl &document, const LauncherSetup &setup)
{
    TimerScheduler scheduler;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(u"qrc:/plunioapp/qml"_s);
    // Stays -1 when loading leaves no root object.
    int result = -1;
    {
        CompositionRoot root(*engine, scheduler);
        HostedServices::Options options;
        options.stateFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/state"_s;
        options.arguments = QCoreApplication::arguments();
        options.accepts = launcherAccepts(document);
        options.quit = [] { QCoreApplication::quit(); };
        // Runs after the defaults are filled in, so the caller's values win, and before the
        // services read them.
        if (setup.options)
            setup.options(options);
        HostedServices hosted(root, options);
        const auto refuse = [](const QString &why) {
            // Prefixes the message with the last part of the program path: "/opt/bin/viewer" gives
            // "viewer".
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::arguments().value(0).section(u'/', -1)),
                         qPrintable(why));
        };
        if (!hosted.startError().isEmpty()) {
            refuse(hosted.startError());
            result = kRefusedOptions;
        } else {
            // A host that cannot listen would run on, unreachable by every client.
            bool unreachable = false;
            // Connected before the document loads, so that a listen failure during loading is
            // caught too.
            QObject::connect(&hosted.server(), &QuorvelWebSocketServer::listenFailed, qApp,
                             [&unreachable, &hosted, refuse](const QString &why) {
                                 refuse(u"cannot listen for players on port %1: %2"_s.arg(hosted.server().port()).arg(why));
                                 unreachable = true;
                                 QCoreApplication::exit(kRefusedOptions);
                             });
            // The context properties must exist before load(), which evaluates the document's
            // bindings.
            hosted.publish(*engine->rootContext());
            if (setup.started)
                setup.started(*engine, root, hosted);
            engine->load(document);
            // exit() has no effect before exec() has started a loop, so a failure during load() is
            // recognised by the flag instead.
            if (unreachable)
                result = kRefusedOptions;
            else if (!engine->rootObjects().isEmpty())
                result = QCoreApplication::exec();
        }
        // Must stay inside this block: hosted and root are destroyed at its end, and the documents
        // still use them until then.
        engine.reset();
    }
    return result;
}

} // namespace plunio
