/*
 * Builds the end-of-run pop-up from a layout whose buttons, markers and text nodes reach this
 * class through the hooks while it loads. Only after that can the buttons slide in and showBest
 * choose between the best line and the new-best text. The distance and the new-best flag come from
 * the shared world CZukdax::mZukDaxGame; with no world they count as 0 and false. Nodes from the
 * layout are forgotten before each load, while the two number labels made here are kept and
 * replaced at their markers.
 */
#include "screens/GameOverPopUpScene.h"

#include <cstdio>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "gameplay/CZukdax.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/audio/AudioEngine.h"
#include "platform/io/FileUtils.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/widgets/ControlButton.h"
#include "screens/BestLine.h"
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
constexpr const char* kBestNode = "Best_node";
constexpr const char* kBestCaption = "txt_best";
constexpr const char* kNewBestText = "txt_newbest";
constexpr float kPopSeconds = 0.45f;
constexpr float kBeatSeconds = 0.25f;
constexpr float kBeatScale = 1.15f;

ScreenFlowHandler* flow() { return ScreenFlowHandler::sharedScreenFlowHandler(); }

}  // namespace

platform::Scene* GameOverPopUpScene::scene() { return screens::screenScene<GameOverPopUpScene>(); }

GameOverPopUpScene* GameOverPopUpScene::create() { return BaseScene::create<GameOverPopUpScene>(); }

bool GameOverPopUpScene::init() {
    if (!BaseScene::init()) return false;
    setKeypadEnabled(true);
    // The order matters: loading fills mButtons and the text pointers, which the slide and
    // showBest then work on.
    loadLayout();
    loadTabInfo(kTabs);
    DisplayGameOverPopButtons();
    showBest(true);
    return true;
}

void GameOverPopUpScene::loadLayout() {
    // The button hook only appends, so without this a reload would leave pointers to the removed
    // buttons in the list.
    mButtons.clear();
    mBestCaption = mNewBestText = nullptr;  // a clearing load removes them; the hooks take the new ones
    loadPlist(kLayout, this, true);
}

void GameOverPopUpScene::OnOrientationChanged() {
    // The reloaded buttons stay where the layout puts them, with no second slide.
    loadLayout();
    showBest(false);
}

void GameOverPopUpScene::showBest(bool celebrate) {
    const bool newBest = CZukdax::mZukDaxGame && CZukdax::mZukDaxGame->mNewBest;
    // The caption needs a number beside it. A stored best that wasn't beaten shows caption and
    // number, a beaten one shows only the new-best text, and with no stored best and no new one
    // all three stay hidden.
    if (mBestCaption) mBestCaption->setVisible(mBestLabel && !newBest);
    if (mBestLabel) mBestLabel->setVisible(!newBest);
    if (!mNewBestText) return;
    mNewBestText->setVisible(newBest);
    if (!newBest || !celebrate) return;
    // A pop out of nothing, then two beats.
    mNewBestText->setScale(0.1f);
    // The whole run takes 0.45 + 4 × 0.25 = 1.45 seconds and ends at scale 1, the size the text
    // has at rest.
    mNewBestText->runAction(platform::Sequence::create(
        {platform::EaseBackOut::create(platform::ScaleTo::create(kPopSeconds, 1.0f)),
         platform::ScaleTo::create(kBeatSeconds, kBeatScale), platform::ScaleTo::create(kBeatSeconds, 1.0f),
         platform::ScaleTo::create(kBeatSeconds, kBeatScale), platform::ScaleTo::create(kBeatSeconds, 1.0f)}));
    platform::AudioEngine::shared().playEffect(platform::FileUtils::shared().fullPathForFilename(kNewBestSound), false);
}

void GameOverPopUpScene::SetCCControlButtonSelector(ControlButton* button, const std::string& selector) {
    platform::ControlHandler action = nullptr;
    if (selector == "btnrestart")
        action = handler<ControlHandler>(&GameOverPopUpScene::OnRestartClicked);
    else if (selector == "btnmainmenu")
        action = handler<ControlHandler>(&GameOverPopUpScene::OnMenuClicked);
    else
        return;
    // Unknown selectors have returned by now, so the slide moves only buttons that have a handler
    // here.
    bindButton(button, action);
    mButtons.push_back(button);
}

void GameOverPopUpScene::GetUIReference(const std::string& name, float x, float y, float, float) {
    if (name == kBestNode) {
        // The old number goes first because makeBestLabel may return null; mBestLabel then says
        // that there is no best, which showBest relies on.
        if (mBestLabel) mBestLabel->removeFromParentAndCleanup(true);
        mBestLabel = screens::makeBestLabel(this, x, y, kScoreLabelZ, true);
        return;
    }
    if (name != kScoreNode) return;
    // Room for any 32-bit value: ten digits, a sign and the terminator.
    char score[12];
    std::snprintf(score, sizeof score, "%d", CZukdax::mZukDaxGame ? static_cast<int>(CZukdax::mZukDaxGame->mDistance) : 0);
    // A hook-made node outlives clearing loads: a reload replaces the label, never stacks one.
    if (mScoreLabel) mScoreLabel->removeFromParentAndCleanup(true);
    mScoreLabel = platform::BitmapFontLabel::create("00000", kScoreFont);
    mScoreLabel->setPosition(x, y);
    addChild(mScoreLabel, kScoreLabelZ);
    // The real text replaces the placeholder at once, so a distance of 42 reads "42", not "00042".
    mScoreLabel->setString(score);
}

void GameOverPopUpScene::GetUIReference(platform::Node* node, const std::string& name) {
    if (name == kBestCaption) mBestCaption = node;
    else if (name == kNewBestText) mNewBestText = node;
}

void GameOverPopUpScene::DisplayGameOverPopButtons() {
    for (ControlButton* button : mButtons) {
        button->setVisible(true);
        // The start is one button width left of zero: a button 200 wide starts from x = -200.
        screens::slideButtonIn(button, -button->getContentSize().width, kSlideSeconds);
    }
}

void GameOverPopUpScene::OnRestartClicked(platform::Ref* sender, unsigned int) { screens::restartRun(sender); }

void GameOverPopUpScene::OnMenuClicked(platform::Ref* sender, unsigned int) {
    // Disabled before anything else, so a second press can't ask for the main menu again.
    screens::disableButton(sender);
    // The pop-up is taken off before the flow changes the screen beneath it.
    flow()->RemoveCurrentPopUp(sender);
    flow()->SetMainMenuScreen();
}

void GameOverPopUpScene::keyBackClicked() {
    // There is no button to disable on this path, so switching key input off stops a repeated back
    // press instead.
    setKeypadEnabled(false);
    flow()->RemoveCurrentPopUp(this);
    flow()->SetMainMenuScreen();
}
