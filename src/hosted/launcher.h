#pragma once

#include "hosted/hostedservices.h"

#include <QtCore/QUrl>

#include <functional>

class QQmlApplicationEngine;

namespace plunio {

class CompositionRoot;

// What a caller may add to a launcher's start; the launchers themselves add nothing. Tests run
// the same launcher with their own ports and level folder, and look on through `started`.
struct LauncherSetup
{
    // Changes the services' options before they are made.
    std::function<void(HostedServices::Options &)> options;
    // Everything is made and published; the document is about to load.
    std::function<void(QQmlApplicationEngine &, CompositionRoot &, HostedServices &)> started;
};

// Runs a developer launcher document (qrc:/plunioapp/qml/Plunio/Hosted/qml/<name>.qml) with the
// game's shared objects and the hosted edition's services; returns the event loop's result,
// -1 when the document could not be created, kRefusedOptions (after saying why on stderr) when
// the command line names a set-up that cannot work or the host's server cannot listen on its
// port. Needs a QGuiApplication.
int runLauncher(const QUrl &document, const LauncherSetup &setup = {});

inline constexpr int kRefusedOptions = 2;

// The launcher document of that name.
QUrl launcherUrl(const QString &name);
// What the launcher of that document takes from the command line.
PlayerOptions::Accepts launcherAccepts(const QUrl &document);

} // namespace plunio
