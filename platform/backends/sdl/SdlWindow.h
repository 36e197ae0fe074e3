#pragma once

#include <memory>
#include <string>

#include "platform/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

// The desktop's resizable window and the SDL renderer that draws into it, or, opened for
// GL ES, the GL ES 2 context (on EGL) current on this thread that a GL ES renderer draws
// into. Starts SDL's video when opened and stops it when destroyed. Sizes are in the
// window's pixels, which are the GL view's pixels (the window asks for no high-density
// backing).
class SdlWindow {
public:
    // nullptr, with the reason in `error`, when there is no display or no window or
    // renderer can be made on it. SDL's drivers that show nothing count as no display
    // unless SDL_VIDEODRIVER names them.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height, std::string& error);
    // The same with a GL ES 2 context in place of the SDL renderer.
    static std::unique_ptr<SdlWindow> openForGles(const std::string& title, int width, int height,
                                                  std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* sdlWindow() const { return mWindow; }
    // Null for a GL ES window.
    SDL_Renderer* sdlRenderer() const { return mRenderer; }
    // The GL ES window's drawing surface in pixels, and showing what was drawn into it.
    Size drawableSize() const;
    void swap() const;
    // SDL's id of the window, as its events and the message box name it.
    unsigned int id() const;
    Size size() const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, void* glContext)
        : mWindow(window), mRenderer(renderer), mGlContext(glContext) {}
    // SDL's video started, or an error (and the video stopped again) when it shows nothing.
    static bool startVideo(std::string& error);

    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    void* mGlContext;  // SDL_GLContext
};

}  // namespace platform
