/*
 * Builds the placeholder advertisement screen in code, without a layout file: a one-item menu and
 * a title are placed from the window size. The screen has no timer, so it stays until the close
 * item calls menuCloseCallback.
 */
#include "screens/SplashAdsScene.h"

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "platform/render/SystemFontLabel.h"
#include "platform/scene/Director.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItemLabel.h"
#include "screens/ScreenScene.h"

using platform::SystemFontLabel;

platform::Scene* SplashAdsScene::scene() { return screens::screenScene<SplashAdsScene>(); }

bool SplashAdsScene::init() {
    if (!BaseScene::init()) return false;
    const platform::Size window = platform::Director::shared().getWinSize();

    SystemFontLabel* close = SystemFontLabel::create("Close", "Arial", 50);
    platform::MenuItemLabel* item = platform::MenuItemLabel::create(
        close, this, platform::handler<platform::SenderHandler>(&SplashAdsScene::menuCloseCallback));
    const platform::Size closeSize = close->getContentSize();
    // The place follows the label's measured size: a label of 100 by 50 in a window 480 high puts
    // the item at (50, 430).
    item->setPosition(closeSize.width / 2, window.height - closeSize.height);
    platform::Menu* menu = platform::Menu::create({item});
    // With the menu at the origin, the item's position can be given in window coordinates.
    menu->setPosition(0, 0);
    addChild(menu, 1);

    SystemFontLabel* title = SystemFontLabel::create("Splash Full Screen Ads", "Arial", 24);
    title->setTag(kTitleTag);
    title->setPosition(window.width / 2, window.height - 50);
    addChild(title, 1);
    return true;
}

void SplashAdsScene::menuCloseCallback(platform::Ref*) {
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameLoadingScreen();
}

void SplashAdsScene::keyBackClicked() { setKeypadEnabled(false); }
