#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFactory.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenId.h"
#include "platform/base/Handlers.h"
#include "platform/base/RefPtr.h"

namespace platform {
class ControlButton;
class Dictionary;
class NinePatchSprite;
class Ref;
class Scene;
}  // namespace platform

class BaseScene;

namespace yiv {

// The one place where screens change. Full screens (splash, loading, main menu, game)
// replace the top of the director's list of running scenes; pop-ups (pause, game over,
// help) are pushed over it with one shared background, "Sprites/k4vpopbg.png", made once
// and moved to whichever pop-up is on top. While covered, a screen takes no keys or
// touches and the buttons it had enabled are disabled; removing a pop-up gives them back.
// A screen's layer is its scene's child with tag 1; the game's scene alone has tag 1 itself.
//
// The framework knows no screen class: the game registers a factory per screen at launch.
// Asking for a screen that is not registered, or whose factory fails, logs a line, changes
// nothing and answers false; a pop-up or game screen already running answers true.
class ScreenFlowHandler {
public:
    // What the application schedules on the top layer when the window focus changes (a
    // one-shot callback of `target`), and the music step of it. Cancelled at game over;
    // cancelled with its music step done at once when a pause pop-up is pushed.
    struct FocusCallback {
        platform::Ref* target = nullptr;
        platform::UpdateHandler handler = nullptr;
        std::function<void()> musicStep;
    };

    static ScreenFlowHandler* sharedScreenFlowHandler();
    virtual ~ScreenFlowHandler();

    void registerScreen(ScreenId id, ScreenFactory factory);
    // Whether `layer` is the layer of that screen (false when it is not registered).
    bool isScreen(ScreenId id, const platform::Node* layer) const;
    // The registered screen whose layer the scene carries (its child with tag 1), if any.
    std::optional<ScreenId> screenOf(const platform::Scene* scene) const;
    void setFocusCallback(FocusCallback callback) { mFocusCallback = std::move(callback); }

    bool SetSplashScreen();
    bool SetSplashFullScreenAds();
    bool SetGameLoadingScreen();
    bool SetMainMenuScreen();
    bool SetGameWorldScreen();
    bool SetPausePopUp();
    bool SetHelpPopUp();
    bool SetGameOverPopUp();
    // Button and menu callbacks; the sender is ignored.
    void RemoveCurrentPopUp(platform::Ref* sender);
    void RemovePopUpAndSetMainMenu(platform::Ref* sender);

    // Moves the pop-up background (made on first use) under `scene`'s layer; with no scene
    // it is only taken off its parent.
    void AttachPopUpBg(platform::Scene* scene);
    void PushNextScene(platform::Scene* scene);
    void PopCurrentScene();
    void disableButtons(platform::Dictionary* registry);
    void enableButtons();

    // The scenes pushed over and the buttons disabled, oldest first (for tests).
    const std::vector<platform::RefPtr<platform::Scene>>& coveredScenes() const { return mCoveredScenes; }
    const std::vector<platform::RefPtr<platform::ControlButton>>& disabledButtons() const { return mDisabledButtons; }
    platform::NinePatchSprite* popUpBackground() const { return mPopUpBg.get(); }

    // No screens, no background, empty lists, as at library load (for tests).
    void reset();

private:
    ScreenFlowHandler() = default;

    static ScreenFlowHandler sInstance;

    platform::Scene* createScene(ScreenId id) const;
    bool isRunning(ScreenId id) const;
    bool showFullScreen(ScreenId id, bool gameScene = false);
    bool pushPopUp(ScreenId id);
    void cancelFocusCallback(bool doMusicStep);

    platform::RefPtr<platform::NinePatchSprite> mPopUpBg;
    std::vector<platform::RefPtr<platform::Scene>> mCoveredScenes;
    std::vector<platform::RefPtr<platform::ControlButton>> mDisabledButtons;
    std::map<ScreenId, ScreenFactory> mFactories;
    FocusCallback mFocusCallback;
};

// The screen layer of a scene (its child with tag 1) as a screen, or nullptr.
BaseScene* screenLayerOf(const platform::Scene* scene);

}  // namespace yiv
