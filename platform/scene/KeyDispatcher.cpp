/*
 * Sends each key event to the registered delegates through one dispatch step, which picks the
 * callback from the key code and state. Delegates are compared by address and registered once, so
 * one event does not reach the same delegate twice. The list holds plain pointers, so a delegate
 * must be removed before it is destroyed.
 */
#include "platform/scene/KeyDispatcher.h"

#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/KeyDelegate.h"

namespace platform {

KeyDispatcher::KeyDispatcher() = default;
KeyDispatcher::~KeyDispatcher() = default;

void KeyDispatcher::addDelegate(KeyDelegate* delegate) {
    if (!delegate || hasDelegate(delegate)) return;
    mDelegates.add(delegate);
}

void KeyDispatcher::removeDelegate(KeyDelegate* delegate) {
    mDelegates.removeIf([&](const KeyDelegate* d) { return d == delegate; });
}

void KeyDispatcher::removeAllDelegates() { mDelegates.clear(); }

bool KeyDispatcher::hasDelegate(const KeyDelegate* delegate) const {
    return mDelegates.contains([&](const KeyDelegate* d) { return d == delegate; });
}

void KeyDispatcher::keyDown(int keyCode) { dispatch(keyCode, kStatePressed); }
void KeyDispatcher::keyUp(int keyCode) { dispatch(keyCode, kStateReleased); }

void KeyDispatcher::dispatch(int keyCode, int state) {
    const bool special = keyCode == kKeyBack || keyCode == kKeyMenu;
    // Back (4) coming up stops here, while code 7 coming up goes on as keyClicked(7, 1).
    if (special && state != kStatePressed) return;
    mDelegates.walk([&](KeyDelegate* delegate) {
        // Keeps a reference-counted delegate alive through its own callback.
        RefPtr<Ref> guard(dynamic_cast<Ref*>(delegate));
        if (keyCode == kKeyBack)
            delegate->keyBackClicked();
        else if (keyCode == kKeyMenu)
            delegate->keyMenuClicked();
        else
            delegate->keyClicked(keyCode, state);
        // The result is the same whatever the callback did: a delegate cannot claim a key.
        return true;
    });
}

}  // namespace platform
