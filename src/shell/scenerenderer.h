#pragma once

namespace plunio {

// Who draws the game's scene. Where no graphics device draws OpenGL, Mesa draws it on the
// processor (llvmpipe): it compiles a program for every kind of item it meets, keeps a graphics
// driver and a compiler in memory, and repaints the whole window for the smallest change, such
// as a loading bar's step. Qt Quick's own software renderer repaints only what changed and
// needs neither. So the game draws in software exactly where OpenGL would be drawn in software
// anyway, and leaves the choice to Qt wherever a graphics device can do the work.
enum class SceneRenderer {
    QtDefault, // Qt's choice (OpenGL on Linux)
    Software, // Qt Quick's software renderer
};

// What the choice depends on: the process's environment and the machine's devices.
struct SceneRendererFacts
{
    // A renderer was asked of Qt by name (QT_QUICK_BACKEND, QSG_RHI_BACKEND): that request holds.
    bool rendererRequested = false;
    // The OpenGL library was told to draw on the processor (LIBGL_ALWAYS_SOFTWARE, or
    // GALLIUM_DRIVER naming llvmpipe or softpipe).
    bool softwareOpenGlRequested = false;
    // The windowing platform has no graphics device behind it (offscreen, minimal, VNC, a
    // Linux frame buffer).
    bool platformWithoutDevice = false;
    // A device that can draw OpenGL is present (a DRM render node, an NVIDIA device).
    bool graphicsDevice = true;

    // The facts of this process, read from its environment and from /dev.
    static SceneRendererFacts ofThisProcess();
};

SceneRenderer chooseSceneRenderer(const SceneRendererFacts &facts);

// Tells Qt Quick which renderer to use; to be called before the first window is made.
void useSceneRenderer(SceneRenderer renderer);

// The choice for this process, made and applied (called by prepareProcess).
SceneRenderer chooseAndUseSceneRenderer();

} // namespace plunio
