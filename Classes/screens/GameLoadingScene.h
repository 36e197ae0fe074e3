#pragma once

#include <cstdint>
#include <string>

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"

namespace platform {
class Scene;
}

// Shows the loading layout for 100 frames, however long they last, and preloads the
// game's 47 animation files into the animation cache: the first batch on frame 30, the
// second on frame 60. On frame 100 the main menu follows. The frame count starts from 0
// each time a loading screen is made. The back key only switches key input off. Files that
// cannot be read are logged by the loader one by one, and before the main menu one
// message box says how many there were and names the first.
class GameLoadingScene : public BaseScene {
public:
    static constexpr std::int32_t kFirstBatchFrame = 30;
    static constexpr std::int32_t kSecondBatchFrame = 60;
    static constexpr std::int32_t kLastFrame = 100;

    // Frames shown by the current loading screen.
    static std::int32_t mLoadPercentage;

    // A new scene with this layer as its child with tag 1; nullptr when it fails.
    static platform::Scene* scene();

    bool init() override;
    void update(float dt) override;
    void keyBackClicked() override;
    void OnOrientationChanged() override;

private:
    int mDamagedAnimations = 0;
    std::string mFirstDamagedAnimation;
};
