#pragma once

#include <QtCore/QString>

class QQmlEngine;
class QQuickWindow;

namespace plunio::test {

// Prepares a QML engine the way the game does (import path of the compiled-in modules).
void prepareEngine(QQmlEngine &engine);

// Folder where tests write their screenshots (PLUNIO_SCREENSHOT_DIR, else ./screenshots).
QString screenshotDir();

// Renders the window and writes it as <screenshotDir>/<name>.png; returns the path, or an
// empty string when the grab failed.
QString writeScreenshot(QQuickWindow &window, const QString &name);

} // namespace plunio::test
