#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"
#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"
#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "YIVExtensions/YIVCommon/Textbox/TextCache.h"
#include "app/GameApplication.h"
#include "gameplay/CZukdax.h"
#include "gameplay/MainMenuHint.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ControlButton.h"
#include "screens/GameOverPopUpScene.h"
#include "screens/GameWorldScene.h"
#include "screens/HelpPopUpScene.h"
#include "screens/MainMenuScene.h"
#include "screens/PauseMenuPopUpScene.h"
#include "support/HeadlessTest.h"
#include "support/RecordingAudioEngine.h"
#include "support/RecordingBridges.h"
#include "support/TempPath.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Android key codes of a handset.
constexpr int kUp = 19, kDown = 20, kLeft = 21, kRight = 22, kSelect = 51, kSelectAlt = 99;
constexpr int kPause = 104, kPauseAlt = 105;

// The game as it ships (the 800x480 set, copied into a temporary folder) with its
// configuration switched to handset keys, launched by the game's own application object
// with the Java side recorded. Nothing but keys reaches it.
class HandsetPathTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        mRoot = support::tempPath("assets");
        fs::create_directories(mRoot);
        fs::copy(ZUKDAX_ASSETS "/Resource800x480", mRoot + "/Resource800x480", fs::copy_options::recursive);
        switchOnHandset(mRoot + "/Resource800x480/01config.xml");
        FileUtils::shared().setSearchRoot(mRoot);
        FileUtils::shared().setPopupNotify(false);
        mBridges.folders = {"Resource800x480"};
        MainMenuHint::m_showHint = true;
    }

    void TearDown() override {
        yiv::ScreenFlowHandler::sharedScreenFlowHandler()->reset();
        if (CZukdax::mZukDaxGame) {
            CZukdax::mZukDaxGame->release();
            CZukdax::mZukDaxGame = nullptr;
        }
        HeadlessTest::TearDown();
        TargetResourceUtil::reset();
        YIVTargetResolve::reset();
        yiv::ConfigurationManager::sharedConfigurationManager()->reset();
        AdsInterface::sharedAdsInterface()->reset();
        yiv::TextCache::sharedTextCache()->reset();
        FileUtils::shared().reset();
        HandSet::mEnabled = false;
        BaseScene::m_mute = false;
        MainMenuHint::m_showHint = true;
        fs::remove_all(mRoot);
    }

    static void switchOnHandset(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string config = text.str();
        const std::string off = "<handset support=\"off\"/>";
        const std::size_t at = config.find(off);
        ASSERT_NE(at, std::string::npos) << "the shipped configuration names the handset switch";
        config.replace(at, off.size(), "<handset support=\"on\"/>");
        std::ofstream(path) << config;
    }

    // A key goes down, a frame passes, it comes up, and a frame shows what it did.
    void key(int code) {
        pressKey(code);
        stepFrames(1);
        releaseKey(code);
        stepFrames(1);
    }

    template <class Screen>
    static Screen* top() {
        std::vector<Scene*> scenes = Director::shared().getRunningScenes();
        return scenes.empty() ? nullptr : dynamic_cast<Screen*>(scenes.back()->getChildByTag(1));
    }
    // Steps frames until a Screen is on top; false when it is not there after `limit`.
    template <class Screen>
    bool stepUntilOnTop(int limit) {
        for (int frame = 0; frame < limit && !top<Screen>(); ++frame) stepFrames(1);
        return top<Screen>() != nullptr;
    }

    // The selector of the focused button of the top screen.
    template <class Screen>
    static std::string focus() {
        Screen* screen = top<Screen>();
        ControlButton* button = screen ? HandSet::FindHoverObject(screen->GetUIRegistry()) : nullptr;
        auto* record = button ? dynamic_cast<TabIndex*>(button->getUserObject()) : nullptr;
        return record && record->GetName() ? record->GetName() : "";
    }

    template <class Screen>
    static Node* node(const std::string& key) {
        Screen* screen = top<Screen>();
        return screen ? dynamic_cast<Node*>(screen->GetUIRegistry()->objectForKey(key)) : nullptr;
    }

    int callsOf(const std::string& call) const {
        int count = 0;
        for (const std::string& c : mBridges.calls()) count += c.rfind(call, 0) == 0;
        return count;
    }

    int callsWith(const std::string& text) const {
        int count = 0;
        for (const std::string& c : mBridges.calls()) count += c.find(text) != std::string::npos;
        return count;
    }

    // The Java web view reports the page ready, as it does once the page has loaded.
    void helpPageLoads() {
        ASSERT_EQ(callsOf("initWebView("), ++mPagesOpened);
        EXPECT_EQ(callsWith("help_handset.html"), mPagesOpened) << "the handset page";
        WebViewBackend::pageReadyHandler()();
        stepFrames(1);
    }

    // Select, up and down on the help page: the page scrolls both ways, then back closes it.
    void scrollAndCloseHelp() {
        EXPECT_EQ(focus<HelpPopUpScene>(), "btnback");
        key(kDown);
        EXPECT_EQ(focus<HelpPopUpScene>(), "btnup");
        key(kSelect);
        EXPECT_EQ(callsOf("scrollWebView(1)"), ++mScrolls);
        key(kDown);
        EXPECT_EQ(focus<HelpPopUpScene>(), "btndwn");
        key(kSelectAlt);
        EXPECT_EQ(callsOf("scrollWebView(2)"), mScrolls);
        key(kUp);
        key(kUp);
        EXPECT_EQ(focus<HelpPopUpScene>(), "btnback");
        key(kSelect);
        EXPECT_EQ(top<HelpPopUpScene>(), nullptr);
        EXPECT_EQ(callsOf("removeWebView("), mPagesOpened);
    }

    static CZukdax& world() { return *CZukdax::mZukDaxGame; }

    // Steps until the start animation is over and the run takes taps.
    bool stepUntilRunning() {
        for (int frame = 0; frame < 1200 && !(CZukdax::mZukDaxGame && world().mGameState == 2); ++frame) stepFrames(1);
        return CZukdax::mZukDaxGame && world().mGameState == 2;
    }

    std::string mRoot;
    SdlPlatform mSdl;
    support::RecordingBridges mBridges;
    RecordingAudioEngine mAudio;
    RecordingLogSink mLog;
    int mPagesOpened = 0;
    int mScrolls = 0;
};

