#pragma once

#include <map>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/scene/PointerTouches.h"

namespace platform {

class GLView;

// Turns the page's events into the platform's input, through the GL view it is given.
// Fingers on the canvas and the mouse (one touch while a button is held) become touches
// in canvas pixels (CSS pixels times the device's pixel ratio), each getting the smallest id
// free when it goes down; the page neither scrolls nor zooms for them. Keys become Android
// key codes through the key table, state 0 down and 1 up, repeats ignored, and their
// default action (scrolling for Space and the arrows) prevented. The page's lifecycle
// drives the shared application: the page hidden is the background, shown again the
// foreground; the window losing or taking focus is the focus change. Touches in progress
// are cancelled when the page loses focus or is hidden. Listens from construction on, on
// the canvas named by its CSS selector.
class WebInput {
public:
    WebInput(GLView& view, std::string canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    bool inBackground() const { return mInBackground; }

    // Called from the browser's event callbacks.
    void pointerDown(long long pointer, Vec2 at);
    void pointerMoved(long long pointer, Vec2 at);
    void pointerUp(long long pointer, Vec2 at);
    void cancelPointers();
    bool key(const std::string& key, bool down, bool repeat);
    void visibilityChanged(bool hidden);
    void focusChanged(bool focused);
    float pixelRatio() const;

private:
    GLView& mView;
    std::string mCanvas;
    PointerTouches mTouches;
    std::map<std::string, int> mHeld;
    bool mInBackground = false;
};

}  // namespace platform
