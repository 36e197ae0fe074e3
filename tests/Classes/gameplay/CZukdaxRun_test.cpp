#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "WorldTest.h"
#include "gameplay/Obstacle.h"
#include "gameplay/ZukDaxPlayer.h"

namespace world_test {
namespace {

using namespace platform;

constexpr std::size_t kSlots = CZukdax::kObstacleCount;

// What a run showed, frame by frame: the score's sources are counted apart, so that the
// bonuses paid can be worked out from the final score.
struct Ledger {
    struct Slot {
        short active = 0, hit = 0, type = 0, index = 0;
        bool passedUnderSplit = false;
    };

    int runningFrames = 0;
    int seconds = 0;
    int passedLow = 0;
    int passedHighUnderSplit = 0;  // high obstacles that left the pair behind under a split
    int passedHighOtherwise = 0;   // and those that did not: they score nothing
    int hitsLow = 0;
    int hitsHigh = 0;
    int distance = 0;  // of the last frame still running
    std::array<Slot, kSlots> slots{};

    void Observe(CZukdax& world, bool secondStep) {
        ++runningFrames;
        seconds += secondStep;
        distance = world.mDistance;
        const bool splitting = world.mPlayer->TopPlayer->isVisible();
        for (std::size_t i = 0; i < kSlots; ++i) {
            const Obstacle& now = *world.mObstacles[i];
            Slot& before = slots[i];
            // A trip ends unhit: the slot is free, or a new trip started in it that frame.
            const bool completed = before.active && !before.hit && (!now.mActive || now.mPointIndex < before.index);
            if (completed && before.type != 1) ++passedLow;
            if (completed && before.type == 1) ++(before.passedUnderSplit ? passedHighUnderSplit : passedHighOtherwise);
            if (now.mActive && now.mHit && !before.hit) ++(now.mType == 1 ? hitsHigh : hitsLow);
            if (!before.active || completed) before.passedUnderSplit = false;
            // The frame its box leaves the pair's boxes behind.
            const Rect box = now.mSprite->boundingBox();
            if (now.mActive && box.maxX() < world.mBottomCollRect.minX() && box.maxX() >= world.mBottomCollRect.minX() - 24)
                before.passedUnderSplit = before.passedUnderSplit || splitting;
            before.active = now.mActive;
            before.hit = now.mHit;
            before.type = now.mType;
            before.index = now.mPointIndex;
        }
    }
    // The score less the seconds, the low obstacles passed and the penalties: what only the
    // 50-point bonuses explain.
    int Unexplained() const { return distance - 10 * seconds - 10 * passedLow + 10 * hitsLow + 50 * hitsHigh; }
    int hits() const { return hitsLow + hitsHigh; }
};

// Taps as a good player would, from where it sees the obstacles and how fast they come:
// on the ground, when one is 14 to 16 frames from reaching the pair, so that the boxes are
// up (the rise takes 12 frames) while it goes by; again at the top of the jump when a high
// one comes, to go over it in a split jump.
class Player {
public:
    explicit Player(CZukdax& world) : mWorld(world) {}

    bool WantsToTap() {
        bool soon = false, highSoon = false;
        for (std::size_t i = 0; i < kSlots; ++i) {
            const Obstacle& o = *mWorld.mObstacles[i];
            const Rect box = o.mSprite->boundingBox();
            const float speed = mLastX[i] - box.minX();  // pixels a frame, leftwards
            mLastX[i] = box.minX();
            if (!o.mActive || o.mHit || speed <= 0) continue;
            const float frames = (box.minX() - mWorld.mBottomCollRect.maxX()) / speed;
            if (frames > 13 && frames <= 16) (o.mType == 1 ? highSoon : soon) = true;
            if (o.mType == 1 && frames > 0 && frames <= 14) mHighAhead = true;
        }
        const ZukDaxPlayer& pair = *mWorld.mPlayer;
        if (pair.mDaxState == 1 && pair.mPairState == 1 && mWorld.mTapState == 1 && (soon || highSoon)) {
            mHighAhead = highSoon;
            return true;
        }
        if (mWorld.mTapState == 2 && pair.mDaxPhase == 3 && pair.mPairState == 1 && mHighAhead) {
            mHighAhead = false;
            return true;
        }
        return false;
    }

private:
    CZukdax& mWorld;
    std::array<float, kSlots> mLastX{};
    bool mHighAhead = false;
};

// Whole runs of the world alone from a fixed seed: one with no input at all, one with the
// player above.
class CZukdaxRunTest : public WorldTest {
protected:
    static constexpr int kMaxFrames = 180 * 60;

    void SetUp() override {
        WorldTest::SetUp();
        StartWorld();
        ASSERT_TRUE(RunUntilRunning());
    }

    // Plays until the game is over (or three minutes have passed).
    Ledger Play(bool withPlayer) {
        srand48(2026);
        Ledger ledger;
        Player player(world());
        for (int frame = 0; frame < kMaxFrames && world().mGameState == 2; ++frame) {
            if (withPlayer && player.WantsToTap()) tap(kAway);
            const std::uint32_t second = sec_time;
            stepFrames(1);
            // The game-over clearing hides the last frame's events: the ledger stops before it.
            if (world().mGameState == 2) ledger.Observe(world(), sec_time != second);
        }
        EXPECT_EQ(ledger.Unexplained() % 50, 0) << "every change of the score is accounted for";
        return ledger;
    }
    static double Seconds(const Ledger& ledger) { return ledger.runningFrames / 60.0; }
};

TEST_F(CZukdaxRunTest, WithoutInputEveryLifeIsLostAndTheRunEndsInTheGameOverPopUp) {
    const Ledger run = Play(false);
    ASSERT_EQ(world().mGameState, 4);
    EXPECT_EQ(world().mLives, 0);
    EXPECT_GE(run.hits(), world().mTuning.mLives);
    ASSERT_TRUE(StepUntil([this] { return mPopUpRequests > 0; }, 120));
    std::printf("no input: %.1f s running, distance %d, %d hits\n", Seconds(run), world().mDistance, run.hits());
}

TEST_F(CZukdaxRunTest, APlayerTappingAtTheRightMomentsSurvivesFarLongerAndScoresFarMore) {
    const Ledger idle = Play(false);
    const int idleDistance = world().mDistance;
    world().InitZukdax();
    ASSERT_TRUE(RunUntilRunning());
    const Ledger played = Play(true);
    std::printf("player: %.1f s running%s, distance %d, %d hits, %d high obstacles cleared in a split, %d not\n",
                Seconds(played), world().mGameState == 4 ? " until game over" : "", world().mDistance, played.hits(),
                played.passedHighUnderSplit, played.passedHighOtherwise);
    EXPECT_GE(played.runningFrames, 5 * idle.runningFrames);
    EXPECT_GE(world().mDistance, idleDistance + 2000);
    // The one bonus flag of the world pays every high obstacle cleared in a split, once, and
    // no other.
    EXPECT_GT(played.passedHighUnderSplit, 10);
    EXPECT_EQ(played.Unexplained(), 50 * played.passedHighUnderSplit);
}

}  // namespace
}  // namespace world_test
