/*
 * Drains SDL's queue and turns the events into calls on the GL view, the touch tracker and the
 * shared application. handleEvent sorts them by type: window, pointer and gamepad device events go
 * to their own handlers, keys and buttons to press and release. Those two share mHeld, so a
 * release sends the same code as its press. mMouseButtons decides when the mouse counts as a
 * touch, and mInBackground keeps background and foreground calls strictly alternating.
 */
#include "platform/backends/sdl/SdlInput.h"

#include <SDL.h>

#include <cmath>

#include "platform/app/Application.h"
#include "platform/backends/sdl/KeyTable.h"
#include "platform/base/Log.h"
#include "platform/scene/GLView.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "SdlInput";
// SDL numbers gamepad instances from 0 upwards, so -1 never clashes with one.
constexpr int kKeyboardSource = -1;
// The mouse is tracked like a finger of a device no real touch screen has.
constexpr long long kMouseDevice = SDL_MOUSE_TOUCHID;

void toggleFullscreen(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return;
    // The desktop flag contains SDL's plain full-screen bit, so a window in either kind of full
    // screen goes back to a normal window.
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::debug(kLogTag, "Cannot toggle full screen: %s", SDL_GetError());
}

}  // namespace

// Open gamepads by instance id, each entry holding one SDL reference to be closed once. The flag
// records whether the subsystem was started here, and so whether the destructor has to quit it.
struct SdlInput::Controllers {
    std::map<SDL_JoystickID, SDL_GameController*> open;
    bool ready = false;
};

SdlInput::SdlInput(GLView& view) : mView(view), mControllers(std::make_unique<Controllers>()), mTouches(view) {
    // Gamepads attached now are announced as added devices on the next poll.
    mControllers->ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!mControllers->ready) Log::debug(kLogTag, "No gamepad support: %s", SDL_GetError());
}

