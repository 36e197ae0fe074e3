/*
 * Assembles a playable run in a fixed order: a new world, its loading step, the world layout, the
 * HUD, the score label, the frame driver, the night layout, and last the run's start. The layout
 * loads call the hooks here, which write markers, lives sprite and pause button straight into
 * CZukdax::mZukDaxGame, so that pointer must be set before the first load. Afterwards the
 * scheduled GameViewLayer advances the world, while tap keys go to the world and pause requests
 * from button, keys or back go to the screen flow.
 */
#include "screens/GameWorldScene.h"

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "app/GameApplication.h"
#include "gameplay/CZukdax.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Scheduler.h"
#include "platform/widgets/ControlButton.h"
#include "screens/GameViewLayer.h"
#include "screens/ScreenScene.h"

using platform::ControlHandler;
using platform::UpdateHandler;
using platform::handler;

namespace {

constexpr const char* kLogTag = "GameWorldScene";

constexpr const char* kBackgroundSheet = "Background/k4vgwbg00.plist";
constexpr const char* kEffects[] = {"Audio/SFX/qvdie.mp3", "Audio/SFX/qvhit.mp3", "Audio/SFX/qvjump.mp3",
                                    "Audio/SFX/qvsplit.mp3"};
constexpr const char* kWorldLayout = "Layouts/gameworld.xml";
constexpr const char* kHudLayout = "Layouts/hud.xml";
constexpr const char* kHudTabs = "Layouts/hud.tab";
constexpr const char* kNightLayout = "Layouts/nightmode.xml";
constexpr const char* kScoreFont = "Localization/EN/k4vqvscore.fnt";

// Android key codes the game screen answers.
constexpr int kKeySelect = 51;
constexpr int kKeySelectAlt = 99;
constexpr int kKeyPause = 104;
constexpr int kKeyPauseAlt = 105;

// A marker's rectangle around its centre.
platform::Rect centred(float x, float y, float width, float height) {
    // A marker at (100, 50) sized 40 by 20 becomes origin (80, 40) with the same size.
    return {x - width / 2, y - height / 2, width, height};
}

bool requestPausePopUp() { return yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetPausePopUp(); }

}  // namespace

GameWorldScene::GameWorldScene() { platform::Log::debug(kLogTag, "Inside the GameWorldScene::GameWorldScene"); }

GameWorldScene::~GameWorldScene() { platform::Log::debug(kLogTag, "Inside the GameWorldScene::~GameWorldScene"); }

platform::Scene* GameWorldScene::scene() { return screens::screenScene<GameWorldScene>(); }

GameWorldScene* GameWorldScene::create() { return BaseScene::create<GameWorldScene>(); }

bool GameWorldScene::init() {
    if (!BaseScene::init()) return false;
    platform::AudioEngine& audio = platform::AudioEngine::shared();
    audio.stopAllEffects();
    setKeypadEnabled(true);
    platform::SpriteFrameCache::shared().addSpriteFramesWithFile(kBackgroundSheet);
    for (const char* effect : kEffects) audio.preloadEffect(platform::FileUtils::shared().fullPathForFilename(effect));

    createWorld();
    CZukdax* world = CZukdax::mZukDaxGame;
    // createWorld leaves the pointer null on failure, and the steps and hooks below use it
    // unchecked, so creation stops here.
    if (!world) return false;
    world->InitZukDaxLoading();
    loadPlist(kWorldLayout, world, true);
    // This load and the night layout's pass false, so they add to the screen instead of clearing
    // what the world layout made.
    loadPlist(kHudLayout, this, false);
    loadTabInfo(kHudTabs);
    // Raised to 23, above the frame driver at 21 and the score label at 8.
    if (world->mPauseButton) reorderChild(world->mPauseButton, kPauseButtonZ);
    // Comes after the HUD load because the label is placed at mScorePos, which the score_node hook
    // fills.
    if (!world->mScoreLabel) addScoreLabel();
    addGameView();
    loadPlist(kNightLayout, world->mNightNode.get(), false);
    world->InitZukdax();
    // Owned by the screen, so that unscheduling the screen's callbacks stops the run.
    schedule(mGameViewLayer, handler<UpdateHandler>(&GameViewLayer::update), 0, platform::Scheduler::kRepeatForever,
             0);
    return true;
}

