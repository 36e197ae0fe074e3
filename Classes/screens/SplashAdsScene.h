#pragma once

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"

namespace platform {
class Ref;
class Scene;
}  // namespace platform

// A full-screen advertisement placeholder: the title "Splash Full Screen Ads" (tag 10) at
// the top centre and a "Close" item at the top left, which moves on to the loading screen.
// The back key only switches key input off.
class SplashAdsScene : public BaseScene {
public:
    static constexpr int kTitleTag = 10;

    // A new scene with this layer as its child with tag 1; nullptr when it fails.
    static platform::Scene* scene();

    bool init() override;
    void keyBackClicked() override;

    void menuCloseCallback(platform::Ref* sender);
};
