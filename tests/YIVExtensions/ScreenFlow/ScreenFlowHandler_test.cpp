/*
 * Checks how ScreenFlowHandler changes the Director's stack of scenes as full screens replace each
 * other and pop-ups are pushed and removed. A push turns off the input of the scene beneath, notes
 * that scene and the buttons it disabled, and moves one shared background into the pop-up's scene;
 * a removal undoes this. The tests compare those records with the running scenes, listed from the
 * bottom up. The handler and the configuration are singletons, so both are reset around each test.
 */
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/scene/Director.h"
#include "support/HeadlessTest.h"
#include "support/TestScreens.h"

namespace {

using platform::Director;
using platform::Scene;
using support::TestScreen;
using support::testScreenOf;
using yiv::ConfigurationManager;
using yiv::ScreenFlowHandler;
using yiv::ScreenId;

class ScreenFlowHandlerTest : public support::HeadlessTest {
protected:
    // The search root and resource directory are set before any screen is made, because the pop-up
    // background is read from there. The configuration is reset first so that the launch switches
    // have their default values.
    void SetUp() override {
        HeadlessTest::SetUp();
        platform::FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/resources");
        platform::FileUtils::shared().setResourceDirectory("Resource800x480");
        ConfigurationManager::sharedConfigurationManager()->reset();
        support::registerTestScreens(flow());
    }
    // The handler is reset while the platform still runs, since it holds on to scenes and the
    // background.
    void TearDown() override {
        flow().reset();
        ConfigurationManager::sharedConfigurationManager()->reset();
        HeadlessTest::TearDown();
    }

    static ScreenFlowHandler& flow() { return *ScreenFlowHandler::sharedScreenFlowHandler(); }
    static std::vector<Scene*> scenes() { return Director::shared().getRunningScenes(); }
    // A screen is the child with tag 1 of its scene, and the handler compares that child, not the
    // scene.
    static bool is(ScreenId id, Scene* scene) { return flow().isScreen(id, scene->getChildByTag(1)); }
    static TestScreen* screen(std::size_t index) { return testScreenOf(scenes().at(index)); }

    // The game with the pause pop-up over it, one frame later.
    void pausedGame() {
        // A failed ASSERT leaves this helper but not the test that called it. The frame after each
        // change lets the new scene start running before the next one covers it.
        ASSERT_TRUE(flow().SetGameWorldScreen());
        stepFrames();
        ASSERT_TRUE(flow().SetPausePopUp());
        stepFrames();
    }

