/*
 * Checks the game-over pop-up over a real game screen: how it appears, the distance it shows, its
 * sliding buttons and where they lead. Some tests end a run and wait for the game to ask for the
 * pop-up; others request it straight from the screen flow, which skips the game-over animation.
 * The score comes from the world's mDistance, so tests set that field before the pop-up is made.
 * Restart must reuse the same game screen and world, while main menu and back must leave them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "GameScreensTest.h"
#include "platform/base/RefPtr.h"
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
        // ASSERT macros work only in functions returning void, so EXPECT is used here. If no
        // pop-up appears the result is null, which callers check before using it.
        mGame = startGame();
        EXPECT_TRUE(runUntilRunning());
        world().mDistance = distance;
        world().mLives = 0;
        EXPECT_TRUE(stepUntil([] { return top<GameOverPopUpScene>() != nullptr; }, 600));
        // 60 frames are one second, more than the 0.62 s after which the buttons are found in
        // place.
        stepFrames(60);  // the buttons have slid in
        return top<GameOverPopUpScene>();
    }

    // Looks at direct children only, so the captions inside buttons are not counted.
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
    // Allows 36000 frames, ten minutes of play at 60 frames a second, for the obstacles to take
    // all the lives.
    ASSERT_TRUE(stepUntil([] { return top<GameOverPopUpScene>() != nullptr; }, 60 * 600));
    auto* over = top<GameOverPopUpScene>();
    EXPECT_EQ(world().mGameState, 4);
    EXPECT_EQ(world().mLives, 0);
    ASSERT_NE(over->scoreLabel(), nullptr);
    EXPECT_EQ(over->scoreLabel()->getString(), std::to_string(world().mDistance));
    EXPECT_FLOAT_EQ(over->scoreLabel()->getPosition().x, 400);
    EXPECT_FLOAT_EQ(over->scoreLabel()->getPosition().y, 340);
    EXPECT_EQ(over->scoreLabel()->getZOrder(), GameOverPopUpScene::kScoreLabelZ);
    // Behind the pop-up the game takes neither its pause button nor keys; the restart test checks
    // that both come back.
    EXPECT_FALSE(world().mPauseButton->isEnabled());
    EXPECT_FALSE(mGame->isKeypadEnabled());
}

TEST_F(GameOverPopUpSceneTest, TheScoreIsThePlainDecimalDistanceOfAny32BitValue) {
    struct Case {
        std::int32_t distance;
        const char* shown;
    };
    mGame = startGame();
    // INT32_MIN is the awkward value: its positive counterpart does not fit in 32 bits, so digits
    // cannot be made by negating it first.
    for (Case c : {Case{0, "0"}, Case{42, "42"}, Case{-30, "-30"}, Case{INT32_MAX, "2147483647"},
                   Case{INT32_MIN, "-2147483648"}}) {
        SCOPED_TRACE(c.shown);
        world().mDistance = c.distance;
        ASSERT_TRUE(flow().SetGameOverPopUp());
        auto* over = top<GameOverPopUpScene>();
        ASSERT_NE(over, nullptr);
        ASSERT_NE(over->scoreLabel(), nullptr);
        EXPECT_EQ(over->scoreLabel()->getString(), c.shown);
        // Removes the pop-up and lets a frame pass, so the next round finds its own pop-up on top.
        flow().RemoveCurrentPopUp(nullptr);
        stepFrames(1);
    }
}

TEST_F(GameOverPopUpSceneTest, ButtonsSlideInFromTheLeftShown) {
    mGame = startGame();
    ASSERT_TRUE(flow().SetGameOverPopUp());
    auto* over = top<GameOverPopUpScene>();
    ASSERT_EQ(over->buttons().size(), 2u);
    EXPECT_EQ(over->buttons()[0], button(over, "btnrestart"));
    EXPECT_EQ(over->buttons()[1], button(over, "btnmainmenu"));
    // Each button starts one full width left of the screen edge and is already visible, so only
    // its position changes.
    for (ControlButton* b : over->buttons()) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_FLOAT_EQ(b->getPosition().x, -b->getContentSize().width);
    }
    stepFrames(37);  // 0.62 s
    EXPECT_FLOAT_EQ(button(over, "btnrestart")->getPosition().x, 250);
    EXPECT_FLOAT_EQ(button(over, "btnmainmenu")->getPosition().x, 550);
    EXPECT_FLOAT_EQ(button(over, "btnmainmenu")->getPosition().y, 180);
}

// The run ends with a distance of 70 and no lives, so finding 0 and 6 afterwards proves a reset.
// The unchanged screen and world pointers show that nothing was rebuilt.
TEST_F(GameOverPopUpSceneTest, RestartStartsANewRunOnTheSameScreenWithItsInputBack) {
    GameOverPopUpScene* over = endARun(70);
    ASSERT_NE(over, nullptr);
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
    ASSERT_TRUE(runUntilRunning());
    // A tap off the buttons has to reach the player again; tap state 2 means it started a jump.
    tap(kAway);
    EXPECT_EQ(game->mTapState, 2);
}

TEST_F(GameOverPopUpSceneTest, MainMenuAndBackLeaveTheGameForTheMainMenu) {
    for (const char* how : {"main menu", "back"}) {
        SCOPED_TRACE(how);
        GameOverPopUpScene* over = endARun(10);
        ASSERT_NE(over, nullptr);
        ControlButton* menu = button(over, "btnmainmenu");
        // Converted to std::string because comparing the plain pointers would compare addresses
        // instead of text.
        if (std::string(how) == "back")
            pressKey(4);
        else
            tapOn(menu);
        // A tap disables the button, while the back key leaves it as it was. This has to be read
        // before the next frame, when the game gives way to the main menu.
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
    // Holds a reference, so the old button outlives its removal. Its parent can then still be
    // read, and a new button cannot be given the same address.
    RefPtr<ControlButton> oldRestart(button(over, "btnrestart"));
    over->OnOrientationChanged();
    EXPECT_EQ(labelsIn(over), 1);
    EXPECT_EQ(over->scoreLabel()->getString(), std::to_string(world().mDistance));
    ASSERT_EQ(over->buttons().size(), 2u);
    EXPECT_NE(over->buttons()[0], oldRestart.get());
    EXPECT_EQ(oldRestart->getParent(), nullptr);
    // Read without stepping a frame: the new button must already be at its final x of 250.
    EXPECT_FLOAT_EQ(over->buttons()[0]->getPosition().x, 250) << "no second slide-in";
}

}  // namespace
}  // namespace game_screens
