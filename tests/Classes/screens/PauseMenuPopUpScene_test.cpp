/*
 * Plays a run, pauses it and checks that the pause pop-up freezes the game, slides its buttons in,
 * survives a reload, and that continue, restart, main menu, sound and help do their work. Most
 * tests start from pauseARun, which leaves the pop-up on top with its buttons at rest. They then
 * compare Snapshots of the run, the count of audio calls, or the number of scenes before and after
 * an action. The game screen stays alive beneath the pop-up, and mGame keeps its address so that a
 * test can tell whether the same one comes back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameScreensTest.h"
#include "gameplay/Obstacle.h"
#include "platform/base/RefPtr.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Scheduler.h"
#include "screens/GameViewLayer.h"
#include "screens/GameWorldScene.h"
#include "screens/PauseMenuPopUpScene.h"
#include "support/RecordingRenderer.h"
#include "support/TestScreens.h"

namespace game_screens {
namespace {

using namespace platform;
using yiv::ScreenId;

// The game itself is reached through world(), while mGame is the screen that carries it; mGame is
// null until pauseARun has run.
class PauseMenuPopUpSceneTest : public GameScreensTest {
protected:
    // A run with an obstacle on its way, paused by the pause button; the buttons have
    // slid in.
    PauseMenuPopUpScene* pauseARun() {
        mGame = startGame();
        EXPECT_TRUE(runUntilRunning());
        // Waiting for some distance and a visible obstacle gives the later comparisons something
        // that would change if the run went on.
        EXPECT_TRUE(stepUntil([] { return world().mDistance >= 20 && movingObstacle() != nullptr; }));
        tapOn(world().mPauseButton);
        // Sixty frames are one second; the slide-in is over within fifty. The returned pop-up is
        // null when pausing failed, so callers assert on it first.
        stepFrames(60);
        return top<PauseMenuPopUpScene>();
    }

    // Returns the first obstacle that is both active and visible, or null. The pointer is borrowed
    // from the obstacle, which keeps its sprite.
    static Node* movingObstacle() {
        for (const auto& obstacle : world().mObstacles)
            if (obstacle->mActive && obstacle->mSprite->isVisible()) return obstacle->mSprite.get();
        return nullptr;
    }

    // What a frame of the run shows and counts, to compare before and after a pause.
    struct Snapshot {
        std::int32_t distance;
        short lives;
        short state;
        Vec2 obstacle;
        bool operator==(const Snapshot&) const = default;
    };
    // Without a moving obstacle the position is (0, 0). Snapshots compare exactly, floats
    // included, since a frozen run may not shift at all.
    static Snapshot snapshot() {
        Node* obstacle = movingObstacle();
        return {world().mDistance, world().mLives, world().mGameState, obstacle ? obstacle->getPosition() : Vec2{}};
    }

    GameWorldScene* mGame = nullptr;
};

TEST_F(PauseMenuPopUpSceneTest, PauseFreezesTheRunWhichStaysDrawnBeneathWithItsInputOff) {
    PauseMenuPopUpScene* pause = pauseARun();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(audioCalls("pauseAllEffects()"), 1);
    Snapshot before = snapshot();
    stepFrames(600);  // ten seconds
    EXPECT_EQ(snapshot(), before);

    EXPECT_FALSE(mGame->isKeypadEnabled());
    EXPECT_FALSE(mGame->isTouchEnabled());
    EXPECT_FALSE(world().mPauseButton->isEnabled());
    // A key and a tap away from the buttons must not reach the run. The same tap after resuming
    // takes mTapState to 2, so 1 here means that neither got through.
    clickKey(51);
    tap(kAway);
    EXPECT_EQ(world().mTapState, 1);

    RecordingRenderer renderer;
    Director::shared().setRenderer(&renderer);
    stepFrames(1);
    // The renderer is a local object, so it is detached after its single frame; the director would
    // otherwise keep a pointer to it past this test.
    Director::shared().setRenderer(nullptr);
    auto drawn = [&](Texture* texture) {
        return std::any_of(renderer.draws().begin(), renderer.draws().end(),
                           [&](const RecordingRenderer::Draw& draw) { return draw.texture == texture; });
    };
    EXPECT_TRUE(drawn(world().mCharacterBatch->getTexture())) << "the run is drawn beneath";
    EXPECT_TRUE(drawn(button(pause, "btncontinue")->backgroundFor(ControlButton::State::Normal)->getSpriteFrame()->getTexture()));
    // The last draw belongs to the exit button, so the pop-up is painted after the run and lies on
    // top of it.
    EXPECT_EQ(renderer.draws().back().texture,
              button(pause, "btnexit")->backgroundFor(ControlButton::State::Normal)->getSpriteFrame()->getTexture());
}

TEST_F(PauseMenuPopUpSceneTest, ButtonsSlideInFromBothSidesToTheirLayoutPlaces) {
    startGame();
    // Opened directly and not by pauseARun, which would wait until the slide-in is over and miss
    // the starting places.
    ASSERT_TRUE(flow().SetPausePopUp());
    auto* pause = top<PauseMenuPopUpScene>();
    ASSERT_NE(pause, nullptr);
    auto buttons = [&](std::initializer_list<const char*> names) {
        std::vector<ControlButton*> out;
        for (const char* name : names) out.push_back(button(pause, name));
        return out;
    };
    // The order in these lists matters: the reload test picks the sound button by its index.
    EXPECT_EQ(pause->leftButtons(), buttons({"btncontinue", "btnrestart", "btnmainmenu"}));
    EXPECT_EQ(pause->rightButtons(), buttons({"btnhelp", "btnsound", "btnexit"}));

    const float width = button(pause, "btncontinue")->getContentSize().width;
    // The left side starts one button width before x 0 and the right side one width past x 800.
    // The height is already the final one, so the slide is purely horizontal.
    EXPECT_FLOAT_EQ(button(pause, "btnrestart")->getPosition().x, -width);
    EXPECT_FLOAT_EQ(button(pause, "btnrestart")->getPosition().y, 240);
    EXPECT_FLOAT_EQ(button(pause, "btnsound")->getPosition().x, 800 + width);
    stepFrames(44);  // 0.73 s: the right-hand side has arrived, the left is still on its way
    EXPECT_FLOAT_EQ(button(pause, "btnsound")->getPosition().x, 550);
    EXPECT_NE(button(pause, "btnrestart")->getPosition().x, 250);
    // Fifty frames in total, about 0.83 s, bring the left side in too. The two columns end at 250
    // and 550, each 150 from the centre at 400.
    stepFrames(6);
    for (const char* name : {"btncontinue", "btnrestart", "btnmainmenu"})
        EXPECT_FLOAT_EQ(button(pause, name)->getPosition().x, 250) << name;
    for (const char* name : {"btnhelp", "btnsound", "btnexit"})
        EXPECT_FLOAT_EQ(button(pause, name)->getPosition().x, 550) << name;
}

TEST_F(PauseMenuPopUpSceneTest, AnOrientationReloadRefillsBothSidesWithTheNewButtonsInPlace) {
    PauseMenuPopUpScene* pause = pauseARun();
    ASSERT_NE(pause, nullptr);
    // The reference keeps the replaced button alive, so its parent can still be read, and its
    // address cannot be reused by the new button it is compared with.
    RefPtr<ControlButton> oldSound(button(pause, "btnsound"));
    pause->OnOrientationChanged();
    EXPECT_EQ(oldSound->getParent(), nullptr);
    // The sizes are asserted fatally because the lines below index into both lists.
    ASSERT_EQ(pause->leftButtons().size(), 3u);
    ASSERT_EQ(pause->rightButtons().size(), 3u);
    EXPECT_EQ(pause->rightButtons()[1], button(pause, "btnsound"));
    EXPECT_NE(pause->rightButtons()[1], oldSound.get());
    for (ControlButton* b : pause->leftButtons()) EXPECT_EQ(b->getParent(), pause);
    EXPECT_FLOAT_EQ(pause->rightButtons()[1]->getPosition().x, 550) << "no second slide-in";
    // A tap that flips the switch shows that the new button is wired up as well as placed.
    tapOn(pause->rightButtons()[1]);
    EXPECT_TRUE(BaseScene::m_mute);
}

TEST_F(PauseMenuPopUpSceneTest, ContinueAndBackResumeTheRunExactlyWhereItStood) {
    for (const char* how : {"continue", "back", "key 104"}) {
        SCOPED_TRACE(how);
        PauseMenuPopUpScene* pause = pauseARun();
        ASSERT_NE(pause, nullptr);
        Snapshot before = snapshot();
        // Five seconds of pause would show up as a jump in distance if the waiting time were
        // counted on resuming.
        stepFrames(300);
        mAudio.clear();
        ControlButton* pressed = button(pause, "btncontinue");
        if (std::string(how) == "continue")
            tapOn(pressed);
        else if (std::string(how) == "back")
            pressKey(4);
        else
            clickKey(104);
        EXPECT_EQ(audioCalls("resumeAllEffects()"), 1);
        EXPECT_EQ(top<GameWorldScene>(), mGame);
        // Compared before this test steps further frames, so resuming by itself must not move the
        // run.
        EXPECT_EQ(snapshot(), before);
        if (std::string(how) == "continue") {
            EXPECT_FALSE(pressed->isEnabled());
        }

        // One step of each kind catches up, then the rhythm starts anew.
        stepFrames(2);
        // One distance step is worth 10. After 300 paused frames exactly one such step follows, so
        // the rest of the pause is not made up.
        EXPECT_EQ(world().mDistance, before.distance + 10);
        EXPECT_NE(snapshot().obstacle, before.obstacle);
        EXPECT_TRUE(world().mPauseButton->isEnabled());
        EXPECT_TRUE(mGame->isKeypadEnabled());
        tap(kAway);
        EXPECT_EQ(world().mTapState, 2);
        // Leaving for the main menu, with a frame for the change to happen, lets the next way of
        // resuming begin with a new game.
        flow().SetMainMenuScreen();
        stepFrames(1);
    }
}

TEST_F(PauseMenuPopUpSceneTest, RestartStartsAFreshRunOnTheSameWorldWithEffectsStillPaused) {
    PauseMenuPopUpScene* pause = pauseARun();
    ASSERT_NE(pause, nullptr);
    CZukdax* game = CZukdax::mZukDaxGame;
    // A value below the starting 6 makes the reset of the lives visible.
    game->mLives = 2;
    mAudio.clear();
    ControlButton* restart = button(pause, "btnrestart");
    tapOn(restart);
    EXPECT_FALSE(restart->isEnabled());
    EXPECT_EQ(top<GameWorldScene>(), mGame);
    // Restart resets the existing world object instead of building another, so pointers to it stay
    // good.
    EXPECT_EQ(CZukdax::mZukDaxGame, game);
    EXPECT_EQ(game->mGameState, 1);
    EXPECT_EQ(game->mDistance, 0);
    EXPECT_EQ(game->mLives, 6);
    EXPECT_EQ(game->mScoreLabel->getString(), "00000");
    EXPECT_EQ(audioCalls("resumeAllEffects()"), 0);
    stepFrames(1);
    // After one frame the game is the single scene left, so the pop-up has gone; the run then
    // starts as a new one does.
    EXPECT_EQ(sceneCount(), 1u);
    EXPECT_TRUE(runUntilRunning());
}

TEST_F(PauseMenuPopUpSceneTest, MainMenuStopsTheRunsTimersAndEffectsAndLeaves) {
    PauseMenuPopUpScene* pause = pauseARun();
    ASSERT_NE(pause, nullptr);
    mAudio.clear();
    ControlButton* menu = button(pause, "btnmainmenu");
    tapOn(menu);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(audioCalls("stopAllEffects()"), 1);
    // The update handler must be off the scheduler as soon as the button is tapped, before the
    // scene change takes place.
    EXPECT_FALSE(Director::shared().getScheduler().isScheduled(
        mGame->gameViewLayer(), handler<UpdateHandler>(&GameViewLayer::update)));
    const std::int32_t ticks = world().mTicks;
    stepFrames(30);
    EXPECT_EQ(sceneCount(), 1u);
    // The main menu is a test screen here, with its ScreenId in its type, so the cast gives null
    // for any other screen.
    EXPECT_NE(dynamic_cast<support::TestScreenOf<ScreenId::MainMenu>*>(support::testScreenOf(
                  Director::shared().getRunningScene())),
              nullptr);
    EXPECT_EQ(world().mTicks, ticks) << "no frame of the old run ran";
}

TEST_F(PauseMenuPopUpSceneTest, SoundFlipsTheSharedSwitchVolumesAndIconAndStaysUsable) {
    PauseMenuPopUpScene* pause = pauseARun();
    ASSERT_NE(pause, nullptr);
    ControlButton* sound = button(pause, "btnsound");
    auto* icon = dynamic_cast<Sprite*>(sound->getChildByTag(2));
    ASSERT_NE(icon, nullptr);
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    EXPECT_TRUE(icon->isFrameDisplayed(frames.getSpriteFrame("k4vicaud")));

    tapOn(sound);
    EXPECT_TRUE(BaseScene::m_mute);
    EXPECT_TRUE(icon->isFrameDisplayed(frames.getSpriteFrame("k4vicmute")));
    EXPECT_FLOAT_EQ(mAudio.getEffectsVolume(), 0);
    EXPECT_FLOAT_EQ(mAudio.getBackgroundMusicVolume(), 0);
    // Unlike the buttons that leave the pop-up, sound stays enabled, because it is meant to be
    // tapped again at once.
    EXPECT_TRUE(sound->isEnabled());

    tapOn(sound);
    EXPECT_FALSE(BaseScene::m_mute);
    EXPECT_TRUE(icon->isFrameDisplayed(frames.getSpriteFrame("k4vicaud")));
    EXPECT_FLOAT_EQ(mAudio.getEffectsVolume(), 1);

    // Without an icon the switch and the volumes still change.
    sound->removeChildByTag(2);
    tapOn(sound);
    EXPECT_TRUE(BaseScene::m_mute);
    EXPECT_FLOAT_EQ(mAudio.getBackgroundMusicVolume(), 0);

    // A pop-up opened while muted shows the muted icon.
    pressKey(4);
    stepFrames(1);
    // The switch is still on from the tap above, and this new pop-up has an icon of its own that
    // must be set from it.
    ASSERT_TRUE(flow().SetPausePopUp());
    auto* again = dynamic_cast<Sprite*>(button(top<PauseMenuPopUpScene>(), "btnsound")->getChildByTag(2));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isFrameDisplayed(frames.getSpriteFrame("k4vicmute")));
}

TEST_F(PauseMenuPopUpSceneTest, HelpOpensOverPauseAndPauseComesBackWithEveryButtonUsable) {
    PauseMenuPopUpScene* pause = pauseARun();
    ASSERT_NE(pause, nullptr);
    ControlButton* help = button(pause, "btnhelp");
    tapOn(help);
    // Game, pause and help: three scenes on top of one another.
    EXPECT_EQ(sceneCount(), 3u);
    EXPECT_FALSE(help->isEnabled()) << "covered by help";
    // Removing help must bring back the same pause object with its buttons enabled, including the
    // help button that was switched off when it was tapped.
    flow().RemoveCurrentPopUp(nullptr);
    stepFrames(1);
    ASSERT_EQ(top<PauseMenuPopUpScene>(), pause);
    for (const char* name : {"btncontinue", "btnrestart", "btnmainmenu", "btnhelp", "btnsound", "btnexit"})
        EXPECT_TRUE(button(pause, name)->isEnabled()) << name;
    EXPECT_FALSE(mGame->isKeypadEnabled()) << "the game is still covered";
    // A second visit shows that the button works again and is not merely marked as enabled.
    tapOn(help);
    EXPECT_EQ(sceneCount(), 3u);
}

}  // namespace
}  // namespace game_screens