void GameWorldScene::createWorld() {
    if (CZukdax::mZukDaxGame) {
        // Gives back the reference taken by retain below. Clearing the pointer as well means a
        // failed create leaves no stale world behind.
        CZukdax::mZukDaxGame->release();
        CZukdax::mZukDaxGame = nullptr;
    }
    CZukdax* world = CZukdax::create();
    if (!world) {
        platform::Log::debug(kLogTag, "The game world could not be made");
        return;
    }
    CZukdax::mZukDaxGame = world;
    // The global pointer holds its own reference besides the screen's child reference, so the
    // world outlives the screen and its distance can still be read until the next game screen
    // replaces it.
    world->retain();
    addChild(world, kWorldZ);
}

void GameWorldScene::addScoreLabel() {
    CZukdax* world = CZukdax::mZukDaxGame;
    platform::BitmapFontLabel* label =
        platform::BitmapFontLabel::create("00000", kScoreFont, 0, platform::HorizontalAlignment::Center);
    // Anchored at the left edge, so the number grows to the right from mScorePos.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(world->mScorePos);
    addChild(label, kScoreLabelZ);
    world->mScoreLabel = label;
}

void GameWorldScene::addGameView() {
    mGameViewLayer = GameViewLayer::create();
    addChild(mGameViewLayer, kGameViewZ, kGameViewTag);
}

void GameWorldScene::SetCCControlButtonSelector(platform::ControlButton* button, const std::string& selector) {
    if (selector != "btnpause") return;  // "btnzukdax" and the rest get no action here
    CZukdax::mZukDaxGame->mPauseButton = button;
    bindButton(button, handler<ControlHandler>(&GameWorldScene::ShowPauseMenuPopUp));
}

void GameWorldScene::GetUIReference(platform::Node* node, const std::string& name) {
    if (name == "k4vlife06") CZukdax::mZukDaxGame->mLifeWidget = dynamic_cast<platform::Sprite*>(node);
}

// The markers are stored in different ways. The collision markers become rectangles around their
// centre; score_node keeps its left edge, so x 200 with width 80 gives 160; k4vlfclt1_node and
// hudpuff_node keep x and y unshifted as the rectangle's origin.
void GameWorldScene::GetUIReference(const std::string& name, float x, float y, float width, float height) {
    CZukdax* world = CZukdax::mZukDaxGame;
    if (name == "character_node")
        world->mCharacterPos = {x, y};
    else if (name == "score_node")
        world->mScorePos = {x - width / 2, y};
    else if (name == "k4vtopcoll_node")
        world->mTopCollRect = centred(x, y, width, height);
    else if (name == "k4vbotcoll_node")
        world->mBottomCollRect = centred(x, y, width, height);
    else if (name == "k4vspltcol_node")
        world->mSplitCollRect = centred(x, y, width, height);
    else if (name == "k4vlfclt1_node")
        world->mLifeCollectRect = {x, y, width, height};
    else if (name == "hudpuff_node")
        world->mHudPuffRect = {x, y, width, height};
}

void GameWorldScene::keyClicked(int keyCode, int keyState) {
    if (keyState == 0) return;  // keys act when they come up
    switch (keyCode) {
        case kKeySelect:
        case kKeySelectAlt:
            if (CZukdax::mZukDaxGame) CZukdax::mZukDaxGame->UpdateKeyEvents();
            break;
        case kKeyPause:
        case kKeyPauseAlt: requestPausePopUp(); break;
        default: break;
    }
}

void GameWorldScene::keyBackClicked() {
    // Drops a focus callback still waiting on this screen, so it cannot fire once the pause pop-up
    // is up.
    if (GameApplication* app = GameApplication::shared())
        unschedule(app, handler<UpdateHandler>(&GameApplication::ScheduleOnWindowsFocusChanged));
    requestPausePopUp();
}

void GameWorldScene::ShowPauseMenuPopUp(platform::Ref*, unsigned int) { requestPausePopUp(); }
