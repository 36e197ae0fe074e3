/*
 * Connects the engine's life-cycle events and the Java side's notices to the director, the audio,
 * the advertisements and the screen flow. Launch registers the screens and hooks up the callbacks,
 * and the destructor unhooks them. Focus changes and advertisement failures do not act at once:
 * they are scheduled on the running scene's tagged layer and are dropped when there is none. The
 * static entry points find the application through shared() or work on the running scenes
 * directly, so they can be called before it exists.
 */
#include "app/GameApplication.h"

#include <utility>

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"
#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/YivJniHelper.h"
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/RefPtr.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TouchDispatcher.h"

using platform::AudioEngine;
using platform::Director;
using platform::UpdateHandler;
using yiv::ScreenFlowHandler;

namespace {

// Used on two levels: runningScreenLayer() looks for a child with this tag, while
// gameScreenOnTop() compares the scene's own tag. A scene can pass one test and fail the other.
constexpr int kScreenTag = 1;

// The top screen's layer, or nullptr without a running scene or a tag-1 child.
platform::Node* runningScreenLayer() {
    platform::Scene* running = Director::shared().getRunningScene();
    return running ? running->getChildByTag(kScreenTag) : nullptr;
}

bool gameScreenOnTop() {
    platform::Scene* running = Director::shared().getRunningScene();
    return running && running->getTag() == kScreenTag;
}

// Runs the layer's OnAdFailed at the next tick. The layer owns the scheduled entry, which
// keeps it alive until then.
class AdFailureNotice : public platform::Ref {
public:
    explicit AdFailureNotice(BaseScene* layer) : mLayer(layer) {}
    void fire(float) { mLayer->OnAdFailed(); }

private:
    // A plain pointer, because the layer already owns this notice through the scheduled entry and
    // a counted pointer back would form a cycle.
    BaseScene* mLayer;
};

}  // namespace

std::optional<bool> GameApplication::sEarlyScreenState;

GameApplication::GameApplication(ScreenTable screens) : mScreens(std::move(screens)) {
    // Reading the early report also empties it, so a later application object would start from
    // false instead of inheriting an old state.
    if (sEarlyScreenState) mScreenOnAndUnlocked = *std::exchange(sEarlyScreenState, std::nullopt);
}

GameApplication::~GameApplication() {
    // The callback holds this object, both as target and inside the music lambda, so it must not
    // outlive it.
    ScreenFlowHandler::sharedScreenFlowHandler()->setFocusCallback({});
    // The two static handlers are cleared only while they are still the ones set at launch; a
    // handler installed since then by other code stays in place.
    if (WebViewBackend::pageReadyHandler() == &GameApplication::OnHelpInitialized)
        WebViewBackend::setPageReadyHandler(nullptr);
    if (AdsBackend::adFailureHandler() == &GameApplication::ReportAdFailure) AdsBackend::setAdFailureHandler(nullptr);
}

GameApplication* GameApplication::shared() { return dynamic_cast<GameApplication*>(sharedApplication()); }

bool GameApplication::applicationDidFinishLaunching() {
    Director& director = Director::shared();
    director.setOpenGLView(&platform::GLView::shared());
    TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
    yiv::ConfigurationManager* configuration = yiv::ConfigurationManager::sharedConfigurationManager();
    configuration->parseConfigFile();
    HandSet::mEnabled = configuration->ifHandsetEnabled();
    chooseLanguage();
    AudioEngine::shared().setEffectsVolume(1.0f);
    AudioEngine::shared().setBackgroundMusicVolume(1.0f);
    setAnimationInterval(1.0 / 60);
    if (configuration->enableAds()) AdsInterface::sharedAdsInterface()->registerAds(configuration->getAdSDK());
    GetConfigurationData();

    ScreenFlowHandler* flow = ScreenFlowHandler::sharedScreenFlowHandler();
    for (const auto& [id, factory] : mScreens) flow->registerScreen(id, factory);
    flow->setFocusCallback({this, platform::handler<UpdateHandler>(&GameApplication::ScheduleOnWindowsFocusChanged),
                            [this] { resumeMusicIfScreenOn(); }});
    WebViewBackend::setPageReadyHandler(&GameApplication::OnHelpInitialized);
    AdsBackend::setAdFailureHandler(&GameApplication::ReportAdFailure);
    // Comes last, so that the factories, the focus callback and the two handlers are in place when
    // the first screen is made.
    flow->SetSplashScreen();
    return true;
}

