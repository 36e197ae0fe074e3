/*
 * Runs GameApplication headless, with test screens in place of the real ones, and checks its
 * launch, its reactions to focus, background, ad and help notices, and the native entry points.
 * Asset, ad, volume and screen creation calls land in one list in mBridges, which lets a single
 * comparison check their order. Much of the application's work waits for the next tick, so the
 * tests look at the state before and after stepFrames(). launchIntoTheGame() gives most of them
 * their starting point, and startAgain() separates the cases of a table.
 */
#include "app/GameApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "app/ActivityNatives.h"
#include "platform/app/SharedState.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/TouchDispatcher.h"
#include "support/HeadlessTest.h"
#include "support/RecordingAudioEngine.h"
#include "support/RecordingBridges.h"
#include "support/TestScreens.h"

namespace {

using platform::Director;
using platform::FileUtils;
using platform::Scene;
using support::TestScreen;
using support::testScreenOf;
using yiv::ScreenFlowHandler;
using yiv::ScreenId;

// Writes the volume changes into the bridges' list too, so the launch reads as one sequence.
class NotingAudio : public platform::RecordingAudioEngine {
public:
    explicit NotingAudio(support::RecordingBridges& bridges) : mBridges(bridges) {}
    void setEffectsVolume(float volume) override {
        RecordingAudioEngine::setEffectsVolume(volume);
        // std::to_string prints six decimals, so a volume of 1 is noted as
        // "setEffectsVolume(1.000000)", the text the launch test compares with.
        mBridges.note("setEffectsVolume(" + std::to_string(volume) + ")");
    }
    void setBackgroundMusicVolume(float volume) override {
        RecordingAudioEngine::setBackgroundMusicVolume(volume);
        mBridges.note("setBackgroundMusicVolume(" + std::to_string(volume) + ")");
    }

private:
    support::RecordingBridges& mBridges;
};

class GameApplicationTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/resources");
        FileUtils::shared().setPopupNotify(false);
        // The launch has these two folders to choose from; LaunchRunsItsStepsInOrder expects it to
        // settle on the second.
        mBridges.folders = {"Resource320", "Resource800x480"};
        yiv::ConfigurationManager::sharedConfigurationManager()->reset();
        AdsInterface::sharedAdsInterface()->reset();
        HandSet::mEnabled = false;
    }
    void TearDown() override {
        // The singletons outlive a test, so whatever a launch left in them is cleared here and
        // would otherwise reach the next test.
        flow().reset();
        TargetResourceUtil::reset();
        YIVTargetResolve::reset();
        yiv::ConfigurationManager::sharedConfigurationManager()->reset();
        AdsInterface::sharedAdsInterface()->reset();
        HandSet::mEnabled = false;
        HeadlessTest::TearDown();
    }

    static ScreenFlowHandler& flow() { return *ScreenFlowHandler::sharedScreenFlowHandler(); }
    static std::vector<Scene*> scenes() { return Director::shared().getRunningScenes(); }
    // A scene carries its screen as the child with tag 1, so that child is compared and not the
    // scene itself.
    static bool is(ScreenId id, Scene* scene) { return flow().isScreen(id, scene->getChildByTag(1)); }

    // Every screen as a test screen whose creation is noted.
    ScreenTable testScreens() {
        ScreenTable table;
        auto add = [&](ScreenId id, yiv::ScreenFactory factory) {
            // The wrapper needs its own copy of the old creator, since calling factory.create from
            // inside the replacement would call the wrapper again. It also captures the fixture,
            // so the table must not be used after the test has ended.
            auto create = factory.create;
            factory.create = [this, id, create] {
                mBridges.note(std::string("create ") + yiv::screenName(id));
                return create();
            };
            table.emplace_back(id, factory);
        };
        add(ScreenId::Splash, support::testFactory<ScreenId::Splash>());
        add(ScreenId::Loading, support::testFactory<ScreenId::Loading>());
        add(ScreenId::MainMenu, support::testFactory<ScreenId::MainMenu>());
        add(ScreenId::GameWorld, support::testFactory<ScreenId::GameWorld>());
        add(ScreenId::Pause, support::testFactory<ScreenId::Pause>());
        add(ScreenId::GameOver, support::testFactory<ScreenId::GameOver>());
        add(ScreenId::Help, support::testFactory<ScreenId::Help>());
        return table;
    }

    // A launched application showing the game, one frame later.
    void launchIntoTheGame(GameApplication& app) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // carry on without a game on screen.
        ASSERT_TRUE(app.run());
        ASSERT_TRUE(flow().SetGameWorldScreen());
        stepFrames();
        // Drops what the launch recorded, so that later counts such as resumes() start from zero
        // with the game showing.
        mBridges.clear();
        mAudio.clear();
    }

    // A new process's state, for the next case of a table.
    void startAgain() {
        // The view size and the file settings are given again after the shared state is reset.
        // mBridges is not cleared, so a table case that checks its calls has to clear it.
        platform::resetSharedState();
        flow().reset();
        TargetResourceUtil::reset();
        YIVTargetResolve::reset();
        useView({800, 480});
        FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/resources");
        FileUtils::shared().setPopupNotify(false);
        mAudio.clear();
    }

    // Counts since the last mAudio.clear(), matching the whole text of the call.
    int resumes() const {
        return static_cast<int>(std::count(mAudio.calls().begin(), mAudio.calls().end(), "resumeBackgroundMusic()"));
    }

    // Must stay ahead of mAudio, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    support::RecordingBridges mBridges;
    NotingAudio mAudio{mBridges};
    platform::SdlPlatform mSdl;
    platform::RecordingLogSink mLog;
};

