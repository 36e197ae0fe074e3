/*
 * Checks what the pair does when an obstacle hits Zuk or Dax: which hit frame or eye roll appears,
 * how input behaves meanwhile, and how the pair returns to running. A test brings the pair to a
 * chosen moment of a jump, reports a hit with a number of lives, then steps time and compares
 * sprites, rectangles and the States() text. That text gives the pair state (1 fused, 2 split),
 * then state/phase for Zuk and for Dax. "1 1/0 1/0" is the fused pair running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerTest.h"

namespace {

using namespace platform;

enum class Where { Ground, Rising, Holding, Falling, SplitHold };

const char* Name(Where where) {
    switch (where) {
    case Where::Ground: return "on the ground";
    case Where::Rising: return "rising";
    case Where::Holding: return "holding";
    case Where::Falling: return "falling";
    case Where::SplitHold: return "in a split";
    }
    return "?";
}

class ZukDaxPlayerReactionsTest : public PlayerTest {
protected:
    // Expects a pair that is running. 0.1 s after a tap falls inside the 0.2 s rise, and 0.8 s
    // lies between the end of the hold and the landing, which is over by 1.1 s.
    void GoTo(Where where) {
        switch (where) {
        case Where::Ground: break;
        case Where::Rising: world->Tap(); StepSeconds(0.1f); break;
        case Where::Holding: ToFusedHold(); break;
        case Where::Falling: world->Tap(); StepSeconds(0.8f); break;
        case Where::SplitHold: ToSplitHold(); break;
        }
    }
};

// Each hit, then the pair once everything has settled: every reaction ends, the pair
// runs on its reference rectangles and the next tap starts a jump.
TEST_F(ZukDaxPlayerReactionsTest, ReactionFollowsLivesAndPhaseAndAlwaysEndsWithThePairRunning) {
    struct Case {
        bool zuk;
        Where where;
        short lives;
        const char* hitFrame;  // on hitanim; nullptr: the pair is not swapped
        int tag;
        const char* zukEyes;  // eyes rolled instead; nullptr: not
    };
    // For Zuk, a hit while rising or falling shows hitzuk1 whatever the lives, while on the ground
    // or in a hold the lives choose the frame. For Dax, 5 lives, a rise or a split roll the eyes
    // instead of swapping the pair. Lives 0 and 6 cause no visible reaction for Zuk, nor 6 for
    // Dax, and 1 reuses the frame of 3.
    const std::vector<Case> cases{
        {true, Where::Ground, 5, "hitzuk1", 8, nullptr},  {true, Where::Ground, 4, "hitzuk2", 5, nullptr},
        {true, Where::Ground, 3, "hitzuk3", 5, nullptr},  {true, Where::Ground, 2, "hitzuk4", 5, nullptr},
        {true, Where::Ground, 1, "hitzuk3", 5, nullptr},  {true, Where::Ground, 0, nullptr, 0, nullptr},
        {true, Where::Ground, 6, nullptr, 0, nullptr},    {true, Where::Rising, 4, "hitzuk1", 8, nullptr},
        {true, Where::Falling, 2, "hitzuk1", 8, nullptr}, {true, Where::Holding, 4, "hitzuk2", 5, nullptr},
        {true, Where::SplitHold, 3, "hitzuk3", 5, nullptr},
        {false, Where::Ground, 5, nullptr, 0, "zukeyes2"}, {false, Where::Ground, 4, "hitdax2", 1, nullptr},
        {false, Where::Ground, 3, "hitdax3", 2, nullptr}, {false, Where::Ground, 2, "hitdax4", 3, nullptr},
        {false, Where::Ground, 1, "hitdax3", 2, nullptr}, {false, Where::Ground, 6, nullptr, 0, nullptr},
        {false, Where::Holding, 3, "hitdax3", 2, nullptr}, {false, Where::Rising, 4, nullptr, 0, "zukeyes2"},
        {false, Where::SplitHold, 2, nullptr, 0, "zukeyes2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zuk ? "Zuk " : "Dax ") + Name(c.where) + ", lives " + std::to_string(c.lives));
        // Gives each case a new world. GoogleTest's own SetUp() and TearDown() calls pair up with
        // the first and last of these.
        TearDown();
        SetUp();
        ZukDaxPlayer& p = player();
        GoTo(c.where);
        // Drops the jump and split sounds made on the way, so that only the hit sound is compared.
        audio.clear();
        c.zuk ? p.ObstacleCollidedWithZuk(c.lives) : p.ObstacleCollidedWithDax(c.lives);
        EXPECT_EQ(Effects(), std::vector<std::string>{"Audio/SFX/qvhit.mp3"});
        // The hit frame is put up by the running animation, so one frame must pass before it can
        // be read.
        stepFrames(1);
        EXPECT_EQ(p.hitanim->isVisible(), c.hitFrame != nullptr);
        EXPECT_EQ(p.BottomPlayer->isVisible(), c.hitFrame == nullptr);
        EXPECT_EQ(p.mZukHit, c.zuk && c.hitFrame ? 1 : 0);
        EXPECT_EQ(p.mDaxHit, !c.zuk && c.hitFrame ? 1 : 0);
        if (c.hitFrame) {
            EXPECT_EQ(Shown(p.hitanim), c.hitFrame);
            EXPECT_NE(p.hitanim->getActionByTag(c.tag), nullptr);
            EXPECT_EQ(p.hitanim->getPosition(), p.BottomPlayer->getPosition());
            EXPECT_FALSE(p.TopPlayer->isVisible() || p.ZukEyes->isVisible() || p.DaxEyes->isVisible());
            EXPECT_EQ(p.ZukDaxKeyPressCalled(KEY_EVENT_FIRST_TAP), -1);
        }
        if (c.zukEyes) {
            EXPECT_EQ(Shown(p.ZukEyes), c.zukEyes);
            EXPECT_EQ(Shown(p.DaxEyes), "daxeyes3");
        }

        // Long enough for both the reaction and what remained of the jump to end in each of the
        // cases.
        StepSeconds(1.5f);
        EXPECT_EQ(States(), "1 1/0 1/0");
        EXPECT_EQ(p.mZukHit + p.mDaxHit, 0);
        EXPECT_FALSE(p.hitanim->isVisible() || p.TopPlayer->isVisible());
        EXPECT_TRUE(p.BottomPlayer->isVisible() && p.ZukEyes->isVisible() && p.DaxEyes->isVisible() &&
                    p.dustanim->isVisible());
        EXPECT_EQ(Shown(p.ZukEyes), "zukeyes1");
        EXPECT_EQ(p.mBottomRect, world->mBottomCollRect);
        EXPECT_EQ(p.mTopRect, world->mTopCollRect);
        EXPECT_EQ(world->mTapState, 1);
        EXPECT_TRUE(world->mUnknownCompletions.empty());
        EXPECT_TRUE(messageBoxes.shown().empty());
        // A tap that starts a jump shows that neither the hit flags nor the tap state were left
        // blocking input.
        world->Tap();
        EXPECT_EQ(States(), "1 2/1 2/1");
    }
}

// The refused taps must not be stored up: after the reaction, one tap jumps, and another 0.3 s
// later, in the hold at the top, splits the pair.
TEST_F(ZukDaxPlayerReactionsTest, TapsDuringADaxHitAreRefusedAndTheNextTapsJumpAndSplit) {
    ZukDaxPlayer& p = player();
    p.ObstacleCollidedWithDax(3);
    for (int tap = 0; tap < 3; ++tap) {
        world->Tap();
        stepFrames(1);
    }
    EXPECT_EQ(States(), "1 1/0 1/0");
    EXPECT_EQ(p.mDaxHit, 1);
    StepSeconds(0.5f);  // the reaction ends through the animation handler
    ASSERT_EQ(p.mDaxHit, 0);
    world->Tap();
    EXPECT_EQ(States(), "1 2/1 2/1");
    StepSeconds(0.3f);
    world->Tap();
    EXPECT_EQ(States(), "2 2/1 2/3");
}

// The landing comes while the pair is swapped out, so the states stay at falling and the rectangle
// stays 60 up. The hit at 0.7 s ends at 1.2 s; the check at 1.3 s finds the pair back on the
// ground.
TEST_F(ZukDaxPlayerReactionsTest, FusedFallEndingDuringAHitWaitsForTheReactionToRestoreThePair) {
    ZukDaxPlayer& p = player();
    world->Tap();
    StepSeconds(0.7f);
    p.ObstacleCollidedWithZuk(4);  // falling: the eyes, for 0.5 s
    StepSeconds(0.4f);             // 1.1 s: the fall is over
    EXPECT_EQ(States(), "1 2/2 2/2");
    EXPECT_EQ(p.mBottomRect.origin.y, world->mBottomCollRect.origin.y + 60);
    EXPECT_FALSE(p.dustanim->isVisible());
    StepSeconds(0.2f);
    EXPECT_EQ(States(), "1 1/0 1/0");
    EXPECT_EQ(p.mBottomRect, world->mBottomCollRect);
    EXPECT_TRUE(p.dustanim->isVisible());
}

// A reaction lasts about half a second. The second hit comes at 0.3 s, so its reaction is still on
// just after 0.6 s and over by 0.9 s.
TEST_F(ZukDaxPlayerReactionsTest, SecondHitRestartsTheReaction) {
    ZukDaxPlayer& p = player();
    p.ObstacleCollidedWithDax(4);
    StepSeconds(0.3f);
    p.ObstacleCollidedWithDax(3);
    stepFrames(1);
    EXPECT_EQ(Shown(p.hitanim), "hitdax3");
    StepSeconds(0.3f);  // the first reaction would have ended by now
    EXPECT_EQ(p.mDaxHit, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(p.mDaxHit, 0);
    EXPECT_EQ(States(), "1 1/0 1/0");
}

// Hiding alone is not enough: the sprite must also have no action left running once the effect is
// over.
TEST_F(ZukDaxPlayerReactionsTest, LifeEffectPlaysAtTheLifeCollectPositionAndHidesWhenDone) {
    ZukDaxPlayer& p = player();
    p.SetLifeCollectedAnimation();
    EXPECT_TRUE(p.lifeanim->isVisible());
    stepFrames(1);
    EXPECT_EQ(Shown(p.lifeanim), "life1");
    EXPECT_EQ(p.lifeanim->getPosition(), world->mLifeCollectRect.origin);
    StepSeconds(0.5f);
    EXPECT_FALSE(p.lifeanim->isVisible());
    EXPECT_EQ(p.lifeanim->numberOfRunningActions(), 0u);
}

}  // namespace
