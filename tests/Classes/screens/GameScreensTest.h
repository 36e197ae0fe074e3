#pragma once

#include <string>

#include <memory>

#include "YIVExtensions/YIVCommon/Bridges/DesktopStartupBackend.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "gameplay/CZukdax.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ControlButton.h"
#include "support/HeadlessTest.h"
#include "support/RecordingAudioEngine.h"
#include "support/RecordingMessageBox.h"

class GameWorldScene;

namespace game_screens {

// Where a tap lands on the game screen without touching any of its buttons (view pixels).
inline constexpr platform::Vec2 kAway{600, 240};

// The game's own screens (game screen, pause and game-over pop-ups) registered with the
// screen flow as the game registers them, the main menu and help as test screens, on the
// world's fixture tree overlaid with tests/fixtures/game_screens (layouts, buttons, fonts).
// Sound calls, log lines and message boxes are recorded; stored integers go to a file of
// the test's own (mStorePath), which starts absent.
class GameScreensTest : public support::HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static yiv::ScreenFlowHandler& flow() { return *yiv::ScreenFlowHandler::sharedScreenFlowHandler(); }

    // Asks the flow for the game screen, as the main menu does, and lets one frame show it.
    GameWorldScene* startGame();
    // Steps until the start animation is over and the run takes taps; false if it never is.
    bool runUntilRunning();
    template <class Done>
    bool stepUntil(Done done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            stepFrames(1);
        }
        return done();
    }

    static CZukdax& world() { return *CZukdax::mZukDaxGame; }
    // The screen layer of the top scene of the director's list, as a Screen, or nullptr.
    template <class Screen>
    static Screen* top() {
        std::vector<platform::Scene*> scenes = platform::Director::shared().getRunningScenes();
        return scenes.empty() ? nullptr : dynamic_cast<Screen*>(yiv::screenLayerOf(scenes.back()));
    }
    static std::size_t sceneCount() { return platform::Director::shared().getRunningScenes().size(); }
    static platform::ControlButton* button(const BaseScene* screen, const std::string& selector);
    // A finger down and up on the button's centre.
    void tapOn(const platform::Node* node);
    // How often the sound engine was called exactly so.
    long audioCalls(const std::string& call) const;

    platform::SdlPlatform mSdl;
    platform::RecordingAudioEngine mAudio;
    platform::RecordingLogSink mLog;
    platform::RecordingMessageBox mBoxes;
    std::string mStorePath;
    std::unique_ptr<DesktopStartupBackend> mStore;
};

}  // namespace game_screens
