#pragma once

#include <QtCore/QUrl>

namespace plunio {

// Runs a developer launcher document (qrc:/plunioapp/qml/Plunio/Hosted/qml/<name>.qml) with the
// game's shared objects and the hosted edition's services; returns the event loop's result,
// -1 when the document could not be created. Needs a QGuiApplication.
int runLauncher(const QUrl &document);

// The launcher document of that name.
QUrl launcherUrl(const QString &name);

} // namespace plunio
