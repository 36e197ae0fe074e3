#pragma once

#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"

namespace platform {
class Scene;
}

// The pop-up that freezes a run, pushed over the game screen. It pauses every sound effect
// when it opens. Its layout "Layouts/pausemenu.xml" gives six buttons: continue, restart
// and main menu slide in from the left, help, sound and exit from the right, all at once.
// Continue and back resume the effects and the run where it stood; restart starts a new
// run on the same world (effects stay paused); main menu stops the run's timers and the
// effects and leaves for the main menu; help opens the help pop-up over this one; sound
// flips the shared mute switch and both volumes. Continue, restart and main menu disable
// their button first, so a second tap cannot fire them again; help and sound, which come
// back to this pop-up, stay usable. Exit ends the application.
class PauseMenuPopUpScene : public BaseScene {
public:
    // The screen's factory: a new scene holding the pop-up as its child with z-order 1 and
    // tag 1; autoreleased, nullptr when the pop-up cannot be made.
    static platform::Scene* scene();
    static PauseMenuPopUpScene* create();

    bool init() override;
    void keyBackClicked() override;
    void SetCCControlButtonSelector(platform::ControlButton* button, const std::string& selector) override;
    void OnOrientationChanged() override;

    // Slides the left-hand buttons in from outside the left edge (0.8 s) and the
    // right-hand ones from outside the right edge (0.7 s), each to its layout position.
    void DisplayPausePopButtons();

    void OnContinueClicked(platform::Ref* sender, unsigned int controlEvent);
    void OnRestartClicked(platform::Ref* sender, unsigned int controlEvent);
    void OnMenuClicked(platform::Ref* sender, unsigned int controlEvent);
    void OnSoundClicked(platform::Ref* sender, unsigned int controlEvent);
    void OnHelpClicked(platform::Ref* sender, unsigned int controlEvent);

    const std::vector<platform::ControlButton*>& leftButtons() const { return mLeftButtons; }
    const std::vector<platform::ControlButton*>& rightButtons() const { return mRightButtons; }

protected:
    friend class BaseScene;
    PauseMenuPopUpScene() = default;

private:
    void loadLayout();

    // In layout order; the layer's children own them.
    std::vector<platform::ControlButton*> mLeftButtons;
    std::vector<platform::ControlButton*> mRightButtons;
};
