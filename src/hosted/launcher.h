#pragma once

#include <QtCore/QUrl>

namespace plunio {

// Runs a developer launcher document (qrc:/plunioapp/qml/Plunio/Hosted/qml/<name>.qml) with the
// game's shared objects and the hosted edition's services; returns the event loop's result,
// -1 when the document could not be created, kRefusedOptions (after saying why on stderr) when
// the command line names a set-up that cannot work. Needs a QGuiApplication.
int runLauncher(const QUrl &document);

inline constexpr int kRefusedOptions = 2;

// The launcher document of that name.
QUrl launcherUrl(const QString &name);

} // namespace plunio