TEST_F(GameApplicationTest, LaunchRunsItsStepsInOrder) {
    GameApplication app(testScreens());
    // With the view taken away first, the check after run() proves that the launch sets it.
    Director::shared().setOpenGLView(nullptr);
    ASSERT_TRUE(app.run());
    EXPECT_EQ(Director::shared().getOpenGLView(), &platform::GLView::shared());
    EXPECT_EQ(mBridges.calls(),
              (std::vector<std::string>{"listAssetFolders()", "setEffectsVolume(1.000000)",
                                        "setBackgroundMusicVolume(1.000000)", "initAds(1)", "GetConfigurationData()",
                                        "create loading"}));
    // The configuration was read from inside the chosen set: only it enables ads and keys.
    EXPECT_EQ(FileUtils::shared().getResourceDirectory(), "Resource800x480/");
    EXPECT_TRUE(HandSet::mEnabled);
    EXPECT_DOUBLE_EQ(Director::shared().getAnimationInterval(), 1.0 / 60);
    EXPECT_TRUE(mLog.contains("Register Ads of AdMob "));
}

TEST_F(GameApplicationTest, LanguageIsTheDevicesWhenItsProbeReadsElseEnglish) {
    struct Case {
        int device;
        const char* code;
    };
    for (Case c : {Case{0, "EN"}, Case{4, "DE"}, Case{2, "EN"}, Case{9, "EN"}, Case{-1, "EN"}}) {
        SCOPED_TRACE(c.device);
        // No case expects this code, so a case passes only if run() replaced it. Device 4 gives
        // DE; 0, 2, 9 and -1 all end at EN.
        FileUtils::shared().setLanguageCode("RU");
        GameApplication app(testScreens());
        app.setCurrentLanguage(c.device);
        app.run();
        EXPECT_EQ(FileUtils::shared().getLanguageCode(), c.code);
        // The case's application still exists here and is destroyed at the end of the loop body,
        // after the shared state was reset.
        startAgain();
    }
}

TEST_F(GameApplicationTest, FocusChangeOverTheGameResumesMusicAndPausesNextTick) {
    struct Case {
        bool screenOn;
        int resumes;
    };
    // The reported screen state decides only about the music: true gives one resume, false none.
    // The pause pop-up opens in both cases, taking the scenes from one to two.
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.screenOn);
        GameApplication app(testScreens());
        launchIntoTheGame(app);
        app.isScreenOnAndUnlocked(c.screenOn);
        app.WindowsFocusChanged();
        EXPECT_EQ(scenes().size(), 1u) << "nothing before the next tick";
        stepFrames();
        EXPECT_EQ(resumes(), c.resumes);
        ASSERT_EQ(scenes().size(), 2u);
        EXPECT_TRUE(is(ScreenId::Pause, scenes()[1]));
        startAgain();
    }
}

