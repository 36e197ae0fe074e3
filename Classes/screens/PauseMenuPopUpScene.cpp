/*
 * Runs the pause pop-up from opening to leaving: init pauses the effects, loads the layout and
 * starts the slide-in, and the button handlers then pass control to the screen flow. Loading the
 * layout brings its buttons through SetCCControlButtonSelector, which binds each known one and
 * files it in the left or right list. DisplayPausePopButtons moves what those lists hold, so it
 * has to come after the load. The mute state is kept in BaseScene, and the sound button's icon is
 * set from it.
 */
#include "screens/PauseMenuPopUpScene.h"

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "gameplay/CZukdax.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Director.h"
#include "platform/widgets/ControlButton.h"
#include "screens/PopUpButtons.h"
#include "screens/ScreenScene.h"
#include "screens/SoundIcon.h"

using platform::ControlButton;
using platform::ControlHandler;
using platform::handler;
using yiv::ScreenFlowHandler;

namespace {

constexpr const char* kLayout = "Layouts/pausemenu.xml";
constexpr const char* kTabs = "Layouts/pausemenu.tab";
constexpr float kLeftSlideSeconds = 0.8f;
constexpr float kRightSlideSeconds = 0.7f;
ScreenFlowHandler* flow() { return ScreenFlowHandler::sharedScreenFlowHandler(); }

}  // namespace

platform::Scene* PauseMenuPopUpScene::scene() { return screens::screenScene<PauseMenuPopUpScene>(); }

PauseMenuPopUpScene* PauseMenuPopUpScene::create() { return BaseScene::create<PauseMenuPopUpScene>(); }

bool PauseMenuPopUpScene::init() {
    if (!BaseScene::init()) return false;
    setKeypadEnabled(true);
    platform::AudioEngine::shared().pauseAllEffects();
    loadLayout();
    loadTabInfo(kTabs);
    DisplayPausePopButtons();
    return true;
}

void PauseMenuPopUpScene::loadLayout() {
    // The load files its buttons anew, so both lists are emptied first. Otherwise a turn of the
    // device would keep the earlier load's pointers and the three left-hand entries would become
    // six.
    mLeftButtons.clear();
    mRightButtons.clear();
    loadPlist(kLayout, this, true);
}

// Only the layout is loaded again; no second slide is started.
void PauseMenuPopUpScene::OnOrientationChanged() { loadLayout(); }

void PauseMenuPopUpScene::SetCCControlButtonSelector(ControlButton* button, const std::string& selector) {
    struct Binding {
        const char* selector;
        void (PauseMenuPopUpScene::*action)(platform::Ref*, unsigned int);
        bool left;
    };
    static constexpr Binding kBindings[] = {
        {"btncontinue", &PauseMenuPopUpScene::OnContinueClicked, true},
        {"btnrestart", &PauseMenuPopUpScene::OnRestartClicked, true},
        {"btnmainmenu", &PauseMenuPopUpScene::OnMenuClicked, true},
        {"btnhelp", &PauseMenuPopUpScene::OnHelpClicked, false},
        {"btnsound", &PauseMenuPopUpScene::OnSoundClicked, false},
        {"btnexit", nullptr, false},  // the screen base ends the application
    };
    for (const Binding& binding : kBindings) {
        if (selector != binding.selector) continue;
        // The exit row has no action and is not bound here, yet it is filed below so that it
        // slides in with the right-hand group. A selector outside the table is neither bound nor
        // filed.
        if (binding.action) bindButton(button, handler<ControlHandler>(binding.action));
        // Done at each load, so that a rebuilt button shows the present mute state.
        if (selector == "btnsound") screens::showSoundIcon(button, BaseScene::m_mute);
        (binding.left ? mLeftButtons : mRightButtons).push_back(button);
        return;
    }
}

void PauseMenuPopUpScene::DisplayPausePopButtons() {
    // The start lies one button width beyond the edge: a button 120 wide starts at x = -120 on the
    // left or, in a window 800 wide, at x = 920 on the right.
    float windowWidth = platform::Director::shared().getWinSize().width;
    for (ControlButton* button : mLeftButtons)
        screens::slideButtonIn(button, -button->getContentSize().width, kLeftSlideSeconds);
    for (ControlButton* button : mRightButtons)
        screens::slideButtonIn(button, windowWidth + button->getContentSize().width, kRightSlideSeconds);
}

void PauseMenuPopUpScene::OnContinueClicked(platform::Ref* sender, unsigned int) {
    screens::disableButton(sender);
    flow()->RemoveCurrentPopUp(sender);
    platform::AudioEngine::shared().resumeAllEffects();
}

void PauseMenuPopUpScene::OnRestartClicked(platform::Ref* sender, unsigned int) { screens::restartRun(sender); }

void PauseMenuPopUpScene::OnMenuClicked(platform::Ref* sender, unsigned int) {
    screens::disableButton(sender);
    flow()->RemoveCurrentPopUp(sender);
    // The callbacks are taken off the node that holds the world, not off the world itself; without
    // a world, or with one that has no parent, there is nothing to stop.
    if (CZukdax::mZukDaxGame && CZukdax::mZukDaxGame->getParent())
        CZukdax::mZukDaxGame->getParent()->unscheduleAllCallbacks();
    flow()->SetMainMenuScreen();
    platform::AudioEngine::shared().stopAllEffects();
}

void PauseMenuPopUpScene::OnSoundClicked(platform::Ref* sender, unsigned int) {
    BaseScene::m_mute = !BaseScene::m_mute;
    if (auto* button = dynamic_cast<platform::Node*>(sender)) screens::showSoundIcon(button, BaseScene::m_mute);
    // No earlier level is remembered: unmuting sets both volumes to the full 1.0.
    float volume = BaseScene::m_mute ? 0.0f : 1.0f;
    platform::AudioEngine::shared().setBackgroundMusicVolume(volume);
    platform::AudioEngine::shared().setEffectsVolume(volume);
}

void PauseMenuPopUpScene::OnHelpClicked(platform::Ref*, unsigned int) { flow()->SetHelpPopUp(); }

void PauseMenuPopUpScene::keyBackClicked() {
    flow()->RemoveCurrentPopUp(this);
    platform::AudioEngine::shared().resumeAllEffects();
    setKeypadEnabled(false);
}
