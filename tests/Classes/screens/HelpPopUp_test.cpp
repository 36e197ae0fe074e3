/*
 * Checks the help pop-up from its opening to its closing, first against recorded bridge calls and
 * then against a page really drawn in the window. HelpPopUpTest opens the pop-up through the flow
 * handler and compares the web view calls left in mBridges. Opening asks for the web view, the
 * page's ready report or a time-out lets the keys in, and closing removes the web view before the
 * pop-up itself goes. HelpInTheWindowTest swaps in the desktop backend and reads the scrolling off
 * the renderer's draws.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "ScreensTest.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"
#include "app/GameApplication.h"
#include "platform/html/HtmlView.h"
#include "platform/render/SystemFontLabel.h"
#include "platform/scene/KeyDispatcher.h"
#include "screens/HelpPopUpScene.h"
#include "screens/MainMenuScene.h"
#include "support/RecordingRenderer.h"
#include "support/TempPath.h"

namespace screens_test {
namespace {

// Key codes as the platform delivers them. The bare 104 used further down is the handset's pause
// key, which closes the pop-up just as back does.
constexpr int kBack = KeyDispatcher::kKeyBack;
constexpr int kDown = 20, kUp = 19, kRight = 22, kLeft = 21, kSelect = 51;

class HelpPopUpTest : public ScreensTest {
protected:
    // The help pop-up over the main menu, shown.
    HelpPopUpScene* helpOverMenu() {
        // Each screen gets a frame of its own, so the menu is already displayed when the pop-up
        // goes over it. Tests that count frames must remember that the pop-up has had one frame
        // when this returns.
        flow()->SetMainMenuScreen();
        stepFrames(1);
        flow()->SetHelpPopUp();
        stepFrames(1);
        HelpPopUpScene* help = top<HelpPopUpScene>();
        EXPECT_NE(help, nullptr);
        return help;
    }

    static std::string page(const std::string& folder, const std::string& language, const std::string& file) {
        return "file:///android_asset/" + folder + "/Localization/Text/" + language + "/" + file;
    }

    // Finds the label by its type, since it is looked up among the direct children and not in the
    // registry. It returns the first match, so it cannot tell one label from two.
    static SystemFontLabel* versionLabel(HelpPopUpScene* help) {
        for (Node* child : help->getChildren())
            if (auto* label = dynamic_cast<SystemFontLabel*>(child)) return label;
        return nullptr;
    }
};

TEST_F(HelpPopUpTest, OverTheMenuItShowsThePageAndVersionAndTakesKeysOnceThePageIsReady) {
    yiv::ConfigurationManager::sharedConfigurationManager()->setVersionNumber("2.5.1");
    HelpPopUpScene* help = helpOverMenu();
    EXPECT_EQ(starting(mBridges.calls(), "initWebView"),
              (std::vector<std::string>{"initWebView(100,70,600,320," +
                                        page("Resource800x480", "EN", "help.html") + ")"}));
    SystemFontLabel* version = versionLabel(help);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "2.5.1");
    EXPECT_EQ(version->getPosition(), (Vec2{680, 40}));
    EXPECT_EQ(version->getDimensions(), (Size{200, 30}));
    EXPECT_FALSE(find(help, "btnup")->isVisible());
    EXPECT_FALSE(find(help, "btndwn")->isVisible());
    EXPECT_TRUE(find(help, "btnback")->isVisible());

    // Both closing keys are tried while no ready report has come. The pop-up must still be the
    // same object on top afterwards.
    for (int key : {kBack, 104}) clickKey(key);
    EXPECT_EQ(top<HelpPopUpScene>(), help) << "no keys before the page is ready";

    // The test plays the web view's part here by making the ready report itself.
    GameApplication::OnHelpInitialized();
    EXPECT_TRUE(help->isKeypadEnabled());
    EXPECT_TRUE(help->isTouchEnabled());

    bool closedBeforeRemoval = false;
    // The hook runs inside removeWebView, the one moment at which the order of closing can be
    // seen. By then the pop-up must have dropped its children and its input, yet still be the top
    // screen.
    mBridges.onRemove = [&] {
        closedBeforeRemoval = help->getChildrenCount() == 0 && !help->isKeypadEnabled() && !help->isTouchEnabled() &&
                              top<HelpPopUpScene>() == help;
    };
    clickKey(kBack);
    EXPECT_TRUE(closedBeforeRemoval) << "children and input go before the web view, the pop-up after it";
    MainMenuScene* menu = top<MainMenuScene>();
    ASSERT_NE(menu, nullptr);
    // Closing must hand input back to the menu below, or the player would be left on a screen that
    // ignores taps and keys.
    EXPECT_TRUE(find<ControlButton>(menu, "btnplay")->isEnabled());
    EXPECT_TRUE(menu->isKeypadEnabled());
}

TEST_F(HelpPopUpTest, OverThePausePopUpItClosesBackToThePausePopUp) {
    flow()->SetGameWorldScreen();
    flow()->SetPausePopUp();
    flow()->SetHelpPopUp();
    stepFrames(1);
    // The game screen, the pause pop-up and the help lie on one another. Closing the help must
    // take away one scene and leave two, not fall through to the game.
    ASSERT_EQ(Director::shared().getRunningScenes().size(), 3u);
    HelpPopUpScene* help = top<HelpPopUpScene>();
    ASSERT_NE(help, nullptr);
    GameApplication::OnHelpInitialized();
    EXPECT_TRUE(help->isKeypadEnabled());

    tapOn(find(help, "btnback"));
    EXPECT_EQ(starting(mBridges.calls(), "removeWebView()").size(), 1u);
    StandInPausePopUp* pause = top<StandInPausePopUp>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isKeypadEnabled());
    EXPECT_TRUE(pause->isTouchEnabled());
    EXPECT_EQ(Director::shared().getRunningScenes().size(), 2u);
}

TEST_F(HelpPopUpTest, APageThatNeverReportsReadyStillLetsTheKeysInAfterATimeOut) {
    HelpPopUpScene* help = helpOverMenu();
    // helpOverMenu() has already stepped one frame, so this stops two frames short of the time-out
    // at 60 frames a second. The four frames after it end two frames past it, which leaves room
    // for rounding in the summed frame times.
    stepFrames(static_cast<int>(HelpPopUpScene::kKeysTimeout * 60) - 3);
    EXPECT_FALSE(help->isKeypadEnabled());
    stepFrames(4);
    EXPECT_TRUE(help->isKeypadEnabled());
    clickKey(104);
    EXPECT_NE(top<MainMenuScene>(), nullptr);
    EXPECT_EQ(starting(mBridges.calls(), "removeWebView()").size(), 1u);
}

TEST_F(HelpPopUpTest, InHandsetModeKeysAloneGoFromTheMenuThroughHelpAndItsScrollingToAGame) {
    configure("handset");
    flow()->SetMainMenuScreen();
    stepFrames(1);
    for (int key : {kDown, kSelect, kRight, kSelect}) clickKey(key);  // settings, open, help, press
    stepFrames(1);
    HelpPopUpScene* help = top<HelpPopUpScene>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(mLog.contains("Handset enabled!"));
    EXPECT_EQ(starting(mBridges.calls(), "initWebView").at(0),
              "initWebView(100,70,600,320," + page("Resource800x480", "EN", "help_handset.html") + ")");
    EXPECT_TRUE(find(help, "btnup")->isVisible());
    EXPECT_TRUE(find(help, "btndwn")->isVisible());

    GameApplication::OnHelpInitialized();
    // The focus starts on btnback. Down and select press btnup, giving scrollWebView(1); down and
    // select press btndwn, giving scrollWebView(2); two ups return to btnback, and the last select
    // closes the pop-up.
    for (int key : {kDown, kSelect, kDown, kSelect, kUp, kUp, kSelect}) clickKey(key);
    EXPECT_EQ(starting(mBridges.calls(), "scrollWebView"), (std::vector<std::string>{"scrollWebView(1)", "scrollWebView(2)"}));
    ASSERT_NE(top<MainMenuScene>(), nullptr);
    EXPECT_EQ(starting(mBridges.calls(), "removeWebView()").size(), 1u);

    stepFrames(1);  // the menu is displayed again
    for (int key : {kLeft, kUp, kSelect}) clickKey(key);  // settings, play, press
    EXPECT_NE(top<StandInGameScreen>(), nullptr);
}

TEST_F(HelpPopUpTest, AnOrientationChangeReloadsTheLayoutWithOneVersionLabel) {
    HelpPopUpScene* help = helpOverMenu();
    // Comparing the counts shows what versionLabel() cannot: a reload that added a second label
    // without removing the first would leave one child more.
    const std::size_t children = help->getChildrenCount();
    help->OnOrientationChanged();
    EXPECT_EQ(help->getChildrenCount(), children);
    EXPECT_NE(versionLabel(help), nullptr);
}

TEST_F(HelpPopUpTest, PageAddressTakesTheLanguageAndAResourceFolderOfAnyLength) {
    // The name is 158 characters long, so an address built in a short fixed buffer would be cut
    // off or overrun.
    const std::string folder = "Resource" + std::string(150, 'x');
    const std::filesystem::path root = support::tempPath("assets");
    std::filesystem::create_directories(root / folder);
    std::filesystem::copy_file(ZUKDAX_FIXTURES "/screens/Resource800x480/res.cfg", root / folder / "res.cfg");
    FileUtils::shared().setSearchRoot(root.string());
    FileUtils::shared().setLanguageCode("FR");
    mBridges.folders = {folder};
    // Set-up has already chosen a resource set. Without these resets that choice would stand, and
    // the new search root and folder would not show in the address.
    TargetResourceUtil::reset();
    YIVTargetResolve::reset();

    Director::shared().runWithScene(HelpPopUpScene::scene());
    stepFrames(1);
    // The folder goes before the assertions, because a failing ASSERT leaves the test at once and
    // would leave the folder behind.
    std::filesystem::remove_all(root);
    ASSERT_EQ(starting(mBridges.calls(), "initWebView").size(), 1u);
    const std::string call = starting(mBridges.calls(), "initWebView")[0];
    // Just the end of the call is compared, so the web view's rectangle plays no part in this
    // test.
    EXPECT_TRUE(call.ends_with(page(folder, "FR", "help.html") + ")")) << call;
}

// The help pop-up with the page drawn inside the window, as where no Java side runs.
class HelpInTheWindowTest : public HelpPopUpTest {
protected:
    void SetUp() override {
        HelpPopUpTest::SetUp();
        // The desktop backend goes in after the base set-up, and the one it replaces is kept for
        // TearDown. The ready handler must be set as well, since here the backend and not the test
        // reports the page ready.
        mPrevious = WebViewBackend::install(&mDesktop);
        WebViewBackend::setPageReadyHandler(&GameApplication::OnHelpInitialized);
        Director::shared().setRenderer(&mRenderer);
    }
    void TearDown() override {
        // The handler and the backend are taken off first, so that the base tear-down runs with
        // the earlier backend in place again.
        WebViewBackend::setPageReadyHandler(nullptr);
        WebViewBackend::install(mPrevious);
        HelpPopUpTest::TearDown();
    }

    // Where each text texture drawn once in the frame sits (its top, in world units).
    std::map<const Texture*, float> textTops() const {
        // Text is told from pictures by its texture having no file path, and page text from other
        // text by the page's clip. In world units, counted from the bottom, that clip starts at
        // 480 - 70 - 320 = 90.
        std::map<const Texture*, float> tops, once;
        std::map<const Texture*, int> uses;
        for (const auto& draw : mRenderer.draws())
            if (draw.texture && draw.texture->getPath().empty() && draw.clip == mPageClip) {
                tops[draw.texture] = draw.vertices[2].y;
                ++uses[draw.texture];
            }
        // A texture drawn several times in a frame has no single position, so it is left out and
        // cannot be matched with the wrong copy.
        for (const auto& [texture, top] : tops)
            if (uses[texture] == 1) once[texture] = top;
        return once;
    }

    DesktopWebViewBackend mDesktop;
    WebViewBackend* mPrevious = nullptr;
    RecordingRenderer mRenderer;
    // "help_view_node" of the fixture layout: 100,70 600x320 in view pixels.
    const std::optional<Rect> mPageClip = Rect(100, 90, 600, 320);
};

TEST_F(HelpInTheWindowTest, HandsetKeysScrollThePageByAQuarterOfTheViewAndBackTakesItAway) {
    configure("handset");
    flow()->SetMainMenuScreen();
    stepFrames(1);
    flow()->SetHelpPopUp();
    stepFrames(1);
    HelpPopUpScene* help = top<HelpPopUpScene>();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(mDesktop.view(), nullptr);
    // The view hangs on the scene, beside the pop-up's layer, so removing the layer's children
    // would not take it away.
    EXPECT_EQ(mDesktop.view()->getParent(), topScene());
    EXPECT_EQ(mDesktop.view()->getPagePath(), "Resource800x480/Localization/Text/EN/help_handset.html");
    EXPECT_TRUE(help->isKeypadEnabled()) << "ready once laid out, long before the time-out";
    const std::map<const Texture*, float> before = textTops();
    ASSERT_GE(before.size(), 10u);

    // The expected step follows the view's height of 320; a share of a quarter makes it 80 units.
    const float step = 320 * DesktopWebViewBackend::kScrollShare;
    // Measures against the first frame, not the last one. Text scrolled into or out of view has no
    // partner and is skipped, so at least five matches are demanded to keep the check from passing
    // on nothing. A positive distance means the text went up.
    const auto movedBy = [&](float distance) {
        const std::map<const Texture*, float> now = textTops();
        int compared = 0;
        for (const auto& [texture, top] : before)
            if (auto found = now.find(texture); found != now.end()) {
                EXPECT_FLOAT_EQ(found->second - top, distance);
                ++compared;
            }
        EXPECT_GE(compared, 5);
    };
    for (int key : {kDown, kDown, kSelect}) clickKey(key);  // down to "btndwn", press
    stepFrames(1);
    movedBy(step);
    for (int key : {kUp, kSelect}) clickKey(key);  // "btnup", press
    stepFrames(1);
    // Up must undo down exactly, which brings the text back to where it was in the first frame.
    movedBy(0);

    for (int key : {kUp, kSelect}) clickKey(key);  // "btnback", press
    EXPECT_EQ(mDesktop.view(), nullptr);
    stepFrames(1);
    EXPECT_NE(top<MainMenuScene>(), nullptr);
    // Looks through all scenes still running, since a view left on any of them would go on being
    // drawn over the game.
    for (Scene* scene : Director::shared().getRunningScenes())
        for (Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<HtmlView*>(child), nullptr);
}

TEST_F(HelpInTheWindowTest, AMissingPageShowsANoticeAndThePopUpTakesKeysAtTheNextFrame) {
    // The language is switched before the pop-up opens because the page's address is put together
    // at that point.
    FileUtils::shared().setLanguageCode("FR");
    HelpPopUpScene* help = helpOverMenu();
    ASSERT_NE(mDesktop.view(), nullptr);
    EXPECT_TRUE(mLog.contains("The page Resource800x480/Localization/Text/FR/help.html cannot be read"));
    stepFrames(1);
    EXPECT_TRUE(help->isKeypadEnabled());
    EXPECT_FALSE(textTops().empty()) << "the notice";
    clickKey(kBack);
    EXPECT_EQ(mDesktop.view(), nullptr);
}

}  // namespace
}  // namespace screens_test
