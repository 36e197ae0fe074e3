#pragma once

#include <memory>
#include <string>

#include "platform/backends/sdl/SdlWindow.h"
#include "platform/scene/Renderer.h"

namespace desktop {

// The desktop window and what draws into it: SDL's renderer, or the GL ES renderer in the
// window's own GL ES 2 context.
class WindowDrawing {
public:
    // nullptr, with the reason in `error`, when no window can be opened. A GL ES window or
    // renderer that cannot be made gives SDL's renderer, the reason in one line in `notice`.
    static std::unique_ptr<WindowDrawing> open(const std::string& title, int width, int height, bool gles,
                                               std::string& notice, std::string& error);
    ~WindowDrawing();
    WindowDrawing(const WindowDrawing&) = delete;
    WindowDrawing& operator=(const WindowDrawing&) = delete;

    platform::SdlWindow& window() const { return *mWindow; }
    platform::Renderer& renderer() const { return *mRenderer; }
    bool drawsWithGles() const { return mGles; }
    // Before each frame: the GL ES renderer takes the window's drawing size.
    void beforeFrame();
    // After each frame: what the GL ES renderer drew is shown (SDL's renderer shows its own).
    void afterFrame();

private:
    WindowDrawing() = default;

    std::unique_ptr<platform::SdlWindow> mWindow;
    std::unique_ptr<platform::Renderer> mRenderer;
    bool mGles = false;
};

}  // namespace desktop
