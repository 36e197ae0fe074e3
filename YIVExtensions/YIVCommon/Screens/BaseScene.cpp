/*
 * Handles the input and teardown of a screen, apart from building its nodes. Keys and touches both
 * work through one button registry, so the handset focus is the same whichever the player uses.
 * That registry stays null until a layout load creates it, and the handlers here pass it on as it
 * stands. The hooks have empty bodies, so a derived screen overrides just the ones it needs.
 */
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"

#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/HandSet/TabFile.h"
#include "platform/scene/Director.h"
#include "platform/widgets/ControlButton.h"

bool BaseScene::m_mute = false;
int BaseScene::m_CurrentOrientation = 2;

namespace {

// Android key codes the screens answer.
constexpr int kKeyDpadUp = 19;
constexpr int kKeyDpadDown = 20;
constexpr int kKeyDpadLeft = 21;
constexpr int kKeyDpadRight = 22;
constexpr int kKeySelect = 51;
constexpr int kKeySelectAlt = 99;
constexpr int kKeyPause = 104;
constexpr int kKeyPauseAlt = 105;

}  // namespace

BaseScene::~BaseScene() {
    if (m_uiRegistry) m_uiRegistry->removeAllObjects();
}

bool BaseScene::init() {
    setKeypadEnabled(true);
    return true;
}

void BaseScene::loadTabInfo(const std::string& path) { TabFile::Read(path, m_uiRegistry.get()); }

void BaseScene::OnExitButtonClicked(platform::Ref*, unsigned int) { platform::Director::shared().end(); }

void BaseScene::EnableHoverOnTouch(platform::Ref* sender, unsigned int) {
    // The old focus is cleared before the new one is set, so the touched button takes over instead
    // of joining it.
    HandSet::ResetHover(m_uiRegistry.get());
    HandSet::SetHoverOn(dynamic_cast<platform::ControlButton*>(sender), nullptr);
}

void BaseScene::bindButton(platform::ControlButton* button, platform::ControlHandler action) {
    button->addTarget(this, action, platform::ControlEvent::TouchUpInside);
    // Touch down comes before touch up inside, so the focus has already moved when the action
    // runs.
    button->addTarget(this, platform::handler<platform::ControlHandler>(&BaseScene::EnableHoverOnTouch),
                      platform::ControlEvent::TouchDown);
}

void BaseScene::SetCCControlButtonSelector(platform::ControlButton*, const std::string&) {}
void BaseScene::GetUIReference(platform::Node*, const std::string&) {}
void BaseScene::GetUIReference(const std::string&, float, float, float, float) {}
void BaseScene::OnXmlUILoaded() {}

void BaseScene::keyClicked(int keyCode, int keyState) {
    if (keyState == 0) return;  // keys act when they come up
    switch (keyCode) {
        case kKeyDpadUp: HandSet::SetHighLightOn(m_uiRegistry.get(), kTabUp); break;
        case kKeyDpadDown: HandSet::SetHighLightOn(m_uiRegistry.get(), kTabDown); break;
        case kKeyDpadLeft: HandSet::SetHighLightOn(m_uiRegistry.get(), kTabLeft); break;
        case kKeyDpadRight: HandSet::SetHighLightOn(m_uiRegistry.get(), kTabRight); break;
        case kKeySelect:
        case kKeySelectAlt: HandSet::SetClickOnHoveredButton(m_uiRegistry.get()); break;
        case kKeyPause:
        case kKeyPauseAlt: keyBackClicked(); break;
        default: break;
    }
}

void BaseScene::cleanUpScene() {
    // The registry and m_loadedNodes are left as they are, so m_loadedNodes still refers to the
    // removed nodes until a clearing load or destruction.
    removeAllChildrenWithCleanup(true);
    setKeypadEnabled(false);
    setTouchEnabled(false);
}

void BaseScene::OnOrientationChanged() {}
void BaseScene::OnAdFailed() {}

void BaseScene::SetSceneOrientation(int orientation) {
    // The value is static, so a change made through one screen is seen by all of them.
    if (orientation != m_CurrentOrientation) m_CurrentOrientation = orientation;
}
