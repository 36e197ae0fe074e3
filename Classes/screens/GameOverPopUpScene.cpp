/*
 * Shows the finished run's distance and the two ways on from it. Loading the layout calls back
 * into the class, which binds the restart and menu buttons, collects them in mButtons and puts the
 * score label at its marker; only then can the buttons be slid in. An orientation change repeats
 * the load without the slide. Leaving for the main menu, by button or by back key, removes the
 * pop-up first and then asks the screen flow for the menu.
 */
#include "screens/GameOverPopUpScene.h"

#include <cstdio>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "gameplay/CZukdax.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/widgets/ControlButton.h"
#include "screens/PopUpButtons.h"
#include "screens/ScreenScene.h"

using platform::ControlButton;
using platform::ControlHandler;
using platform::handler;
using yiv::ScreenFlowHandler;

namespace {

constexpr const char* kLayout = "Layouts/gameover.xml";
constexpr const char* kTabs = "Layouts/gameover.tab";
constexpr const char* kScoreNode = "Score_node";
constexpr const char* kScoreFont = "Localization/EN/k4vbmpfont_01.fnt";
constexpr float kSlideSeconds = 0.6f;

ScreenFlowHandler* flow() { return ScreenFlowHandler::sharedScreenFlowHandler(); }

}  // namespace

platform::Scene* GameOverPopUpScene::scene() { return screens::screenScene<GameOverPopUpScene>(); }

GameOverPopUpScene* GameOverPopUpScene::create() { return BaseScene::create<GameOverPopUpScene>(); }

bool GameOverPopUpScene::init() {
    if (!BaseScene::init()) return false;
    setKeypadEnabled(true);
    loadLayout();
    loadTabInfo(kTabs);
    DisplayGameOverPopButtons();
    return true;
}

void GameOverPopUpScene::loadLayout() {
    // The load below removes the old buttons, so their pointers are dropped first; the hook then
    // refills the list, which would otherwise keep stale entries beside the new ones.
    mButtons.clear();
    loadPlist(kLayout, this, true);
}

void GameOverPopUpScene::OnOrientationChanged() { loadLayout(); }

void GameOverPopUpScene::SetCCControlButtonSelector(ControlButton* button, const std::string& selector) {
    platform::ControlHandler action = nullptr;
    if (selector == "btnrestart")
        action = handler<ControlHandler>(&GameOverPopUpScene::OnRestartClicked);
    else if (selector == "btnmainmenu")
        action = handler<ControlHandler>(&GameOverPopUpScene::OnMenuClicked);
    else
        return;
    bindButton(button, action);
    mButtons.push_back(button);
}

void GameOverPopUpScene::GetUIReference(const std::string& name, float x, float y, float, float) {
    if (name != kScoreNode) return;
    // Room for any 32-bit value: ten digits, a sign and the terminator.
    char score[12];
    // With no world the score reads 0. The cast drops any fraction, so a distance of 123.9 would
    // give 123.
    std::snprintf(score, sizeof score, "%d", CZukdax::mZukDaxGame ? static_cast<int>(CZukdax::mZukDaxGame->mDistance) : 0);
    // A hook-made node outlives clearing loads: a reload replaces the label, never stacks one.
    if (mScoreLabel) mScoreLabel->removeFromParentAndCleanup(true);
    mScoreLabel = platform::BitmapFontLabel::create("00000", kScoreFont);
    mScoreLabel->setPosition(x, y);
    addChild(mScoreLabel, kScoreLabelZ);
    mScoreLabel->setString(score);
}

void GameOverPopUpScene::DisplayGameOverPopButtons() {
    for (ControlButton* button : mButtons) {
        button->setVisible(true);
        // The offset follows the button's own width: one 200 wide is given -200.
        screens::slideButtonIn(button, -button->getContentSize().width, kSlideSeconds);
    }
}

void GameOverPopUpScene::OnRestartClicked(platform::Ref* sender, unsigned int) { screens::restartRun(sender); }

void GameOverPopUpScene::OnMenuClicked(platform::Ref* sender, unsigned int) {
    // Disabled before the switch, so a second tap cannot ask for it again.
    screens::disableButton(sender);
    flow()->RemoveCurrentPopUp(sender);
    flow()->SetMainMenuScreen();
}

void GameOverPopUpScene::keyBackClicked() {
    // Keys go off first, so a repeated back press does not request the menu twice.
    setKeypadEnabled(false);
    flow()->RemoveCurrentPopUp(this);
    flow()->SetMainMenuScreen();
}
