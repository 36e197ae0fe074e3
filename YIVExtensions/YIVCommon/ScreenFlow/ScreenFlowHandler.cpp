/*
 * Switches the game between full screens and stacks pop-ups over them, making each scene through
 * the factory registered for its id. A full screen goes through showFullScreen, which drops the
 * pop-up records; a pop-up goes through pushPopUp, which moves the shared background and records
 * the scene it covers. PushNextScene turns off the input of the covered layer and PopCurrentScene
 * turns it on again for the layer that comes back on top. The scene list, the covered scenes and
 * the disabled buttons therefore have to change together, through these methods.
 */
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"

#include <utility>

#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Log.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/widgets/ControlButton.h"

using platform::Director;
using platform::Log;
using platform::RefPtr;
using platform::Scene;

namespace yiv {
namespace {

constexpr const char* kLogTag = "ScreenFlowHandler";
constexpr const char* kPopUpBackground = "Sprites/k4vpopbg.png";
constexpr int kScreenTag = 1;

Scene* topScene() {
    std::vector<Scene*> scenes = Director::shared().getRunningScenes();
    return scenes.empty() ? nullptr : scenes.back();
}

void setInput(BaseScene* layer, bool on) {
    layer->setKeypadEnabled(on);
    layer->setTouchEnabled(on);
}

}  // namespace

ScreenFlowHandler ScreenFlowHandler::sInstance;

ScreenFlowHandler* ScreenFlowHandler::sharedScreenFlowHandler() { return &sInstance; }

ScreenFlowHandler::~ScreenFlowHandler() = default;

// Null when there is no scene, no child with tag 1, or when that child is not a BaseScene; callers
// then leave input alone.
BaseScene* screenLayerOf(const Scene* scene) {
    return scene ? dynamic_cast<BaseScene*>(scene->getChildByTag(kScreenTag)) : nullptr;
}

// The first factory in the map's order that accepts the layer decides. A test made by
// ScreenFactory::of also accepts derived classes, so a screen class derived from another one's
// passes both tests.
std::optional<ScreenId> ScreenFlowHandler::screenOf(const Scene* scene) const {
    const platform::Node* layer = scene ? scene->getChildByTag(kScreenTag) : nullptr;
    for (const auto& [id, factory] : mFactories)
        if (isScreen(id, layer)) return id;
    return std::nullopt;
}

// Registering an id again replaces its earlier factory.
void ScreenFlowHandler::registerScreen(ScreenId id, ScreenFactory factory) { mFactories[id] = std::move(factory); }

bool ScreenFlowHandler::isScreen(ScreenId id, const platform::Node* layer) const {
    auto found = mFactories.find(id);
    // An unregistered id or a factory without a test counts as no match, so the empty function is
    // not called.
    return layer && found != mFactories.end() && found->second.isScreen && found->second.isScreen(layer);
}

Scene* ScreenFlowHandler::createScene(ScreenId id) const {
    auto found = mFactories.find(id);
    if (found == mFactories.end() || !found->second.create) {
        Log::debug(kLogTag, "No %s screen is registered: it cannot be shown", screenName(id));
        return nullptr;
    }
    Scene* scene = found->second.create();
    if (!scene) Log::debug(kLogTag, "The %s screen could not be made", screenName(id));
    return scene;
}

// Looks through the whole scene list, so a screen covered by a pop-up counts as running too.
bool ScreenFlowHandler::isRunning(ScreenId id) const {
    for (Scene* scene : Director::shared().getRunningScenes())
        if (isScreen(id, scene->getChildByTag(kScreenTag))) return true;
    return false;
}

// --- full screens ---

bool ScreenFlowHandler::SetSplashScreen() {
    // Each step of the launch chain hands on to the next when its flag is off. The two splash
    // steps test the same flag: with it off and the loading screen on, this call passes
    // SetSplashFullScreenAds and ends in the Loading screen.
    if (!ConfigurationManager::sharedConfigurationManager()->enableSplashScreen()) return SetSplashFullScreenAds();
    return showFullScreen(ScreenId::Splash);
}

bool ScreenFlowHandler::SetSplashFullScreenAds() {
    if (!ConfigurationManager::sharedConfigurationManager()->enableSplashScreen()) return SetGameLoadingScreen();
    return showFullScreen(ScreenId::SplashAds);
}

bool ScreenFlowHandler::SetGameLoadingScreen() {
    if (!ConfigurationManager::sharedConfigurationManager()->enableGameLoadingScreen()) return SetMainMenuScreen();
    return showFullScreen(ScreenId::Loading);
}

bool ScreenFlowHandler::SetMainMenuScreen() { return showFullScreen(ScreenId::MainMenu); }

bool ScreenFlowHandler::SetGameWorldScreen() {
    // Nothing is shown or restarted when the game is already in the list, even under a pop-up; the
    // call still reports success.
    if (isRunning(ScreenId::GameWorld)) return true;
    return showFullScreen(ScreenId::GameWorld, true);
}

bool ScreenFlowHandler::showFullScreen(ScreenId id, bool gameScene) {
    // Made before anything is cleared, so that a failure leaves the present screen and its pop-ups
    // as they are.
    Scene* scene = createScene(id);
    if (!scene) return false;
    // This tags the scene itself; the layer inside it is found by the same number, but among the
    // scene's children.
    if (gameScene) scene->setTag(kScreenTag);
    // A full screen ends every pop-up level: nothing stays covered or remembered.
    AttachPopUpBg(nullptr);
    mCoveredScenes.clear();
    mDisabledButtons.clear();
    Director& director = Director::shared();
    // With no scene in the list there is nothing to replace, so the first screen has to start the
    // director.
    if (director.getRunningScenes().empty())
        director.runWithScene(scene);
    else
        director.replaceScene(scene);
    return true;
}

// --- pop-ups ---

bool ScreenFlowHandler::SetPausePopUp() {
    if (isRunning(ScreenId::Pause)) return true;
    // A focus callback left pending on the covered game would run once the pause pop-up is
    // closed and open it again: do its music step now and drop it.
    cancelFocusCallback(true);
    return pushPopUp(ScreenId::Pause);
}

bool ScreenFlowHandler::SetHelpPopUp() {
    if (isRunning(ScreenId::Help)) return true;
    return pushPopUp(ScreenId::Help);
}

bool ScreenFlowHandler::SetGameOverPopUp() {
    // Done before the running test, so a pending focus callback is dropped even if the pop-up is
    // already there; its music step is not done.
    cancelFocusCallback(false);
    if (isRunning(ScreenId::GameOver)) return true;
    return pushPopUp(ScreenId::GameOver);
}

bool ScreenFlowHandler::pushPopUp(ScreenId id) {
    Scene* scene = createScene(id);
    if (!scene) return false;
    // Follows the null check, so a pop-up that cannot be made does not pull the background from
    // the one now showing.
    AttachPopUpBg(scene);
    PushNextScene(scene);
    return true;
}

void ScreenFlowHandler::cancelFocusCallback(bool doMusicStep) {
    if (!mFocusCallback.target || !mFocusCallback.handler) return;
    BaseScene* layer = screenLayerOf(Director::shared().getRunningScene());
    if (!layer) return;
    platform::Scheduler& scheduler = Director::shared().getScheduler();
    // A callback that has already run or been removed stops here, so its music step is not done a
    // second time.
    if (!scheduler.isScheduled(mFocusCallback.target, mFocusCallback.handler)) return;
    layer->unschedule(mFocusCallback.target, mFocusCallback.handler);
    if (doMusicStep && mFocusCallback.musicStep) mFocusCallback.musicStep();
}

void ScreenFlowHandler::RemoveCurrentPopUp(platform::Ref*) { PopCurrentScene(); }

void ScreenFlowHandler::RemovePopUpAndSetMainMenu(platform::Ref*) {
    // The pop comes first, so the main menu replaces the scene that was covered. If the menu
    // cannot be made, that scene stays, with its input on again.
    PopCurrentScene();
    SetMainMenuScreen();
}

// One sprite serves all pop-up levels and is moved between them, since a node can have only one
// parent. A null scene just detaches it. If the picture cannot be read, the pop-up appears without
// a background and the next one tries again.
void ScreenFlowHandler::AttachPopUpBg(Scene* scene) {
    if (!mPopUpBg) {
        if (!scene) return;
        mPopUpBg = platform::NinePatchSprite::create(kPopUpBackground);
        if (!mPopUpBg) {
            Log::debug(kLogTag, "The pop-up background %s cannot be read", kPopUpBackground);
            return;
        }
        mPopUpBg->setAnchorPoint({0, 0});
        mPopUpBg->setContentSize(Director::shared().getWinSize());
        mPopUpBg->setPosition(0, 0);
    } else {
        mPopUpBg->removeFromParentAndCleanup(true);
    }
    if (scene) scene->addChild(mPopUpBg.get(), 0);
}

void ScreenFlowHandler::PushNextScene(Scene* scene) {
    Scene* covered = topScene();
    if (BaseScene* layer = screenLayerOf(covered)) {
        disableButtons(layer->GetUIRegistry());
        setInput(layer, false);
        platform::GLView::shared().handleTouchesCancel(0, {0, 0});
    }
    // The top of the list, not the displayed scene, which changes only at the next frame:
    // two pushes in one frame must each record what they cover.
    if (covered) mCoveredScenes.emplace_back(covered);
    Director::shared().pushScene(scene);
}

void ScreenFlowHandler::PopCurrentScene() {
    Director& director = Director::shared();
    if (BaseScene* layer = screenLayerOf(topScene())) setInput(layer, false);
    // The last scene is not popped; its input, switched off above, is then switched on again
    // below.
    if (director.getRunningScenes().size() > 1) {
        // With the game covered by Pause and Pause by Help, the list holds game and Pause. Closing
        // Help gives the background to Pause and leaves the game in the list; closing Pause finds
        // one entry and takes the background away.
        if (mCoveredScenes.size() > 1) {
            director.popScene();
            AttachPopUpBg(mCoveredScenes.back().get());
            mCoveredScenes.pop_back();
        } else {
            AttachPopUpBg(nullptr);
            if (!mCoveredScenes.empty()) mCoveredScenes.pop_back();
            director.popScene();
        }
    }
    // Looked up again, because after a pop another scene is on top.
    if (BaseScene* layer = screenLayerOf(topScene())) {
        enableButtons();
        setInput(layer, true);
    }
}

void ScreenFlowHandler::disableButtons(platform::Dictionary* registry) {
    if (!registry) return;
    for (const platform::Dictionary::Entry& entry : registry->entries()) {
        auto* node = dynamic_cast<platform::Node*>(entry.object.get());
        if (!node || !dynamic_cast<TabIndex*>(node->getUserObject())) continue;
        auto* button = dynamic_cast<platform::ControlButton*>(node);
        if (!button) continue;
        // Runs for hidden and disabled buttons as well, before the test that decides which ones
        // are recorded.
        button->touchCancelled(nullptr);
        if (button->isVisible() && button->isEnabled()) {
            // Only buttons that were in use are recorded, so one the screen had disabled itself is
            // not enabled by enableButtons.
            mDisabledButtons.emplace_back(button);
            button->setEnabled(false);
        }
    }
}

void ScreenFlowHandler::enableButtons() {
    // Taken into a local first, so the member is already empty while setEnabled runs. The clear is
    // needed because a moved-from vector has no specified content.
    std::vector<RefPtr<platform::ControlButton>> buttons = std::move(mDisabledButtons);
    mDisabledButtons.clear();
    for (const RefPtr<platform::ControlButton>& button : buttons) button->setEnabled(true);
}

// The factories go as well, so screens must be registered again before one can be shown.
void ScreenFlowHandler::reset() {
    if (mPopUpBg) mPopUpBg->removeFromParentAndCleanup(true);
    mPopUpBg.reset();
    mCoveredScenes.clear();
    mDisabledButtons.clear();
    mFactories.clear();
    mFocusCallback = {};
}

}  // namespace yiv
