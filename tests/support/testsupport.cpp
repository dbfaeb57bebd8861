/*
 * Gives tests a QML engine set up with the game's shared objects, and helpers that draw, click and
 * inspect what is on screen. prepareEngine() hangs one holder object on the engine;
 * sharedObjects() and manualScheduler() look it up there, so they give null until it has run. The
 * click and visibility helpers wait for a drawn frame before they read positions from the live
 * items. whyNotSeen() and drawnOffCell() answer with an empty string for a pass and a sentence for
 * a failure.
 */
#include "testsupport.h"

#include "shell/sound/soundoutput.h"

#include "engine/scheduler.h"
#include "shell/compositionroot.h"
#include "shell/standalonehost.h"
#include "uikit/qml/texturepictures.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace plunio::test {

namespace {

// Owns the manual clock, the composition root of one prepared engine, its host that keeps the
// progress as the game does, and the folders that stand in for the user's cache and data
// (removed with the engine unless a data folder was given), so no test writes into a user's
// folders or into another test's.
class SharedObjectsHolder : public QObject
{
public:
    SharedObjectsHolder(QQmlEngine &engine, const QString &dataFolder)
        : QObject(&engine)
        , scheduler(std::make_unique<ManualScheduler>())
        , root(new CompositionRoot(engine, *scheduler, &sounds, this, cache.path()))
        , host(std::make_unique<StandaloneHost>(*root, dataFolder.isEmpty() ? data.path() : dataFolder))
    {
        // holder() finds the object by this name alone: the class has no Q_OBJECT, so findChild()
        // sees a plain QObject. No other direct child of the engine may carry the name.
        setObjectName(u"plunioTestSharedObjects"_s);
        root->setHost(host.get());
    }
    ~SharedObjectsHolder() override
    {
        // The host was built on the root, so it is detached and destroyed first. The root is
        // deleted here because the clock, sounds and cache folder it was given die right after
        // this body, while ~QObject would delete leftover children only later.
        root->setHost(nullptr);
        host.reset();
        delete root;
    }
    QTemporaryDir cache;
    QTemporaryDir data;
    std::unique_ptr<ManualScheduler> scheduler;
    SilentSoundOutputFactory sounds;
    // Members are initialised in the order of declaration, so root has to stay below the clock,
    // sounds and cache it is built from, and host below root.
    CompositionRoot *root;
    std::unique_ptr<StandaloneHost> host;
};

SharedObjectsHolder *holder(QQmlEngine &engine)
{
    return engine.findChild<SharedObjectsHolder *>(u"plunioTestSharedObjects"_s, Qt::FindDirectChildrenOnly);
}

} // namespace

void prepareEngine(QQmlEngine &engine, const QString &dataFolder)
{
    engine.addImportPath(u"qrc:/plunioapp/qml"_s);
    TexturePictures::addTo(engine);
    // An engine prepared before keeps its holder, so the dataFolder of a second call has no
    // effect.
    if (!holder(engine))
        new SharedObjectsHolder(engine, dataFolder);
}

CompositionRoot *sharedObjects(QQmlEngine &engine)
{
    SharedObjectsHolder *h = holder(engine);
    return h ? h->root : nullptr;
}

ManualScheduler *manualScheduler(QQmlEngine &engine)
{
    SharedObjectsHolder *h = holder(engine);
    return h ? h->scheduler.get() : nullptr;
}

QObject *createFromUrl(QQmlEngine &engine, const QUrl &url, QString *errors)
{
    QQmlComponent component(&engine, url);
    // The object outlives the local component. errors is written only on failure and keeps its old
    // content otherwise.
    QObject *object = component.create();
    if (!object && errors)
        *errors = component.errorString();
    return object;
}

QString screenshotDir()
{
    QString dir = qEnvironmentVariable("PLUNIO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + u"/screenshots"_s;
    QDir().mkpath(dir);
    return dir;
}

QString writeScreenshot(QQuickWindow &window, const QString &name)
{
    const QImage image = window.grabWindow();
    if (image.isNull())
        return {};
    const QString path = screenshotDir() + u'/' + name + u".png"_s;
    return image.save(path) ? path : QString();
}

QString writeItemScreenshot(QQuickItem &item, const QString &name, QSize size)
{
    QQuickWindow window;
    window.resize(size);
    QQuickItem *oldParent = item.parentItem();
    item.setParentItem(window.contentItem());
    item.setSize(size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    const QString path = writeScreenshot(window, name);
    item.setParentItem(oldParent);
    return path;
}

QQuickItem *lastVisibleItem(QQuickItem *root, const QString &name)
{
    QQuickItem *found = nullptr;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // A hidden item is dropped with its whole subtree; a null root ends here too.
        if (!item || !item->isVisible())
            continue;
        // A deeper match beats a shallower one, even under an earlier sibling. An item without a
        // size does not count, but its children are still searched.
        if (item->objectName() == name && item->width() > 0 && item->height() > 0)
            found = item;
        pending << item->childItems();
    }
    return found;
}

void waitForFrame(QQuickWindow &window)
{
    // frameSwapped comes from the render thread. A spy connected directly would be called on that
    // thread and could be destroyed here while the render thread is still inside it; a queued
    // connection to an object of this thread only posts an event, which dies with the object.
    QObject guard;
    bool swapped = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &guard, [&swapped] { swapped = true; },
                     Qt::QueuedConnection);
    // An idle window may draw nothing by itself, so a frame is asked for.
    window.update();
    // The wait runs the event loop, which delivers the queued call. After a timeout the function
    // returns all the same.
    QTest::qWaitFor([&swapped] { return swapped; }, 1000);
}

