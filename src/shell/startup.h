#pragma once

#include <QtCore/QUrl>

#include <functional>

class QQmlApplicationEngine;

namespace plunio {

// The root document of this edition.
QUrl rootDocumentUrl();

// Start-up before the application object exists: the high-DPI attribute, script access to
// local and resource files, the FileReader type, the Fusion style and the scene's renderer
// (chooseAndUseSceneRenderer).
void prepareProcess();

// The process's memory habits (called by prepareProcess): big blocks given back to the system
// when freed, two allocation pools, the small pictures' atlas sized to what they need.
void limitMemory();

// Creates the engine and the shared objects, with the host that keeps the child's progress in
// the user's application data folder, loads rootUrl and runs the event loop; returns the
// loop's result: -1 when the root document could not be created. After loading, the root's
// init("pl") runs queued from the event loop, never during loading. beforeLoad, when given,
// sees the engine with every shared object published, just before the root is loaded.
// Needs a QGuiApplication.
int runApplication(const QUrl &rootUrl,
                   const std::function<void(QQmlApplicationEngine &)> &beforeLoad = {});

} // namespace plunio
