#include "testsupport.h"

#include "shell/sound/soundoutput.h"

#include "engine/scheduler.h"
#include "shell/compositionroot.h"
#include "uikit/qml/texturepictures.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace plunio::test {

namespace {

// Owns the manual clock, the composition root of one prepared engine and the folder that
// stands in for the user's cache (removed with the engine), so no test writes into a user's
// folders or into another test's.
class SharedObjectsHolder : public QObject
{
public:
    explicit SharedObjectsHolder(QQmlEngine &engine)
        : QObject(&engine)
        , scheduler(std::make_unique<ManualScheduler>())
        , root(new CompositionRoot(engine, *scheduler, &sounds, this, cache.path()))
    {
        setObjectName(u"plunioTestSharedObjects"_s);
    }
    ~SharedObjectsHolder() override
    {
        delete root;
    }
    QTemporaryDir cache;
    std::unique_ptr<ManualScheduler> scheduler;
    SilentSoundOutputFactory sounds;
    CompositionRoot *root;
};

SharedObjectsHolder *holder(QQmlEngine &engine)
{
    return engine.findChild<SharedObjectsHolder *>(u"plunioTestSharedObjects"_s, Qt::FindDirectChildrenOnly);
}

} // namespace

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(u"qrc:/plunioapp/qml"_s);
    TexturePictures::addTo(engine);
    if (!holder(engine))
        new SharedObjectsHolder(engine);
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
        if (!item || !item->isVisible())
            continue;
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
    window.update();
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

} // namespace plunio::test
