// A developer launcher as the two-player road test starts it: the same launcher document on the
// same objects as plunio-viewer-server or plunio-viewer-client, with the test's port and level
// folder, and the test's driver in the process.
//   e2e_launcher --document NAME --driver SERVER --as NAME [--port N] [--levels URL] [--player ARGS]
// --port: where a host listens, or where a client's socket goes; --levels: the folder holding
// one folder of level files per edition id; --player: the player's own command line, as one
// text ("--config pc-server --type 30").
#include "launcherdriver.h"

#include "hosted/launcher.h"
#include "network/websocketcontroller.h"
#include "shell/compositionroot.h"
#include "shell/startup.h"

#include "plunio_qml_plugins.h"

#include <QtCore/QCommandLineParser>
#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;
using namespace plunio;

int main(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Quorvel"_s);
    QCoreApplication::setApplicationName(u"plunio"_s);
    QCommandLineParser parser;
    const QCommandLineOption document(u"document"_s, u"launcher document"_s, u"name"_s);
    const QCommandLineOption driver(u"driver"_s, u"the test's local server"_s, u"name"_s);
    // Not "--name", which the X11 platform takes for itself.
    const QCommandLineOption name(u"as"_s, u"this process's name for the test"_s, u"name"_s);
    const QCommandLineOption port(u"port"_s, u"two-player port"_s, u"port"_s);
    const QCommandLineOption levels(u"levels"_s, u"level folder"_s, u"url"_s);
    const QCommandLineOption player(u"player"_s, u"the player's options"_s, u"arguments"_s);
    parser.addOptions({document, driver, name, port, levels, player});
    parser.process(app);

    const bool host = parser.value(document) == u"QuorvelViewerServer" || parser.value(player).contains(u"server"_s);
    LauncherSetup setup;
    setup.options = [&](HostedServices::Options &options) {
        // The player reads none of the test's options, only its own.
        options.arguments = QStringList{QCoreApplication::arguments().value(0)}
                            + parser.value(player).split(u' ', Qt::SkipEmptyParts);
        options.localServerOnly = true;
        if (host && parser.isSet(port))
            options.serverPort = parser.value(port).toInt();
        options.levelFolder = parser.value(levels);
    };
    LauncherDriver *theDriver = nullptr;
    setup.started = [&](QQmlApplicationEngine &engine, CompositionRoot &root, HostedServices &hosted) {
        if (!host && parser.isSet(port))
            root.webSocketController().setPort(parser.value(port));
        theDriver = new LauncherDriver(engine, root, hosted, parser.value(driver), parser.value(name));
    };
    const int result = runLauncher(launcherUrl(parser.value(document)), setup);
    delete theDriver;
    return result;
}
