#pragma once

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"

namespace platform {
class Scene;
}

// The first screen at launch: the configured splash picture, or the loading layout when
// none is configured, for the configured time-out (whole seconds; a negative one counts as
// 0). Then, without advertisements, the loading screen follows; with them, the interstitial
// is asked for and the loading screen follows once the application reports that the
// advertisement failed or was closed (OnAdFailed), or, if no report comes, after
// kInterstitialTimeout seconds. The back key only switches key input off.
class SplashScene : public BaseScene {
public:
    static constexpr float kInterstitialTimeout = 5;

    // A new scene with the splash layer as its child with tag 1; nullptr when it fails.
    static platform::Scene* scene();

    bool init() override;
    void keyBackClicked() override;
    void OnAdFailed() override;

    // The splash time-out has passed.
    void NextScene(float elapsed);

private:
    void InterstitialTimedOut(float elapsed);
};
