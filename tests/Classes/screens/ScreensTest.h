#pragma once

#include <functional>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "app/GameScreens.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ControlButton.h"
#include "screens/ScreenScene.h"
#include "support/HeadlessTest.h"
#include "support/RecordingAudioEngine.h"
#include "support/RecordingBridges.h"
#include "support/RecordingMessageBox.h"

namespace screens_test {

using namespace platform;

// The Java side's stand-in below the bridges, which also runs `onRemove` inside removeWebView,
// so that a test can look at the help pop-up at that moment.
class ScreenBridges : public support::RecordingBridges {
public:
    void removeWebView() override;

    std::function<void()> onRemove;
};

// The calls among `calls` that begin with `prefix`.
std::vector<std::string> starting(const std::vector<std::string>& calls, const std::string& prefix);

// Stands in for the screens other issues build (the game screen, the pause pop-up): a
// plain layer that notes its creation among the bridges' calls.
class StandInScreen : public BaseScene {
public:
    static ScreenBridges* bridges;
};
class StandInGameScreen : public StandInScreen {
public:
    bool init() override;
    static Scene* scene() { return screens::screenScene<StandInGameScreen>(); }
};
class StandInPausePopUp : public StandInScreen {
public:
    bool init() override;
    static Scene* scene() { return screens::screenScene<StandInPausePopUp>(); }
};

// A fresh platform on the screen fixtures (tests/fixtures/screens): the resource set
// Resource800x480 chosen as at launch, the game's screens and the two stand-ins registered
// with the flow handler, the bridges, the audio engine, the log and message boxes recorded. Every process-wide switch is put back afterwards.
class ScreensTest : public support::HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads tests/fixtures/screens/config/<name>/01config.xml and does what the launch
    // does with it: handset keys, the advertisement SDK.
    void configure(const std::string& name);
    // configure(name), then the start of the screen flow.
    void launch(const std::string& name);

    // The top scene of the director's list and its screen layer.
    Scene* topScene() const;
    template <class Screen>
    Screen* top() const {
        Scene* scene = topScene();
        return scene ? dynamic_cast<Screen*>(scene->getChildByTag(screens::kScreenLayerTag)) : nullptr;
    }
    // Steps frames until the top screen is a Screen; the number of frames it took, or -1
    // when it is not there after `limit` frames.
    template <class Screen>
    int framesUntil(int limit) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (top<Screen>()) return frames;
            stepFrames(1);
        }
        return -1;
    }

    template <class T = Node>
    static T* find(BaseScene* screen, const std::string& key) {
        Dictionary* registry = screen ? screen->GetUIRegistry() : nullptr;
        return registry ? dynamic_cast<T*>(registry->objectForKey(key)) : nullptr;
    }
    // A tap at a node's position, in view pixels (the view shows the design size 1:1).
    void tapOn(const Node* node);

    yiv::ScreenFlowHandler* flow() const { return yiv::ScreenFlowHandler::sharedScreenFlowHandler(); }

    SdlPlatform mSdl;
    ScreenBridges mBridges;
    RecordingAudioEngine mAudio;
    RecordingLogSink mLog;
    RecordingMessageBox mBoxes;
};

}  // namespace screens_test
