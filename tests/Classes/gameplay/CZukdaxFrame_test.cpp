/*
 * Steps a running world frame by frame and checks how time and touches drive it: the 100 ms spawn
 * step, the one-second score step, taps, the pause button, a scene pushed on top and a state other
 * than running. The fixture brings the world to its running state first. Several tests then turn
 * spawning off, so that no obstacle disturbs the jump or the score they look at.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "gameplay/Obstacle.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/scene/Director.h"
#include "platform/widgets/ControlButton.h"

namespace world_test {
namespace {

using namespace platform;

class CZukdaxFrameTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        StartWorld();
        ASSERT_TRUE(RunUntilRunning());
    }
    // No spawns: the timer's own steps are all that changes the run.
    void StopSpawning() { world().mSpawnCountdown = world().mSpawnGap = 30000; }
    bool InAir() const { return mWorld->mPlayer->mDaxState == 2; }
};

TEST_F(CZukdaxFrameTest, TheShakingWorldsSkyAlwaysCoversTheWindow) {
    const Size window = Director::shared().getWinSize();
    bool shaken = false;
    for (int frame = 0; frame < 120; ++frame) {
        stepFrames(1);
        const Vec2 offset = mWorld->getPosition();
        shaken = shaken || offset.x != 0 || offset.y != 0;
        // The sky's box is in the world's coordinates, so the world's offset is added to compare
        // it with the window. At an offset of 3 its left edge has to be at -3 or less.
        const Rect sky = world().mBackground->boundingBox();
        ASSERT_LE(offset.x + sky.minX(), 0) << frame;
        ASSERT_LE(offset.y + sky.minY(), 0) << frame;
        ASSERT_GE(offset.x + sky.maxX(), window.width) << frame;
        ASSERT_GE(offset.y + sky.maxY(), window.height) << frame;
    }
    EXPECT_TRUE(shaken);
}

TEST_F(CZukdaxFrameTest, FirstObstacleComesOnTickGapPlusOne) {
    // Frames of 1/60 s: a 100 ms step every 6 frames, the first in the first running frame.
    const int gap = world().mSpawnGap;
    // With a gap of 20 this is 1 + 19 * 6 = 115 frames and 20 steps, which bring the countdown to
    // 0 without a spawn. The next five frames hold no step; the sixth holds step 21, which spawns
    // and winds the countdown back to 20.
    stepFrames(1 + (gap - 1) * 6);
    EXPECT_EQ(world().mSpawnCountdown, 0);
    EXPECT_EQ(obstacle(0).mActive, 0);
    stepFrames(5);
    EXPECT_EQ(obstacle(0).mActive, 0);
    SeedFor({{0, 7}});  // the draw of this tick spawns a high obstacle
    stepFrames(1);
    EXPECT_EQ(obstacle(0).mActive, 1);
    EXPECT_EQ(world().mSpawnCountdown, gap);
}

TEST_F(CZukdaxFrameTest, LongFramesLoseStepsInsteadOfCatchingUp) {
    struct Case {
        const char* what;
        long long frameMicroseconds;
        int distanceAdded;
    };
    StopSpawning();
    for (const Case& c : {Case{"a frame of 350 ms", 350'000, 0}, Case{"a minute under a pop-up", 60'000'000, 10}}) {
        SCOPED_TRACE(c.what);
        // Just after a one-second step, so that 350 ms reach no other.
        const std::uint32_t second = sec_time;
        ASSERT_TRUE(StepUntil([second] { return sec_time != second; }, 61));
        const int countdown = world().mSpawnCountdown;
        const int distance = world().mDistance;
        clock().advanceMicroseconds(c.frameMicroseconds);
        stepFrames(1);
        // 350 ms would hold three spawn steps and a minute 600, yet one is taken. The minute
        // likewise adds 10 points for a single second step, not 600.
        EXPECT_EQ(world().mSpawnCountdown, countdown - 1);
        EXPECT_EQ(world().mDistance, distance + c.distanceAdded);
        // The rhythm starts anew from that frame.
        stepFrames(5);
        EXPECT_EQ(world().mSpawnCountdown, countdown - 1);
        stepFrames(1);
        EXPECT_EQ(world().mSpawnCountdown, countdown - 2);
    }
}

TEST_F(CZukdaxFrameTest, TenSecondsOfRunningShow00100) {
    StopSpawning();
    // 600 frames of 1/60 s are ten second steps of 10 points each, shown padded to five digits.
    stepFrames(600);
    EXPECT_EQ(world().mDistance, 100);
    EXPECT_EQ(scoreShown(), "00100");
}

TEST_F(CZukdaxFrameTest, ThreeQuickTapsMakeOneJumpAndTheNextTapAfterLandingAnother) {
    StopSpawning();
    tap(kAway);
    EXPECT_TRUE(InAir());
    tap(kAway);  // during the rise: spent, the split is lost for this jump
    tap(kAway);  // in the air: ignored
    EXPECT_EQ(world().mTapState, 3);
    // Phase 3 is where an unspent second tap splits the pair. The tap state is already 3 here, so
    // the next tap leaves the pair state at 1.
    ASSERT_TRUE(StepUntil([this] { return mWorld->mPlayer->mDaxPhase == 3; }, 60));
    tap(kAway);
    EXPECT_EQ(mWorld->mPlayer->mPairState, 1) << "no split from a spent second tap";
    ASSERT_TRUE(StepUntil([this] { return !InAir(); }, 120));
    EXPECT_EQ(world().mTapState, 1);
    tap(kAway);
    EXPECT_TRUE(InAir());
}

TEST_F(CZukdaxFrameTest, TouchEndingOnThePauseButtonIsNoTap) {
    StopSpawning();
    ControlButton* pause = ControlButton::create();
    pause->setPreferredSize({60, 60});
    pause->relayout();
    pause->setPosition(740, 420);
    mScene->addChild(pause, 23);
    world().mPauseButton = pause;
    // Touches count y from the top of the 480 high view, nodes from the bottom: the button's
    // centre (740, 420) is touched at (740, 60).
    const Vec2 onButton{pause->boundingBox().midX(), 480 - pause->boundingBox().midY()};

    touchDown(kAway);
    touchUp(onButton);
    EXPECT_FALSE(InAir());
    // The end point decides: a touch that starts on the button but ends away from it still jumps.
    touchDown(onButton);
    touchUp(kAway);
    EXPECT_TRUE(InAir());
}

TEST_F(CZukdaxFrameTest, PopUpOverTheGameTakesItsTapsAndKeys) {
    StopSpawning();
    Director::shared().pushScene(Scene::create());
    // Before the covered scene is paused (at the next frame) and after.
    for (int frames : {0, 1}) {
        stepFrames(frames);
        tap(kAway);
        world().UpdateKeyEvents();
        EXPECT_FALSE(InAir());
        // A tap state still at 1 shows that the covered world did not spend the tap, so the first
        // one after the pop-up closes can jump.
        EXPECT_EQ(world().mTapState, 1);
    }
    Director::shared().popScene();
    stepFrames(1);
    tap(kAway);
    EXPECT_TRUE(InAir());
}

TEST_F(CZukdaxFrameTest, NothingButTheTicksChangeOutsideTheRunningState) {
    world().mGameState = 4;
    const int distance = world().mDistance;
    const int countdown = world().mSpawnCountdown;
    const std::uint32_t nextStep = pre_time;
    const std::int32_t ticks = world().mTicks;
    // The clock moves without a frame and the world is processed by hand. The 5 s show up in
    // mTicks as at least 5000 ms, while pre_time stays put because no step is taken.
    clock().advanceSeconds(5);
    world().ProcessGameWorld();
    EXPECT_EQ(world().mDistance, distance);
    EXPECT_EQ(world().mSpawnCountdown, countdown);
    EXPECT_EQ(pre_time, nextStep);
    EXPECT_GE(world().mTicks, ticks + 5000);
}

}  // namespace
}  // namespace world_test
