/*
 * Checks the life of a world around its runs: the start animation, what a restart stops, keeps and
 * frees, and what happens when a completion, a call or a file is not as expected. StartWorld loads
 * and starts the world, and InitZukdax starts another run in the same one, so the restart tests
 * call it again and compare actions, nodes and references with those before. A world that was
 * never loaded has to refuse both InitZukdax and Reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "gameplay/MainMenuHint.h"
#include "gameplay/Obstacle.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/io/FileUtils.h"
#include "support/TempPath.h"

namespace world_test {
namespace {

using namespace platform;

class CZukdaxTest : public WorldTest {
protected:
    int FramesUntilRunning() {
        int frames = 0;
        // State 2 is the running state. The limit of 600 frames makes a start that never finishes
        // fail on its count instead of hanging the test.
        while (world().mGameState != 2 && frames < 600) {
            stepFrames(1);
            ++frames;
        }
        return frames;
    }
    // A run of `seconds` with no input: obstacles, hits, blasts, puffs and score pop-ups.
    void Play(int seconds) { stepFrames(seconds * 60); }
};

TEST_F(CZukdaxTest, TheLongStartAnimationPlaysOnceAfterTheMenuAskedForIt) {
    StartWorld();
    EXPECT_FALSE(MainMenuHint::m_showHint);
    // Within a frame of the animations' lengths, however the start falls in its frame.
    EXPECT_NEAR(FramesUntilRunning(), 60, 1) << "k4vstart lasts 1 s";
    // The first start has cleared the hint, so this one plays the short animation: 0.5 s at 60
    // frames a second is 30 frames. Setting the hint again brings back the 60 frames of the long
    // one.
    world().InitZukdax();
    EXPECT_NEAR(FramesUntilRunning(), 30, 1) << "k4vstart_01 lasts 0.5 s";
    MainMenuHint::m_showHint = true;
    world().InitZukdax();
    EXPECT_NEAR(FramesUntilRunning(), 60, 1);
}

TEST_F(CZukdaxTest, TapsAndKeysDuringTheStartAnimationDoNothing) {
    StartWorld();
    // Ten frames are well inside even the short start animation of 30, so the tap and the keys
    // arrive before the run does.
    stepFrames(10);
    tap(kAway);
    world().UpdateKeyEvents();
    EXPECT_EQ(world().mTapState, 1);
    EXPECT_EQ(world().mPlayer->mDaxState, 1);
    ASSERT_TRUE(RunUntilRunning());
    tap(kAway);
    EXPECT_EQ(world().mPlayer->mDaxState, 2);
}

TEST_F(CZukdaxTest, ARestartStopsTheRunsObjectsAndLeavesTheLayoutsAnimationsRunning) {
    StartWorld();
    // What the game world's and the night-mode layouts put in the world.
    Sprite* decoration = Sprite::createWithSpriteFrameName("k4voba_01");
    world().addChild(decoration, 1);
    // An action that repeats forever cannot end by itself, so a count of 1 after the restart means
    // that the restart left it alone. The moon does the same one level deeper, under the night
    // node.
    decoration->runAction(RepeatForever::create(MoveBy::create(1, {5, 0})));
    Sprite* moon = Sprite::createWithSpriteFrameName("k4vobb_01");
    world().mNightNode->addChild(moon);
    moon->runAction(RepeatForever::create(MoveBy::create(1, {0, 5})));
    ASSERT_TRUE(RunUntilRunning());
    Play(4);
    // The shake has to be running before the restart, or the count of 0 after it would prove
    // nothing.
    ASSERT_GT(world().numberOfRunningActions(), 0u) << "the shake";

    world().InitZukdax();
    EXPECT_EQ(world().numberOfRunningActions(), 0u);
    EXPECT_EQ(world().getPosition(), (Vec2{0, 0}));
    for (int i = 0; i < CZukdax::kObstacleCount; ++i) EXPECT_EQ(obstacle(i).mSprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(world().mLifePuff->numberOfRunningActions(), 0u);
    EXPECT_EQ(world().mStarParticles, nullptr);
    EXPECT_EQ(decoration->numberOfRunningActions(), 1u);
    EXPECT_EQ(moon->numberOfRunningActions(), 1u);
}

TEST_F(CZukdaxTest, ManyRestartsKeepTheNodeCountFlat) {
    StartWorld();
    std::vector<int> counts;
    RefPtr<ParticleSystem> firstStars;
    for (int run = 0; run < 6; ++run) {
        ASSERT_TRUE(RunUntilRunning());
        // Counted as each run begins, before its own hits and pop-ups, so the counts compare like
        // with like. The first is not compared, as the HUD puff is not there yet.
        counts.push_back(CountNodes(mScene));
        // This reference keeps the first stars alive after the world drops them, so they can still
        // be examined at the end. It is also the one reference the final count of 1 allows.
        if (!firstStars) firstStars = world().mStarParticles;
        // Twenty pop-ups a run make a leak plain: if each left one node behind, the count would
        // grow by 20 from run to run.
        for (int i = 0; i < 20; ++i) world().PlayScoreAnim(10);
        Play(6);  // hits, blasts and puffs on top
        world().InitZukdax();
    }
    // The HUD puff joins on the first run's first hit and stays; nothing else adds up.
    for (std::size_t run = 1; run < counts.size(); ++run) EXPECT_EQ(counts[run], counts[1]) << "run " << run;
    // The world let go of the first run's stars.
    EXPECT_EQ(firstStars->referenceCount(), 1u);
    EXPECT_EQ(firstStars->getParent(), nullptr);
}

TEST_F(CZukdaxTest, ACompletionForANodeTheWorldDoesNotKnowShowsAMessage) {
    StartWorld();
    RefPtr<Node> stranger = Node::create();
    // Messages from the start are dropped, so the single one expected below can only come from
    // this call.
    mMessages.clear();
    world().AnimationCallBack(stranger, nullptr);
    ASSERT_EQ(mMessages.shown().size(), 1u);
    EXPECT_EQ(mMessages.shown()[0].message, "AnimCallBack");
    EXPECT_EQ(mMessages.shown()[0].title, "Animation complete but did not get next anim ");
}

TEST_F(CZukdaxTest, ARunAskedForBeforeTheLoadingDoesNothingAndSaysSo) {
    RefPtr<CZukdax> unloaded = CZukdax::create();
    mScene->addChild(unloaded, 0);
    EXPECT_EQ(unloaded->InitZukdax(), 0);
    unloaded->Reset();
    // Frames are stepped with the unloaded world in the scene to show that neither call left a
    // start pending: the state is still 0 afterwards.
    stepFrames(2);
    EXPECT_EQ(unloaded->mGameState, 0);
    std::vector<std::string> lines;
    // Only lines with this tag and text are kept, so other logging does not matter, but the order
    // does: InitZukdax first, then Reset.
    for (const auto& line : mLog.lines())
        if (line.tag == "CZukdax" && line.text.find("before InitZukDaxLoading") != std::string::npos)
            lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "CZukdax::InitZukdax before InitZukDaxLoading(): the world is not loaded, nothing done",
                         "CZukdax::Reset before InitZukDaxLoading(): the world is not loaded, nothing done"}));
}

// Whatever the set, a broken position file leaves collisions and stars at that set's scale.
TEST_F(CZukdaxTest, ABrokenPositionFileGivesTheOffsetsOfTheSetInUse) {
    // The world loads before the search root moves, since the temporary root holds nothing but the
    // position file.
    StartWorld();
    const std::string root = support::tempPath("set");
    std::filesystem::create_directories(root + "/Raw");
    // The value is a word where a number belongs, so reading fails with 0 and the offsets have to
    // come from the defaults of the set.
    std::ofstream(root + "/Raw/qvplaypos.txt") << "[PlayerPosition]\nPlayerDaxGround = zero\n";
    FileUtils::shared().setSearchRoot(root);
    FileUtils::shared().setResourceDirectory("");
    struct Case {
        Size design;
        short up;
        short bottom;
        Vec2 stars;
    };
    for (const Case& c : {Case{{480, 320}, 60, 5, {492, 198}}, Case{{1280, 720}, 150, 12, {1310, 446}},
                          Case{{800, 480}, 100, 8, {820, 298}}}) {
        SCOPED_TRACE(c.design.width);
        // The view decides which set is in use, so it changes before the file is read again. From
        // 800x480 to 1280x720, for example, the offsets 100 and 8 become 150 and 12.
        useView(c.design, c.design);
        EXPECT_EQ(world().ReadPositionFile(), 0);
        EXPECT_EQ(world().GetCollisionUpOffset(), c.up);
        EXPECT_EQ(world().GetCollisionBottomOffset(), c.bottom);
        EXPECT_EQ(world().mStarParticlePos, c.stars);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace world_test
