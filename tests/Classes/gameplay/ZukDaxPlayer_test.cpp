/*
 * Exercises the player that runs and jumps as a pair, Dax below and Zuk above, and checks its
 * sprites, states, collision rectangles and log lines. A test taps through the world or calls the
 * player directly, steps frames, then compares with the world's reference rectangles. States()
 * gives the pair state (1 together, 2 split), then state/phase for Zuk and for Dax: state 1 runs
 * and 2 jumps; phase 1 rises, 3 holds, 2 falls and 0 is the ground. Landing has to bring both
 * rectangles back to the reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerTest.h"
#include "platform/render/AnimationCache.h"

namespace {

using namespace platform;

class ZukDaxPlayerTest : public PlayerTest {
protected:
    // Keeps only the lines under the player's own tag, in order, so that whole-list comparisons
    // are not upset by what other classes log.
    std::vector<std::string> PlayerLog() const {
        std::vector<std::string> lines;
        for (const auto& line : log.lines())
            if (line.tag == "ZukDaxPlayer") lines.push_back(line.text);
        return lines;
    }

    bool RectsAtReference() {
        return player().mBottomRect == world->mBottomCollRect && player().mTopRect == world->mTopCollRect;
    }
};

TEST_F(ZukDaxPlayerTest, InitMakesEverySpriteHiddenInItsBatchWithItsOrderAndTag) {
    // The pair is already made and started here. This second init() points the members at new
    // sprites without taking the old ones out of the batches, and puts the states back to 0.
    player().init();
    struct Case {
        const char* name;
        Sprite* sprite;
        Node* batch;
        int zOrder;
        int tag;
        const char* frame;
    };
    const Node* characters = world->mCharacterBatch;
    const Node* level = world->mLevelBatch;
    ZukDaxPlayer& p = player();
    // The log names a sprite by its tag, 2 for dustanim and 9 for lifeanim, so a changed tag also
    // changes the log lines.
    for (const Case& c : std::vector<Case>{{"hitanim", p.hitanim, world->mCharacterBatch, 5, 8, "run1"},
                                           {"dieanim", p.dieanim, world->mCharacterBatch, 5, 1, "run1"},
                                           {"dustanim", p.dustanim, world->mLevelBatch, 5, 2, "dust1"},
                                           {"ZukEyes", p.ZukEyes, world->mCharacterBatch, 6, 4, "run1"},
                                           {"DaxEyes", p.DaxEyes, world->mCharacterBatch, 6, 5, "run1"},
                                           {"BottomPlayer", p.BottomPlayer, world->mCharacterBatch, 5, 6, "run1"},
                                           {"TopPlayer", p.TopPlayer, world->mCharacterBatch, 4, 7, "run1"},
                                           {"lifeanim", p.lifeanim, world->mLevelBatch, 7, 9, "life1"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.sprite, nullptr);
        EXPECT_EQ(c.sprite->getParent(), c.batch);
        EXPECT_EQ(c.sprite->getZOrder(), c.zOrder);
        EXPECT_EQ(c.sprite->getTag(), c.tag);
        EXPECT_FALSE(c.sprite->isVisible());
        EXPECT_EQ(Shown(c.sprite), c.frame);
    }
    EXPECT_EQ(characters->getChildren().size(), 12u);  // six from SetUp's init, six new
    EXPECT_EQ(level->getChildren().size(), 4u);
    EXPECT_EQ(States(), "0 0/0 0/0");
}

TEST_F(ZukDaxPlayerTest, CallsBeforeInitDoNothingAndSayWhich) {
    ZukDaxPlayer early(nullptr);
    early.StartPlayer();
    early.EnableSprite();
    EXPECT_EQ(early.ObstacleCollidedWithZuk(4), 0);
    EXPECT_EQ(early.ObstacleCollidedWithDax(3), 0);
    EXPECT_EQ(early.ObstacleCollidedWithZukEyesReaction(), 0);
    EXPECT_EQ(early.ObstacleCollidedWithDaxPopOutAnimation(), 0);
    EXPECT_EQ(early.AfterHitEnableZukDax(), 0);
    EXPECT_EQ(early.mPairState, 0);
    EXPECT_EQ(early.mZukHit, 0);
    // Seven calls, seven lines in call order. Two log under another name: the Zuk eyes reaction as
    // PlayZukReaction and the Dax pop-out as PlayDaxReaction.
    std::vector<std::string> expected;
    for (const char* operation : {"StartPlayer", "EnableSprite", "ObstacleCollidedWithZuk", "ObstacleCollidedWithDax",
                                  "PlayZukReaction", "PlayDaxReaction", "AfterHitEnableZukDax"})
        expected.push_back(std::string("ZukDaxPlayer::") + operation +
                           " before init(): the pair has no sprites, nothing done");
    EXPECT_EQ(PlayerLog(), expected);
}

TEST_F(ZukDaxPlayerTest, StartedPairStandsAtTheCharacterPositionOnTheReferenceRectangles) {
    ZukDaxPlayer& p = player();
    for (Sprite* sprite : {p.BottomPlayer.get(), p.TopPlayer.get(), p.ZukEyes.get(), p.DaxEyes.get(),
                           p.dustanim.get(), p.dieanim.get()})
        EXPECT_EQ(sprite->getPosition(), world->mCharacterPos);
    EXPECT_EQ(p.lifeanim->getPosition(), world->mLifeCollectRect.origin);
    EXPECT_TRUE(RectsAtReference());
    EXPECT_EQ(p.mFusedTopRect, world->mTopCollRect);
    EXPECT_EQ(p.mSplitTopRect, world->mSplitCollRect);
    // The gap in y that a jump keeps between the rectangles once they are raised. On the ground
    // the top one takes its own reference position instead.
    EXPECT_EQ(p.mTopRectOffset, 28);
    EXPECT_EQ(States(), "1 1/0 1/0");
    for (Sprite* sprite : {p.BottomPlayer.get(), p.ZukEyes.get(), p.DaxEyes.get(), p.dustanim.get()})
        EXPECT_TRUE(sprite->isVisible());
    EXPECT_FALSE(p.TopPlayer->isVisible());
    EXPECT_FALSE(p.hitanim->isVisible());
    stepFrames(1);
    EXPECT_EQ(Shown(p.BottomPlayer), "run1");
    EXPECT_EQ(Shown(p.ZukEyes), "zukeyes1");
    EXPECT_EQ(Shown(p.DaxEyes), "daxeyes1");
}

TEST_F(ZukDaxPlayerTest, FusedJumpRisesForAFifthOfASecondHoldsFallsAndRunsAgain) {
    ZukDaxPlayer& p = player();
    world->Tap();
    EXPECT_EQ(Effects(), std::vector<std::string>{"Audio/SFX/qvjump.mp3"});
    // Timeline from the tap: rise to 0.2 s, then hold, falling by 0.75 s, on the ground by 1.1 s.
    // At 0.1 s the sprite already rises while the rectangles have not moved; by 0.25 s they are up
    // by the full 60.
    StepSeconds(0.05f);
    EXPECT_EQ(Shown(p.BottomPlayer), "rise");
    StepSeconds(0.05f);
    EXPECT_EQ(States(), "1 2/1 2/1");
    EXPECT_FALSE(p.dustanim->isVisible());
    EXPECT_FALSE(p.ZukEyes->isVisible());
    EXPECT_FALSE(p.DaxEyes->isVisible());
    EXPECT_TRUE(RectsAtReference());

    StepSeconds(0.15f);  // 0.25 s: the rise was cut short to 0.2 s
    EXPECT_EQ(States(), "1 2/3 2/3");
    EXPECT_EQ(Shown(p.BottomPlayer), "top");
    // With a reference y of 90, for example, the bottom rectangle is now at 150 and the top one at
    // 150 + 28 = 178.
    EXPECT_EQ(p.mBottomRect.origin.y, world->mBottomCollRect.origin.y + 60);
    EXPECT_EQ(p.mTopRect.origin.y, p.mBottomRect.origin.y + 28);
    EXPECT_EQ(p.mTopRect.size, world->mTopCollRect.size);

    StepSeconds(0.5f);  // 0.75 s
    // Falling has begun, yet the rectangles are still at full height and the tap state is still 2;
    // both are reset by the time the pair runs again.
    EXPECT_EQ(States(), "1 2/2 2/2");
    EXPECT_EQ(p.mBottomRect.origin.y, world->mBottomCollRect.origin.y + 60);
    EXPECT_EQ(p.mTopRect.origin.y, p.mBottomRect.origin.y + 28);
    EXPECT_EQ(world->mTapState, 2);

    StepSeconds(0.35f);  // 1.1 s
    EXPECT_EQ(States(), "1 1/0 1/0");
    EXPECT_TRUE(RectsAtReference());
    EXPECT_TRUE(p.dustanim->isVisible() && p.ZukEyes->isVisible() && p.DaxEyes->isVisible());
    EXPECT_EQ(world->mTapState, 1);
    stepFrames(1);
    EXPECT_TRUE(Shown(p.BottomPlayer) == "run1" || Shown(p.BottomPlayer) == "run2");
    EXPECT_TRUE(world->mUnknownCompletions.empty());
}

TEST_F(ZukDaxPlayerTest, SecondTapDuringTheRiseIsSpentAndTheJumpDoesNotSplit) {
    world->Tap();
    StepSeconds(0.1f);
    world->Tap();
    // The tap state is 1 on the ground, 2 after the first tap and 3 after a second one, and is 1
    // again after landing. At 2 a tap at the top would split the pair, as the split test shows.
    EXPECT_EQ(world->mTapState, 3);
    StepSeconds(0.2f);  // holding at the top: the spent tap state lets no tap through
    world->Tap();
    EXPECT_EQ(States(), "1 2/3 2/3");
    EXPECT_FALSE(player().TopPlayer->isVisible());
    StepSeconds(0.8f);
    EXPECT_EQ(States(), "1 1/0 1/0");
    world->Tap();
    EXPECT_EQ(States(), "1 2/1 2/1");
}

TEST_F(ZukDaxPlayerTest, KeyPressSaysWhichStateRuledTheJumpOut) {
    ZukDaxPlayer& p = player();
    // -1 means that no state stood in the way, which covers a jump or split that started as well
    // as an unknown command that did nothing; States() tells these apart. 1 stands for the rise, 2
    // for Zuk being away or the pair falling.
    EXPECT_EQ(p.ZukDaxKeyPressCalled(-1), -1);
    EXPECT_EQ(States(), "1 1/0 1/0");
    EXPECT_EQ(p.ZukDaxKeyPressCalled(KEY_EVENT_SECOND_TAP), -1);  // both commands jump
    StepSeconds(0.1f);
    EXPECT_EQ(p.ZukDaxKeyPressCalled(KEY_EVENT_FIRST_TAP), 1);  // rising
    StepSeconds(0.2f);
    EXPECT_EQ(p.ZukDaxKeyPressCalled(KEY_EVENT_FIRST_TAP), -1);  // split
    EXPECT_EQ(p.ZukDaxKeyPressCalled(KEY_EVENT_FIRST_TAP), 2);   // Zuk away
    EXPECT_EQ(States(), "2 2/1 2/3");
    StepSeconds(1.0f);
    EXPECT_EQ(p.ZukDaxKeyPressCalled(KEY_EVENT_FIRST_TAP), 2);  // falling together
    StepSeconds(0.4f);
    // A visible dieanim keeps the pair from jumping, yet the answer is -1 as for a jump that
    // started, so the states have to be checked as well.
    p.dieanim->setVisible(true);
    EXPECT_EQ(p.ZukDaxKeyPressCalled(KEY_EVENT_FIRST_TAP), -1);
    EXPECT_EQ(States(), "1 1/0 1/0");
}

TEST_F(ZukDaxPlayerTest, SplitAtTheTopSendsZukUpWhileDaxHoldsAndTheyLandTogether) {
    ZukDaxPlayer& p = player();
    const float splitY = world->mSplitCollRect.origin.y;
    ToFusedHold();  // 0.3 s
    audio.clear();
    world->Tap();
    EXPECT_EQ(States(), "2 2/1 2/3");
    EXPECT_EQ(Effects(), std::vector<std::string>{"Audio/SFX/qvsplit.mp3"});
    // The top rectangle takes the split position at the tap itself, before a frame is stepped; the
    // extra 20 come later, at the top of Zuk's own jump.
    EXPECT_EQ(p.mTopRect, world->mSplitCollRect);
    stepFrames(1);
    EXPECT_TRUE(p.TopPlayer->isVisible());
    EXPECT_EQ(Shown(p.TopPlayer), "zukrise");
    EXPECT_EQ(Shown(p.BottomPlayer), "daxhold");

    StepSeconds(0.3f);  // 0.6 s
    EXPECT_EQ(States(), "2 2/3 2/3");
    EXPECT_EQ(Shown(p.TopPlayer), "zuktop");
    EXPECT_EQ(p.mTopRect.origin.y, splitY + 20);

    StepSeconds(0.3f);  // 0.9 s: both past their holds; Zuk's phase stays 3 as he falls
    EXPECT_EQ(States(), "2 2/3 2/2");
    EXPECT_EQ(p.mTopRect.origin.y, splitY);

    StepSeconds(0.4f);  // 1.3 s: Zuk is back on Dax, both falling
    EXPECT_EQ(States(), "1 2/2 2/2");
    EXPECT_FALSE(p.TopPlayer->isVisible());
    EXPECT_EQ(p.mBottomRect.origin.y, world->mBottomCollRect.origin.y + 60);
    EXPECT_EQ(p.mTopRect.origin.y, p.mBottomRect.origin.y + 28);

    StepSeconds(0.4f);  // 1.7 s
    EXPECT_EQ(States(), "1 1/0 1/0");
    EXPECT_TRUE(RectsAtReference());
    EXPECT_EQ(world->mTapState, 1);
    EXPECT_TRUE(messageBoxes.shown().empty());
    EXPECT_TRUE(world->mUnknownCompletions.empty());
}

TEST_F(ZukDaxPlayerTest, ZukNeverDropsBelowDaxThroughASplitJump) {
    ZukDaxPlayer& p = player();
    ToFusedHold();
    world->Tap();
    // 90 frames are 1.5 s, which with the 0.3 s before the split runs past the landing, so the
    // rule is checked in the air and on the ground alike.
    for (int frame = 0; frame < 90; ++frame) {
        stepFrames(1);
        ASSERT_GE(p.mTopRect.origin.y, p.mBottomRect.origin.y + p.mTopRectOffset) << "frame " << frame;
    }
    EXPECT_EQ(States(), "1 1/0 1/0");
}

TEST_F(ZukDaxPlayerTest, SplitLandingWhileDaxIsStillRisingOrHoldingFallsTogether) {
    for (const short phase : {short{1}, short{3}}) {
        SCOPED_TRACE(phase);
        // Dax's lone hold outlasts the split, so he still holds when Zuk lands.
        CacheAnimation("k4vfdhold", {"daxhold"}, 20);
        ToFusedHold();
        world->Tap();
        StepSeconds(0.8f);  // Zuk falling, Dax holding
        ASSERT_EQ(States(), "2 2/3 2/3");
        // Played out, Dax is at phase 3 here, so writing 3 changes nothing; writing 1 forces the
        // rising case, which these timings do not reach by themselves.
        player().mDaxPhase = phase;
        log.clear();
        StepSeconds(0.2f);
        EXPECT_EQ(States(), "1 2/2 2/2");
        EXPECT_EQ(PlayerLog(), std::vector<std::string>{"Zuk landed while Dax was at phase " + std::to_string(phase) +
                                                        ": the pair falls together"});
        StepSeconds(0.5f);
        EXPECT_EQ(States(), "1 1/0 1/0");
        EXPECT_TRUE(RectsAtReference());
        EXPECT_TRUE(messageBoxes.shown().empty());
        // Puts the shorter hold back, so that the change does not outlive this pass.
        CacheAnimation("k4vfdhold", {"daxhold"}, 5);
    }
}

TEST_F(ZukDaxPlayerTest, CollisionMovesFollowWhoAndThePairState) {
    struct Case {
        short pairState;
        short who;
        float bottomDy;
        float topDy;
    };
    // A who of 1 moves Zuk's rectangle in either pair state, 2 moves Dax's only when split and 3
    // moves both only when fused. The last two cases are the mismatches, which move nothing.
    for (const Case& c : std::vector<Case>{{1, 3, 10, 10}, {1, 1, 0, 10}, {2, 1, 0, 10}, {2, 2, 10, 0},
                                           {1, 2, 0, 0}, {2, 3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.pairState) + " " + std::to_string(c.who));
        ZukDaxPlayer& p = player();
        // Puts both rectangles back on the reference, as otherwise the moves of earlier cases
        // would add up.
        p.SetTopBottomRectFusedState();
        p.mPairState = c.pairState;
        p.MovePlayerCollisionAndEyesDuringJump(c.who, 10);
        EXPECT_EQ(p.mBottomRect.origin.y, world->mBottomCollRect.origin.y + c.bottomDy);
        EXPECT_EQ(p.mTopRect.origin.y, world->mTopCollRect.origin.y + c.topDy);
        EXPECT_EQ(p.mBottomRect.origin.x, world->mBottomCollRect.origin.x);
    }
}

TEST_F(ZukDaxPlayerTest, SpriteWhoseAnimationHasNoFirstFrameIsMadeEmptyWithOneLogLine) {
    // Two ways to have no first frame: the animation is missing from the cache, or it is cached
    // with an empty frame list. Both must end in a sprite with an empty frame rather than with
    // none.
    AnimationCache::shared().removeAnimation("k4vsnd");
    CacheAnimation("k4vlfclt1", {}, 1);
    log.clear();
    player().init();
    ZukDaxPlayer& p = player();
    for (Sprite* sprite : {p.dustanim.get(), p.lifeanim.get()}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getParent(), world->mLevelBatch.get());
        ASSERT_NE(sprite->displayFrame(), nullptr);
        EXPECT_EQ(sprite->displayFrame()->getRect().size, Size{});
    }
    EXPECT_EQ(PlayerLog(), (std::vector<std::string>{"No first frame of animation k4vsnd: sprite 2 created empty",
                                                     "No first frame of animation k4vlfclt1: sprite 9 created empty"}));
    // The pair must still be playable with the two empty sprites: a full jump is over by 1.1 s, so
    // 1.2 s brings it back to the ground.
    p.StartPlayer();
    p.EnableSprite();
    p.SetLifeCollectedAnimation();
    world->Tap();
    StepSeconds(1.2f);
    EXPECT_EQ(States(), "1 1/0 1/0");
}

}  // namespace
