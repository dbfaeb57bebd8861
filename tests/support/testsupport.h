#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>

class QObject;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace plunio {
class CompositionRoot;
class ManualScheduler;
}

namespace plunio::test {

// Prepares a QML engine the way the game does: the import path of the compiled-in modules and
// every shared object of the composition root, driven by a manual clock (see sharedObjects()),
// with the host that keeps the progress in `dataFolder` (empty: a temporary folder of the
// engine's own).
void prepareEngine(QQmlEngine &engine, const QString &dataFolder = {});

// The composition root that prepareEngine() gave the engine (null when it was not prepared),
// and its manual clock.
CompositionRoot *sharedObjects(QQmlEngine &engine);
ManualScheduler *manualScheduler(QQmlEngine &engine);

// Creates the component at url in the engine's root context; returns null and fills errors
// when it cannot be created. The caller owns the object.
QObject *createFromUrl(QQmlEngine &engine, const QUrl &url, QString *errors = nullptr);

// Folder where tests write their screenshots (PLUNIO_SCREENSHOT_DIR, else ./screenshots).
QString screenshotDir();

// Renders the window and writes it as <screenshotDir>/<name>.png; returns the path, or an
// empty string when the grab failed.
QString writeScreenshot(QQuickWindow &window, const QString &name);

// Shows an item alone in a window of the given size, renders it and writes <name>.png; returns
// the path or an empty string.
QString writeItemScreenshot(QQuickItem &item, const QString &name, QSize size = QSize(1024, 768));

// The last visible item of that name with a size under `root`, searched breadth first (the last
// match wins, as the tutorial finds its targets); null when there is none.
QQuickItem *lastVisibleItem(QQuickItem *root, const QString &name);

// Waits until the window has drawn a new frame, so that what was laid out since is where it is
// seen (items in layouts take their places when the frame is prepared); at most one second.
void waitForFrame(QQuickWindow &window);

// A left click on `target` at a point given as fractions of its size, once the window has drawn
// what it shows, then the 220 ms the kit's buttons need before they take another click.
void clickItem(QQuickWindow &window, QQuickItem &target, qreal fx = 0.5, qreal fy = 0.5);

// The item a press at `scenePoint` meets first: the topmost visible item there that draws
// something or takes presses (null when none does).
QQuickItem *topItemAt(QQuickWindow &window, QPointF scenePoint);
// The topmost visible item under `item` at a point of the scene of which `counts` holds, later
// children and higher z lying on top; null when none does.
QQuickItem *topmostUnder(QQuickItem *item, QPointF scenePoint, const std::function<bool(const QQuickItem &)> &counts);

// What keeps the child from seeing `target` at the point given as fractions of its size (its
// centre by default), once the window has drawn a frame: "" when it is visible there, inside
// the window and not covered, else why not, in words for a failure message.
QString whyNotSeen(QQuickWindow &window, QQuickItem *target, qreal fx = 0.5, qreal fy = 0.5);

// Where a hero or ghost picture is drawn against cell `cell` of the board view `render` (a
// BoardRender): "" when its bottom middle is the cell's reference point (0.45 cell right of and
// 0.9 cell below the cell's corner, as far as half a pixel), else where each lies, in words for
// a failure message.
QString drawnOffCell(QQuickItem &render, QQuickItem &sprite, int cell);

// The slice of a table's rows one of several ctest entries runs, named by the environment
// variable `variable` as "K/N" (K from 1): every N-th row, starting at row K; every row when the
// variable is unset or malformed.
struct Shard
{
    int index = 0;
    int count = 1;
    bool keeps(int position) const { return position % count == index; }
};
Shard shardFromEnvironment(const char *variable);

} // namespace plunio::test
