#include "app/GameScreens.h"

#include "screens/GameLoadingScene.h"
#include "screens/HelpPopUpScene.h"
#include "screens/MainMenuScene.h"
#include "screens/SplashAdsScene.h"
#include "screens/SplashScene.h"

using yiv::ScreenFactory;
using yiv::ScreenId;

ScreenTable gameScreens() {
    // Each screen class of Classes/screens adds its entry here, its id with
    // yiv::ScreenFactory::of<ItsClass>(its scene factory), as it lands.
    return {
        {ScreenId::Splash, ScreenFactory::of<SplashScene>(&SplashScene::scene)},
        {ScreenId::SplashAds, ScreenFactory::of<SplashAdsScene>(&SplashAdsScene::scene)},
        {ScreenId::Loading, ScreenFactory::of<GameLoadingScene>(&GameLoadingScene::scene)},
        {ScreenId::MainMenu, ScreenFactory::of<MainMenuScene>(&MainMenuScene::scene)},
        {ScreenId::Help, ScreenFactory::of<HelpPopUpScene>(&HelpPopUpScene::scene)},
    };
}
