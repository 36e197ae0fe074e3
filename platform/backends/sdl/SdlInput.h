#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/base/Geometry.h"
#include "platform/scene/PointerTouches.h"

union SDL_Event;

namespace platform {

class GLView;

// Turns SDL's events into the platform's input, all of which goes through the GL view it is
// given. Mouse buttons and fingers become touches in view pixels: the mouse is one touch
// while any button is held, and each finger gets the smallest id free at the moment it goes
// down (so the first touch is always 0). The mouse wheel goes to the view as notches at the
// mouse, positive away from the user whatever way the system flips it. Keys and gamepad buttons become Android key codes
// through the key table: state 0 on press and 1 on release, key repeats
// ignored, and no release for a key whose press was not seen (a key held while the window
// opened); a pause key, on its press, is the application's focus change. Window events
// drive the shared application: minimising (or hiding) sends it to
// the background, restoring brings it back; a focus gain or loss is its focus change; a
// resize sets the view's frame size (a size of 0 is ignored). Touches in progress are
// cancelled when the window loses focus or goes to the background. F11 toggles the window's
// full screen.
class SdlInput {
public:
    explicit SdlInput(GLView& view);
    // Closes the gamepads it opened.
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Handles every event waiting in SDL's queue, after waiting up to `waitSeconds` for
    // the first one (so that a frame loop can sleep and still answer at once).
    void pollEvents(double waitSeconds = 0);
    void handleEvent(const SDL_Event& event);

    // True once the user asked to quit (the window was closed).
    bool quitRequested() const { return mQuitRequested; }
    bool inBackground() const { return mInBackground; }

private:
    // A pressed key or button: keyboard keys have source -1, gamepad buttons their
    // controller's instance id.
    using HeldKey = std::pair<int, int>;
    struct Controllers;

    void handleWindowEvent(const SDL_Event& event);
    void handleMouseEvent(const SDL_Event& event);
    void handleFingerEvent(const SDL_Event& event);
    void handleControllerDevice(const SDL_Event& event);

    void press(HeldKey key, int code);
    void release(HeldKey key);

    void cancelPointers();

    void enterBackground();
    void enterForeground();

    GLView& mView;
    std::unique_ptr<Controllers> mControllers;
    std::map<HeldKey, int> mHeld;  // pressed key -> the code its press sent
    PointerTouches mTouches;
    unsigned mMouseButtons = 0;
    bool mInBackground = false;
    bool mQuitRequested = false;
};

}  // namespace platform
