#include "app/GameScreens.h"

#include "screens/GameOverPopUpScene.h"
#include "screens/GameWorldScene.h"
#include "screens/PauseMenuPopUpScene.h"

ScreenTable gameScreens() {
    // Each screen class of Classes/screens adds its entry here, its id with
    // yiv::ScreenFactory::of<ItsClass>(its scene factory), as it lands.
    using yiv::ScreenFactory;
    using yiv::ScreenId;
    return {
        {ScreenId::GameWorld, ScreenFactory::of<GameWorldScene>(&GameWorldScene::scene)},
        {ScreenId::Pause, ScreenFactory::of<PauseMenuPopUpScene>(&PauseMenuPopUpScene::scene)},
        {ScreenId::GameOver, ScreenFactory::of<GameOverPopUpScene>(&GameOverPopUpScene::scene)},
    };
}