SdlInput::~SdlInput() {
    // Closed before the subsystem quits, while the handles are still valid.
    for (const auto& [id, controller] : mControllers->open) SDL_GameControllerClose(controller);
    if (mControllers->ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::pollEvents(double waitSeconds) {
    // Rounded up, so that a wait shorter than a millisecond still sleeps: 0.0004 s gives 1 ms,
    // where truncation would give 0 and keep the frame loop spinning.
    const int waitMs = static_cast<int>(std::ceil(waitSeconds * 1000));
    // Given no event to fill, SDL leaves the first one in the queue for the loop below.
    if (waitMs > 0) SDL_WaitEventTimeout(nullptr, waitMs);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void SdlInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        mQuitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        break;
    case SDL_KEYDOWN:
        // Repeats are dropped before the F11 test, or holding F11 would flip the window back and
        // forth. F11 never enters mHeld, so its release sends nothing.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11)
            toggleFullscreen(event.key.windowID);
        else
            press({kKeyboardSource, event.key.keysym.sym}, KeyTable::codeForKey(event.key.keysym.sym));
        break;
    case SDL_KEYUP:
        release({kKeyboardSource, event.key.keysym.sym});
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        press({event.cbutton.which, event.cbutton.button}, KeyTable::codeForButton(event.cbutton.button));
        break;
    case SDL_CONTROLLERBUTTONUP:
        release({event.cbutton.which, event.cbutton.button});
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        handleControllerDevice(event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        handleMouseEvent(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFingerEvent(event);
        break;
    case SDL_MOUSEWHEEL: {
        const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        // A purely sideways scroll has no vertical part and sends nothing; fractions of a notch
        // are passed on.
        if (notches != 0) mView.handleWheel({float(event.wheel.mouseX), float(event.wheel.mouseY)}, notches);
        break;
    }
    default:
        break;
    }
}

void SdlInput::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Gain and loss reach the application through the same call; only a loss cancels the
        // touches, and does so first.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelPointers();
        if (Application* app = Application::sharedApplication()) app->WindowsFocusChanged();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        enterBackground();
        break;
    // Window managers differ in which of these ends a minimised state.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Also reached when a window is first shown or maximised; mInBackground is false then and
        // the call does nothing.
        enterForeground();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Some window managers report a minimised window as 0 x 0; the view keeps its last
        // real size, which the restore brings back anyway.
        if (event.window.data1 > 0 && event.window.data2 > 0)
            mView.setFrameSize({static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
        break;
    default:
        break;
    }
}

void SdlInput::handleMouseEvent(const SDL_Event& event) {
    // SDL also reports fingers as a mouse; those arrive here as finger events already.
    const Uint32 mouse = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (mouse == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEMOTION) {
        // Motion with no button held is hovering, not a touch.
        if (mMouseButtons) mTouches.moved(kMouseDevice, 0, {float(event.motion.x), float(event.motion.y)});
        return;
    }
    const Vec2 at{float(event.button.x), float(event.button.y)};
    // The mask before this event: a touch starts only when it leaves 0 and ends only when it
    // returns there. Left down, right down, left up, right up gives masks 1, 5, 4, 0, so one down
    // at the first event and one up at the last.
    const unsigned held = mMouseButtons;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mMouseButtons |= SDL_BUTTON(event.button.button);
        if (!held) mTouches.down(kMouseDevice, 0, at);
    } else {
        mMouseButtons &= ~SDL_BUTTON(event.button.button);
        // After cancelPointers the mask is already 0, so the late button release does not end a
        // cancelled touch again.
        if (held && !mMouseButtons) mTouches.up(kMouseDevice, 0, at);
    }
}

void SdlInput::handleFingerEvent(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Fingers SDL makes up from the mouse; the mouse itself is handled already.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const Size frame = mView.getFrameSize();
    // SDL gives finger positions as fractions of the window: on an 800 x 600 frame, (0.5, 0.25)
    // becomes (400, 150).
    const Vec2 at{finger.x * frame.width, finger.y * frame.height};
    if (event.type == SDL_FINGERDOWN)
        mTouches.down(finger.touchId, finger.fingerId, at);
    else if (event.type == SDL_FINGERMOTION)
        mTouches.moved(finger.touchId, finger.fingerId, at);
    else
        mTouches.up(finger.touchId, finger.fingerId, at);
}

void SdlInput::handleControllerDevice(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added pad the event carries a device index, good for opening it only. The map is
        // keyed by instance id instead, because removal and button events name the pad that way.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) {
            Log::debug(kLogTag, "Cannot open gamepad %d: %s", event.cdevice.which, SDL_GetError());
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // Opening an open pad again only adds a reference; give it back.
        if (!mControllers->open.emplace(id, controller).second) SDL_GameControllerClose(controller);
        return;
    }
    const SDL_JoystickID id = event.cdevice.which;
    if (auto it = mControllers->open.find(id); it != mControllers->open.end()) {
        SDL_GameControllerClose(it->second);
        mControllers->open.erase(it);
    }
    // Its held buttons will never come up; releasing them now would act on them.
    std::erase_if(mHeld, [id](const auto& held) { return held.first.first == id; });
}

void SdlInput::press(HeldKey key, int code) {
    // Handled before mHeld is touched, so the release of a pause key finds no entry and sends
    // nothing.
    if (code == KeyTable::kPauseRun) {
        if (Application* app = Application::sharedApplication()) app->WindowsFocusChanged();
        return;
    }
    // A key already held is refused by emplace, so a second press without a release sends nothing.
    // Keys without a code are not recorded, which keeps their release silent too.
    if (code == KeyTable::kNone || !mHeld.emplace(key, code).second) return;
    mView.handleKeyDown(code);
}

void SdlInput::release(HeldKey key) {
    const auto it = mHeld.find(key);
    if (it == mHeld.end()) return;
    // Copied out because erasing destroys the entry. The entry goes before the view is told, so
    // the key no longer counts as held while the view handles its release.
    const int code = it->second;
    mHeld.erase(it);
    mView.handleKeyUp(code);
}

void SdlInput::cancelPointers() {
    // With the mask at 0, motion is ignored until a button goes down again, which starts a new
    // touch even if another button was never let go.
    mMouseButtons = 0;
    mTouches.cancelAll();
}

void SdlInput::enterBackground() {
    // Minimising can report both minimised and hidden; the application hears of the first only.
    if (mInBackground) return;
    mInBackground = true;
    // Touches are cancelled before the application is told, so none is still in progress when it
    // goes to the background.
    cancelPointers();
    if (Application* app = Application::sharedApplication()) app->applicationDidEnterBackground();
}

void SdlInput::enterForeground() {
    if (!mInBackground) return;
    // Cleared before the call, so inBackground() already answers false while the application is
    // coming back.
    mInBackground = false;
    if (Application* app = Application::sharedApplication()) app->applicationWillEnterForeground();
}

}  // namespace platform
