/*
 * Runs the game screen on a real world and checks what it builds, which input it passes to the
 * world and what opens the pause pop-up. Tests start a game through the screen flow, most of them
 * step past the start animation, then send taps, keys or focus changes and read the world's public
 * state. The world is reached through one static pointer, which changes when a second game screen
 * is made, so a test that needs the old world must hold its own reference.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScreensTest.h"
#include "app/GameApplication.h"
#include "platform/base/RefPtr.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scheduler.h"
#include "screens/GameViewLayer.h"
#include "screens/GameWorldScene.h"
#include "screens/PauseMenuPopUpScene.h"

namespace game_screens {
namespace {

using namespace platform;

class GameWorldSceneTest : public GameScreensTest {
protected:
    // A run past its start animation, on the game screen.
    GameWorldScene* startRun() {
        GameWorldScene* screen = startGame();
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and do not compile
        // in a function that returns one. The test body therefore goes on even if the run never
        // starts.
        EXPECT_TRUE(runUntilRunning());
        return screen;
    }
};

// A failure is reported at the line in here, not at the call; the values printed tell which
// rectangle was wrong.
void expectRect(const Rect& rect, float x, float y, float width, float height) {
    EXPECT_FLOAT_EQ(rect.origin.x, x);
    EXPECT_FLOAT_EQ(rect.origin.y, y);
    EXPECT_FLOAT_EQ(rect.size.width, width);
    EXPECT_FLOAT_EQ(rect.size.height, height);
}

TEST_F(GameWorldSceneTest, CreationPublishesTheWorldGivesItTheLayoutAndStartsTheFirstRun) {
    GameWorldScene* screen = startGame();
    ASSERT_NE(screen, nullptr);
    Scene* scene = Director::shared().getRunningScene();
    EXPECT_EQ(scene->getTag(), 1);
    EXPECT_EQ(scene->getChildByTag(1), screen);
    EXPECT_EQ(screen->getZOrder(), 1);

    // Effects stopped before the four are preloaded.
    ASSERT_GE(mAudio.calls().size(), 5u);
    EXPECT_EQ(mAudio.calls()[0], "stopAllEffects()");
    for (const char* name : {"qvdie", "qvhit", "qvjump", "qvsplit"})
        EXPECT_EQ(std::count_if(mAudio.calls().begin(), mAudio.calls().end(),
                                [&](const std::string& call) {
                                    // The path is searched for inside the recorded call, so
                                    // whatever stands before Audio/SFX does not matter. The count
                                    // must be exactly 1, which also catches an effect preloaded
                                    // twice.
                                    return call.starts_with("preloadEffect(") &&
                                           call.find(std::string("Audio/SFX/") + name + ".mp3") != std::string::npos;
                                }),
                  1)
            << name;

    CZukdax& game = world();
    EXPECT_EQ(game.getParent(), screen);
    EXPECT_EQ(game.getZOrder(), GameWorldScene::kWorldZ);
    EXPECT_FLOAT_EQ(game.mCharacterPos.x, 150);
    EXPECT_FLOAT_EQ(game.mCharacterPos.y, 130);
    EXPECT_FLOAT_EQ(game.mScorePos.x, 40);  // the left edge of "score_node"
    EXPECT_FLOAT_EQ(game.mScorePos.y, 450);
    // The rectangles follow the character position 150,130: this one spans x 125 to 175 and y 90
    // to 130, so the middle of its upper edge is that point. The next two are 40 wide around the
    // same x and meet at y 180.
    expectRect(game.mBottomCollRect, 125, 90, 50, 40);
    expectRect(game.mTopCollRect, 130, 140, 40, 40);
    expectRect(game.mSplitCollRect, 130, 180, 40, 40);
    expectRect(game.mLifeCollectRect, 380, 400, 40, 40);
    expectRect(game.mHudPuffRect, 700, 440, 20, 20);

    EXPECT_EQ(game.mLifeWidget, screen->GetUIRegistry()->objectForKey("k4vlife06"));
    ASSERT_NE(game.mPauseButton, nullptr);
    EXPECT_EQ(game.mPauseButton, button(screen, "btnpause"));
    EXPECT_EQ(game.mPauseButton->getParent(), screen);
    EXPECT_EQ(game.mPauseButton->getZOrder(), GameWorldScene::kPauseButtonZ);

    ASSERT_NE(game.mScoreLabel, nullptr);
    EXPECT_EQ(game.mScoreLabel->getParent(), screen);
    EXPECT_EQ(game.mScoreLabel->getZOrder(), GameWorldScene::kScoreLabelZ);
    EXPECT_EQ(game.mScoreLabel->getString(), "00000");
    EXPECT_FLOAT_EQ(game.mScoreLabel->getAnchorPoint().x, 0);
    // With anchor 0, 0.5 the label's position is the middle of its left edge, so a longer score
    // grows to the right and the left edge stays at x 40.
    EXPECT_FLOAT_EQ(game.mScoreLabel->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(game.mScoreLabel->getPosition().x, 40);

    Node* driver = screen->getChildByTag(GameWorldScene::kGameViewTag);
    ASSERT_NE(dynamic_cast<GameViewLayer*>(driver), nullptr);
    EXPECT_EQ(driver->getZOrder(), GameWorldScene::kGameViewZ);

    // The night-mode layout went into the node the world's loading made, and the first run
    // started after the layouts: its start animation stands where "character_node" is.
    ASSERT_EQ(game.mNightNode->getChildrenCount(), 1u);
    // startGame steps a single frame, so the run is still in its start animation; runUntilRunning
    // waits for state 2.
    EXPECT_EQ(game.mGameState, 1);
    ASSERT_NE(game.mStartSprite, nullptr);
    EXPECT_FLOAT_EQ(game.mStartSprite->getPosition().x, 150);
    EXPECT_FLOAT_EQ(game.mStartSprite->getPosition().y, 130);
    EXPECT_TRUE(mLog.contains("Inside the GameWorldScene::GameWorldScene"));

    // The frame driver advances the world's clock every frame.
    std::int32_t ticks = game.mTicks;
    stepFrames(6);
    // Six frames of a sixtieth of a second make 100 ms. Adding a whole 16 each frame would give
    // 96, so the fraction has to be carried from frame to frame.
    EXPECT_EQ(game.mTicks, ticks + 100);
}

TEST_F(GameWorldSceneTest, TapsAndSelectKeysReachTheWorldOnReleaseButATapOnPauseDoesNot) {
    startRun();
    // 1 is the state in which a tap starts a jump and 2 the state after that tap. The test waits
    // for 1 again before each new input, as a tap in mid-jump would not show the same change.
    ASSERT_EQ(world().mTapState, 1);
    tap(kAway);
    EXPECT_EQ(world().mTapState, 2);  // the jump's first tap

    for (int key : {51, 99}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(stepUntil([] { return world().mTapState == 1; }));  // landed
        pressKey(key);
        stepFrames(1);
        EXPECT_EQ(world().mTapState, 1) << "a key held down is not a tap yet";
        releaseKey(key);
        // No frame is stepped after the release, so the key has to reach the world at once.
        EXPECT_EQ(world().mTapState, 2);
    }

    ASSERT_TRUE(stepUntil([] { return world().mTapState == 1; }));
    tapOn(world().mPauseButton);
    EXPECT_EQ(world().mTapState, 1);
    EXPECT_NE(top<PauseMenuPopUpScene>(), nullptr);
}

TEST_F(GameWorldSceneTest, PauseKeysOpenOnePausePopUpOnReleaseAndOtherKeysDoNothing) {
    struct Case {
        int key;
        bool pauses;
    };
    for (Case c : {Case{104, true}, Case{105, true}, Case{20, false}, Case{82, false}}) {
        SCOPED_TRACE(c.key);
        startRun();
        pressKey(c.key);
        EXPECT_EQ(sceneCount(), 1u) << "nothing before the key comes up";
        releaseKey(c.key);
        // Sent before any frame passes, so the pop-up opened by the first release must already
        // keep the second from counting.
        releaseKey(c.key);  // a second release must not stack a second pop-up
        EXPECT_EQ(top<PauseMenuPopUpScene>() != nullptr, c.pauses);
        EXPECT_EQ(sceneCount(), c.pauses ? 2u : 1u);
        // Also called in the cases that opened no pop-up. It brings every case back to the main
        // menu, so the next startRun begins with a single scene.
        flow().RemovePopUpAndSetMainMenu(nullptr);
        stepFrames(1);
    }
}

TEST_F(GameWorldSceneTest, BackKeyCancelsThePendingFocusChangeAndOpensPause) {
    GameApplication app(ScreenTable{});
    app.isScreenOnAndUnlocked(true);
    GameWorldScene* screen = startRun();
    // The scheduler finds an entry by its target and handler together, so this must name the same
    // method that the application schedules.
    const UpdateHandler focusStep = handler<UpdateHandler>(&GameApplication::ScheduleOnWindowsFocusChanged);

    app.WindowsFocusChanged();
    ASSERT_TRUE(Director::shared().getScheduler().isScheduled(&app, focusStep));
    // There is no release here: Back acts when it goes down, unlike keys 104 and 105, which act
    // when they come up.
    pressKey(4);
    EXPECT_FALSE(Director::shared().getScheduler().isScheduled(&app, focusStep));
    EXPECT_NE(top<PauseMenuPopUpScene>(), nullptr);
    // Gives a focus step that was still scheduled the frames it needs to run; it would show in the
    // recorded music calls.
    stepFrames(2);
    EXPECT_EQ(sceneCount(), 2u);
    EXPECT_EQ(audioCalls("resumeBackgroundMusic()"), 0) << "the cancelled focus step never ran";
    EXPECT_FALSE(screen->isKeypadEnabled());
}

TEST_F(GameWorldSceneTest, FocusChangeDuringARunOpensPauseOnTheNextFrame) {
    GameApplication app(ScreenTable{});
    startRun();
    app.WindowsFocusChanged();
    // The focus change only schedules a step, so nothing has opened until a frame runs.
    EXPECT_EQ(sceneCount(), 1u);
    stepFrames(1);
    EXPECT_NE(top<PauseMenuPopUpScene>(), nullptr);
}

TEST_F(GameWorldSceneTest, ASecondGameScreenBuildsANewWorldAndReleasesTheOld) {
    startRun();
    // Keeps the old world alive after the game has let go of it; without this reference the count
    // below would be read from a deleted object.
    RefPtr<CZukdax> old(CZukdax::mZukDaxGame);
    // Any value but zero will do: it tells the old world from a new one, whose distance must be 0.
    old->mDistance = 120;
    flow().SetMainMenuScreen();
    stepFrames(1);
    GameWorldScene* screen = startGame();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(CZukdax::mZukDaxGame, old.get());
    EXPECT_EQ(old->referenceCount(), 1u) << "only this test still holds the old world";
    EXPECT_EQ(world().getParent(), screen);
    EXPECT_EQ(world().mDistance, 0);
    EXPECT_EQ(world().mScoreLabel->getString(), "00000");
}

}  // namespace
}  // namespace game_screens