    platform::SdlPlatform mSdl;  // reads the background picture
    platform::RecordingLogSink mLog;
};

TEST_F(ScreenFlowHandlerTest, LaunchShowsTheFirstScreenTheSwitchesAllow) {
    // With the splash switch off, the call moves on to the loading screen and still reports
    // success.
    ASSERT_TRUE(flow().SetSplashScreen());
    ASSERT_EQ(scenes().size(), 1u);
    EXPECT_TRUE(is(ScreenId::Loading, scenes()[0])) << "splash off, loading on";

    EXPECT_TRUE(flow().SetMainMenuScreen());
    stepFrames();
    ASSERT_EQ(scenes().size(), 1u);
    EXPECT_TRUE(is(ScreenId::MainMenu, scenes()[0]));
    EXPECT_EQ(Director::shared().getRunningScene(), scenes()[0]);
}

TEST_F(ScreenFlowHandlerTest, GameSceneAloneCarriesTagOne) {
    flow().SetMainMenuScreen();
    // This is the tag of the scene itself, not the tag 1 that each scene's screen layer carries.
    EXPECT_NE(scenes()[0]->getTag(), 1);
    flow().SetGameWorldScreen();
    EXPECT_EQ(scenes()[0]->getTag(), 1);
    EXPECT_TRUE(is(ScreenId::GameWorld, scenes()[0]));
}

TEST_F(ScreenFlowHandlerTest, AScreenNotRegisteredIsALogLineAndChangesNothing) {
    flow().SetMainMenuScreen();
    // An empty entry takes the place of the help screen registered in SetUp, which makes it count
    // as not registered.
    flow().registerScreen(ScreenId::Help, {});
    EXPECT_FALSE(flow().SetHelpPopUp());
    EXPECT_EQ(scenes().size(), 1u);
    EXPECT_TRUE(mLog.contains("No help pop-up screen is registered: it cannot be shown"));
}

TEST_F(ScreenFlowHandlerTest, PushingAPopUpCoversTheScreenBeneath) {
    pausedGame();
    ASSERT_EQ(scenes().size(), 2u);
    TestScreen* game = screen(0);
    EXPECT_FALSE(game->isKeypadEnabled());
    EXPECT_FALSE(game->isTouchEnabled());
    EXPECT_FALSE(game->button("enabled")->isEnabled());
    EXPECT_FALSE(game->button("disabled")->isEnabled());
    EXPECT_TRUE(game->button("hidden")->isEnabled()) << "hidden buttons are left alone";
    // Just the visible, enabled button is noted. The one that was already disabled is not, so that
    // uncovering the screen does not switch it on.
    EXPECT_EQ(flow().disabledButtons().size(), 1u);
    ASSERT_EQ(flow().coveredScenes().size(), 1u);
    EXPECT_EQ(flow().coveredScenes()[0].get(), scenes()[0]);
    ASSERT_NE(flow().popUpBackground(), nullptr);
    // The background is a child of the pop-up's scene, beside the screen layer, and not of the
    // scene it covers.
    EXPECT_EQ(flow().popUpBackground()->getParent(), scenes()[1]);
    EXPECT_EQ(flow().popUpBackground()->getZOrder(), 0);
    EXPECT_EQ(flow().popUpBackground()->getContentSize().width, 800);
}

TEST_F(ScreenFlowHandlerTest, NestedPopUpsMoveTheBackgroundAndGiveEverythingBack) {
    pausedGame();
    // There is one background for all levels, so this pointer can be compared through every push
    // and removal below.
    platform::NinePatchSprite* background = flow().popUpBackground();
    ASSERT_TRUE(flow().SetHelpPopUp());
    stepFrames();
    ASSERT_EQ(scenes().size(), 3u);
    EXPECT_EQ(background->getParent(), scenes()[2]);
    EXPECT_FALSE(screen(1)->isKeypadEnabled());
    // One button comes from the game and one from the pause screen.
    EXPECT_EQ(flow().disabledButtons().size(), 2u) << "one list for every level";

    flow().RemoveCurrentPopUp(nullptr);
    stepFrames();
    ASSERT_EQ(scenes().size(), 2u);
    EXPECT_EQ(background->getParent(), scenes()[1]) << "back under the pause layer";
    EXPECT_TRUE(screen(1)->isKeypadEnabled());
    EXPECT_TRUE(screen(1)->isTouchEnabled());
    EXPECT_TRUE(screen(1)->button("enabled")->isEnabled());
    // The list has no levels, so removing the help pop-up enables all buttons in it, even those of
    // the game, which the pause pop-up still covers.
    EXPECT_TRUE(screen(0)->button("enabled")->isEnabled()) << "the game's buttons too";
    EXPECT_TRUE(flow().disabledButtons().empty());

    flow().RemoveCurrentPopUp(nullptr);
    stepFrames();
    ASSERT_EQ(scenes().size(), 1u);
    // Taken out of the last pop-up, the background belongs to no scene; the handler's own
    // reference keeps it for the next push.
    EXPECT_EQ(background->getParent(), nullptr);
    EXPECT_TRUE(screen(0)->isTouchEnabled());
    EXPECT_FALSE(screen(0)->button("disabled")->isEnabled()) << "a button disabled before stays disabled";
    EXPECT_TRUE(flow().coveredScenes().empty());

    flow().SetHelpPopUp();
    EXPECT_EQ(flow().popUpBackground(), background) << "made once, kept for the next pop-up";
}

TEST_F(ScreenFlowHandlerTest, ARunningPopUpOrGameIsNotShownTwice) {
    flow().SetGameWorldScreen();
    stepFrames();
    EXPECT_TRUE(flow().SetPausePopUp());
    // No frame has passed, so the second call has to recognise a pop-up that was pushed but has
    // not been drawn yet. It returns true because the screen asked for is there.
    EXPECT_TRUE(flow().SetPausePopUp()) << "pressed twice in one frame";
    stepFrames();
    EXPECT_TRUE(flow().SetPausePopUp());
    EXPECT_TRUE(flow().SetGameWorldScreen()) << "the game under the pause pop-up";
    ASSERT_EQ(scenes().size(), 2u);
    EXPECT_TRUE(is(ScreenId::GameWorld, scenes()[0]));
    EXPECT_TRUE(is(ScreenId::Pause, scenes()[1]));
}

TEST_F(ScreenFlowHandlerTest, TwoPushesInOneFrameRecordWhatEachCovers) {
    flow().SetGameWorldScreen();
    stepFrames();
    flow().SetPausePopUp();
    // The pause scene has not run a frame when help covers it, yet it must be noted as covered,
    // not the game a second time.
    flow().SetHelpPopUp();
    ASSERT_EQ(scenes().size(), 3u);
    ASSERT_EQ(flow().coveredScenes().size(), 2u);
    EXPECT_EQ(flow().coveredScenes()[0].get(), scenes()[0]);
    EXPECT_EQ(flow().coveredScenes()[1].get(), scenes()[1]);
    flow().RemoveCurrentPopUp(nullptr);
    // The removal works within the same frame too: the background is back under pause without a
    // step.
    EXPECT_EQ(flow().popUpBackground()->getParent(), scenes()[1]);
}

TEST_F(ScreenFlowHandlerTest, AFailedPopUpFactoryLeavesEverythingAsItWas) {
    pausedGame();
    Scene* pause = scenes()[1];
    // The screen is registered this time, but its factory returns null. The handler has to notice
    // this before it covers the pause screen or moves the background.
    flow().registerScreen(ScreenId::Help, {[]() -> Scene* { return nullptr; }, nullptr});
    EXPECT_FALSE(flow().SetHelpPopUp());
    stepFrames();
    EXPECT_EQ(scenes().size(), 2u);
    EXPECT_EQ(flow().popUpBackground()->getParent(), pause);
    EXPECT_TRUE(screen(1)->isKeypadEnabled());
    EXPECT_TRUE(screen(1)->button("enabled")->isEnabled());
    EXPECT_EQ(flow().coveredScenes().size(), 1u);
    EXPECT_TRUE(mLog.contains("The help pop-up screen could not be made"));
}

TEST_F(ScreenFlowHandlerTest, AFullScreenEndsEveryPopUpLevel) {
    pausedGame();
    // The stack is now game, pause, game over. The top is popped and the pause scene then replaced
    // by the menu, which leaves the game at the bottom and two scenes in all. The records are
    // emptied nevertheless, because a full screen ends all pop-up levels.
    flow().SetGameOverPopUp();
    flow().RemovePopUpAndSetMainMenu(nullptr);
    stepFrames();
    ASSERT_EQ(scenes().size(), 2u) << "only the top was popped and replaced";
    EXPECT_TRUE(is(ScreenId::MainMenu, scenes()[1]));
    EXPECT_TRUE(flow().coveredScenes().empty());
    EXPECT_TRUE(flow().disabledButtons().empty());
    EXPECT_EQ(flow().popUpBackground()->getParent(), nullptr);
}

TEST_F(ScreenFlowHandlerTest, LeavingGameOverForTheMenuLeavesTheMenuAlone) {
    flow().SetGameWorldScreen();
    stepFrames();
    // With just the game beneath, popping game over uncovers it and the menu replaces it, so a
    // single scene is left.
    flow().SetGameOverPopUp();
    stepFrames();
    flow().RemovePopUpAndSetMainMenu(nullptr);
    stepFrames();
    ASSERT_EQ(scenes().size(), 1u);
    EXPECT_TRUE(is(ScreenId::MainMenu, scenes()[0]));
}

TEST_F(ScreenFlowHandlerTest, PoppingTheOnlySceneOnlyTogglesItsInput) {
    flow().SetMainMenuScreen();
    stepFrames();
    // The last scene is not popped, as the Director would have nothing to run. Its keys and
    // touches have to be on afterwards.
    flow().PopCurrentScene();
    ASSERT_EQ(scenes().size(), 1u);
    EXPECT_TRUE(screen(0)->isKeypadEnabled());
    EXPECT_TRUE(screen(0)->isTouchEnabled());
}

}  // namespace
