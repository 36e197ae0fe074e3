#pragma once

#include <functional>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"
#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"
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
#include "support/RecordingMessageBox.h"

namespace screens_test {

using namespace platform;

// Every call that reaches the advertisement and web-view seams, in one list with what the
// test screens note, so that the order across them shows: "showBannerAds(240,15,320,50,unit)",
// "initWebView(100,70,600,320,address)", "game screen", ...
class CallLog {
public:
    void add(std::string call) { mCalls.push_back(std::move(call)); }
    const std::vector<std::string>& calls() const { return mCalls; }
    // The calls that begin with `prefix`.
    std::vector<std::string> starting(const std::string& prefix) const;
    void clear() { mCalls.clear(); }

private:
    std::vector<std::string> mCalls;
};

class RecordingAds : public AdsBackend {
public:
    explicit RecordingAds(CallLog& log) : mLog(log) {}
    void initAds(unsigned sdk) override;
    void showBannerAds(unsigned x, unsigned y, unsigned width, unsigned height, const char* adUnit) override;
    void SetAdsPosition(unsigned x, unsigned y, unsigned width, unsigned height) override;
    void showInterstitialAds() override;
    void SetAdsVisibility(bool visible) override;
    void removeAds() override;
    void disableAds() override;

private:
    CallLog& mLog;
};

// Records the web view's calls; the page never reports ready by itself (the test says when,
// as the Java side would). `onRemove` runs inside removeWebView, to look at the pop-up then.
class RecordingWebView : public WebViewBackend {
public:
    explicit RecordingWebView(CallLog& log) : mLog(log) {}
    void initWebView(int x, int y, int width, int height, const char* address) override;
    void removeWebView() override;
    void scrollWebView(int direction) override;

    std::function<void()> onRemove;

private:
    CallLog& mLog;
};

// Stands in for the screens other issues build (the game screen, the pause pop-up): a
// plain layer that notes its creation in the call log.
class StandInScreen : public BaseScene {
public:
    static CallLog* log;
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
// with the flow handler, the bridges' seams, the audio engine, the log and message boxes
// recorded. Every process-wide switch is put back afterwards.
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
    CallLog mCalls;
    RecordingAds mAds{mCalls};
    RecordingWebView mWebView{mCalls};
    RecordingAudioEngine mAudio;
    RecordingLogSink mLog;
    RecordingMessageBox mBoxes;
};

}  // namespace screens_test
