/*
 * Makes a windowless GL ES 2 context and leaves it current on the calling thread. Creation picks a
 * display, then a configuration, a context and, where needed, a tiny pbuffer; the choice between
 * surfaceless and pbuffer made early on decides what the later steps ask for. A step that fails
 * writes its reason to the caller's string before it undoes what was made. The destructor releases
 * the context and its surface.
 */
#include "platform/backends/gles/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace platform {

struct EglContext::Handles {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
};

namespace {

// Matches whole names in a space-separated list. A plain substring search would also accept a
// longer name that merely contains the one asked for, so the search goes on after such a partial
// hit.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

// eglGetError reports the latest EGL call on this thread and resets the error, so this has to run
// before any cleanup call.
std::string eglError(const char* what) {
    char line[96];
    std::snprintf(line, sizeof line, "%s (EGL error 0x%04x)", what, static_cast<unsigned>(eglGetError()));
    return line;
}

EGLDisplay openDisplay(bool& surfaceless) {
    // Asked without a display, EGL lists its client extensions, or returns null if it does not
    // support that query; hasExtension takes null as an empty list.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    surfaceless = hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless");
    if (surfaceless) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY) return display;
        }
    }
    // Reached also when the extension is listed but gave no display: the default display is then
    // used with a pbuffer.
    surfaceless = false;
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<EglContext> EglContext::create(std::string& error) {
    auto handles = std::make_unique<Handles>();
    bool surfaceless = false;
    handles->display = openDisplay(surfaceless);
    if (handles->display == EGL_NO_DISPLAY || !eglInitialize(handles->display, nullptr, nullptr)) {
        error = eglError("no EGL display");
        return nullptr;
    }
    // The surfaceless platform alone is not enough: making a context current without a surface
    // needs this display extension too. Without it the same display is used with a pbuffer.
    surfaceless = surfaceless && hasExtension(eglQueryString(handles->display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    // The surface type is always given because EGL's default asks for window support; a mask of 0
    // asks for no kind of surface.
    const EGLint configWanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                   EGL_SURFACE_TYPE,    surfaceless ? 0 : EGL_PBUFFER_BIT,
                                   EGL_RED_SIZE,        8,
                                   EGL_GREEN_SIZE,      8,
                                   EGL_BLUE_SIZE,       8,
                                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(handles->display, configWanted, &config, 1, &found) ||
        found == 0) {
        error = eglError("no EGL configuration for GL ES 2");
        eglTerminate(handles->display);
        return nullptr;
    }
    const EGLint contextWanted[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    handles->context = eglCreateContext(handles->display, config, EGL_NO_CONTEXT, contextWanted);
    if (handles->context == EGL_NO_CONTEXT) {
        error = eglError("no GL ES 2 context");
        eglTerminate(handles->display);
        return nullptr;
    }
    if (!surfaceless) {
        const EGLint pbufferWanted[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        handles->surface = eglCreatePbufferSurface(handles->display, config, pbufferWanted);
    }
    // In the surfaceless case the surface is still EGL_NO_SURFACE here, which is what
    // eglMakeCurrent is meant to get.
    if ((!surfaceless && handles->surface == EGL_NO_SURFACE) ||
        !eglMakeCurrent(handles->display, handles->surface, handles->surface, handles->context)) {
        error = eglError("the GL ES 2 context cannot be made current");
        if (handles->surface != EGL_NO_SURFACE) eglDestroySurface(handles->display, handles->surface);
        eglDestroyContext(handles->display, handles->context);
        eglTerminate(handles->display);
        return nullptr;
    }
    return std::unique_ptr<EglContext>(new EglContext(std::move(handles)));
}

bool EglContext::anyCurrent() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

EglContext::EglContext(std::unique_ptr<Handles> handles) : mHandles(std::move(handles)) {}

EglContext::~EglContext() {
    // EGL puts off destroying a context or surface while it is current, so both are let go of
    // first.
    eglMakeCurrent(mHandles->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (mHandles->surface != EGL_NO_SURFACE) eglDestroySurface(mHandles->display, mHandles->surface);
    eglDestroyContext(mHandles->display, mHandles->context);
    // The display stays initialised: EGL counts no references, and another context of this
    // process (a new one after a loss) uses the same display.
}

}  // namespace platform
