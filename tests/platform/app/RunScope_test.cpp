/*
 * Starts an application inside a scope that installs a renderer, a clock, an audio engine and an
 * asset root for one run, and checks that its end takes the installed objects out again. The scope
 * is built first, then it launches the application, whose scene is drawn by stepping the director.
 * Shared platform objects are the state at stake, so they are compared by address. A refused
 * launch leaves its reason in a string passed by the caller.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/app/RunScope.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioEngine.h"
#include "platform/base/Clock.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"
#include "support/RecordingAudioEngine.h"
#include "support/RecordingRenderer.h"

namespace {

using namespace platform;

// Shows one scene, or fails, with or without a reason.
struct SceneApplication : Application {
    bool applicationDidFinishLaunching() override {
        if (fails) return false;
        Director::shared().runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    std::string getLaunchError() const override { return reason; }
    bool fails = false;
    std::string reason;
};

class RunScopeTest : public support::HeadlessTest {};

TEST_F(RunScopeTest, ARunDrawsThroughItsRendererAndLeavesThePlatformAsItFoundIt) {
    RecordingAudioEngine before;  // installed as the shared engine while it lives
    Clock& clockBefore = Clock::shared();
    RecordingRenderer renderer;
    SilentAudioEngine audio;
    FakeClock clock({5, 0});
    SceneApplication application;
    {
        // Everything the scope points to is declared outside this block, so it outlives the scope,
        // and the checks below the block run once the scope has been destroyed.
        RunScope scope({.frameSize = {640, 360}, .renderer = &renderer, .assets = "/assets", .audio = &audio,
                        .clock = &clock});
        EXPECT_EQ(&AudioEngine::shared(), &audio);
        EXPECT_EQ(&Clock::shared(), &clock);
        EXPECT_EQ(FileUtils::shared().getSearchRoot(), "/assets");
        EXPECT_EQ(Director::shared().getOpenGLView(), &GLView::shared());
        EXPECT_EQ(Director::shared().getWinSize(), (Size{640, 360}));
        std::string error;
        ASSERT_TRUE(scope.launch(application, error)) << error;
        Director::shared().stepFrame(1.0f / 60);
        // One step of the director ends exactly one frame on the renderer given to the scope.
        EXPECT_EQ(renderer.framesEnded(), 1);
    }
    EXPECT_EQ(Director::shared().getRunningScenes().size(), 0u);
    EXPECT_EQ(Director::shared().getRenderer(), nullptr);
    EXPECT_EQ(&AudioEngine::shared(), &before);
    EXPECT_EQ(&Clock::shared(), &clockBefore);
}

TEST_F(RunScopeTest, AFailedLaunchGivesTheApplicationsReasonOrSaysItDidNotLaunch) {
    RecordingRenderer renderer;
    for (const char* reason : {"cannot read Demo/demo.plist", ""}) {
        SCOPED_TRACE(reason);
        SceneApplication application;
        application.fails = true;
        application.reason = reason;
        RunScope scope({.frameSize = {800, 480}, .renderer = &renderer});
        std::string error;
        EXPECT_FALSE(scope.launch(application, error));
        // An empty reason is replaced by the general message, so the error is not blank after a
        // failed launch.
        EXPECT_EQ(error, *reason ? reason : "the application did not launch");
    }
}

}  // namespace
