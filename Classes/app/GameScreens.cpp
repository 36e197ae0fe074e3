/*
 * Builds the table that pairs screen ids with the factories the flow handler makes those screens
 * from; the application takes it as its default constructor argument and registers the rows at
 * launch.
 */
#include "app/GameScreens.h"

#include "screens/GameLoadingScene.h"
#include "screens/GameOverPopUpScene.h"
#include "screens/GameWorldScene.h"
#include "screens/HelpPopUpScene.h"
#include "screens/MainMenuScene.h"
#include "screens/PauseMenuPopUpScene.h"
#include "screens/SplashAdsScene.h"
#include "screens/SplashScene.h"

using yiv::ScreenFactory;
using yiv::ScreenId;

// A row names its class twice, as the template argument and in the scene function, and the two
// must stay alike. Rows are registered in the order they stand here.
ScreenTable gameScreens() {
    // Each screen class of Classes/screens adds its entry here, its id with
    // yiv::ScreenFactory::of<ItsClass>(its scene factory), as it lands.
    return {
        {ScreenId::Splash, ScreenFactory::of<SplashScene>(&SplashScene::scene)},
        {ScreenId::SplashAds, ScreenFactory::of<SplashAdsScene>(&SplashAdsScene::scene)},
        {ScreenId::Loading, ScreenFactory::of<GameLoadingScene>(&GameLoadingScene::scene)},
        {ScreenId::MainMenu, ScreenFactory::of<MainMenuScene>(&MainMenuScene::scene)},
        {ScreenId::GameWorld, ScreenFactory::of<GameWorldScene>(&GameWorldScene::scene)},
        {ScreenId::Pause, ScreenFactory::of<PauseMenuPopUpScene>(&PauseMenuPopUpScene::scene)},
        {ScreenId::GameOver, ScreenFactory::of<GameOverPopUpScene>(&GameOverPopUpScene::scene)},
        {ScreenId::Help, ScreenFactory::of<HelpPopUpScene>(&HelpPopUpScene::scene)},
    };
}
