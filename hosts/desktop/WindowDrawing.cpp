/*
 * Opens the GL ES window and renderer when asked for and compiled in, and falls back to a window
 * with SDL's renderer when either cannot be made. mGles is set once both GL ES parts exist, and
 * the two frame hooks test it, so a loop can call them around each frame whichever renderer draws.
 */
#include "hosts/desktop/WindowDrawing.h"

#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/scene/GLView.h"
#ifdef ZUKDAX_HAS_GLES
#include "platform/backends/gles/GlesRenderer.h"
#endif

namespace desktop {

using namespace platform;

std::unique_ptr<WindowDrawing> WindowDrawing::open(const std::string& title, int width, int height, bool gles,
                                                   std::string& notice, std::string& error) {
    std::unique_ptr<WindowDrawing> drawing(new WindowDrawing());
    if (gles) {
        // Stands as the reason when the block below is compiled out.
        std::string reason = "this build has no GL ES renderer";
#ifdef ZUKDAX_HAS_GLES
        if ((drawing->mWindow = SdlWindow::openForGles(title, width, height, reason))) {
            const Size size = drawing->mWindow->drawableSize();
            drawing->mRenderer = GlesRenderer::create(GLView::shared(), static_cast<int>(size.width),
                                                      static_cast<int>(size.height));
            if (drawing->mRenderer) {
                drawing->mGles = true;
                return drawing;
            }
            reason = "its shaders cannot be built";
            // Closed here because the assignment below opens the new window before it would
            // release the old one.
            drawing->mWindow.reset();
        }
#endif
        notice = "cannot draw with GL ES (" + reason + "): drawing with SDL's renderer";
    }
    if (!(drawing->mWindow = SdlWindow::open(title, width, height, error))) return nullptr;
    drawing->mRenderer = std::make_unique<SdlRenderer>(drawing->mWindow->sdlRenderer(), GLView::shared());
    return drawing;
}

// The renderer goes while its context is still there.
WindowDrawing::~WindowDrawing() { mRenderer.reset(); }

void WindowDrawing::beforeFrame() {
#ifdef ZUKDAX_HAS_GLES
    if (!mGles) return;
    // Read at every frame, as the window may have been resized since the last one.
    const Size size = mWindow->drawableSize();
    static_cast<GlesRenderer&>(*mRenderer).setOutputSize(static_cast<int>(size.width), static_cast<int>(size.height));
#endif
}

void WindowDrawing::afterFrame() {
    if (mGles) mWindow->swap();
}

}  // namespace desktop
