#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"

namespace platform {
class Scene;
}

class GameViewLayer;

// The screen a run is played on. Its creation builds a new game world, publishes it as
// CZukdax::mZukDaxGame (releasing the world of an earlier game screen), loads the world's
// layout "Layouts/gameworld.xml", the HUD "Layouts/hud.xml" with "Layouts/hud.tab" and the
// night-mode layout, hands the layouts' marker positions, the lives sprite and the pause
// button to the world, adds the "00000" distance label and the frame driver, and starts
// the first run. The marker positions therefore reach the world after its loading and
// before its first run.
//
// Keys act on release: 51 and 99 are taps for the world, 104 and 105 open the pause
// pop-up; no key moves a focus here. Back cancels a pending window-focus callback on this
// screen and opens the pause pop-up. While a pop-up covers it the screen stays drawn but
// stands still, and the world's timer resumes with one step of each kind.
class GameWorldScene : public BaseScene {
public:
    // z-orders in the screen.
    static constexpr int kWorldZ = 0;
    static constexpr int kScoreLabelZ = 8;
    static constexpr int kGameViewZ = 21;
    static constexpr int kPauseButtonZ = 23;
    static constexpr int kGameViewTag = 1001;

    // The screen's factory: a new scene holding the screen as its child with z-order 1
    // and tag 1; autoreleased, nullptr when the screen cannot be made.
    static platform::Scene* scene();
    static GameWorldScene* create();
    ~GameWorldScene() override;

    bool init() override;
    void keyBackClicked() override;
    void SetCCControlButtonSelector(platform::ControlButton* button, const std::string& selector) override;
    void GetUIReference(platform::Node* node, const std::string& name) override;
    void GetUIReference(const std::string& name, float x, float y, float width, float height) override;
    void keyClicked(int keyCode, int keyState) override;

    // The pause button's handler: asks the screen flow for the pause pop-up.
    void ShowPauseMenuPopUp(platform::Ref* sender, unsigned int controlEvent);

    GameViewLayer* gameViewLayer() const { return mGameViewLayer; }

protected:
    friend class BaseScene;
    GameWorldScene();

private:
    void createWorld();
    void addScoreLabel();
    void addGameView();

    GameViewLayer* mGameViewLayer = nullptr;  // a child of this screen
};
