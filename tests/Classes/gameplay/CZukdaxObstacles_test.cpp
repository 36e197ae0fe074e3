/*
 * Drives a live world by hand to pin down how obstacles are spawned, moved, scored and freed.
 * SeedFor fixes the coming random draws as pairs of value and range, GenerateObstacle then turns
 * the draw into an obstacle in a pool slot, a collectable, a delay or a mix of them, and the tests
 * read the slots and counters back. Slots and counters live in the world and outlast a draw, so a
 * test that draws repeatedly must reset them first and must seed straight before the call it means
 * to steer.
 */
#include <gtest/gtest.h>

#include "RunningWorldTest.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Tract.h"

namespace world_test {
namespace {

using namespace platform;

class CZukdaxObstaclesTest : public RunningWorldTest {
protected:
    int ActiveCount() {
        int count = 0;
        // mActive is added up as a number, which gives a count because a slot holds 0 when free
        // and 1 when taken.
        for (int i = 0; i < CZukdax::kObstacleCount; ++i) count += obstacle(i).mActive;
        return count;
    }
    // Tracts are numbered from 1 here but stored from 0, so number 0 must not be passed: it would
    // index before the start.
    const Tract* ObstacleTract(int number) { return world().mObstacleTracts[number - 1].get(); }
    bool CollectableOnItsWay() { return world().mCollectable->mSprite->isVisible(); }
};

TEST_F(CZukdaxObstaclesTest, EachDrawSpawnsWhatItsRowSays) {
    struct Row {
        long r;
        int tract;  // 0: no obstacle
        short type;
        int animationId;
        bool collectable;
        bool startsDelay;
    };
    const Row rows[] = {{1, 1, 1, 1, true, false},  {2, 3, 0, 1, true, false}, {3, 3, 0, 3, false, true},
                        {4, 1, 1, 1, false, false}, {5, 3, 0, 3, true, false}, {6, 1, 1, 2, true, false},
                        {7, 0, 0, 0, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE("r = " + std::to_string(row.r));
        // With all slots free the next obstacle lands in slot 0, which the checks below read. The
        // collectable is reset too, because a request is ignored while one is under way.
        for (int i = 0; i < CZukdax::kObstacleCount; ++i) obstacle(i).ResetObstacle();
        world().mCollectable->ResetObstacle();
        world().mObstaclesSinceCollectable = 0;
        world().mDefaultObstacleDelay = 0;
        // Differs from the starting speed of 1, so the check on the spawned obstacle shows that it
        // took the world's current speed.
        world().mObstacleSpeed = 1.375f;

        // The draw counts from 0 and the rows from 1. Row 3 seeds value 2 out of 7 and expects a
        // type 0 obstacle on tract 3, no collectable, and a delay of 150.
        SeedFor({{row.r - 1, 7}});
        world().GenerateObstacle();
        EXPECT_EQ(CollectableOnItsWay(), row.collectable);
        EXPECT_EQ(world().mDefaultObstacleDelay, row.startsDelay ? 150 : 0);
        // Row 7 must leave here: it has no obstacle to inspect, and its tract 0 is no valid
        // argument for ObstacleTract.
        if (row.tract == 0) {
            EXPECT_EQ(ActiveCount(), 0);
            EXPECT_EQ(world().mObstaclesSinceCollectable, 0);
            continue;
        }
        Obstacle& spawned = obstacle(0);
        EXPECT_EQ(spawned.mActive, 1);
        EXPECT_EQ(spawned.mTract, ObstacleTract(row.tract));
        EXPECT_EQ(spawned.mType, row.type);
        EXPECT_FLOAT_EQ(spawned.mSpeed, 1.375f);
        EXPECT_TRUE(spawned.mSprite->isVisible());
        EXPECT_NE(spawned.mSprite->getActionByTag(row.animationId), nullptr);
        EXPECT_EQ(world().mObstaclesSinceCollectable, 1);
    }
}

TEST_F(CZukdaxObstaclesTest, FullPoolSkipsTheSpawnAndItsCadence) {
    // Only the flags are set, so the sprites stay hidden. That lets the last check tell that slot
    // 0 was not reused.
    for (int i = 0; i < CZukdax::kObstacleCount; ++i) obstacle(i).mActive = 1;
    world().mObstaclesSinceCollectable = world().mTuning.mAfterCertainObstacles;
    // Value 0 is row 1, which with a free slot would give both an obstacle and a collectable. The
    // counter already stands at its threshold, so a cadence check would reset it to 0.
    SeedFor({{0, 7}});
    world().GenerateObstacle();
    EXPECT_FALSE(CollectableOnItsWay());
    EXPECT_EQ(world().mObstaclesSinceCollectable, world().mTuning.mAfterCertainObstacles);
    EXPECT_FALSE(obstacle(0).mSprite->isVisible());
}

TEST_F(CZukdaxObstaclesTest, DrawSevenSpawnsNothingButStillChecksTheCadence) {
    const short every = world().mTuning.mAfterCertainObstacles;
    // Draw 7 requests a collectable itself; with that one under way only the cadence acts.
    world().GenerateCollectable(0);
    world().mObstaclesSinceCollectable = every;
    SeedFor({{6, 7}});
    world().GenerateObstacle();
    EXPECT_EQ(world().mObstaclesSinceCollectable, 0);
    EXPECT_EQ(ActiveCount(), 0);

    world().mCollectable->ResetObstacle();
    // One below the threshold, so the cadence stays quiet. The count must also not rise, since
    // draw 7 adds no obstacle.
    world().mObstaclesSinceCollectable = static_cast<short>(every - 1);
    // The second pair feeds the collectable's own draw out of 3, where value 0 gives tag 1.
    SeedFor({{6, 7}, {0, 3}});
    world().GenerateObstacle();
    EXPECT_EQ(world().mObstaclesSinceCollectable, every - 1);
    EXPECT_TRUE(CollectableOnItsWay()) << "requested by the draw itself";
    EXPECT_EQ(world().mCollectable->mSprite->getTag(), 1);
}

TEST_F(CZukdaxObstaclesTest, CollectableRequestsWhileOneIsUnderWayAreIgnored) {
    SeedFor({{1, 3}});
    world().GenerateCollectable(1);
    ASSERT_TRUE(CollectableOnItsWay());
    EXPECT_EQ(world().mCollectable->mSprite->getTag(), 2);
    EXPECT_EQ(world().mCollectable->mTract, world().mCollectableTracts[0].get());
    // Value 0 would give tag 1 if the second request were obeyed, so a tag still at 2 proves that
    // it was dropped.
    SeedFor({{0, 3}});
    world().GenerateCollectable(2);
    EXPECT_EQ(world().mCollectable->mSprite->getTag(), 2);
}

TEST_F(CZukdaxObstaclesTest, DefaultObstacleFollowsAK4vobbAfter150Frames) {
    SeedFor({{2, 7}});
    world().GenerateObstacle();
    ASSERT_EQ(world().mDefaultObstacleDelay, 150);
    // Counts just type 1 obstacles on tract 1. The one spawned above is type 0 on tract 3, so it
    // cannot be mistaken for the follow-up while it is still travelling.
    auto followUps = [this] {
        int count = 0;
        for (int i = 0; i < CZukdax::kObstacleCount; ++i)
            count += obstacle(i).mActive == 1 && obstacle(i).mType == 1 && obstacle(i).mTract == ObstacleTract(1);
        return count;
    };
    stepFrames(149);
    EXPECT_EQ(followUps(), 0);
    stepFrames(1);
    EXPECT_EQ(followUps(), 1);
}

TEST_F(CZukdaxObstaclesTest, TheDefaultObstacleDelayAndTheJumpBonusCarryOverARestart) {
    world().mDefaultObstacleDelay = 40;
    world().mJumpBonus = 1;
    world().InitZukdax();
    ASSERT_TRUE(RunUntilRunning());
    // Keeps ordinary spawns out of the next 40 frames, so that the one active obstacle at the end
    // is the delayed default one.
    world().mSpawnCountdown = world().mSpawnGap = 30000;
    EXPECT_EQ(world().mJumpBonus, 1);
    EXPECT_EQ(world().mDefaultObstacleDelay, 40);
    stepFrames(40);
    EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(CZukdaxObstaclesTest, GameOverSetsNoObstacleGoingAfterClearingThem) {
    SeedFor({{1, 7}});
    world().GenerateObstacle();
    // The delay runs out on the same frame in which zero lives ends the run. A spawn made after
    // the clearing would leave an obstacle behind.
    world().mDefaultObstacleDelay = 1;
    world().mLives = 0;
    stepFrames(1);
    ASSERT_EQ(world().mGameState, 4);
    EXPECT_EQ(ActiveCount(), 0);
    stepFrames(200);
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(CZukdaxObstaclesTest, AnObstacleThatCompletesItsTripUnhitScores) {
    struct Case {
        short type;
        bool bonus;
        int scored;
    };
    for (const Case& c : {Case{0, false, 10}, Case{0, true, 10}, Case{1, true, 50}, Case{1, false, 0}}) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.bonus ? " with the bonus" : " without"));
        Obstacle& last = obstacle(0);
        last.mTract = ObstacleTract(3);
        last.mType = c.type;
        last.mActive = 1;
        last.mSpeed = 1;
        last.mSprite->setVisible(true);
        // Placed on its last point, the obstacle ends its trip in the single update below.
        last.mPointIndex = static_cast<short>(last.mTract->getnoTractpoints() - 1);  // at the far end
        world().mJumpBonus = c.bonus;
        const int before = world().mDistance;
        world().UpdateSprites();
        EXPECT_EQ(world().mDistance, before + c.scored);
        // The bonus is used up by whichever trip ends first: a type 0 obstacle clears it too, yet
        // still scores 10 and not 50.
        EXPECT_EQ(world().mJumpBonus, 0);
        EXPECT_EQ(last.mActive, 0);
    }
}

TEST_F(CZukdaxObstaclesTest, ObjectsMoveByTheWholePartOfTheirSpeed) {
    struct Case {
        float speed;
        int pointsPerFrame;
    };
    for (const Case& c : {Case{1.0f, 1}, Case{1.375f, 1}, Case{1.99f, 1}, Case{2.0f, 2}, Case{2.5f, 2}}) {
        SCOPED_TRACE(c.speed);
        Obstacle& moving = obstacle(0);
        moving.ResetObstacle();
        moving.mTract = ObstacleTract(3);
        moving.mActive = 1;
        moving.mSpeed = c.speed;
        moving.mSprite->setVisible(true);
        EXPECT_EQ(moving.MoveOnPath(), 1);
        EXPECT_EQ(moving.MoveOnPath(), 1);
        // At speed 2.5 the first call shows point 0 and advances to 2, the second shows point 2
        // and advances to 4. The index is therefore one advance ahead of the sprite.
        EXPECT_EQ(moving.mPointIndex, 2 * c.pointsPerFrame);
        // The sprite stands on the point fetched before the advance.
        const PointType shown = moving.mTract->getCurTractPointInIndex(static_cast<short>(c.pointsPerFrame));
        EXPECT_EQ(moving.mSprite->getPosition(), (Vec2{static_cast<float>(shown.x), static_cast<float>(shown.y)}));
    }
}

TEST_F(CZukdaxObstaclesTest, AHitObstacleKeepsItsSlotUntilItsBlastIsOver) {
    Obstacle& hit = obstacle(0);
    hit.mTract = ObstacleTract(2);  // away from the pair
    hit.mActive = 1;
    hit.mSpeed = 1;
    hit.mSprite->setVisible(true);
    stepFrames(10);
    hit.mHit = 1;
    hit.SetBlast();
    const short index = hit.mPointIndex;
    const int distance = world().mDistance;
    // 12 frames are 0.2 s, half of the blast, so the slot must still be taken and the obstacle
    // must not have moved.
    stepFrames(12);  // the blast lasts 0.4 s
    EXPECT_EQ(hit.mActive, 1);
    EXPECT_EQ(hit.mPointIndex, index);
    ASSERT_TRUE(StepUntil([&hit] { return hit.mActive == 0; }, 30));
    EXPECT_FALSE(hit.mSprite->isVisible());
    // The 10 points of slack are for the running time, which pays 10 a second. At most 42 frames
    // pass here, so a second can turn only once.
    EXPECT_LE(world().mDistance, distance + 10) << "a hit obstacle scores nothing at the end of its trip";
}

// Built on WorldTest because the world has to be started with its own data, before any run begins.
class CZukdaxOnePointTractTest : public WorldTest {};

TEST_F(CZukdaxOnePointTractTest, ATractOfFewerThanTwoPointsIsNeverSpawnedOn) {
    StartWorld("one-point");
    ASSERT_TRUE(RunUntilRunning());
    int lines = 0;
    for (const auto& line : mLog.lines())
        lines += line.text.find("nothing will travel on it") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // These are the draws whose obstacle belongs on tract 1, the one that is too short here. The
    // default obstacle below uses the same tract.
    for (long r : {1, 4, 6}) {
        SeedFor({{r - 1, 7}});
        world().GenerateObstacle();
        EXPECT_EQ(obstacle(0).mActive, 0) << "r = " << r;
    }
    world().GenerateSingleDefaultObstacle();
    EXPECT_EQ(obstacle(0).mActive, 0);
    SeedFor({{1, 7}});
    world().GenerateObstacle();
    EXPECT_EQ(obstacle(0).mTract, world().mObstacleTracts[2].get()) << "the low tract still works";
}

}  // namespace
}  // namespace world_test
