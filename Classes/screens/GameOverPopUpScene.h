#pragma once

#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"

namespace platform {
class BitmapFontLabel;
class Scene;
}  // namespace platform

// The pop-up that ends a run, pushed over the stopped game screen. Its layout
// "Layouts/gameover.xml" gives restart and main menu, which slide in from the left, and the
// placeholder "Score_node", where the run's distance is shown in plain decimal (no leading
// zeros, a minus sign when below 0) in "Localization/EN/k4vbmpfont_01.fnt". Restart starts
// a new run on the same world; main menu and back leave for the main menu. Both buttons
// disable themselves first. Sound effects are left as they are.
class GameOverPopUpScene : public BaseScene {
public:
    static constexpr int kScoreLabelZ = 21;

    // The screen's factory: a new scene holding the pop-up as its child with z-order 1 and
    // tag 1; autoreleased, nullptr when the pop-up cannot be made.
    static platform::Scene* scene();
    static GameOverPopUpScene* create();

    bool init() override;
    void keyBackClicked() override;
    void SetCCControlButtonSelector(platform::ControlButton* button, const std::string& selector) override;
    // "Score_node" only: the score label at (x, y). A reload replaces the label it made.
    void GetUIReference(const std::string& name, float x, float y, float width, float height) override;
    using BaseScene::GetUIReference;
    void OnOrientationChanged() override;

    // Slides the buttons in from outside the left edge (0.6 s), each to its layout position.
    void DisplayGameOverPopButtons();

    void OnRestartClicked(platform::Ref* sender, unsigned int controlEvent);
    void OnMenuClicked(platform::Ref* sender, unsigned int controlEvent);

    const std::vector<platform::ControlButton*>& buttons() const { return mButtons; }
    platform::BitmapFontLabel* scoreLabel() const { return mScoreLabel; }

protected:
    friend class BaseScene;
    GameOverPopUpScene() = default;

private:
    void loadLayout();

    std::vector<platform::ControlButton*> mButtons;  // in layout order; the layer owns them
    platform::BitmapFontLabel* mScoreLabel = nullptr;  // a child of this layer, or none
};
