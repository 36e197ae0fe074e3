#pragma once

namespace platform {

// The Android key codes the game listens for, from desktop keys and gamepad buttons.
// Lookups take SDL's key symbols and game-controller buttons as plain integers and give 0
// for anything the game has no use for.
//
// The handset keys 104 and 105 are the back key on every screen but a run, where they
// pause: on the main menu they end the program. Keys a desktop player calls pause (P,
// Pause, a gamepad's Start) give kPauseRun instead, which is no key code: the input asks
// the application to pause, as a window's focus change does, and the game then pauses a
// run in progress and leaves every other screen as it is. The handset codes stay on keys
// nobody presses by chance.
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
    static constexpr int kHandsetBack = 104;
    static constexpr int kHandsetBackAlt = 105;
    static constexpr int kPauseRun = -1;

    // An SDL key symbol (SDL_Keycode), so that letters follow the keyboard's layout.
    static int codeForKey(int keySymbol);
    // An SDL game-controller button (SDL_GameControllerButton).
    static int codeForButton(int button);
};

}  // namespace platform
