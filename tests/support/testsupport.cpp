#include "testsupport.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

using namespace Qt::StringLiterals;

namespace plunio::test {

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(u"qrc:/plunioapp/qml"_s);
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

} // namespace plunio::test
