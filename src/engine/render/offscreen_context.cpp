/*
 * Opens an OpenGL ES 3 context that needs no window, through EGL. The constructor goes from
 * display to configuration to context, adds a tiny surface only where the driver demands one, and
 * ends with the context current. A step that fails throws a DataError carrying the EGL error code.
 */
#include <string>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/render/graphics_context.h"

namespace plume {

namespace {

/// A context of its own on EGL's display without a window system: Mesa's surfaceless platform
/// where there is one, else the default display with a small pbuffer to be current on.
class OffscreenContext final : public GraphicsContext {
public:
    OffscreenContext() {
        // An extension function has to be looked up at run time; where the lookup gives null, the
        // default display below is used.
        const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            m_display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
        // The fallback covers three cases: no extension function, no surfaceless display, and a
        // display that does not initialise.
        if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) {
            m_display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
            if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) {
                Fail("no EGL display can be opened");
            }
        }
        if (!eglBindAPI(EGL_OPENGL_ES_API)) Fail("EGL offers no OpenGL ES");

        // The pbuffer bit is asked for so that the same configuration also serves the fallback
        // surface below.
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_ES3_BIT,
                                           EGL_SURFACE_TYPE,
                                           EGL_PBUFFER_BIT,
                                           EGL_RED_SIZE,
                                           8,
                                           EGL_GREEN_SIZE,
                                           8,
                                           EGL_BLUE_SIZE,
                                           8,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configCount = 0;
        // eglChooseConfig succeeds even when nothing matches, so the count has to be tested as
        // well.
        if (!eglChooseConfig(m_display, configAttributes, &config, 1, &configCount) ||
            configCount == 0) {
            Fail("EGL has no configuration for OpenGL ES 3");
        }
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION,
                                            0, EGL_NONE};
        m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, contextAttributes);
        if (m_context == EGL_NO_CONTEXT) Fail("no OpenGL ES 3 context can be made");

        const std::string extensions = eglQueryString(m_display, EGL_EXTENSIONS);
        // Without this extension EGL refuses to make a context current with no surface, so a
        // pbuffer of one pixel stands in.
        if (extensions.find("EGL_KHR_surfaceless_context") == std::string::npos) {
            const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            m_surface = eglCreatePbufferSurface(m_display, config, pbufferAttributes);
            if (m_surface == EGL_NO_SURFACE) Fail("no surface can be made to draw with");
        }
        MakeCurrent();
    }

    ~OffscreenContext() override {
        // The context is released first, since EGL puts off destroying a context or surface that
        // is still current.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_surface != EGL_NO_SURFACE) eglDestroySurface(m_display, m_surface);
        if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
        // The display stays initialised: others in the process may share it.
    }

    void MakeCurrent() override {
        // Where contexts can be surfaceless, m_surface is still EGL_NO_SURFACE, which is then
        // valid for both drawing and reading.
        if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context)) {
            Fail("the context cannot be made current");
        }
    }
    IVec2 DrawableSize() const override { return {0, 0}; }
    // False even when the pbuffer exists: it is there only to be current on, so there is no size
    // to report and nothing to swap.
    bool HasSurface() const override { return false; }
    void SwapBuffers() override {}

private:
    [[noreturn]] void Fail(std::string_view why) {
        // Read before any other EGL call, because each call replaces the stored error.
        const EGLint code = eglGetError();
        if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
        throw DataError(
            fmt::format("No graphics for drawing: {} (EGL error 0x{:04X}).", why, code));
    }

    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
    EGLSurface m_surface = EGL_NO_SURFACE;
};

}  // namespace

std::unique_ptr<GraphicsContext> OpenOffscreenContext() {
    return std::make_unique<OffscreenContext>();
}

}  // namespace plume