void GameApplication::chooseLanguage() {
    platform::FileUtils& files = platform::FileUtils::shared();
    // A refused language index falls back to 0. If the device gives 6 and setLanguageType(6)
    // returns false, the game runs with language 0.
    if (!files.setLanguageType(getCurrentLanguage())) files.setLanguageType(0);
}

void GameApplication::applicationDidEnterBackground() {
    Director& director = Director::shared();
    director.stopAnimation();
    AudioEngine::shared().pauseAllEffects();
    AudioEngine::shared().pauseBackgroundMusic();
    if (gameScreenOnTop()) director.getTouchDispatcher().removeAllDelegates();
}

// Music stays paused here. It comes back through resumeMusicIfScreenOn(), so returning to the
// foreground behind a locked screen stays silent.
void GameApplication::applicationWillEnterForeground() { Director::shared().startAnimation(); }

void GameApplication::WindowsFocusChanged() {
    // The entry is identified by this object and this handler, the same pair that
    // ScheduleOnWindowsFocusChanged passes to unschedule.
    if (platform::Node* layer = runningScreenLayer())
        layer->scheduleOnce(this, platform::handler<UpdateHandler>(&GameApplication::ScheduleOnWindowsFocusChanged), 0);
}

void GameApplication::ScheduleOnWindowsFocusChanged(float) {
    // Running now, it is no longer pending: the pause pop-up below must not run its music
    // step a second time.
    Director::shared().getScheduler().unschedule(
        this, platform::handler<UpdateHandler>(&GameApplication::ScheduleOnWindowsFocusChanged));
    resumeMusicIfScreenOn();
    if (gameScreenOnTop()) ScreenFlowHandler::sharedScreenFlowHandler()->SetPausePopUp();
}

void GameApplication::resumeMusicIfScreenOn() {
    // The flag starts as false, so without a report that the screen is on and unlocked no music is
    // resumed.
    if (mScreenOnAndUnlocked) AudioEngine::shared().resumeBackgroundMusic();
}

void GameApplication::HandleAdFalied() {
    // Gives nullptr both when there is no tagged layer and when the layer is not a BaseScene; the
    // failure is then dropped.
    auto* layer = dynamic_cast<BaseScene*>(runningScreenLayer());
    if (!layer) return;
    // adopt takes over the reference that new created. When this local pointer goes, the scheduled
    // entry is left as the owner.
    platform::RefPtr<AdFailureNotice> notice = platform::adopt(new AdFailureNotice(layer));
    layer->scheduleOnce(notice.get(), platform::handler<UpdateHandler>(&AdFailureNotice::fire), 0);
}

void GameApplication::SetHandsetEnabled(bool) {}

void GameApplication::GetConfigurationData() { YivJniHelper::YivJniHelper::startupEngine()->GetConfigurationData(); }

void GameApplication::getVersionNumber(const char* version) {
    yiv::ConfigurationManager::sharedConfigurationManager()->setVersionNumber(version);
}

void GameApplication::reportScreenOnAndUnlocked(bool on) {
    if (GameApplication* app = shared())
        app->isScreenOnAndUnlocked(on);
    else
        sEarlyScreenState = on;
}

void GameApplication::OnHelpInitialized() {
    ScreenFlowHandler* flow = ScreenFlowHandler::sharedScreenFlowHandler();
    for (platform::Scene* scene : Director::shared().getRunningScenes()) {
        auto* layer = dynamic_cast<platform::Layer*>(scene->getChildByTag(kScreenTag));
        // Other screens carry the same layer tag, so the tag alone does not identify the help
        // pop-up; the flow handler confirms it. Scenes that do not match are passed over, which
        // lets the search go on to those after them.
        if (!layer || !flow->isScreen(yiv::ScreenId::Help, layer)) continue;
        layer->setKeypadEnabled(true);
        layer->setTouchEnabled(true);
        return;
    }
}

void GameApplication::ReportAdFailure() {
    if (GameApplication* app = shared()) app->HandleAdFalied();
}
