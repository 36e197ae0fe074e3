#include "platform/scene/KeyDispatcher.h"

#include <algorithm>

#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/KeyDelegate.h"

namespace platform {

struct KeyDispatcher::Handler {
    KeyDelegate* delegate;
    bool removed = false;
};

KeyDispatcher::KeyDispatcher() = default;
KeyDispatcher::~KeyDispatcher() = default;

void KeyDispatcher::addDelegate(KeyDelegate* delegate) {
    if (!delegate || hasDelegate(delegate)) return;
    mHandlers.push_back(std::make_shared<Handler>(Handler{delegate}));
}

void KeyDispatcher::removeDelegate(KeyDelegate* delegate) {
    auto it = std::find_if(mHandlers.begin(), mHandlers.end(), [&](const auto& h) { return h->delegate == delegate; });
    if (it == mHandlers.end()) return;
    (*it)->removed = true;
    mHandlers.erase(it);
}

void KeyDispatcher::removeAllDelegates() {
    for (auto& handler : mHandlers) handler->removed = true;
    mHandlers.clear();
}

bool KeyDispatcher::hasDelegate(const KeyDelegate* delegate) const {
    return std::any_of(mHandlers.begin(), mHandlers.end(), [&](const auto& h) { return h->delegate == delegate; });
}

void KeyDispatcher::keyDown(int keyCode) { dispatch(keyCode, kStatePressed); }
void KeyDispatcher::keyUp(int keyCode) { dispatch(keyCode, kStateReleased); }

void KeyDispatcher::dispatch(int keyCode, int state) {
    const bool special = keyCode == kKeyBack || keyCode == kKeyMenu;
    if (special && state != kStatePressed) return;
    const auto handlers = mHandlers;
    for (const auto& handler : handlers) {
        if (handler->removed) continue;
        KeyDelegate* delegate = handler->delegate;
        RefPtr<Ref> guard(dynamic_cast<Ref*>(delegate));
        if (keyCode == kKeyBack)
            delegate->keyBackClicked();
        else if (keyCode == kKeyMenu)
            delegate->keyMenuClicked();
        else
            delegate->keyClicked(keyCode, state);
    }
}

}  // namespace platform
