#pragma once

#include <optional>
#include <vector>

#include "hosts/headless/BotJumps.h"
#include "hosts/headless/InputEvent.h"
#include "platform/base/Geometry.h"

namespace headless {

// A player for headless runs. Before every frame it looks at the top screen and answers
// with the touches a person would make on the window: on the main menu it presses play,
// on the game-over pop-up restart (at the middle of those buttons as the screen lays them
// out, once the screen has been up for half a second, as a person looks first), and in a run it taps, or taps again to split, when BotJumps says a jump clears
// what is coming. A tap is a finger down before one frame and up before the next, as
// --tap gives it. It reads the game and never changes it.
class Bot {
public:
    // `jumps` false makes the player who never taps in a run: it still presses play and
    // restart, so that its runs can be compared.
    explicit Bot(bool jumps) : mJumps(jumps) {}

    // The touches to deliver before frame `frame`.
    std::vector<InputEvent> inputsFor(int frame);
    // The finger still down after the last frame comes up before frame `frame`.
    std::vector<InputEvent> release(int frame);

    // The window point (pixels, origin top left) of a world point.
    static platform::Vec2 windowPointOf(platform::Vec2 world);

private:
    static constexpr int kFinger = 9;  // clear of the fingers scripted taps use
    static constexpr int kButtonPatience = 30;  // frames a screen is up before a press, and between presses

    std::optional<platform::Vec2> buttonToPress(int frame);
    std::optional<platform::Vec2> runTap(int frame);

    bool mJumps;
    BotJumps mJudge;
    std::optional<platform::Vec2> mDown;  // where the finger is down
    int mLastButtonPress = -kButtonPatience;
    const void* mTop = nullptr;  // the top scene, and the frame it came up
    int mTopSince = 0;
};

}  // namespace headless
