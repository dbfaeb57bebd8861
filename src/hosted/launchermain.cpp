// A developer launcher: the hosted game in the launcher document named at build time.
#include "hosted/launcher.h"
#include "shell/startup.h"

#include "plunio_qml_plugins.h"

#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    // The player's state folder is the user's application data folder of this name.
    QCoreApplication::setOrganizationName(u"Quorvel"_s);
    QCoreApplication::setApplicationName(u"plunio"_s);
    return plunio::runLauncher(plunio::launcherUrl(QStringLiteral(PLUNIO_LAUNCHER_DOCUMENT)));
}