TEST_F(GameApplicationTest, FocusChangeOverAPopUpOrNoScreenOpensNothing) {
    GameApplication app(testScreens());
    app.isScreenOnAndUnlocked(true);
    Director::shared().setOpenGLView(&platform::GLView::shared());
    app.WindowsFocusChanged();  // no running scene yet
    stepFrames();
    // Clears the audio record as well, so the one resume counted at the end belongs to the second
    // focus change. The two scenes expected there are the game and the pop-up; a third would mean
    // that pause was opened on top of it.
    launchIntoTheGame(app);
    flow().SetPausePopUp();
    stepFrames();
    app.WindowsFocusChanged();
    stepFrames();
    EXPECT_EQ(scenes().size(), 2u);
    EXPECT_EQ(resumes(), 1) << "music still resumes over a pop-up";
}

TEST_F(GameApplicationTest, BackgroundDropsTouchesOnlyWithTheGameOnTop) {
    GameApplication app(testScreens());
    launchIntoTheGame(app);
    TestScreen* game = testScreenOf(scenes()[0]);
    game->setTouchEnabled(true);
    platform::TouchDispatcher& touches = Director::shared().getTouchDispatcher();
    // Without this the later check that the game is no longer a delegate would pass even if it had
    // never been one.
    ASSERT_TRUE(touches.hasDelegate(game));

    app.applicationDidEnterBackground();
    EXPECT_TRUE(Director::shared().isAnimationStopped());
    EXPECT_FALSE(touches.hasDelegate(game));
    EXPECT_EQ(mAudio.calls(), (std::vector<std::string>{"pauseAllEffects()", "pauseBackgroundMusic()"}));
    mAudio.clear();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(Director::shared().isAnimationStopped());
    EXPECT_TRUE(mAudio.calls().empty()) << "foreground resumes no sound";

    // Going to the background took the game off the dispatcher, so its touches are switched on
    // again before the second half covers it with a pop-up.
    game->setTouchEnabled(true);
    flow().SetPausePopUp();
    stepFrames();
    TestScreen* pause = testScreenOf(scenes()[1]);
    pause->setTouchEnabled(true);
    app.applicationDidEnterBackground();
    EXPECT_TRUE(touches.hasDelegate(pause)) << "a pop-up on top keeps its touches";
}

TEST_F(GameApplicationTest, PausePushedWhileAFocusCallbackWaitsDoesNotComeBackAfterContinue) {
    GameApplication app(testScreens());
    launchIntoTheGame(app);
    app.isScreenOnAndUnlocked(true);
    // Leaves a callback waiting for the next tick. Opening the pop-up in the same frame cancels it
    // but does its music step at once, hence one resume before a frame has passed. The frames
    // after Continue would bring up a second pause or a second resume if the callback were still
    // alive.
    app.WindowsFocusChanged();
    flow().SetPausePopUp();  // the pause key in the same frame
    EXPECT_EQ(resumes(), 1) << "the cancelled callback's music step is done at once";
    stepFrames(2);
    flow().RemoveCurrentPopUp(nullptr);  // Continue
    stepFrames(3);
    EXPECT_EQ(scenes().size(), 1u);
    EXPECT_EQ(resumes(), 1);
}

TEST_F(GameApplicationTest, GameOverCancelsAWaitingFocusCallback) {
    GameApplication app(testScreens());
    launchIntoTheGame(app);
    app.isScreenOnAndUnlocked(true);
    app.WindowsFocusChanged();
    // Unlike the pause pop-up, game over drops the waiting callback together with its music step,
    // so no resume is recorded. The second scene is game over itself, with no pause above it.
    flow().SetGameOverPopUp();
    stepFrames(3);
    ASSERT_EQ(scenes().size(), 2u);
    EXPECT_TRUE(is(ScreenId::GameOver, scenes()[1]));
    EXPECT_EQ(resumes(), 0);
}

