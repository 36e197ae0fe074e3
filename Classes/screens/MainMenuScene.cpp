/*
 * Runs the main menu from a layout whose buttons, nodes and markers arrive through the hooks;
 * OnXmlUILoaded then settles what is visible from what they gathered. Pointers to layout nodes are
 * borrowed, so forgetLayoutNodes has to run before each load. The best number is made here and is
 * replaced whenever its marker comes round again. The settings flag decides whether the fold-out
 * group is shown, and an orientation change keeps it.
 */
#include "screens/MainMenuScene.h"

#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/MessageBox.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/widgets/ControlButton.h"
#include "screens/AdUnits.h"
#include "screens/BestLine.h"
#include "screens/ScreenScene.h"
#include "screens/HomePosition.h"
#include "screens/SoundIcon.h"

using platform::ControlButton;
using platform::ControlHandler;
using platform::handler;

namespace {

constexpr const char* kLayout = "Layouts/mainmenu.xml";
constexpr const char* kTabFile = "Layouts/mainmenu.tab";
constexpr const char* kDifficultyMessage = "OnDifficultyClicked Clicked";
constexpr const char* kBestPlate = "k4vbestplate";
constexpr const char* kBestNode = "MenuBest_node";
constexpr const char* kBestCaption = "txt_menubest";
// Over the plate, which the layout loader adds at z-order 0.
constexpr int kBestLabelZ = 1;

}  // namespace

platform::Scene* MainMenuScene::scene() {
    platform::Scene* scene = screens::screenScene<MainMenuScene>();
    // A failed menu returns before the music call, so whatever was playing is left alone.
    if (!scene) return nullptr;
    // Restarted with every menu, at whatever volume the sound switch left.
    platform::AudioEngine::shared().playBackgroundMusic(platform::FileUtils::shared().fullPathForFilename(kMusic),
                                                        true);
    return scene;
}

