/*
 * Takes the EGL steps in the order they depend on each other: display, configuration, surface and
 * context, then making them current. The first check that fails ends it with its reason.
 */
#include "platform/backends/web/WebGlContext.h"

#include <EGL/egl.h>

namespace platform {

bool WebGlContext::makeCurrent(std::string& error) {
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        error = "no WebGL in this browser";
        return false;
    }
    // Name and value pairs closed by EGL_NONE; the sizes are minimums, not exact demands.
    const EGLint configWanted[] = {EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, configWanted, &config, 1, &found) || found < 1) {
        error = "no WebGL configuration for the canvas";
        return false;
    }
    EGLSurface surface = eglCreateWindowSurface(display, config, 0, nullptr);
    const EGLint contextWanted[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextWanted);
    // The order of the tests matters: eglMakeCurrent runs only once both surface and context
    // exist.
    if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT || !eglMakeCurrent(display, surface, surface, context)) {
        error = "cannot make a WebGL context on the canvas";
        return false;
    }
    return true;
}

}  // namespace platform
