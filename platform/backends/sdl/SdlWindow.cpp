#include "platform/backends/sdl/SdlWindow.h"

#include <SDL.h>

namespace platform {

bool SdlWindow::startVideo(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // With no display SDL falls back on a driver that shows nothing; only someone who
    // asks for one by name (SDL_VIDEODRIVER) gets it.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "SDL found only its " + driver + " video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height, std::string& error) {
    if (!startVideo(error)) return nullptr;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE);
    // Presents wait for the display's refresh where the driver can; the host's own timed
    // wait paces the frames on every display, with or without it.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        error = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, nullptr));
}

std::unique_ptr<SdlWindow> SdlWindow::openForGles(const std::string& title, int width, int height,
                                                  std::string& error) {
    // On EGL, as on a phone, so that the GL ES renderer finds its context current.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (!startVideo(error)) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        error = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Swaps wait for the display's refresh where they can, as the renderer's presents do.
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, nullptr, context));
}

SdlWindow::~SdlWindow() {
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mGlContext) {
        SDL_GL_DeleteContext(mGlContext);
        SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
        SDL_ResetHint(SDL_HINT_OPENGL_ES_DRIVER);
    }
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last one out also lets SDL release what it keeps for itself (its D-Bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

unsigned int SdlWindow::id() const { return SDL_GetWindowID(mWindow); }

Size SdlWindow::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::swap() const { SDL_GL_SwapWindow(mWindow); }

Size SdlWindow::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace platform
