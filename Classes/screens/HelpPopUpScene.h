#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/base/Geometry.h"

namespace platform {
class ControlButton;
class Ref;
class Scene;
class SystemFontLabel;
}  // namespace platform

// The help page over the main menu or the pause pop-up ("Layouts/help.xml", keys from
// "Layouts/help.tab"): the page "help.html", or "help_handset.html" in handset mode, of the
// chosen resource set and language, shown by the web view over "help_view_node", the
// version text in "version_node", a back button and, in handset mode only, scroll buttons.
// Keys wait until the page reports ready (the application then switches key and touch
// input on), or kKeysTimeout seconds at most, so a handset user can always leave. Back,
// the back key and keys 104 and 105 close it: children removed, input off, web view
// removed, pop-up popped.
class HelpPopUpScene : public BaseScene {
public:
    static constexpr float kKeysTimeout = 3;
    static constexpr int kScrollUp = 1;
    static constexpr int kScrollDown = 2;

    // The web view's rectangle in view pixels, origin top left: left and top, then size.
    static platform::Vec2 mViewPoint;
    static platform::Size mViewSize;

    // A new scene with this layer as its child with tag 1; nullptr when it fails.
    static platform::Scene* scene();

    bool init() override;
    // The web view opens when the pop-up is shown.
    void onEnter() override;

    void SetCCControlButtonSelector(platform::ControlButton* button, const std::string& selector) override;
    void GetUIReference(const std::string& name, float x, float y, float width, float height) override;
    void OnOrientationChanged() override;
    void keyBackClicked() override;

    void onBackButtonClicked(platform::Ref* sender, unsigned int controlEvent);
    void onHelpScrollButtonClicked(platform::Ref* sender, unsigned int controlEvent);
    // Hides the scroll buttons unless the handset mode is on.
    void CheckScrollButtonVisibility();

private:
    void KeysTimedOut(float elapsed);

    platform::SystemFontLabel* m_versionLabel = nullptr;
};
