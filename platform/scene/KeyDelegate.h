#pragma once

namespace platform {

// Receives handset keys from the key dispatcher, as Android key codes.
class KeyDelegate {
public:
    virtual ~KeyDelegate() = default;
    // Every key but back and menu: state 0 when it goes down, 1 when it comes up.
    virtual void keyClicked(int keyCode, int state) = 0;
    // Back and menu: once, when the key goes down.
    virtual void keyBackClicked() = 0;
    virtual void keyMenuClicked() = 0;
};

}  // namespace platform