bool MainMenuScene::init() {
    if (!BaseScene::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    forgetLayoutNodes();
    // OnXmlUILoaded reads this flag, so it must be set before the load for a new menu to start
    // folded.
    m_settingsOpen = false;
    loadPlist(kLayout, this, true);
    loadTabInfo(kTabFile);
    return true;
}

void MainMenuScene::SetCCControlButtonSelector(ControlButton* button, const std::string& selector) {
    ControlHandler action = nullptr;
    // Help, sound and difficulty join the fold-out group; play and settings clear this flag
    // because they stay in view when the group is hidden.
    bool foldOut = true;
    if (selector == "btnplay") {
        action = handler<ControlHandler>(&MainMenuScene::NextScene);
        foldOut = false;
    } else if (selector == "btnsetting") {
        action = handler<ControlHandler>(&MainMenuScene::OnSettingClicked);
        foldOut = false;
    } else if (selector == "btnhelp") {
        action = handler<ControlHandler>(&MainMenuScene::OnHelpClicked);
    } else if (selector == "btnsound") {
        action = handler<ControlHandler>(&MainMenuScene::OnSoundClicked);
        // The icon is set as the button arrives, so a menu built or reloaded while muted shows the
        // muted icon straight away.
        screens::showSoundIcon(button, m_mute);
    } else if (selector == "btndiffculty") {
        action = handler<ControlHandler>(&MainMenuScene::OnDifficultyClicked);
    } else {
        return;
    }
    bindButton(button, action);
    if (foldOut) m_settingsButtons.push_back(button);
}

void MainMenuScene::forgetLayoutNodes() {
    // The button hook only appends, so old pointers would otherwise stay in the list beside the
    // new ones.
    m_settingsButtons.clear();
    // A clearing load removes them; the hooks take the new ones.
    m_buttonStrip = m_bestPlate = m_bestCaption = nullptr;
}

void MainMenuScene::GetUIReference(platform::Node* node, const std::string& name) {
    if (name == kBestPlate) m_bestPlate = node;
    if (name == kBestCaption) m_bestCaption = node;
    if (name != "k4vbstrip") return;
    // Pinned at its top-right corner, where the layout put it, so the strip can grow out
    // of the settings button and shrink back into it.
    m_buttonStrip = node;
    const platform::Size size = node->getContentSize();
    node->setAnchorPoint({1, 1});
    // Moving the anchor from centre to corner would shift the strip, so the position moves by half
    // its size to match. A 200 by 80 strip centred at (300, 400) gets (400, 440) and covers the
    // same area.
    const platform::Vec2 home = node->getPosition() + platform::Vec2{size.width / 2, size.height / 2};
    node->setPosition(home);
    // The home is kept on the node itself, so it can still be found after the strip has been
    // moved.
    node->setUserObject(screens::HomePosition::create(home));
}

void MainMenuScene::GetUIReference(const std::string& name, float x, float y, float width, float height) {
    if (name == kBestNode) {
        // A hook-made node outlives clearing loads: a reload replaces it.
        if (m_bestLabel) m_bestLabel->removeFromParentAndCleanup(true);
        // This may be null when no best is stored, which OnXmlUILoaded takes as the sign to hide
        // plate and caption.
        m_bestLabel = screens::makeBestLabel(this, x, y, kBestLabelZ, false);
        return;
    }
    if (name != "adview_node") return;
    // The layout's rectangle (centre, design units, origin bottom left) in view pixels with
    // the origin top left; both sides follow the horizontal scale.
    const platform::GLView& view = platform::GLView::shared();
    const float sx = view.getScaleX(), sy = view.getScaleY();
    const platform::Vec2 origin = view.getViewPortRect().origin;
    const float windowHeight = platform::Director::shared().getWinSize().height;
    // With both scales 0.5, a viewport origin of (0, 20) and a window 800 high, a 320 by 100
    // marker centred at (400, 50) gives left (400 - 160) × 0.5 = 120 and top (800 - 50 - 50) × 0.5
    // + 20 = 370. The banner is then 160 by 50. The casts drop fractions.
    const int left = static_cast<int>((x - width / 2) * sx + origin.x);
    const int top = static_cast<int>((windowHeight - y - height / 2) * sy + origin.y);
    AdsInterface* ads = AdsInterface::sharedAdsInterface();
    ads->showBannerAds(left, top, static_cast<int>(width * sx), static_cast<int>(height * sx),
                       ad_units::kMainMenuBanner);
    ads->SetAdsVisibility(true);
}

void MainMenuScene::OnXmlUILoaded() {
    // A null sender means no flight: after a reload the group is at once open or closed as it was
    // before.
    DisplayControlButtons(m_settingsOpen, nullptr);
    for (platform::Node* node : {m_bestPlate, m_bestCaption})
        if (node) node->setVisible(m_bestLabel != nullptr);
}

void MainMenuScene::OnOrientationChanged() {
    // m_settingsOpen is deliberately not reset here, unlike in init.
    forgetLayoutNodes();
    loadPlist(kLayout, this, true);
}

void MainMenuScene::keyBackClicked() {
    m_settingsButtons.clear();
    platform::Director::shared().end();
    AdsInterface::sharedAdsInterface()->unRegisterAds();
    setKeypadEnabled(false);
}

void MainMenuScene::NextScene(platform::Ref*, unsigned int) {
    m_settingsButtons.clear();
    // The banner was placed through AdsInterface in view pixels and is not a child of this layer,
    // so it has to be removed explicitly before the game screen follows.
    AdsInterface::sharedAdsInterface()->removeAds();
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameWorldScreen();
}

void MainMenuScene::OnSettingClicked(platform::Ref* sender, unsigned int) {
    // The flag flips before the move starts, so it names the state being moved to, and another
    // press during the flight asks for the opposite.
    m_settingsOpen = !m_settingsOpen;
    DisplayControlButtons(m_settingsOpen, dynamic_cast<platform::Node*>(sender));
}

void MainMenuScene::OnHelpClicked(platform::Ref*, unsigned int) {
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetHelpPopUp();
}

void MainMenuScene::OnSoundClicked(platform::Ref* sender, unsigned int) {
    m_mute = !m_mute;
    screens::showSoundIcon(dynamic_cast<platform::Node*>(sender), m_mute);
    platform::AudioEngine& audio = platform::AudioEngine::shared();
    const float volume = m_mute ? 0.0f : 1.0f;
    // Muting only sets both volumes to 0; the music isn't stopped, and unmuting sets them to full.
    audio.setBackgroundMusicVolume(volume);
    audio.setEffectsVolume(volume);
}

void MainMenuScene::OnDifficultyClicked(platform::Ref*, unsigned int) {
    platform::MessageBox::show(kDifficultyMessage, kDifficultyMessage);
}
