#include "platform/backends/sdl/SdlWindow.h"

#include <SDL.h>

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back on a driver that shows nothing; only someone who
    // asks for one by name (SDL_VIDEODRIVER) gets it.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "SDL found only its " + driver + " video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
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
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last one out also lets SDL release what it keeps for itself (its D-Bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

unsigned int SdlWindow::id() const { return SDL_GetWindowID(mWindow); }

Size SdlWindow::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace platform
