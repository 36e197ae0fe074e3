/*
 * Follows the game from its start through the splash and the loading screen to the main menu,
 * counting frames to check when each hands over. Most tests start the flow with a named
 * configuration from the fixtures and let framesUntil() measure the wait; others open one screen
 * directly. Times in seconds become frames at 60 a second, while the loading screen counts frames
 * whatever their length. The animation cache, the recorded bridge calls and the message boxes show
 * what happened on the way.
 */
#include <array>
#include <filesystem>
#include <string>

#include "ScreensTest.h"
#include "app/ActivityNatives.h"
#include "app/GameApplication.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/SystemFontLabel.h"
#include "platform/scene/KeyDispatcher.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItemLabel.h"
#include "screens/GameLoadingScene.h"
#include "screens/MainMenuScene.h"
#include "screens/SplashAdsScene.h"
#include "screens/SplashScene.h"
#include "support/TempPath.h"

namespace screens_test {
namespace {

// The animations the loading screen preloads, as the game names them.
constexpr std::array<const char*, 21> kFirstBatch = {
    "k4vstart",   "k4vfudrun",  "k4vsnd",     "k4vfudjump", "k4vfudjumpr", "k4vfudhold",  "k4vfudholdr",
    "k4vfhold2",  "k4vfholdr2", "k4vfsplt2",  "k4vfspltr2", "k4vfdhold",   "k4vfdholdr",  "k4vstart_01",
    "k4voba",     "k4vobb",     "k4vobc",     "k4vf1eye2",  "k4v3eye3",    "k4vf1eyer2",  "k4v3eyer3"};
// Together with the 21 names above these 26 make the 47 that the tests below expect. A name added
// to or dropped from the loading screen must be changed here and in those numbers.
constexpr std::array<const char*, 26> kSecondBatch = {
    "k4v3eye1",       "k4v3eyer1",      "k4vf1eye1",      "k4vf1eyer1",     "k4vblst",
    "k4vfudhitd2_2",  "k4vfudhitd3_2",  "k4vfudhitd4_2",  "k4vfudhitdr3_2", "k4vfudhitdr4_2",
    "k4vf2eye1",      "k4vlfclt1",      "k4vfudhitu0_1",  "k4vfudhitur0_1", "k4vfudhitu1_1",
    "k4vfudhitur1_1", "k4vfudhitu2_1",  "k4vfudhitu3_1",  "k4vfudhitur3_1", "k4vfudhitu4_1",
    "k4vfudhitur4_1", "k4vfgameover",   "k4vblst_1",      "k4vclt01",       "k4vclt02",
    "k4vclt03"};

// Counts how many of the names the cache holds, each found name adding one. It works for both
// batches because the array's length is a template parameter.
template <std::size_t N>
int cached(const std::array<const char*, N>& names) {
    int count = 0;
    for (const char* name : names) count += AnimationCache::shared().getAnimation(name) != nullptr;
    return count;
}

using SplashAndLoadingTest = ScreensTest;

TEST_F(SplashAndLoadingTest, SplashThenLoadingThenMainMenuByTheirOwnTimes) {
    launch("splash");  // a two-second splash
    ASSERT_NE(top<SplashScene>(), nullptr);
    EXPECT_NE(find(top<SplashScene>(), "k4vloading"), nullptr) << "without a picture the splash shows the loading layout";

    // Two seconds are 120 frames; one frame of slack covers rounding in the summed frame times.
    // framesUntil() looks before it steps, so the loading screen has not run a frame yet when it
    // returns.
    EXPECT_NEAR(framesUntil<GameLoadingScene>(200), 120, 1);
    stepFrames(99);
    EXPECT_EQ(GameLoadingScene::mLoadPercentage, 99);
    EXPECT_NE(top<GameLoadingScene>(), nullptr);
    // The hundredth frame brings 100 percent and the menu together. The percentage is static, so
    // it can still be read after the loading screen has gone.
    stepFrames(1);
    EXPECT_EQ(GameLoadingScene::mLoadPercentage, 100);
    ASSERT_NE(top<MainMenuScene>(), nullptr);
    EXPECT_EQ(Director::shared().getRunningScenes().size(), 1u);
}

TEST_F(SplashAndLoadingTest, SplashTimeOutInWholeSecondsWithNegativeAndNonNumericAsZero) {
    struct Case {
        const char* config;
        int frames;
    };
    for (const Case& c : {Case{"splash", 120}, Case{"negative", 1}, Case{"nonnumeric", 1}}) {
        SCOPED_TRACE(c.config);
        // The framework has already set the fixture up, so each round tears down first and sets up
        // anew. The last set-up is matched by the framework's own tear-down.
        TearDown();
        SetUp();
        launch(c.config);
        EXPECT_NEAR(framesUntil<GameLoadingScene>(200), c.frames, 1);
    }
}

TEST_F(SplashAndLoadingTest, SplashSwitchedOffStartsWithTheLoadingScreen) {
    launch("nosplash");
    ASSERT_EQ(Director::shared().getRunningScenes().size(), 1u);
    ASSERT_NE(top<GameLoadingScene>(), nullptr);
    // The exact count is possible because no timed splash comes before it: the loading screen was
    // on top from the start.
    EXPECT_EQ(framesUntil<MainMenuScene>(200), 100);
}

TEST_F(SplashAndLoadingTest, CustomSplashPictureIsCentredAndAnUnreadableOneLeavesTheScreenEmpty) {
    launch("picture");
    SplashScene* splash = top<SplashScene>();
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<Sprite*>(splash->getChildren()[0]);
    ASSERT_NE(picture, nullptr);
    // The centre of the 800x480 design size.
    EXPECT_EQ(picture->getPosition(), (Vec2{400, 240}));
    EXPECT_EQ(picture->getContentSize(), (Size{300, 200}));
    EXPECT_EQ(splash->GetUIRegistry(), nullptr) << "the loading layout is not loaded under a picture";

    TearDown();
    SetUp();
    launch("badpicture");
    ASSERT_NE(top<SplashScene>(), nullptr);
    EXPECT_EQ(top<SplashScene>()->getChildrenCount(), 0u);
    // An unreadable picture must not hold the game up: the empty splash still ends after its
    // second.
    EXPECT_NEAR(framesUntil<GameLoadingScene>(200), 60, 1);
}

TEST_F(SplashAndLoadingTest, BackKeyIsIgnoredAndTheScreensMoveOnByThemselves) {
    launch("splash");
    stepFrames(1);
    clickKey(KeyDispatcher::kKeyBack);
    EXPECT_FALSE(top<SplashScene>()->isKeypadEnabled());
    // One of the 120 splash frames was stepped before the key, which leaves 119. Likewise the
    // loading screen has 99 of its 100 left below, so the key neither shortens nor restarts the
    // wait.
    ASSERT_NEAR(framesUntil<GameLoadingScene>(200), 119, 1);
    stepFrames(1);
    clickKey(KeyDispatcher::kKeyBack);
    EXPECT_FALSE(top<GameLoadingScene>()->isKeypadEnabled());
    EXPECT_EQ(framesUntil<MainMenuScene>(200), 99);
}

TEST_F(SplashAndLoadingTest, LoadingPreloadsTheFirstBatchOnFrame30AndTheSecondOnFrame60HoweverLongFramesLast) {
    flow()->SetGameLoadingScreen();
    // Moves the clock and the frame time together by half a second. Thirty such frames last 15
    // seconds, so a batch started by elapsed time would show up in the cache too early.
    auto slowFrame = [&] {
        clock().advanceSeconds(0.5);
        Director::shared().stepFrame(0.5f);
    };
    for (int frame = 1; frame < 30; ++frame) slowFrame();
    EXPECT_EQ(cached(kFirstBatch) + cached(kSecondBatch), 0);
    slowFrame();
    EXPECT_EQ(cached(kFirstBatch), 21);
    EXPECT_EQ(cached(kSecondBatch), 0);
    // Back to normal frames: 30 and 29 make 59, with the second batch still absent, and the next
    // one is frame 60. From there 40 frames remain to the hundredth.
    stepFrames(29);
    EXPECT_EQ(cached(kSecondBatch), 0);
    stepFrames(1);
    EXPECT_EQ(cached(kFirstBatch) + cached(kSecondBatch), 47);
    EXPECT_EQ(framesUntil<MainMenuScene>(100), 40);
}

TEST_F(SplashAndLoadingTest, AnimationFilesThatCannotBeReadAreCountedInOneMessageBeforeTheMenu) {
    flow()->SetGameLoadingScreen();
    stepFrames(1);
    // The animation files are gone from here on.
    const std::string empty = support::tempPath("empty");
    // The files vanish after the first frame, well before frame 30, so both batches meet an empty
    // folder.
    std::filesystem::create_directories(empty);
    FileUtils::shared().setSearchRoot(empty);
    mBoxes.clear();
    // With the frame already stepped this reaches the last frame but one. The message must wait
    // for the last frame, so that all failures of both batches, 21 + 26 = 47, end up in one box.
    stepFrames(GameLoadingScene::kLastFrame - 2);
    EXPECT_TRUE(mBoxes.shown().empty());
    stepFrames(1);
    ASSERT_EQ(mBoxes.shown().size(), 1u);
    EXPECT_EQ(mBoxes.shown()[0].message,
              "47 animation files cannot be read (the first: Sprites/Animation/k4vstart.anim): the game cannot show "
              "its characters.");
    EXPECT_EQ(mBoxes.shown()[0].title, "Damaged file");
    std::filesystem::remove_all(empty);
}

TEST_F(SplashAndLoadingTest, ASecondLoadingScreenCountsItsOwnHundredFrames) {
    flow()->SetGameLoadingScreen();
    ASSERT_EQ(framesUntil<MainMenuScene>(200), 100);
    flow()->SetGameLoadingScreen();
    ASSERT_NE(top<GameLoadingScene>(), nullptr);
    // The static percentage still stood at 100 from the first run. It must start from 0 again, or
    // the second screen would finish too soon.
    EXPECT_EQ(GameLoadingScene::mLoadPercentage, 0);
    EXPECT_EQ(framesUntil<MainMenuScene>(200), 100);
}

TEST_F(SplashAndLoadingTest, WithAdvertisementsTheInterstitialIsAskedForAndTheReportThatItClosedMovesOn) {
    // The application object is kept alive for the whole test but not run; launch() starts the
    // flow.
    platform::RefPtr<GameApplication> app = adopt(new GameApplication(ScreenTable{}));
    launch("ads");  // one second, AdMob
    EXPECT_EQ(mBridges.calls(), (std::vector<std::string>{"initAds(1)"}));
    stepFrames(61);
    EXPECT_EQ(mBridges.calls(), (std::vector<std::string>{"initAds(1)", "showInterstitialAds()"}));
    // These four seconds must stay below SplashScene::kInterstitialTimeout, or the splash would
    // move on without an answer.
    stepFrames(4 * 60);
    ASSERT_NE(top<SplashScene>(), nullptr) << "the splash waits for the advertisement's answer";

    // The report used here is that of a failed advertisement, and it ends the wait by the next
    // frame.
    activity_natives::OnAdFailed();
    EXPECT_EQ(framesUntil<GameLoadingScene>(2), 1);
}

TEST_F(SplashAndLoadingTest, WithAdvertisementsAndNoAnswerTheSplashMovesOnAfterItsTimeOut) {
    launch("ads");
    const int frames = framesUntil<GameLoadingScene>(10 * 60);
    // The splash's own second comes first and the wait for the advertisement after it, so the two
    // add up. The limit of 600 frames above must stay larger than this sum.
    EXPECT_NEAR(frames, 60 + SplashScene::kInterstitialTimeout * 60, 2);
    EXPECT_EQ(starting(mBridges.calls(), "showInterstitialAds()").size(), 1u);
}

TEST_F(SplashAndLoadingTest, SplashAdvertisementScreenShowsItsTitleAndItsCloseItemLeadsToLoading) {
    Director::shared().runWithScene(SplashAdsScene::scene());
    stepFrames(1);
    SplashAdsScene* screen = top<SplashAdsScene>();
    ASSERT_NE(screen, nullptr);
    auto* title = dynamic_cast<SystemFontLabel*>(screen->getChildByTag(SplashAdsScene::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Splash Full Screen Ads");
    EXPECT_EQ(title->getPosition(), (Vec2{400, 430}));

    // The menu and its item are found by position, so this relies on the menu being the screen's
    // first child.
    auto* menu = dynamic_cast<Menu*>(screen->getChildren()[0]);
    ASSERT_NE(menu, nullptr);
    auto* close = dynamic_cast<MenuItemLabel*>(menu->getChildren()[0]);
    ASSERT_NE(close, nullptr);
    const Size closeSize = close->getContentSize();
    // An empty label would make the position below meaningless and give the tap nothing to hit.
    ASSERT_GT(closeSize.width, 0);
    EXPECT_EQ(close->getPosition(), (Vec2{closeSize.width / 2, 480 - closeSize.height}));
    tapOn(close);
    EXPECT_NE(top<GameLoadingScene>(), nullptr);
}

}  // namespace
}  // namespace screens_test
