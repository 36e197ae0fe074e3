/*
 * Checks what a pass of CheckCollisionBetweenPlayerandObstacle does to lives, distance, jump
 * bonus, night mode and game state. The tests put obstacles or the collectable where they want
 * them, call the check themselves and read the world afterwards. Frames are stepped where the
 * outcome belongs to the world's own update, such as the end of a run. A run starts with 6 lives,
 * and loops that need that start again call InitZukdax.
 */
#include <gtest/gtest.h>

#include "RunningWorldTest.h"
#include "gameplay/Obstacle.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/render/SpriteBatchNode.h"
#include "support/RecordingAudioEngine.h"

namespace world_test {
namespace {

using namespace platform;

class CZukdaxCollisionsTest : public RunningWorldTest {
protected:
    // Obstacle `index` under way, standing still at (x, y).
    Obstacle& Place(int index, short type, Vec2 at) {
        // Gives the slot the state of an obstacle under way without waiting for a spawn. mHit is
        // left as it was.
        Obstacle& placed = obstacle(index);
        placed.mTract = world().mObstacleTracts[2].get();
        placed.mType = type;
        placed.mActive = 1;
        placed.mSprite->setVisible(true);
        placed.mSprite->setPosition(at);
        return placed;
    }
    void PlaceCollectable(short kind) {
        Obstacle& collectable = *world().mCollectable;
        collectable.mTract = world().mCollectableTracts[0].get();
        collectable.mActive = 1;
        collectable.mSprite->setVisible(true);
        // The sprite's tag carries the kind: 1 for a life, 2 for the night, 3 for a draw between
        // them.
        collectable.mSprite->setTag(kind);
        collectable.mSprite->setPosition(kTopColl.midX(), kTopColl.midY());
    }
    ZukDaxPlayer& player() { return *world().mPlayer; }
    const Vec2 kOnDax{kBottomColl.midX(), kBottomColl.midY()};
    const Vec2 kOnZuk{kTopColl.midX(), kTopColl.midY() + 10};
};

TEST_F(CZukdaxCollisionsTest, AHitCostsALifeAndTheObstaclesPenalty) {
    struct Case {
        short type;
        Vec2 at;
        short which;  // 1 Zuk, 2 Dax
        int penalty;
        const char* shown;
    };
    for (const Case& c : {Case{0, kOnDax, 2, -10, "-0010"}, Case{1, kOnZuk, 1, -50, "-0050"}}) {
        SCOPED_TRACE(c.shown);
        // A fresh run for each case, as the expected lives and distance count from 6 and 0.
        world().InitZukdax();
        ASSERT_TRUE(RunUntilRunning());
        // The countdown falls by one each 100 ms, so 30000 steps are 50 minutes and no obstacle
        // comes by itself.
        world().mSpawnCountdown = world().mSpawnGap = 30000;
        Obstacle& hit = Place(0, c.type, c.at);
        world().CheckCollisionBetweenPlayerandObstacle();
        EXPECT_EQ(world().mLives, 5);
        EXPECT_EQ(livesShown(), "k4vlife05");
        EXPECT_EQ(world().mDistance, c.penalty);
        EXPECT_EQ(scoreShown(), c.shown);
        EXPECT_EQ(hit.mHit, 1);
        EXPECT_NE(hit.mSprite->getActionByTag(4), nullptr) << "the blast";
        // With five lives a hit rolls the eyes: Zuk's reaction sets his hit flag, Dax's none.
        EXPECT_EQ(player().mZukHit, c.which == 1 ? 1 : 0);
        // The puff marks the slot of the life just lost: the highest.
        EXPECT_TRUE(world().mLifePuff->isVisible());
        EXPECT_EQ(world().mLifePuff->getPosition(), (Vec2{kHudPuff.minX(), kHudPuff.minY()}));
    }
}

TEST_F(CZukdaxCollisionsTest, AnObstacleOverBothCharactersCountsOnceAsAHitOnDax) {
    Obstacle& big = Place(0, 1, {kBottomColl.midX(), kBottomColl.maxY() + 5});
    // Enlarged around a point just above Dax's box, the sprite reaches both characters. The second
    // check finds it already hit and adds nothing, which leaves 6 - 1 = 5 lives and one penalty of
    // 50.
    big.mSprite->setScale(4);
    world().CheckCollisionBetweenPlayerandObstacle();
    world().CheckCollisionBetweenPlayerandObstacle();
    EXPECT_EQ(world().mLives, 5);
    EXPECT_EQ(world().mDistance, -50);
    EXPECT_EQ(player().mZukHit, 0);
}

TEST_F(CZukdaxCollisionsTest, TwoObstaclesInOneFrameCostTwoLivesAndTwoPenalties) {
    Place(0, 0, kOnDax);
    Place(1, 1, kOnZuk);
    // A hit does not end the pass: both obstacles are handled in one call, giving 6 - 2 = 4 lives
    // and -10 - 50 = -60.
    world().CheckCollisionBetweenPlayerandObstacle();
    EXPECT_EQ(world().mLives, 4);
    EXPECT_EQ(world().mDistance, -60);
    EXPECT_EQ(livesShown(), "k4vlife04");
}

TEST_F(CZukdaxCollisionsTest, TheJumpBonusWindowLiesStrictlyLeftOfTheSplitBox) {
    // The window for the box's left edge: from the split box's x minus its width to its x
    // minus half its width (90 to 110), bounds excluded; the sprite is 24 wide.
    struct Case {
        short type;
        float leftEdge;
        bool splitting;
        bool earned;
    };
    // With a box 40 wide at x 130 the bounds are 130 - 40 = 90 and 130 - 20 = 110. The last two
    // cases lie between them and fail on the type and on the pair not being split.
    const Case cases[] = {{1, 90, true, false},   {1, 90.5f, true, true}, {1, 109.5f, true, true},
                          {1, 110, true, false},  {0, 100, true, false},  {1, 100, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", left edge " << c.leftEdge);
        world().mJumpBonus = 0;
        player().TopPlayer->setVisible(c.splitting);
        // The position is the sprite's centre, so half of its 24 is added to get the wanted left
        // edge.
        Place(0, c.type, {c.leftEdge + 12, 300});
        world().CheckCollisionBetweenPlayerandObstacle();
        EXPECT_EQ(world().mJumpBonus, c.earned ? 1 : 0);
    }
}

TEST_F(CZukdaxCollisionsTest, CollectablesGiveALifeTheNightOrOneOfBoth) {
    struct Case {
        short kind;
        long draw;  // the surprise's own draw, lrand48() % 2
        bool life;
        bool night;
    };
    for (const Case& c : {Case{1, 0, true, false}, Case{2, 0, false, true}, Case{3, 0, true, false},
                          Case{3, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", draw " << c.draw);
        world().InitZukdax();
        ASSERT_TRUE(RunUntilRunning());
        world().mSpawnCountdown = world().mSpawnGap = 30000;
        // Below the full 6, so that a gained life can show.
        world().mLives = 4;
        PlaceCollectable(c.kind);
        // Seeded right before the check, so that no other draw comes between. It matters for kind
        // 3 alone, where 0 gives the life and 1 the night.
        SeedFor({{c.draw, 2}});
        world().CheckCollisionBetweenPlayerandObstacle();
        EXPECT_EQ(world().mCollectable->mHit, 1);
        EXPECT_FALSE(world().mCollectable->mSprite->isVisible());
        EXPECT_EQ(world().mLives, c.life ? 5 : 4);
        EXPECT_EQ(player().mLifeCollected, c.life ? 1 : 0);
        EXPECT_EQ(world().mNightMode, c.night ? 1 : 0);
        EXPECT_EQ(world().mNightNode->isVisible(), c.night);
        EXPECT_EQ(world().mBackground->isVisible(), !c.night);
        stepFrames(1);
        EXPECT_EQ(world().mCollectable->mActive, 0) << "its trip ends at the next move";
    }
}

TEST_F(CZukdaxCollisionsTest, ALifeAtFullLivesChangesNothingButStillPlaysTheEffect) {
    PlaceCollectable(1);
    world().CheckCollisionBetweenPlayerandObstacle();
    EXPECT_EQ(world().mLives, 6);
    EXPECT_EQ(livesShown(), "k4vlife06");
    // The puff may be null while no life has been lost, hence the test before it is asked.
    EXPECT_FALSE(world().mLifePuff && world().mLifePuff->isVisible());
    stepFrames(1);
    EXPECT_TRUE(player().lifeanim->isVisible());
    EXPECT_EQ(player().mLifeCollected, 0);
}

TEST_F(CZukdaxCollisionsTest, LivesAtZeroEndTheRunOnlyOnceThePairIsTogether) {
    // Has to be in place before the frame that ends the run, as the last recorded call is checked
    // below.
    RecordingAudioEngine audio;
    world().mLives = 1;
    player().mPairState = 2;  // Zuk away on a split jump
    Place(0, 0, kOnDax);
    world().CheckCollisionBetweenPlayerandObstacle();
    // This frame finds no lives left but the pair apart, so the state stays 2. The later frame
    // with mPairState 1 changes it to 4.
    stepFrames(1);
    EXPECT_EQ(world().mLives, 0);
    EXPECT_EQ(world().mGameState, 2);
    // A further hit costs its penalty; its puff stands one slot left of the lowest life's.
    const int distance = world().mDistance;
    Place(1, 0, kOnDax);
    world().CheckCollisionBetweenPlayerandObstacle();
    EXPECT_EQ(world().mLives, 0);
    EXPECT_EQ(world().mDistance, distance - 10);
    // The puff for life n stands 6 - n slots left of kHudPuff: 0 for the sixth life, 5 for the
    // first, and 6 here, where none was left.
    EXPECT_EQ(world().mLifePuff->getPosition().x, kHudPuff.minX() - kHudPuff.size.width * 6);

    player().mPairState = 1;
    stepFrames(1);
    EXPECT_EQ(world().mGameState, 4);
    EXPECT_TRUE(player().dieanim->isVisible());
    EXPECT_FALSE(player().BottomPlayer->isVisible());
    EXPECT_EQ(obstacle(0).mActive + obstacle(1).mActive, 0);
    EXPECT_NE(audio.calls().back().find("playEffect(Audio/SFX/qvdie.mp3, false)"), std::string::npos);
}

TEST_F(CZukdaxCollisionsTest, TheGameOverAnimationsEndAsksOnceForTheGameOverPopUp) {
    world().mLives = 0;
    stepFrames(1);
    ASSERT_EQ(world().mGameState, 4);
    // With the frame above this makes 56, short of the 60 in 1 s, so the request must come within
    // the next 10.
    stepFrames(55);  // the game-over animation lasts 1 s
    EXPECT_EQ(mPopUpRequests, 0);
    ASSERT_TRUE(StepUntil([this] { return mPopUpRequests > 0; }, 10));
    EXPECT_FALSE(player().dieanim->isVisible());
    EXPECT_FALSE(world().mLevelBatch->isVisible());
    EXPECT_FALSE(world().mCharacterBatch->isVisible());
    // Two more seconds show that the request is not repeated while the state stays 4.
    stepFrames(120);
    EXPECT_EQ(mPopUpRequests, 1);
    EXPECT_EQ(world().mGameState, 4);
}

}  // namespace
}  // namespace world_test
