/*
 * Ends runs on a real game screen and checks the pop-up that follows: its score and best labels,
 * its two buttons and the best distance kept in the store file. endARun() takes the long way,
 * setting distance and lives on the world and stepping until the pop-up is on top; tests that need
 * no finished run ask flow() for it directly. The labels come from the world's distance and the
 * stored best, so both have to be in place before the pop-up is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameScreensTest.h"
#include "platform/base/RefPtr.h"
#include "platform/io/FileUtils.h"
#include "platform/render/BitmapFontLabel.h"
#include "screens/GameOverPopUpScene.h"
#include "screens/GameWorldScene.h"
#include "support/TestScreens.h"

namespace game_screens {
namespace {

using namespace platform;
using yiv::ScreenId;

class GameOverPopUpSceneTest : public GameScreensTest {
protected:
    // A run ended by its last life: the game-over animation plays and asks for the pop-up.
    GameOverPopUpScene* endARun(std::int32_t distance) {
        mGame = startGame();
        EXPECT_TRUE(runUntilRunning());
        world().mDistance = distance;
        world().mLives = 0;
        // Having no lives ends the run, but the world goes on stepping until then, so tests
        // compare with world().mDistance and not with the argument.
        EXPECT_TRUE(stepUntil([] { return top<GameOverPopUpScene>() != nullptr; }, 600));
        stepFrames(60);  // the buttons have slid in
        return top<GameOverPopUpScene>();
    }

    static Node* find(BaseScene* screen, const std::string& name) {
        auto* node = dynamic_cast<Node*>(screen->GetUIRegistry()->objectForKey(name));
        EXPECT_NE(node, nullptr) << name;
        // After the recorded failure the caller still gets a node to work with, the screen itself,
        // so a missing name fails the test without a null dereference.
        return node ? node : screen;
    }

    // How often the new-best sound was played.
    long fanfares() const {
        const std::string call =
            "playEffect(" + FileUtils::shared().fullPathForFilename(GameOverPopUpScene::kNewBestSound) + ", false)";
        // Matches only the start of the recorded line, so text after the call's closing bracket
        // does not matter.
        return std::count_if(mAudio.calls().begin(), mAudio.calls().end(),
                             [&](const std::string& line) { return line.rfind(call, 0) == 0; });
    }

    static int labelsIn(const Node* layer) {
        int count = 0;
        for (const Node* child : layer->getChildren()) count += dynamic_cast<const BitmapFontLabel*>(child) != nullptr;
        return count;
    }

    GameWorldScene* mGame = nullptr;
};

TEST_F(GameOverPopUpSceneTest, ARunWithoutInputEndsInThePopUpShowingItsDistance) {
    mGame = startGame();
    ASSERT_TRUE(runUntilRunning());
    // 60 * 600 frames are ten minutes of play: nobody taps, so the run has to use up its lives by
    // itself within that time.
    ASSERT_TRUE(stepUntil([] { return top<GameOverPopUpScene>() != nullptr; }, 60 * 600));
    auto* over = top<GameOverPopUpScene>();
    EXPECT_EQ(world().mGameState, 4);
    EXPECT_EQ(world().mLives, 0);
    ASSERT_NE(over->scoreLabel(), nullptr);
    EXPECT_EQ(over->scoreLabel()->getString(), std::to_string(world().mDistance));
    EXPECT_FLOAT_EQ(over->scoreLabel()->getPosition().x, 400);
    EXPECT_FLOAT_EQ(over->scoreLabel()->getPosition().y, 340);
    EXPECT_EQ(over->scoreLabel()->getZOrder(), GameOverPopUpScene::kScoreLabelZ);
    EXPECT_FALSE(world().mPauseButton->isEnabled());
    EXPECT_FALSE(mGame->isKeypadEnabled());
}

TEST_F(GameOverPopUpSceneTest, TheScoreIsThePlainDecimalDistanceOfAny32BitValue) {
    struct Case {
        std::int32_t distance;
        const char* shown;
    };
    mGame = startGame();
    // INT32_MIN is the hard case: its magnitude 2147483648 does not fit into 32 signed bits, so a
    // conversion that negates the number first would overflow.
    for (Case c : {Case{0, "0"}, Case{42, "42"}, Case{-30, "-30"}, Case{INT32_MAX, "2147483647"},
                   Case{INT32_MIN, "-2147483648"}}) {
        SCOPED_TRACE(c.shown);
        world().mDistance = c.distance;
        ASSERT_TRUE(flow().SetGameOverPopUp());
        auto* over = top<GameOverPopUpScene>();
        ASSERT_NE(over, nullptr);
        ASSERT_NE(over->scoreLabel(), nullptr);
        EXPECT_EQ(over->scoreLabel()->getString(), c.shown);
        flow().RemoveCurrentPopUp(nullptr);
        stepFrames(1);
    }
}

TEST_F(GameOverPopUpSceneTest, TheRunsEndKeepsTheBestBeforeThePopUpAndThePopUpShowsItOrANewBest) {
    struct Case {
        const char* store;  // the stored integers' file before the run, "" for none
        std::int32_t run;
        bool newBest;
    };
    // A new best needs an earlier one to beat. With nothing stored the run itself becomes the best
    // without celebration, even at -100, so a missing value must not count as 0. With 100 stored a
    // run of 240 is celebrated; with 500 stored the best stays 500.
    for (Case c : {Case{"", 240, false}, Case{"500 BestDistance\n", 240, false}, Case{"100 BestDistance\n", 240, true},
                   Case{"-400 BestDistance\n", -100, true}, Case{"", -100, false}}) {
        SCOPED_TRACE(testing::Message() << "store \"" << c.store << "\", run " << c.run);
        // A new store on the file, as a new process finds it.
        std::filesystem::remove(mStorePath);
        if (*c.store) std::ofstream(mStorePath) << c.store;
        mStore = std::make_unique<DesktopStartupBackend>(mStorePath);
        // The assignment above has just destroyed the previous store, and the installed pointer is
        // a plain one, so the new store has to be installed before anything reads a value.
        StartupBackend::install(mStore.get());
        mAudio.clear();

        mGame = startGame();
        ASSERT_TRUE(runUntilRunning());
        world().mDistance = c.run;
        world().mLives = 0;
        // Game state 4 comes before the pop-up, while the animation plays. Stopping in between
        // shows that the best is saved at the run's end and not by the pop-up.
        ASSERT_TRUE(stepUntil([] { return world().mGameState == 4; }, 600));
        ASSERT_EQ(top<GameOverPopUpScene>(), nullptr) << "the game-over animation still plays";
        const std::int32_t distance = world().mDistance;
        const std::int32_t best = *c.store ? std::max(distance, std::stoi(c.store)) : distance;
        // A separate backend opened on the same file can only know what has been written to disk.
        EXPECT_EQ(DesktopStartupBackend(mStorePath).getInt("BestDistance", 0), best) << "on disk already";

        ASSERT_TRUE(stepUntil([] { return top<GameOverPopUpScene>() != nullptr; }, 600));
        auto* over = top<GameOverPopUpScene>();
        ASSERT_NE(over->bestLabel(), nullptr);
        EXPECT_EQ(over->bestLabel()->getString(), std::to_string(best));
        EXPECT_EQ(over->bestLabel()->isVisible(), !c.newBest);
        EXPECT_EQ(find(over, "txt_best")->isVisible(), !c.newBest);
        Node* newBest = find(over, "txt_newbest");
        EXPECT_EQ(newBest->isVisible(), c.newBest);
        EXPECT_EQ(fanfares(), c.newBest ? 1 : 0);
        if (c.newBest) {
            EXPECT_LT(newBest->getScale(), 0.5f) << "it pops in";
            stepFrames(150);
            EXPECT_FLOAT_EQ(newBest->getScale(), 1.0f) << "and comes to rest";
            over->OnOrientationChanged();
            EXPECT_TRUE(find(over, "txt_newbest")->isVisible());
            EXPECT_EQ(fanfares(), 1) << "a reload does not celebrate again";
        }
        flow().RemoveCurrentPopUp(nullptr);
        flow().SetMainMenuScreen();
        stepFrames(1);
    }
}

TEST_F(GameOverPopUpSceneTest, ADamagedStoreReadsAsNoBestWithOneLogLineAndIsRewrittenWhole) {
    // 9x99 is no whole number, so the entry counts as absent and the run is treated as a first
    // one: its distance becomes the best and nothing is celebrated.
    std::ofstream(mStorePath) << "9x99 BestDistance\n";
    mStore = std::make_unique<DesktopStartupBackend>(mStorePath);
    StartupBackend::install(mStore.get());
    GameOverPopUpScene* over = endARun(70);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(find(over, "txt_best")->isVisible());
    ASSERT_NE(over->bestLabel(), nullptr);
    EXPECT_EQ(over->bestLabel()->getString(), std::to_string(world().mDistance)) << "no best before this run";
    EXPECT_FALSE(find(over, "txt_newbest")->isVisible());
    int damaged = 0;
    for (const auto& line : mLog.lines()) damaged += line.text.find("is damaged") != std::string::npos;
    EXPECT_EQ(damaged, 1);
    std::ifstream in(mStorePath);
    // istreambuf_iterator skips no whitespace, so the whole file is compared, and nothing of the
    // damaged entry may be left in it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              std::to_string(world().mDistance) + " BestDistance\n");
}

TEST_F(GameOverPopUpSceneTest, ButtonsSlideInFromTheLeftShown) {
    mGame = startGame();
    ASSERT_TRUE(flow().SetGameOverPopUp());
    auto* over = top<GameOverPopUpScene>();
    ASSERT_EQ(over->buttons().size(), 2u);
    EXPECT_EQ(over->buttons()[0], button(over, "btnrestart"));
    EXPECT_EQ(over->buttons()[1], button(over, "btnmainmenu"));
    for (ControlButton* b : over->buttons()) {
        EXPECT_TRUE(b->isVisible());
        // Before the first frame each button waits its own width to the left of x 0; after 37
        // frames, 37 / 60 = 0.62 s, they are at 250 and 550.
        EXPECT_FLOAT_EQ(b->getPosition().x, -b->getContentSize().width);
    }
    stepFrames(37);  // 0.62 s
    EXPECT_FLOAT_EQ(button(over, "btnrestart")->getPosition().x, 250);
    EXPECT_FLOAT_EQ(button(over, "btnmainmenu")->getPosition().x, 550);
    EXPECT_FLOAT_EQ(button(over, "btnmainmenu")->getPosition().y, 180);
}

TEST_F(GameOverPopUpSceneTest, RestartStartsANewRunOnTheSameScreenWithItsInputBack) {
    GameOverPopUpScene* over = endARun(70);
    ASSERT_NE(over, nullptr);
    // Remembered before the tap, to show that a restart reuses the same world object and resets
    // its state.
    CZukdax* game = CZukdax::mZukDaxGame;
    ControlButton* restart = button(over, "btnrestart");
    tapOn(restart);
    EXPECT_FALSE(restart->isEnabled());
    EXPECT_EQ(sceneCount(), 1u);
    EXPECT_EQ(top<GameWorldScene>(), mGame);
    EXPECT_EQ(CZukdax::mZukDaxGame, game);
    EXPECT_EQ(game->mGameState, 1);
    EXPECT_EQ(game->mDistance, 0);
    EXPECT_EQ(game->mLives, 6);
    EXPECT_TRUE(game->mPauseButton->isEnabled());
    EXPECT_TRUE(mGame->isKeypadEnabled());
    // Right after the restart the state is 1, the start animation. The tap is tried once it is 2,
    // and the tap state of 2 shows that the input reached the game.
    ASSERT_TRUE(runUntilRunning());
    tap(kAway);
    EXPECT_EQ(game->mTapState, 2);
}

TEST_F(GameOverPopUpSceneTest, MainMenuAndBackLeaveTheGameForTheMainMenu) {
    for (const char* how : {"main menu", "back"}) {
        SCOPED_TRACE(how);
        GameOverPopUpScene* over = endARun(10);
        ASSERT_NE(over, nullptr);
        ControlButton* menu = button(over, "btnmainmenu");
        if (std::string(how) == "back")
            pressKey(4);
        else
            tapOn(menu);
        // Tapping the button switches it off, while the back key takes the same way out and leaves
        // it enabled.
        EXPECT_EQ(std::string(how) == "back", menu->isEnabled());
        stepFrames(1);
        EXPECT_EQ(sceneCount(), 1u);
        EXPECT_NE(dynamic_cast<support::TestScreenOf<ScreenId::MainMenu>*>(
                      support::testScreenOf(Director::shared().getRunningScene())),
                  nullptr);
    }
}

TEST_F(GameOverPopUpSceneTest, AnOrientationReloadReplacesTheScoreLabelAndTheButtons) {
    GameOverPopUpScene* over = endARun(350);
    ASSERT_NE(over, nullptr);
    // Holding a reference keeps the old button alive over the reload, so its address cannot be
    // given to the new one and its parent can still be read.
    RefPtr<ControlButton> oldRestart(button(over, "btnrestart"));
    over->OnOrientationChanged();
    EXPECT_EQ(labelsIn(over), 2) << "the score and the best, each replaced";
    EXPECT_EQ(over->scoreLabel()->getString(), std::to_string(world().mDistance));
    ASSERT_EQ(over->buttons().size(), 2u);
    EXPECT_NE(over->buttons()[0], oldRestart.get());
    EXPECT_EQ(oldRestart->getParent(), nullptr);
    EXPECT_FLOAT_EQ(over->buttons()[0]->getPosition().x, 250) << "no second slide-in";
}

}  // namespace
}  // namespace game_screens
