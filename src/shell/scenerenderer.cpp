/*
 * Decides between Qt's own choice of renderer and its software one, and passes the decision to Qt
 * Quick. The facts are gathered first from environment variables and device files,
 * chooseSceneRenderer() decides from those facts alone, and useSceneRenderer() applies the result;
 * chooseAndUseSceneRenderer() chains the three steps.
 */
#include "shell/scenerenderer.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtQuick/QQuickWindow>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// Read as the OpenGL library reads its switches: set and not "0", "n", "no", "f" or "false".
bool switchedOn(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return false;
    // Trimming and lower-casing make " No " count as off, while "1" is not in the list and counts
    // as on.
    const QString value = qEnvironmentVariable(name).trimmed().toLower();
    static const QStringList off{u"0"_s, u"n"_s, u"no"_s, u"f"_s, u"false"_s};
    return !off.contains(value);
}

bool deviceForOpenGl()
{
#ifdef Q_OS_LINUX
    // Render nodes are device files, which QDir lists only with the System filter; Files alone
    // would leave them out.
    const QStringList renderNodes = QDir(u"/dev/dri"_s).entryList({u"renderD*"_s}, QDir::System | QDir::Files);
    return !renderNodes.isEmpty() || QFileInfo::exists(u"/dev/nvidiactl"_s);
#else
    // Elsewhere the platform's own drivers decide; Qt's choice stands.
    return true;
#endif
}

} // namespace

SceneRendererFacts SceneRendererFacts::ofThisProcess()
{
    SceneRendererFacts facts;
    facts.rendererRequested = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
                              || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    const QString gallium = qEnvironmentVariable("GALLIUM_DRIVER").trimmed().toLower();
    facts.softwareOpenGlRequested = switchedOn("LIBGL_ALWAYS_SOFTWARE")
                                    || gallium == u"llvmpipe" || gallium == u"softpipe";
    // The platform name may carry options after a colon, and only the name is compared:
    // "linuxfb:fb=/dev/fb0" becomes "linuxfb".
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(u':', 0, 0).trimmed().toLower();
    static const QStringList withoutDevice{u"offscreen"_s, u"minimal"_s, u"vnc"_s, u"linuxfb"_s};
    facts.platformWithoutDevice = withoutDevice.contains(platform);
    facts.graphicsDevice = deviceForOpenGl();
    return facts;
}

SceneRenderer chooseSceneRenderer(const SceneRendererFacts &facts)
{
    // Checked first, so a renderer requested by name holds even on a machine where no graphics
    // device is found.
    if (facts.rendererRequested)
        return SceneRenderer::QtDefault;
    if (facts.softwareOpenGlRequested || facts.platformWithoutDevice || !facts.graphicsDevice)
        return SceneRenderer::Software;
    return SceneRenderer::QtDefault;
}

void useSceneRenderer(SceneRenderer renderer)
{
    if (renderer == SceneRenderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    else
        QQuickWindow::setSceneGraphBackend(QString());
}

SceneRenderer chooseAndUseSceneRenderer()
{
    const SceneRenderer renderer = chooseSceneRenderer(SceneRendererFacts::ofThisProcess());
    useSceneRenderer(renderer);
    return renderer;
}

} // namespace plunio
