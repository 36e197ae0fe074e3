/*
 * Walks from the splash screen to the help pop-up, draws the frames into an offscreen target and
 * saves a picture at each stop. SetUp makes a target of the view's size and gives the director a
 * renderer on it, so stepping frames paints the picture that save writes and at reads. Pixel
 * checks compare flat colours of the fixture pictures and are therefore skipped when another asset
 * tree is drawn.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ScreensTest.h"
#include "YIVExtensions/YIVCommon/Textbox/TextCache.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/scene/GLView.h"
#include "screens/GameLoadingScene.h"
#include "screens/MainMenuScene.h"

namespace screens_test {
namespace {

// The way in as a player sees it, drawn by the SDL software renderer as the headless host
// draws, each step saved as ZUKDAX_SCREENSHOTS/<resource set>_<language>_<step>.png. On the
// fixtures the pictures are checked; with ZUKDAX_SCREEN_ASSETS naming an asset tree (and
// optionally ZUKDAX_SCREEN_SIZE, such as 1280x720, and ZUKDAX_SCREEN_LANGUAGE, such as RU)
// the game's own assets are drawn instead, for a person to look at.
class ScreenPicturesTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // This may change the view's size, so it comes before the frame size is read for the
        // target.
        if (const char* assets = std::getenv("ZUKDAX_SCREEN_ASSETS")) useGameAssets(assets);
        const Size frame = GLView::shared().getFrameSize();
        mTarget = SdlOffscreenTarget::create(static_cast<int>(frame.width), static_cast<int>(frame.height));
        // A failure here ends SetUp before the target is used, and the test body is then not run.
        ASSERT_NE(mTarget, nullptr);
        mRenderer = std::make_unique<SdlRenderer>(mTarget->sdlRenderer(), GLView::shared());
        Director::shared().setRenderer(mRenderer.get());
    }

    void TearDown() override {
        // The director lets go of the renderer first. The renderer draws through the target's SDL
        // renderer, so it is destroyed before the target.
        Director::shared().setRenderer(nullptr);
        ScreensTest::TearDown();
        yiv::TextCache::sharedTextCache()->reset();
        mRenderer.reset();
        mTarget.reset();
    }

    void useGameAssets(const char* assets) {
        mGameAssets = true;
        const char* size = std::getenv("ZUKDAX_SCREEN_SIZE");
        const char* language = std::getenv("ZUKDAX_SCREEN_LANGUAGE");
        int width = 800, height = 480;
        // Numbers that cannot be read keep their defaults: "1280x720" sets both, while "1280"
        // gives 1280 by 480.
        if (size) std::sscanf(size, "%dx%d", &width, &height);
        useView({static_cast<float>(width), static_cast<float>(height)});
        FileUtils::shared().setSearchRoot(assets);
        FileUtils::shared().setLanguageCode(language ? language : "EN");
        // The base SetUp has already chosen the fixtures' resource set. The cached text and that
        // choice are dropped so that the call below selects again, from the new search root and
        // folder.
        yiv::TextCache::sharedTextCache()->reset();
        TargetResourceUtil::reset();
        YIVTargetResolve::reset();
        mBridges.folders = {"Resource" + std::to_string(width) + "x" + std::to_string(height)};
        // Called for its effect, the selection, and not for its result.
        TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
        yiv::ConfigurationManager* config = yiv::ConfigurationManager::sharedConfigurationManager();
        config->parseConfigFile();
        HandSet::mEnabled = config->ifHandsetEnabled();
        config->setVersionNumber("1.0");
    }

    void save(const std::string& step) {
        const std::string folder = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData()->getFolderName();
        std::filesystem::create_directories(ZUKDAX_SCREENSHOTS);
        const std::string path = ZUKDAX_SCREENSHOTS "/" + folder + "_" + FileUtils::shared().getLanguageCode() + "_" +
                                 step + ".png";
        // A failed save leaves this function only; the walk goes on to the next step.
        ASSERT_TRUE(mTarget->savePng(path));
        std::printf("screen picture: %s\n", path.c_str());
    }

    // A point of the layout (origin bottom left) on the picture (origin top left).
    Color4B at(int x, int y) const { return mTarget->pixel(x, static_cast<int>(GLView::shared().getFrameSize().height) - y); }

    bool mGameAssets = false;
    std::unique_ptr<SdlOffscreenTarget> mTarget;
    std::unique_ptr<SdlRenderer> mRenderer;
};

// Exact match on the three colour channels; alpha is ignored.
bool same(Color4B c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

TEST_F(ScreenPicturesTest, SplashLoadingMenuFoldOutSoundAndHelpLookRight) {
    if (mGameAssets)
        flow()->SetSplashScreen();
    else
        launch("splash");
    stepFrames(30);
    save("1_splash");
    // framesUntil gives -1 when the screen has not come within the limit, and 0 is a valid answer
    // when it is already there.
    ASSERT_GE(framesUntil<GameLoadingScene>(400), 0);
    stepFrames(30);
    save("2_loading");
    if (!mGameAssets) {
        EXPECT_TRUE(same(at(400, 240), 240, 130, 30)) << "the loading picture at the centre";
    }

    ASSERT_GE(framesUntil<MainMenuScene>(200), 0);
    MainMenuScene* menu = top<MainMenuScene>();
    stepFrames(2);
    save("3_menu");
    if (!mGameAssets) {
        // The point (200, 60) is the sound button's place. It is sampled three times: black while
        // hidden, then the colour of the sound icon, then that of the muted one.
        EXPECT_TRUE(same(at(200, 60), 0, 0, 0)) << "the fold-out is hidden";
    }

    tapOn(find(menu, "btnsetting"));
    stepFrames(60);
    save("4_foldout");
    if (!mGameAssets) {
        EXPECT_TRUE(same(at(200, 60), 250, 220, 40)) << "the sound button's icon, sound on";
        // The strip spans x 90 to 330 and y 32 to 88, so this point lies in its lower right part,
        // beside the last button.
        EXPECT_GT(at(315, 45).r, 30) << "the strip behind the group";
    }

    tapOn(find(menu, "btnsound"));
    stepFrames(1);
    save("5_muted");
    if (!mGameAssets) {
        EXPECT_TRUE(same(at(200, 60), 200, 40, 40)) << "the muted icon";
    }

    // Read before help opens, since at gives the pixel of the latest picture; the same point must
    // have less blue afterwards.
    const Color4B play = at(400, 260);
    tapOn(find(menu, "btnhelp"));
    stepFrames(3);
    save("6_help");
    if (!mGameAssets) {
        EXPECT_TRUE(same(at(80, 430), 180, 60, 60)) << "the help pop-up's back button";
        EXPECT_LT(at(400, 260).b, play.b) << "the menu dimmed under the pop-up background";
    }
}

}  // namespace
}  // namespace screens_test
