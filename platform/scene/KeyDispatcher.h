#pragma once

#include "platform/base/DelegateList.h"

namespace platform {

class KeyDelegate;

// Hands handset keys to every registered key delegate, in the order they were added.
// There is no choosing among them: a screen covered by a pop-up has its key input
// switched off (and a covered scene's layers are not running), so the screen on top is
// the one that hears. Delegates added while a key is being handed out hear from the
// next key on; removed ones are not called again.
class KeyDispatcher {
public:
    static constexpr int kKeyBack = 4;
    static constexpr int kKeyMenu = 82;
    static constexpr int kStatePressed = 0;
    static constexpr int kStateReleased = 1;

    KeyDispatcher();
    ~KeyDispatcher();
    KeyDispatcher(const KeyDispatcher&) = delete;
    KeyDispatcher& operator=(const KeyDispatcher&) = delete;

    // Adding a delegate that is already registered does nothing. Not owned.
    void addDelegate(KeyDelegate* delegate);
    void removeDelegate(KeyDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const KeyDelegate* delegate) const;

    // Back and menu reach their own callbacks when they go down and nothing when they
    // come up; every other key reaches keyClicked with state 0 down and 1 up.
    void keyDown(int keyCode);
    void keyUp(int keyCode);

private:
    void dispatch(int keyCode, int state);

    DelegateList<KeyDelegate*> mDelegates;
};

}  // namespace platform
