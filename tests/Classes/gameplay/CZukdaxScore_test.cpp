/*
 * Checks what the score sets off: background and speed steps, score pop-ups and night mode. Points
 * go through CalculateDistanceTravelled, which adds them to mDistance, shows the total and
 * compares the number of whole step lengths in it with mPrevDistanceStep. A higher number moves
 * the background and the speed on by one step and is remembered, so a distance reached twice does
 * not count twice. InitZukdax clears that memory, which is why tests that run several cases start
 * each one with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunningWorldTest.h"
#include "gameplay/Obstacle.h"
#include "platform/render/SpriteFrameCache.h"

namespace world_test {
namespace {

using namespace platform;

class CZukdaxScoreTest : public RunningWorldTest {
protected:
    // Which built gradient the visible background copies, or -1.
    int BackgroundShown() {
        // The visible background is a layer of its own, so it is matched by its two colours. The
        // first match wins, which needs gradients that differ from each other.
        for (std::size_t i = 0; i < world().mBgGradients.size(); ++i) {
            const GradientLayer& gradient = *world().mBgGradients[i];
            if (gradient.getStartColor() == world().mBackground->getStartColor() &&
                gradient.getEndColor() == world().mBackground->getEndColor())
                return static_cast<int>(i);
        }
        return -1;
    }
    void SetDistance(int distance) {
        // Stops 10 short and lets the world add the rest, so that the display and the step check
        // run as they do in play. A target of 100 sets 90 and adds 10.
        world().mDistance = distance - 10;
        world().CalculateDistanceTravelled(10);
    }
};

TEST_F(CZukdaxScoreTest, EachNewMultipleOfTheStepLengthStepsTheRunUpOnce) {
    // "ChangeDuration" is 100.
    SetDistance(90);
    EXPECT_EQ(BackgroundShown(), 0);
    SetDistance(100);
    EXPECT_EQ(BackgroundShown(), 1);
    EXPECT_FLOAT_EQ(world().mObstacleSpeed, 1.375f);
    EXPECT_TRUE(mLog.contains("Inside the DisplayDistanceTravelled mCurrentNormalBg= 1"));
    // Falling back and reaching 100 again gives 100 / 100 = 1, no higher than the step remembered,
    // so neither the background nor the speed may move.
    SetDistance(90);
    SetDistance(100);
    EXPECT_EQ(BackgroundShown(), 1);
    EXPECT_FLOAT_EQ(world().mObstacleSpeed, 1.375f);
    SetDistance(450);  // over several multiples at once: one step, to the highest
    EXPECT_EQ(BackgroundShown(), 2);
    EXPECT_EQ(world().mPrevDistanceStep, 4);
}

TEST_F(CZukdaxScoreTest, DistancePast32767StaysPositiveAndKeepsSteppingTheRun) {
    // 32770 / 100 is still 327, so the first distance makes no step, and 32800 gives 328 and makes
    // one. Both lie beyond what a signed 16-bit number can hold.
    world().mPrevDistanceStep = 327;
    SetDistance(32770);
    EXPECT_EQ(scoreShown(), "32770");
    EXPECT_EQ(world().mPrevDistanceStep, 327);
    const int background = world().mCurrentNormalBg;
    SetDistance(32800);
    EXPECT_EQ(world().mPrevDistanceStep, 328);
    EXPECT_EQ(world().mCurrentNormalBg, (background + 1) % 3);
    SetDistance(100000);
    EXPECT_EQ(scoreShown(), "100000");
}

TEST_F(CZukdaxScoreTest, AStepLengthNotAboveZeroMakesNoSteps) {
    // A length of 0 cannot be divided by. The score must still be shown, padded to five digits,
    // while background and speed stay at their start.
    for (int length : {0, -5}) {
        world().mTuning.mChangeDuration = length;
        SetDistance(500);
        EXPECT_EQ(scoreShown(), "00500");
        EXPECT_EQ(BackgroundShown(), 0);
        EXPECT_FLOAT_EQ(world().mObstacleSpeed, 1.0f);
    }
}

TEST_F(CZukdaxScoreTest, BackgroundsCycleOverTheBackgroundsThatExist) {
    struct Case {
        short numbers;
        std::vector<int> shown;  // after each step up
    };
    // Four gradients are built; nine asked for cycle over those four.
    for (const Case& c : {Case{3, {1, 2, 0, 1, 2, 0}}, Case{9, {1, 2, 3, 0, 1}}}) {
        SCOPED_TRACE(c.numbers);
        // The first case ends at step 6. Without a restart the second would begin at step 1, below
        // the remembered one, and nothing would change.
        world().InitZukdax();
        world().mTuning.mNumbersofBg = c.numbers;
        EXPECT_EQ(BackgroundShown(), 0);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            SetDistance(100 * static_cast<int>(i + 1));
            EXPECT_EQ(BackgroundShown(), c.shown[i]);
        }
    }
}

TEST_F(CZukdaxScoreTest, TheLastBackgroundIsTheLastColourLineWhateverTheIndex) {
    // Index 7 is beyond the four gradients, so a result of 3 shows that this state does not use
    // the index.
    world().SetLevelBackground(7, BG_STATE_LAST);
    EXPECT_EQ(BackgroundShown(), 3);
    // An unknown state must change nothing. Had index 1 been applied, gradient 1 would show in
    // place of 3.
    world().SetLevelBackground(1, static_cast<E_BACKGROUND_STATE>(5));
    EXPECT_EQ(BackgroundShown(), 3);
    EXPECT_TRUE(mLog.contains("Level Background State Not Found"));
}

TEST_F(CZukdaxScoreTest, SpeedRisesWithEachStepUpToItsCapAndTheStarsDriftFromTheUncappedSpeed) {
    struct Case {
        float start;
        std::vector<float> speeds;
        float lastGravityX;
    };
    // Each step adds 0.375 and the speed is then held at 2.5, which also pulls a start of 3 down.
    // The last step reaches 2.5 + 0.375 = 2.875 before the cap, and -30 times that is the gravity
    // of -86.25. The capped speed would give -75.
    for (const Case& c : {Case{1, {1.375f, 1.75f, 2.125f, 2.5f, 2.5f}, -86.25f}, Case{3, {2.5f, 2.5f}, -86.25f}}) {
        SCOPED_TRACE(c.start);
        world().InitZukdax();
        // The restart drops the star particles, and they are back once the run is under way, so
        // the wait must come before they are read.
        ASSERT_TRUE(RunUntilRunning());
        ASSERT_TRUE(world().mStarParticles);
        world().mObstacleSpeed = c.start;
        for (std::size_t i = 0; i < c.speeds.size(); ++i) {
            SetDistance(100 * static_cast<int>(i + 1));
            EXPECT_FLOAT_EQ(world().mObstacleSpeed, c.speeds[i]);
        }
        EXPECT_FLOAT_EQ(world().mStarParticles->getGravity().x, c.lastGravityX);
    }
}

TEST_F(CZukdaxScoreTest, ScorePopUpsRiseFadeAndLeaveTheirBatch) {
    struct Case {
        short value;
        const char* frame;
        float rise;
        int change;
    };
    const std::size_t before = world().mLevelBatch->getChildrenCount();
    for (const Case& c : {Case{10, "k4vqvbonus", 0, 10}, Case{-10, "k4vqvminus", 0, -10},
                          Case{50, "k4vqvbonus50", 50, 50}, Case{-50, "k4vqvminus50", 50, -50}}) {
        SCOPED_TRACE(c.frame);
        // Read afresh for each case, because the frames stepped below can include a full second,
        // which adds points of its own.
        const int distance = world().mDistance;
        world().PlayScoreAnim(c.value);
        EXPECT_EQ(world().mDistance, distance + c.change);
        // Stops the test here if no sprite was added, since the last child would then be some
        // other node.
        ASSERT_EQ(world().mLevelBatch->getChildrenCount(), before + 1);
        auto* sprite = static_cast<Sprite*>(world().mLevelBatch->getChildren().back());
        EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::shared().getSpriteFrame(c.frame)));
        EXPECT_EQ(sprite->getPosition(), (Vec2{kLifeCollect.midX(), kLifeCollect.minY() + c.rise}));
        stepFrames(48);  // the 0.8 s rise
        EXPECT_FLOAT_EQ(sprite->getPosition().y, kLifeCollect.minY() + c.rise + 50);
        // The fade takes 30 frames. The extra one leaves room for the sprite's removal.
        stepFrames(31);  // and the 0.5 s fade
        EXPECT_EQ(world().mLevelBatch->getChildrenCount(), before);
    }
}

TEST_F(CZukdaxScoreTest, NoScoreChangesOnceTheGameIsOver) {
    world().mGameState = 4;
    const std::size_t children = world().mLevelBatch->getChildrenCount();
    // The call must be dropped whole: no points, and no sprite left in the batch.
    world().PlayScoreAnim(10);
    EXPECT_EQ(world().mDistance, 0);
    EXPECT_EQ(world().mLevelBatch->getChildrenCount(), children);
}

TEST_F(CZukdaxScoreTest, NightModeLastsItsSecondsAndASecondNightRestartsThem) {
    // 8 seconds of night; a second night collectable 3 seconds before the end.
    world().CollectableCollidedWithZukDax(2);
    stepFrames(5 * 60);
    ASSERT_EQ(world().mNightMode, 1);
    world().mCollectable->ResetObstacle();
    world().CollectableCollidedWithZukDax(2);
    // This is 12 seconds after the first night began and 7 after the second. Had the second not
    // restarted the time, night would have ended 4 seconds ago.
    stepFrames(7 * 60);
    EXPECT_EQ(world().mNightMode, 1);
    EXPECT_TRUE(world().mNightNode->isVisible());
    stepFrames(60);
    EXPECT_EQ(world().mNightMode, 0);
    EXPECT_FALSE(world().mNightNode->isVisible());
    EXPECT_TRUE(world().mBackground->isVisible());
}

TEST_F(CZukdaxScoreTest, StepsDuringTheNightShowWhenItEnds) {
    world().CollectableCollidedWithZukDax(2);
    // The step recolours the background while it is hidden, so the right gradient is there as soon
    // as night ends.
    SetDistance(100);
    EXPECT_FALSE(world().mBackground->isVisible());
    world().TimeUpForNightMode();
    EXPECT_TRUE(world().mBackground->isVisible());
    EXPECT_EQ(BackgroundShown(), 1);
}

}  // namespace
}  // namespace world_test
