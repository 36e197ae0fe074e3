/*
 * Shows the splash picture or layout, waits, and passes on to the loading screen. init schedules
 * NextScene, which either leaves at once or asks for an interstitial and starts a second timer.
 * The advertisement report and that timer both end in OnAdFailed, the single way out once
 * advertisements are enabled.
 */
#include "screens/SplashScene.h"

#include <algorithm>

#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "screens/AdUnits.h"
#include "screens/ScreenScene.h"

using platform::handler;
using platform::UpdateHandler;

platform::Scene* SplashScene::scene() { return screens::screenScene<SplashScene>(); }

bool SplashScene::init() {
    if (!BaseScene::init()) return false;
    yiv::ConfigurationManager* config = yiv::ConfigurationManager::sharedConfigurationManager();
    if (const char* picture = config->getCustomSplashPath()) {
        // A picture that cannot be read leaves the screen empty for its time-out.
        if (platform::Sprite* sprite = platform::Sprite::create(picture)) {
            platform::Size window = platform::Director::shared().getWinSize();
            sprite->setPosition(window.width / 2, window.height / 2);
            addChild(sprite, 0);
        }
    } else {
        loadPlist("Layouts/loading.xml", this, true);
    }
    // The fraction is cut off and negatives are raised to 0: 2.9 waits 2 seconds, -3 waits 0. Even
    // a wait of 0 goes through the scheduler.
    const int seconds = std::max(0, static_cast<int>(config->splashTimeout()));
    scheduleOnce(handler<UpdateHandler>(&SplashScene::NextScene), static_cast<float>(seconds));
    return true;
}

void SplashScene::NextScene(float) {
    if (yiv::ConfigurationManager::sharedConfigurationManager()->enableAds()) {
        AdsInterface::sharedAdsInterface()->showInterstitialAds(ad_units::kSplashInterstitial);
        // AdsInterface drops the request while no SDK is registered, and no report follows then;
        // this timer still moves the game on. The desktop backend reports at the next frame, when
        // the timer is already set and can be cancelled.
        scheduleOnce(handler<UpdateHandler>(&SplashScene::InterstitialTimedOut), kInterstitialTimeout);
        return;
    }
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameLoadingScreen();
}

void SplashScene::InterstitialTimedOut(float) { OnAdFailed(); }

void SplashScene::OnAdFailed() {
    // The report and the time-out move on once between them.
    unschedule(handler<UpdateHandler>(&SplashScene::InterstitialTimedOut));
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameLoadingScreen();
}

void SplashScene::keyBackClicked() { setKeypadEnabled(false); }
