#pragma once

#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "gameplay/MainMenuHint.h"

namespace platform {
class ControlButton;
class Node;
class Ref;
class Scene;
}  // namespace platform

// The menu between start-up and play ("Layouts/mainmenu.xml", keys from
// "Layouts/mainmenu.tab"): play starts a run, the settings button opens and closes a
// fold-out group (help, sound, difficulty, on the strip "k4vbstrip") that flies out of it
// and back into it, sound mutes and unmutes the whole game with its icon showing which,
// help opens the help pop-up, and the banner advertisement fills "adview_node". Once a
// best distance is stored it shows on the plate "k4vbestplate" (caption "txt_menubest", the
// number at "MenuBest_node"); before that the plate and caption are hidden. Its scene
// starts the looping menu music. Back, and the handset's keys 104 and 105, end the app.
// MainMenuScene::m_showHint (from MainMenuHint) is the world's once-per-process hint flag.
class MainMenuScene : public BaseScene, public MainMenuHint {
public:
    static constexpr const char* kMusic = "Audio/Music/qvstbg.mp3";
    static constexpr float kFlyOutTime = 0.7f;
    static constexpr float kFlyOutRest = 0.1f;
    static constexpr float kStripBackTime = 0.55f;

    // A new scene with the menu layer as its child with tag 1, the music started; nullptr
    // when the layer cannot be made.
    static platform::Scene* scene();

    bool init() override;

    void SetCCControlButtonSelector(platform::ControlButton* button, const std::string& selector) override;
    void GetUIReference(platform::Node* node, const std::string& name) override;
    void GetUIReference(const std::string& name, float x, float y, float width, float height) override;
    void OnXmlUILoaded() override;
    void OnOrientationChanged() override;
    void keyBackClicked() override;

    // Control-event handlers (sender, event).
    void NextScene(platform::Ref* sender, unsigned int controlEvent);
    void OnSettingClicked(platform::Ref* sender, unsigned int controlEvent);
    void OnHelpClicked(platform::Ref* sender, unsigned int controlEvent);
    void OnSoundClicked(platform::Ref* sender, unsigned int controlEvent);
    void OnDifficultyClicked(platform::Ref* sender, unsigned int controlEvent);

    // Shows or hides the fold-out group: at once without a sender, else flying out of the
    // sender (the settings button) or back into it.
    void DisplayControlButtons(bool show, platform::Node* sender);
    // Ends of the closing moves: a button's settles the whole group hidden at home; the
    // strip's hides the strip.
    void EndOfSettingClicked(platform::Node* node);
    void EndOfBaseAnimation(platform::Node* node);

private:
    void hideStrip(platform::Node* sender);
    void showStrip(platform::Node* sender);
    void moveButton(platform::ControlButton* button, bool show, platform::Node* sender);
    void forgetLayoutNodes();

    bool m_settingsOpen = false;
    // The fold-out buttons in layout order; their parent owns them.
    std::vector<platform::ControlButton*> m_settingsButtons;
    // The strip behind the group, or nullptr; its home position is its user object.
    platform::Node* m_buttonStrip = nullptr;
    // The best line: the layout's plate and caption, the number made at its marker; each
    // nullptr when absent.
    platform::Node* m_bestPlate = nullptr;
    platform::Node* m_bestCaption = nullptr;
    platform::Node* m_bestLabel = nullptr;
};
