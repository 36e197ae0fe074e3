/*
 * Registers for the browser's touch, mouse, key, visibility and focus events and passes them to
 * the GL view and the shared application. Each registration carries the WebInput as its user data;
 * a free callback turns it back into the object, converts the event and calls a public method.
 * Pointers go on to mTouches, keys through the key table to the view, and visibility and focus to
 * the application, after touches in progress are cancelled where needed.
 */
#include "platform/backends/web/WebInput.h"

#include <emscripten/html5.h>

#include <utility>

#include "platform/app/Application.h"
#include "platform/backends/web/WebKeyTable.h"
#include "platform/scene/GLView.h"

namespace platform {
namespace {

// The mouse's pointer id, which sets it apart from the fingers, whose ids are the browser's touch
// identifiers.
constexpr long long kMouse = -1;

WebInput& inputOf(void* data) { return *static_cast<WebInput*>(data); }

// Events give CSS pixels relative to the canvas; with a ratio of 2, (100, 50) becomes (200, 100).
Vec2 canvasPoint(const WebInput& input, long x, long y) {
    const float ratio = input.pixelRatio();
    return {static_cast<float>(x) * ratio, static_cast<float>(y) * ratio};
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    WebInput& input = inputOf(data);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event lists fingers that did not change as well. Without this check, lifting one of
        // two fingers would send an up for both.
        if (!touch.isChanged) continue;
        const Vec2 at = canvasPoint(input, touch.targetX, touch.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            input.pointerDown(touch.identifier, at);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            input.pointerMoved(touch.identifier, at);
        else
            input.pointerUp(touch.identifier, at);
    }
    // Taken: the page neither scrolls, zooms nor makes mouse events up from the fingers.
    return EM_TRUE;
}

// Both mouseup and mouseleave end in pointerUp. Moves and leaves are passed on even with no button
// held, so it is mTouches that has to tell whether a touch is under way.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    WebInput& input = inputOf(data);
    const Vec2 at = canvasPoint(input, event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        input.pointerDown(kMouse, at);
    else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
        input.pointerMoved(kMouse, at);
    else
        input.pointerUp(kMouse, at);
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    // Only keys found in the table are taken from the browser; the others keep their usual effect
    // on the page.
    return inputOf(data).key(event->key, type == EMSCRIPTEN_EVENT_KEYDOWN, event->repeat) ? EM_TRUE : EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    inputOf(data).visibilityChanged(event->hidden);
    return EM_FALSE;
}

EM_BOOL onFocus(int type, const EmscriptenFocusEvent*, void* data) {
    inputOf(data).focusChanged(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

}  // namespace

// The browser holds `this` from here on, so the object must stay at its address until the
// destructor runs. Keys are listened for on the window because the canvas would get them only
// while it has the keyboard focus.
WebInput::WebInput(GLView& view, std::string canvas) : mView(view), mCanvas(std::move(canvas)), mTouches(view) {
    const char* target = mCanvas.c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(target, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(target, this, EM_TRUE, onMouse);
    // A button let go outside the canvas would never come up for it.
    emscripten_set_mouseleave_callback(target, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onFocus);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onFocus);
}

// A null callback removes a listener. Each one set in the constructor is removed from the same
// target, which is why the selector is kept in mCanvas; one left behind would call into a
// destroyed object.
WebInput::~WebInput() {
    const char* target = mCanvas.c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseleave_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

// Asked for anew at each event, so zooming the page or moving it to another screen takes effect at
// once.
float WebInput::pixelRatio() const { return static_cast<float>(emscripten_get_device_pixel_ratio()); }

void WebInput::pointerDown(long long pointer, Vec2 at) { mTouches.down(0, pointer, at); }
void WebInput::pointerMoved(long long pointer, Vec2 at) { mTouches.moved(0, pointer, at); }
void WebInput::pointerUp(long long pointer, Vec2 at) { mTouches.up(0, pointer, at); }
void WebInput::cancelPointers() { mTouches.cancelAll(); }

// Returns whether the key is in the table, not whether the view was told. A repeat therefore
// returns true without reaching the view, and holding Space still does not scroll the page.
bool WebInput::key(const std::string& key, bool down, bool repeat) {
    const int code = WebKeyTable::codeForKey(key);
    if (code == 0) return false;
    if (repeat) return true;
    if (down) {
        // emplace fails for a key already held, so a second down without an up between them is not
        // sent.
        if (mHeld.emplace(key, code).second) mView.handleKeyDown(code);
    } else if (auto held = mHeld.find(key); held != mHeld.end()) {
        // Only a key whose down was recorded gets here; an up for a key pressed before listening
        // began is dropped.
        mHeld.erase(held);
        mView.handleKeyUp(code);
    }
    return true;
}

void WebInput::visibilityChanged(bool hidden) {
    // Acts on changes only, so the application gets one call for each switch between background
    // and foreground.
    if (hidden == mInBackground) return;
    mInBackground = hidden;
    Application* app = Application::sharedApplication();
    if (hidden) {
        // Cancelled first, so the application enters the background with no touch in progress.
        cancelPointers();
        if (app) app->applicationDidEnterBackground();
    } else if (app) {
        app->applicationWillEnterForeground();
    }
}

void WebInput::focusChanged(bool focused) {
    // With the focus gone, the release of a finger or button may never be reported here. The
    // application is told of both gain and loss.
    if (!focused) cancelPointers();
    if (Application* app = Application::sharedApplication()) app->WindowsFocusChanged();
}

}  // namespace platform