void clickItem(QQuickWindow &window, QQuickItem &target, qreal fx, qreal fy)
{
    waitForFrame(window);
    const QPoint at = target.mapToScene(QPointF(target.width() * fx, target.height() * fy)).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at);
    // The kit's buttons swallow a second click within 200 ms.
    QTest::qWait(220);
}

QQuickItem *topmostUnder(QQuickItem *item, QPointF scenePoint, const std::function<bool(const QQuickItem &)> &counts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return nullptr;
    // Children later in stacking order (and of higher z) lie on top.
    QList<QQuickItem *> children = item->childItems();
    // The stable sort keeps siblings of equal z in child order. A, B, C with z 0, 1, 0 become A,
    // C, B and are tried from the back: B, C, A.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        // The item's own bounds are tested only after its children, so a child reaching outside
        // its parent is still found.
        if (QQuickItem *found = topmostUnder(*child, scenePoint, counts))
            return found;
    }
    return item->contains(item->mapFromScene(scenePoint)) && counts(*item) ? item : nullptr;
}

QQuickItem *topItemAt(QQuickWindow &window, QPointF scenePoint)
{
    // Plain containers neither draw nor take presses, so a layout item spread over the window does
    // not count as a cover.
    return topmostUnder(window.contentItem(), scenePoint, [](const QQuickItem &item) {
        return item.flags().testFlag(QQuickItem::ItemHasContents) || item.acceptedMouseButtons() != Qt::NoButton;
    });
}

QString drawnOffCell(QQuickItem &render, QQuickItem &sprite, int cell)
{
    const qreal size = render.property("cellSize").toReal();
    const int columns = render.property("columns").toInt();
    const int rows = render.property("rows").toInt();
    // This also keeps the divisions by columns below from dividing by zero.
    if (size <= 0 || columns <= 0 || cell < 0)
        return u"the board view draws no cells (cell size %1, %2 columns) for cell %3"_s.arg(size).arg(columns).arg(cell);
    // The cells are centred in the view.
    const QPointF corner = render.mapToScene(QPointF((render.width() - columns * size) / 2 + (cell % columns) * size,
                                                     (render.height() - rows * size) / 2 + (cell / columns) * size));
    // Example: in a 500 x 400 view at the scene's origin, with 8 columns and 6 rows of size 50,
    // cell 19 is column 3, row 2. Its corner is (50 + 150, 50 + 100) = (200, 150) and its foot
    // (222.5, 195).
    const QPointF expected = corner + QPointF(0.45 * size, 0.9 * size);
    const QPointF drawn = sprite.mapToScene(QPointF(sprite.width() / 2, sprite.height()));
    if (qAbs(drawn.x() - expected.x()) <= 0.5 && qAbs(drawn.y() - expected.y()) <= 0.5 && qAbs(sprite.width() - size) <= 0.5)
        return {};
    return u"%1 is drawn %2 wide with its foot at (%3, %4), but cell %5 (%6 wide) has its foot at (%7, %8)"_s
        .arg(sprite.objectName())
        .arg(sprite.width())
        .arg(drawn.x())
        .arg(drawn.y())
        .arg(cell)
        .arg(size)
        .arg(expected.x())
        .arg(expected.y());
}

QString whyNotSeen(QQuickWindow &window, QQuickItem *target, qreal fx, qreal fy)
{
    if (!target)
        return u"there is no such item"_s;
    // Rows and columns place their items when the next frame is prepared.
    waitForFrame(window);
    const QString name = target->objectName().isEmpty() ? QString::fromLatin1(target->metaObject()->className())
                                                        : target->objectName();
    // isVisible() already reflects hidden ancestors, but opacity() is the item's own value, so a
    // fully transparent parent is noticed only on the way up.
    for (const QQuickItem *up = target; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0)
            return name + u" is hidden"_s;
    }
    const QRectF box = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    // The whole target has to fit, not just the tested point. A target without a size is reported
    // here as well.
    if (box.isEmpty() || !QRectF(QPointF(0, 0), QSizeF(window.size())).contains(box))
        return name + u" lies outside the window"_s;
    const QPointF at = target->mapToScene(QPointF(target->width() * fx, target->height() * fy));
    QQuickItem *top = topItemAt(window, at);
    // The top item may be part of the target, such as a label in a button, so its ancestors are
    // searched for the target.
    for (const QQuickItem *up = top; up; up = up->parentItem()) {
        if (up == target)
            return {};
    }
    const QString cover = !top ? u"nothing"_s
                          : top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                                        : top->objectName();
    const QString text = top ? top->property("text").toString() : QString();
    return name + u" is covered by "_s + cover + (text.isEmpty() ? QString() : u" \""_s + text + u'"');
}

Shard shardFromEnvironment(const char *variable)
{
    static const QRegularExpression form(u"^(\\d+)/(\\d+)$"_s);
    const QRegularExpressionMatch m = form.match(qEnvironmentVariable(variable));
    if (!m.hasMatch())
        return {};
    const int k = m.captured(1).toInt();
    const int n = m.captured(2).toInt();
    // Numbers too large for int come out of toInt() as 0 and are turned down here. "2/3" gives {1,
    // 3}, which keeps positions 1, 4, 7 and so on.
    if (n < 1 || k < 1 || k > n)
        return {};
    return {k - 1, n};
}

} // namespace plunio::test