TEST_F(GameApplicationTest, AdFailureReachesTheTopScreenOnTheNextTick) {
    GameApplication app(testScreens());
    launchIntoTheGame(app);
    TestScreen* game = testScreenOf(scenes()[0]);
    app.HandleAdFalied();
    // The failure is only queued by the call; the screen hears of it once frames run.
    EXPECT_EQ(game->adFailures, 0);
    stepFrames(2);
    EXPECT_EQ(game->adFailures, 1);
    // ASSERT rather than EXPECT, because the next line calls through this pointer.
    ASSERT_EQ(AdsBackend::adFailureHandler(), &GameApplication::ReportAdFailure) << "the Java side's notice";
    AdsBackend::adFailureHandler()();
    stepFrames(2);
    EXPECT_EQ(game->adFailures, 2);
}

TEST_F(GameApplicationTest, HelpPageReadySwitchesTheHelpPopUpsInputOn) {
    GameApplication app(testScreens());
    launchIntoTheGame(app);
    GameApplication::OnHelpInitialized();  // no help open: nothing happens
    flow().SetHelpPopUp();
    stepFrames();
    TestScreen* help = testScreenOf(scenes()[1]);
    // Turned off by hand so that the check below can only pass if the notice turned it on.
    help->setKeypadEnabled(false);
    GameApplication::OnHelpInitialized();
    EXPECT_TRUE(help->isKeypadEnabled());
    EXPECT_TRUE(help->isTouchEnabled());
    EXPECT_FALSE(testScreenOf(scenes()[0])->isTouchEnabled()) << "the covered game stays off";
}

TEST_F(GameApplicationTest, HandsetModeStaysAsTheConfigurationSetIt) {
    GameApplication app(testScreens());
    app.run();
    // SetUp() left the flag false, so it was the launch that set it. The native call with false
    // must then leave it alone.
    ASSERT_TRUE(HandSet::mEnabled);
    activity_natives::SetHandsetEnabled(false);
    EXPECT_TRUE(HandSet::mEnabled);
}

// Uses no fixture, as the calls have to come before an application exists. The first three only
// have to return; the screen report is stored and handed to the next application constructed.
TEST(ActivityNativesTest, NativesBeforeTheApplicationAreKeptOrIgnored) {
    ASSERT_EQ(GameApplication::shared(), nullptr);
    activity_natives::OnWindowsFocusChanged();
    activity_natives::SetHandsetEnabled(true);
    activity_natives::OnHelpInitialized();
    activity_natives::isScreenOnAndUnlocked(true);
    GameApplication app{ScreenTable{}};
    EXPECT_TRUE(app.screenOnAndUnlocked());
    // Built while the first application is still alive, yet it starts from false because the first
    // one has used up the stored report.
    GameApplication later{ScreenTable{}};
    EXPECT_FALSE(later.screenOnAndUnlocked()) << "the early report is used once";
}

TEST_F(GameApplicationTest, ASecondSurfaceRestoresAndLaunchesNothing) {
    class Observer : public platform::Ref {
    public:
        int heard = 0;
        void hear(platform::Ref*) { ++heard; }
    };
    // adopt() takes over the reference that new created, so the observer is freed when this
    // pointer goes.
    platform::RefPtr<Observer> observer = platform::adopt(new Observer());
    platform::NotificationCenter::shared().addObserver(
        observer.get(), platform::handler<platform::SenderHandler>(&Observer::hear), "event_come_to_foreground");
    Director::shared().setOpenGLView(nullptr);
    // The first surface creates the application. The bridge calls are then cleared, so an empty
    // list after the second nativeInit() shows that nothing was launched again.
    activity_natives::nativeInit(800, 480);
    ASSERT_NE(GameApplication::shared(), nullptr);
    mBridges.clear();
    activity_natives::nativeInit(800, 480);
    EXPECT_TRUE(mBridges.calls().empty());
    // Counts over both surfaces, so the notification was sent exactly once in all.
    EXPECT_EQ(observer->heard, 1);
    // The notification center is shared and outlasts this test, so the observer is taken out
    // before its last reference goes.
    platform::NotificationCenter::shared().removeObserver(observer.get(), "event_come_to_foreground");
}

}  // namespace
