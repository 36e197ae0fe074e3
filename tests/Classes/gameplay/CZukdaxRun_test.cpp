#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "WorldTest.h"
#include "gameplay/Obstacle.h"
#include "gameplay/ZukDaxPlayer.h"

namespace world_test {
namespace {

using namespace platform;

// Whole runs of the world alone, with a fixed seed: one with no input at all, one with a
// player that taps from what it sees of the obstacles.
class CZukdaxRunTest : public WorldTest {
protected:
    static constexpr int kMaxFrames = 180 * 60;

    struct Figures {
        int runningFrames = 0;
        int distance = 0;
        int hits = 0;
        int highPassedUnderSplit = 0;  // high obstacles that left the pair behind under a split
        int bonusesPaid = 0;           // worked out from the score
        bool over = false;
    };

    void SetUp() override {
        WorldTest::SetUp();
        StartWorld();
        ASSERT_TRUE(RunUntilRunning());
        srand48(2026);
    }
    // Frames until an obstacle's box, moving `speed` pixels a frame to the left, reaches the
    // pair's boxes; negative once it has.
    static float FramesToContact(const Rect& box, float speed) { return (box.minX() - kBottomColl.maxX()) / speed; }

    Figures Play(bool perfect) {
        Figures figures;
        struct Seen {
            short active = 0, hit = 0, type = 0, index = 0;
            bool splitWhenPassing = false;
        };
        std::array<Seen, CZukdax::kObstacleCount> seen{};
        int seconds = 0, passedLow = 0, hitLow = 0, hitHigh = 0;
        int accounted = world().mDistance;  // the distance of the last frame still running
        ZukDaxPlayer& player = *world().mPlayer;
        for (int frame = 0; frame < kMaxFrames && world().mGameState == 2; ++frame) {
            if (perfect) Decide(player);
            const std::uint32_t second = sec_time;
            stepFrames(1);
            if (world().mGameState != 2) break;  // the game-over clearing hides that frame's events
            ++figures.runningFrames;
            accounted = world().mDistance;
            seconds += sec_time != second;
            for (int i = 0; i < CZukdax::kObstacleCount; ++i) {
                const Obstacle& now = obstacle(i);
                Seen& before = seen[static_cast<std::size_t>(i)];
                const bool completed =
                    before.active && before.hit == 0 && (!now.mActive || now.mPointIndex < before.index);
                if (completed && before.type == 0) ++passedLow;
                if (completed && before.type == 1 && before.splitWhenPassing) ++figures.highPassedUnderSplit;
                if (now.mActive && now.mHit && !before.hit) ++(now.mType == 1 ? hitHigh : hitLow);
                const bool fresh = !before.active || completed;
                before.splitWhenPassing = fresh ? false : before.splitWhenPassing;
                const Rect box = now.mSprite->boundingBox();
                if (now.mActive && box.maxX() < kBottomColl.minX() && box.maxX() >= kBottomColl.minX() - 24)
                    before.splitWhenPassing = before.splitWhenPassing || player.TopPlayer->isVisible();
                before.active = now.mActive;
                before.hit = now.mHit;
                before.type = now.mType;
                before.index = now.mPointIndex;
            }
        }
        figures.over = world().mGameState == 4;
        figures.distance = world().mDistance;
        figures.hits = hitLow + hitHigh;
        const int unexplained = accounted - 10 * seconds - 10 * passedLow + 10 * hitLow + 50 * hitHigh;
        figures.bonusesPaid = unexplained / 50;
        EXPECT_EQ(unexplained % 50, 0) << "every change of the score is accounted for";
        return figures;
    }

    // Taps on the ground when an obstacle is about to reach the pair, so that the boxes are
    // up (the rise takes 12 frames) while it goes by; taps again at the top when a high one
    // comes, to go over it in a split jump.
    void Decide(ZukDaxPlayer& player) {
        bool lowSoon = false, highSoon = false;
        for (int i = 0; i < CZukdax::kObstacleCount; ++i) {
            const Obstacle& o = obstacle(i);
            if (!o.mActive || o.mHit || o.mPointIndex < 2) continue;
            const float speed = 8 * static_cast<float>(static_cast<int>(o.mSpeed));
            const float frames = FramesToContact(o.mSprite->boundingBox(), speed);
            if (frames > 13 && frames <= 16) (o.mType == 1 ? highSoon : lowSoon) = true;
            if (o.mType == 1 && frames > 0 && frames <= 14) mHighAhead = true;
        }
        const bool onGround = player.mDaxState == 1 && player.mPairState == 1 && player.dustanim->isVisible();
        if (onGround && world().mTapState == 1 && (lowSoon || highSoon)) {
            mHighAhead = highSoon;
            tap(kAway);
        } else if (world().mTapState == 2 && player.mDaxPhase == 3 && player.mPairState == 1 && mHighAhead) {
            tap(kAway);
            mHighAhead = false;
        }
    }

    bool mHighAhead = false;
};

TEST_F(CZukdaxRunTest, WithoutInputEveryLifeIsLostAndTheRunEndsInTheGameOverPopUp) {
    const Figures figures = Play(false);
    ASSERT_TRUE(figures.over);
    EXPECT_EQ(world().mLives, 0);
    EXPECT_GE(figures.hits, world().mTuning.mLives);
    ASSERT_TRUE(StepUntil([this] { return mPopUpRequests > 0; }, 120));
    std::printf("no input: %.1f s running, distance %d, %d hits\n", figures.runningFrames / 60.0, figures.distance,
                figures.hits);
}

TEST_F(CZukdaxRunTest, APlayerTappingAtTheRightMomentsSurvivesFarLongerAndScoresFarMore) {
    const Figures idle = Play(false);
    world().InitZukdax();
    ASSERT_TRUE(RunUntilRunning());
    srand48(2026);
    const Figures perfect = Play(true);
    std::printf("perfect player: %.1f s running%s, distance %d, %d hits, %d high obstacles under a split, "
                "%d bonuses paid\n",
                perfect.runningFrames / 60.0, perfect.over ? "" : " (stopped)", perfect.distance, perfect.hits,
                perfect.highPassedUnderSplit, perfect.bonusesPaid);
    EXPECT_GE(perfect.runningFrames, 5 * idle.runningFrames);
    EXPECT_GE(perfect.distance, 5 * idle.distance + 500);
    // One bonus flag for the whole world pays exactly the high obstacles cleared in a split.
    EXPECT_GT(perfect.highPassedUnderSplit, 0);
    EXPECT_EQ(perfect.bonusesPaid, perfect.highPassedUnderSplit);
}

}  // namespace
}  // namespace world_test
