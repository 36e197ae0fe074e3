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
// zeros, a minus sign when below 0) in "Localization/EN/k4vbmpfont_01.fnt". Beneath it the
// best distance (caption "txt_best", number at the placeholder "Best_node"), or, when this
// run beat an earlier best, the text "txt_newbest", which pops in with its own sound once
// per pop-up (a reload shows it at rest). Restart starts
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
    // Takes the best line's caption and the "New best!" text.
    void GetUIReference(platform::Node* node, const std::string& name) override;
    void OnOrientationChanged() override;

    // Slides the buttons in from outside the left edge (0.6 s), each to its layout position.
    void DisplayGameOverPopButtons();

    void OnRestartClicked(platform::Ref* sender, unsigned int controlEvent);
    void OnMenuClicked(platform::Ref* sender, unsigned int controlEvent);

    const std::vector<platform::ControlButton*>& buttons() const { return mButtons; }
    platform::BitmapFontLabel* scoreLabel() const { return mScoreLabel; }
    platform::BitmapFontLabel* bestLabel() const { return mBestLabel; }
    platform::Node* newBestText() const { return mNewBestText; }

    static constexpr const char* kNewBestSound = "Audio/SFX/qvbest.mp3";

protected:
    friend class BaseScene;
    GameOverPopUpScene() = default;

private:
    void loadLayout();
    // The best line, or the "New best!" text for a run that beat the best; `celebrate` pops
    // the text in and plays its sound.
    void showBest(bool celebrate);

    std::vector<platform::ControlButton*> mButtons;  // in layout order; the layer owns them
    platform::BitmapFontLabel* mScoreLabel = nullptr;  // a child of this layer, or none
    platform::BitmapFontLabel* mBestLabel = nullptr;   // the same
    platform::Node* mBestCaption = nullptr;            // the layout's, or none
    platform::Node* mNewBestText = nullptr;            // the layout's, or none
};
