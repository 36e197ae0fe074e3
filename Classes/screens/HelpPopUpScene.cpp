/*
 * Lays a web view over a marker in the layout and manages input around it. During init the layout
 * hooks bind the buttons, make the version label and store the marker's rectangle in view pixels;
 * onEnter then opens the page at that rectangle, so the layout must be loaded before the pop-up is
 * shown. Keys start switched off, with a timer as the fallback that turns them on. Both ways of
 * leaving run through onBackButtonClicked, which ends the timer, the input and the web view before
 * popping.
 */
#include "screens/HelpPopUpScene.h"

#include "YIVExtensions/YIVCommon/Bridges/WebViewInterface.h"
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/render/SystemFontLabel.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/widgets/ControlButton.h"
#include "screens/ScreenScene.h"

using platform::ControlButton;
using platform::ControlHandler;
using platform::handler;

platform::Vec2 HelpPopUpScene::mViewPoint;
platform::Size HelpPopUpScene::mViewSize;

namespace {

constexpr const char* kLayout = "Layouts/help.xml";
constexpr const char* kTabFile = "Layouts/help.tab";
constexpr const char* kLogTag = "HelpPopUpScene";

// Built as a string, so a resource folder of any length fits.
std::string pageAddress() {
    // With folder hd, language EN and handset mode off, the part after the asset root is
    // hd/Localization/Text/EN/help.html.
    const std::string& folder = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData()->getFolderName();
    const std::string& language = platform::FileUtils::shared().getLanguageCode();
    return "file:///android_asset/" + folder + "/Localization/Text/" + language +
           (HandSet::mEnabled ? "/help_handset.html" : "/help.html");
}

}  // namespace

platform::Scene* HelpPopUpScene::scene() { return screens::screenScene<HelpPopUpScene>(); }

bool HelpPopUpScene::init() {
    if (!BaseScene::init()) return false;
    setKeypadEnabled(false);
    loadPlist(kLayout, this, true);
    loadTabInfo(kTabFile);
    // Needs the finished load, since it finds the buttons by name in the registry.
    CheckScrollButtonVisibility();
    // Should the page never report ready, keys come on all the same.
    scheduleOnce(handler<platform::UpdateHandler>(&HelpPopUpScene::KeysTimedOut), kKeysTimeout);
    return true;
}

void HelpPopUpScene::onEnter() {
    BaseScene::onEnter();
    // The casts cut fractions of a pixel. The address string is a temporary that lives only until
    // this call returns.
    WebViewInterface::sharedWebViewInterface()->initWebView(
        static_cast<int>(mViewPoint.x), static_cast<int>(mViewPoint.y), static_cast<int>(mViewSize.width),
        static_cast<int>(mViewSize.height), pageAddress().c_str());
}

void HelpPopUpScene::KeysTimedOut(float) {
    setKeypadEnabled(true);
    setTouchEnabled(true);
}

void HelpPopUpScene::SetCCControlButtonSelector(ControlButton* button, const std::string& selector) {
    ControlHandler action = nullptr;
    if (selector == "btnback")
        action = handler<ControlHandler>(&HelpPopUpScene::onBackButtonClicked);
    else if (selector == "btnup" || selector == "btndwn")
        action = handler<ControlHandler>(&HelpPopUpScene::onHelpScrollButtonClicked);
    else
        return;
    bindButton(button, action);
}

void HelpPopUpScene::GetUIReference(const std::string& name, float x, float y, float width, float height) {
    if (name == "help_view_node") {
        // The layout's rectangle (centre, design units, origin bottom left) in view pixels
        // with the origin top left.
        const platform::GLView& view = platform::GLView::shared();
        const float sx = view.getScaleX(), sy = view.getScaleY();
        const platform::Vec2 origin = view.getViewPortRect().origin;
        const float windowHeight = platform::Director::shared().getWinSize().height;
        // The y axis is flipped by measuring down from the window's top. With a window 600 high,
        // scale 2 and viewport origin (0, 60), a 600 by 400 marker centred at (400, 300) gives
        // left 200, top (600 - 300 - 200) * 2 + 60 = 260, and a size of 1200 by 800.
        mViewPoint = {(x - width / 2) * sx + origin.x, (windowHeight - y - height / 2) * sy + origin.y};
        mViewSize = {width * sx, height * sy};
    } else if (name == "version_node") {
        m_versionLabel = platform::SystemFontLabel::create(
            yiv::ConfigurationManager::sharedConfigurationManager()->getVersionNumber(), "Arial", 20,
            {width, height}, platform::HorizontalAlignment::Center, platform::VerticalAlignment::Center);
        m_versionLabel->setPosition(x, y);
        addChild(m_versionLabel);
    }
}

void HelpPopUpScene::CheckScrollButtonVisibility() {
    if (HandSet::mEnabled) {
        platform::Log::debug(kLogTag, "Handset enabled!");
        return;
    }
    // A name missing from the registry, or no registry at all, gives null and is passed over.
    for (const char* name : {"btnup", "btndwn"})
        if (auto* button = dynamic_cast<platform::Node*>(m_uiRegistry ? m_uiRegistry->objectForKey(name) : nullptr))
            button->setVisible(false);
}

void HelpPopUpScene::onHelpScrollButtonClicked(platform::Ref* sender, unsigned int) {
    if (!m_uiRegistry) return;
    // Both scroll buttons share this handler, so the sender is told apart by comparing it with the
    // registered objects.
    if (sender == m_uiRegistry->objectForKey("btnup"))
        WebViewInterface::sharedWebViewInterface()->scrollWebView(kScrollUp);
    else if (sender == m_uiRegistry->objectForKey("btndwn"))
        WebViewInterface::sharedWebViewInterface()->scrollWebView(kScrollDown);
}

void HelpPopUpScene::onBackButtonClicked(platform::Ref*, unsigned int) {
    // Stopped first, or it could still fire after the clean-up and switch keys and touch back on.
    unschedule(handler<platform::UpdateHandler>(&HelpPopUpScene::KeysTimedOut));
    cleanUpScene();
    WebViewInterface::sharedWebViewInterface()->removeWebView();
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->RemoveCurrentPopUp(this);
}

void HelpPopUpScene::keyBackClicked() { onBackButtonClicked(this, 0); }

void HelpPopUpScene::OnOrientationChanged() {
    // The label is the hook's own node, which a clearing load leaves; the reload makes a
    // new one.
    if (m_versionLabel) m_versionLabel->removeFromParent();
    // Nulled before the load, so no pointer to the removed label remains if the reload meets no
    // version_node.
    m_versionLabel = nullptr;
    loadPlist(kLayout, this, true);
}