TEST_F(HandsetPathTest, MenuHelpPlayPauseAndGameOverAreReachedByKeysAlone) {
    GameApplication app;
    app.getVersionNumber("1.0");
    ASSERT_TRUE(app.run());
    ASSERT_TRUE(HandSet::mEnabled);

    // Splash and loading lead to the menu by themselves; play has the focus.
    ASSERT_TRUE(stepUntilOnTop<MainMenuScene>(60 * 10));
    stepFrames(2);
    EXPECT_EQ(focus<MainMenuScene>(), "btnplay");
    EXPECT_FALSE(node<MainMenuScene>("k4vbestplate")->isVisible()) << "no best distance yet";
    EXPECT_FALSE(node<MainMenuScene>("txt_menubest")->isVisible());

    // Settings opens the fold-out, which folds out to its left; left reaches help, which
    // opens over the menu.
    key(kDown);
    EXPECT_EQ(focus<MainMenuScene>(), "btnsetting");
    key(kSelect);
    stepFrames(60);
    ASSERT_TRUE(node<MainMenuScene>("btnhelp")->isVisible());
    key(kLeft);
    EXPECT_EQ(focus<MainMenuScene>(), "btnhelp");
    key(kSelect);
    ASSERT_NE(top<HelpPopUpScene>(), nullptr);
    helpPageLoads();
    scrollAndCloseHelp();
    ASSERT_NE(top<MainMenuScene>(), nullptr);

    // Up from help is play: the run starts, and select makes the pair jump.
    key(kUp);
    EXPECT_EQ(focus<MainMenuScene>(), "btnplay");
    key(kSelect);
    ASSERT_NE(top<GameWorldScene>(), nullptr);
    ASSERT_TRUE(stepUntilRunning());
    key(kSelect);
    EXPECT_EQ(world().mPlayer->mDaxState, 2) << "the fused jump";
    stepFrames(90);

    // Pause freezes the run; continue lets it go on.
    key(kPause);
    ASSERT_NE(top<PauseMenuPopUpScene>(), nullptr);
    stepFrames(60);
    EXPECT_EQ(focus<PauseMenuPopUpScene>(), "btncontinue");
    const std::int32_t paused = world().mDistance;
    stepFrames(120);
    EXPECT_EQ(world().mDistance, paused);
    key(kSelect);
    ASSERT_NE(top<GameWorldScene>(), nullptr);
    stepFrames(120);
    EXPECT_GT(world().mDistance, paused);

    // Paused again: help over the pause pop-up, then back to it and on to the main menu.
    key(kPauseAlt);
    ASSERT_NE(top<PauseMenuPopUpScene>(), nullptr);
    stepFrames(60);
    key(kRight);
    EXPECT_EQ(focus<PauseMenuPopUpScene>(), "btnhelp");
    key(kSelect);
    ASSERT_NE(top<HelpPopUpScene>(), nullptr);
    helpPageLoads();
    scrollAndCloseHelp();
    ASSERT_NE(top<PauseMenuPopUpScene>(), nullptr);
    key(kLeft);
    key(kDown);
    key(kDown);
    EXPECT_EQ(focus<PauseMenuPopUpScene>(), "btnmainmenu");
    key(kSelect);
    ASSERT_NE(top<MainMenuScene>(), nullptr);
    stepFrames(2);

    // A run left alone ends in the game-over pop-up with its distance; main menu from there.
    EXPECT_EQ(focus<MainMenuScene>(), "btnplay");
    key(kSelect);
    ASSERT_NE(top<GameWorldScene>(), nullptr);
    ASSERT_TRUE(stepUntilOnTop<GameOverPopUpScene>(60 * 600));
    stepFrames(60);
    GameOverPopUpScene* over = top<GameOverPopUpScene>();
    ASSERT_NE(over->scoreLabel(), nullptr);
    EXPECT_EQ(over->scoreLabel()->getString(), std::to_string(world().mDistance));
    EXPECT_EQ(focus<GameOverPopUpScene>(), "btnrestart");
    key(kRight);
    EXPECT_EQ(focus<GameOverPopUpScene>(), "btnmainmenu");
    key(kSelect);
    ASSERT_NE(top<MainMenuScene>(), nullptr);
    EXPECT_EQ(Director::shared().getRunningScenes().size(), 1u);

    // The menu now shows that run's distance as the best (the run left to the menu earlier
    // never ended, so it is not one).
    EXPECT_TRUE(node<MainMenuScene>("k4vbestplate")->isVisible());
    EXPECT_TRUE(node<MainMenuScene>("txt_menubest")->isVisible());
    int bestLabels = 0;
    for (const Node* child : top<MainMenuScene>()->getChildren())
        if (auto* label = dynamic_cast<const BitmapFontLabel*>(child))
            bestLabels += label->getString() == std::to_string(world().mDistance);
    EXPECT_EQ(bestLabels, 1);
}

}  // namespace
