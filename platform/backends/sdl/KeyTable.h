#pragma once

namespace platform {

// The Android key codes the game listens for, from desktop keys and gamepad buttons.
// Lookups take SDL's key symbols and game-controller buttons as plain integers and give 0
// for anything the game has no use for.
class KeyTable {
public:
    static constexpr int kNone = 0;
    static constexpr int kBack = 4;
    static constexpr int kDpadUp = 19;
    static constexpr int kDpadDown = 20;
    static constexpr int kDpadLeft = 21;
    static constexpr int kDpadRight = 22;
    static constexpr int kSelect = 51;
    static constexpr int kSelectAlt = 99;
    static constexpr int kMenu = 82;
    static constexpr int kPause = 104;
    static constexpr int kPauseAlt = 105;

    // An SDL key symbol (SDL_Keycode), so that letters follow the keyboard's layout.
    static int codeForKey(int keySymbol);
    // An SDL game-controller button (SDL_GameControllerButton).
    static int codeForButton(int button);
};

}  // namespace platform
