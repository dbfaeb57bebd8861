/*
 * Prepares the process before the application object exists, then runs the root document.
 */
#include "shell/startup.h"

#include "plunio_qml_plugins.h"

#include <QtGui/QGuiApplication>

int main(int argc, char *argv[])
{
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    return plunio::runApplication(plunio::rootDocumentUrl());
}
