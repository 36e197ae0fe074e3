#pragma once

#include <memory>
#include <string>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenId.h"
#include "hosts/headless/OffscreenGame.h"
#include "platform/base/DroppedLog.h"

class CZukdax;

namespace bench {

// The game launched in this process as the headless host launches it (the shipped assets,
// an offscreen picture, 800 x 480 unless asked otherwise, drawn by SDL's software renderer,
// a fake clock moved on by the frame interval before each frame), taken to a running game
// on request. Frames can be stepped with or without drawing. One session at a time.
class GameSession {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;

    explicit GameSession(platform::Size size = {kWidth, kHeight});
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False, with the reason in `error`, when the game does not reach a running world.
    bool startRun(std::string& error);

    // One frame of 1/60 s; `draw` false leaves out the drawing (the logic alone).
    void step(bool draw = true);
    // Tops the world's pool up to every obstacle under way and gives the pair its lives
    // back, so that a run stays at its busiest for as long as it is measured.
    void keepPoolFull();
    // How many of the pool's obstacles are under way.
    int obstaclesUnderWay() const;

    // Whether `id` is the screen on top.
    bool onTop(yiv::ScreenId id) const;
    // The number of scenes in the director's list.
    std::size_t sceneCount() const;
    CZukdax& world() const;

private:
    // The game's debug log would otherwise be written inside the timed frames.
    platform::DroppedLog mQuiet;
    headless::OffscreenGame mGame;
};

}  // namespace bench
