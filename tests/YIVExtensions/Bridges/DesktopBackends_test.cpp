/*
 * Exercises the desktop implementations that stand in for the Java bridges, on real files and a
 * headless scene. The store tests write through one backend, then read through a new one or look
 * at the raw file, so what is checked is the state on disk and not a value held in memory. The
 * later tests share the process-wide handlers, search root and folder resolver, which they put
 * back by hand where they change them. Page and ad notices are queued, so a frame has to be
 * stepped before a handler's effect can be seen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopAdsBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopStartupBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopUtilBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/JniStartupBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/StartupBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/html/HtmlView.h"
#include "platform/io/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"
#include "support/RecordingRenderer.h"
#include "support/TempPath.h"

namespace {

TEST(DesktopStartupBackendTest, StoredIntegersSurviveARestart) {
    // The folders above the file are not created here, so the first setInt has to make them.
    const std::string path = support::tempPath("store") + "/zukdax/stored-integers.txt";
    {
        DesktopStartupBackend first(path);
        EXPECT_EQ(first.getInt("best distance", 5), 5) << "never set";
        first.setInt("best distance", 1234);
        first.setInt("key with blanks", -7);
        // A second write to the same key replaces the first: the restarted store must give 2345,
        // not 1234.
        first.setInt("best distance", 2345);
    }
    DesktopStartupBackend restarted(path);
    EXPECT_EQ(restarted.getInt("best distance", 0), 2345);
    EXPECT_EQ(restarted.getInt("key with blanks", 0), -7);
    EXPECT_EQ(restarted.getInt("other", 9), 9);
    std::filesystem::remove_all(support::tempPath("store"));
}

TEST(DesktopStartupBackendTest, AWriteCutShortLeavesTheStoreWholeAndItsTemporaryFileIsCleared) {
    platform::RecordingLogSink log;
    const std::string path = support::tempPath("cut") + "/stored-integers.txt";
    const std::string temporary = path + ".tmp";
    // This backend is gone at the end of the statement, having created the folder that the stream
    // below writes into.
    DesktopStartupBackend(path).setInt("best distance", 40);
    // A kill in the middle of the next write: half a temporary file beside the whole store.
    std::ofstream(temporary) << "99 best di";
    // The leftover "99 best di" must not be taken for data. The value stays at 40, and the half
    // file is gone by the time the first read has answered.
    DesktopStartupBackend restarted(path);
    EXPECT_EQ(restarted.getInt("best distance", 0), 40);
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_TRUE(log.contains("Removed " + temporary + ", left by a write that did not finish"));
    restarted.setInt("best distance", 41);
    EXPECT_FALSE(std::filesystem::exists(temporary));
    std::ifstream in(path);
    // A line is the value, one blank, then the key up to the line end. With the value first, a key
    // can hold blanks itself, as "best distance" does.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "41 best distance\n");
    std::filesystem::remove_all(support::tempPath("cut"));
}

TEST(DesktopStartupBackendTest, AnUnwritableStoreKeepsValuesForTheRun) {
    platform::RecordingLogSink log;
    // A plain file takes the place of the folder, so no path below it can be created, whatever
    // rights the test runs with.
    const std::string blocker = support::tempPath("blocker");
    std::ofstream(blocker) << "a file where the folder should be";
    DesktopStartupBackend store(blocker + "/stored-integers.txt");
    store.setInt("lives", 3);
    EXPECT_EQ(store.getInt("lives", 0), 3);
    EXPECT_FALSE(log.lines().empty());
    // Since a line of the file is one entry, a key with a line break would split into two. It is
    // refused outright, not even kept in memory, so the read answers the default 8.
    store.setInt("two\nlines", 1);
    EXPECT_EQ(store.getInt("two\nlines", 8), 8);
    EXPECT_TRUE(log.contains("Not stored: a key may not hold a line break"));
    std::filesystem::remove(blocker);
}

TEST(DesktopStartupBackendTest, ADamagedStoreLosesOnlyItsBadLinesOnceLoggedAndIsRewrittenWhole) {
    platform::RecordingLogSink log;
    const std::string path = support::tempPath("corrupt.txt");
    // Three of the four lines are bad: the first does not begin with a number, "12" has no key,
    // and 99999999999 is above the 32-bit limit of 2147483647. "7 kept" must survive between them.
    std::ofstream(path) << "not a number\n12\n7 kept\n99999999999 best\n";
    DesktopStartupBackend store(path);
    EXPECT_EQ(store.getInt("kept", 0), 7);
    EXPECT_EQ(store.getInt("12", 4), 4);
    EXPECT_EQ(store.getInt("best", 4), 4) << "a value beyond 32 bits is damage, not a number";
    store.getInt("kept", 0);
    // Four reads have been made by now; damage is reported when the file is loaded and not again
    // for each key.
    ASSERT_EQ(log.lines().size(), 1u) << "one line for the file, however often it is asked";
    EXPECT_NE(log.lines()[0].text.find("3 unreadable lines"), std::string::npos) << log.lines()[0].text;
    store.setInt("best", 5);
    std::ifstream in(path);
    // The rewrite drops the bad lines and orders entries by key, so "best", set last, comes before
    // "kept".
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "5 best\n7 kept\n");
    std::filesystem::remove(path);
}

TEST(DesktopStartupBackendTest, AnUnreadableStoreReadsAsEmptyWithOneLogLine) {
    platform::RecordingLogSink log;
    // A folder at the store's own path exists but cannot be read as a file, which tells a read
    // failure apart from a store that was never written.
    const std::string folder = support::tempPath("folder-store");
    std::filesystem::create_directories(folder);
    DesktopStartupBackend store(folder);
    EXPECT_EQ(store.getInt("best", -3), -3);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("Cannot read"), std::string::npos) << log.lines()[0].text;
    std::filesystem::remove_all(folder);
}

TEST(JavaBridgeWithoutAVmTest, CallsAreLoggedAndGetIntAnswersZero) {
    platform::RecordingLogSink log;
    setIntJNI("best", 3);
    // The stored-value call is void and can only log, but this one must return something. With no
    // VM it gives 0 and ignores the 42, so a caller cannot rely on its default here.
    EXPECT_EQ(getIntJNI("best", 42), 0) << "Java never reached: 0, whatever the default";
    EXPECT_TRUE(log.contains("Failed to get the environment: no Java VM is set"));
    EXPECT_EQ(log.lines().front().tag, "libYivAndroidJniHelper");
}

class DesktopSeamsTest : public support::HeadlessTest {};

TEST_F(DesktopSeamsTest, WithoutAVmTheDesktopSeamsAreChosen) {
    // The cast gives null for another implementation, so each line checks the type that current()
    // picked, not just that there is one.
    EXPECT_NE(dynamic_cast<DesktopStartupBackend*>(&StartupBackend::current()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopUtilBackend*>(&UtilBackend::current()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopWebViewBackend*>(&WebViewBackend::current()), nullptr);
}

TEST_F(DesktopSeamsTest, AssetFoldersAreTheResourceFoldersOnDiskByName) {
    platform::FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/resources");
    std::vector<std::string> folders = YIVTargetResolve::sharedTargetResolve()->getDirListFromBundle();
    // The names come sorted by character code, digits before capitals. The broken and zero-sized
    // sets are listed too, as their contents are not judged at this stage.
    EXPECT_EQ(folders, (std::vector<std::string>{"Resource1280x720", "Resource1600x720", "Resource320",
                                                 "Resource800x480", "Resource960x640", "Resource960x640b",
                                                 "ResourceBroken", "ResourceZero"}));
    // The resolver is shared and keeps its list, so without this a later test would get these
    // folders.
    YIVTargetResolve::reset();
}

TEST_F(DesktopSeamsTest, AndroidAssetAddressesOpenFromTheAssetTree) {
    platform::FileUtils::shared().setSearchRoot("/games/zukdax/assets");
    // The asset prefix is replaced by the search root, and the rest of the path is kept. An
    // address without that prefix passes through unchanged.
    EXPECT_EQ(DesktopWebViewBackend::browserAddress("file:///android_asset/Resource800x480/Localization/Text/EN/help.html"),
              "file:///games/zukdax/assets/Resource800x480/Localization/Text/EN/help.html");
    EXPECT_EQ(DesktopWebViewBackend::browserAddress("https://example.org/help"), "https://example.org/help");
}

// The handlers capture nothing and report through this counter. A ready page adds 1 and a failed
// ad adds 10, so one number shows which notices came and how often.
int gNotices = 0;

TEST_F(DesktopSeamsTest, HelpPageReadyAndInterstitialFailureArriveAtTheNextFrame) {
    WebViewBackend::setPageReadyHandler([] { ++gNotices; });
    AdsBackend::setAdFailureHandler([] { gNotices += 10; });
    DesktopWebViewBackend view;
    view.initWebView(10, 20, 300, 200, "file:///android_asset/Resource800x480/help.html");
    DesktopAdsBackend ads;
    ads.showInterstitialAds();
    EXPECT_EQ(gNotices, 0);
    stepFrames(2);
    // 11 is one of each. Two frames were stepped, so a notice delivered again on the second would
    // push the sum higher.
    EXPECT_EQ(gNotices, 11);
    // The handlers are static and outlive the test, so they are removed before another test steps
    // frames.
    WebViewBackend::setPageReadyHandler(nullptr);
    AdsBackend::setAdFailureHandler(nullptr);
}

TEST_F(DesktopSeamsTest, ThePageOpensOverTheTopSceneOnItsRectangleFollowsItsFolderLinksAndCloses) {
    platform::SdlPlatform sdl;
    platform::RecordingLogSink log;
    platform::RecordingRenderer renderer;
    platform::Director::shared().setRenderer(&renderer);
    platform::FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES);
    platform::FileUtils::shared().setPopupNotify(false);
    // Shown whole in a wider window: the design area is 100 pixels in from the left.
    useView({1000, 480}, platform::Size{800, 480});
    platform::Scene* below = platform::Scene::create();
    // With two scenes on the stack, the parent check below can tell the top scene from the one
    // that was run first.
    platform::Scene* top = platform::Scene::create();
    platform::Director::shared().runWithScene(below);
    platform::Director::shared().pushScene(top);
    stepFrames(1);
    WebViewBackend::setPageReadyHandler([] { ++gNotices; });
    gNotices = 0;

    DesktopWebViewBackend web;
    web.initWebView(200, 100, 300, 200, "file:///android_asset/html/page.html");
    platform::HtmlView* view = web.view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), top);
    EXPECT_EQ(view->getZOrder(), DesktopWebViewBackend::kViewZOrder);
    const platform::Rect rect = view->getRect();
    // The rectangle is given in window pixels from the top left, while the scene counts from the
    // bottom left of the design area. So x is 200 - 100 = 100, and y is 480 - (100 + 200) = 180.
    EXPECT_EQ(rect.origin, (platform::Vec2{100, 180}));
    EXPECT_EQ(rect.size, (platform::Size{300, 200}));
    EXPECT_EQ(gNotices, 0) << "laid out, ready at the next frame";
    stepFrames(1);
    EXPECT_EQ(gNotices, 1);

    // The link to the folder's other page opens in the view; the one outside goes to a
    // browser, of which there is none here.
    std::vector<platform::Rect> links;
    // Links are found by their text colour among the textured draws. Each match is kept as a 1x1
    // rectangle, of which just the origin is used.
    for (const auto& draw : renderer.draws())
        if (draw.texture && draw.vertices[0].color == (platform::Color4B{0x40, 0x40, 0xff, 255}))
            links.push_back(platform::Rect(draw.vertices[0].x, draw.vertices[2].y, 1, 1));
    ASSERT_EQ(links.size(), 4u);
    // Turns a scene point back into a window tap: the 100 pixel border is added, y is flipped, and
    // two pixels right and down move it off the corner. Scene point (150, 300) becomes tap (252,
    // 182).
    const auto tapWorld = [&](platform::Vec2 world) { tap({world.x + 100 + 2, 480 - world.y + 2}); };
    // The outside link goes first because it leaves the page as it is. Once the other page opens,
    // the positions gathered above no longer describe what is shown.
    tapWorld(links[3].origin);
    EXPECT_TRUE(log.contains("No browser here to show https://example.org/"));
    EXPECT_EQ(view->getPagePath(), "html/page.html");
    tapWorld(links[0].origin);
    EXPECT_EQ(view->getPagePath(), "html/other.html");

    web.removeWebView();
    // Removal both clears the backend's pointer and takes the view out of the scene, so the local
    // view pointer must not be used from here on.
    EXPECT_EQ(web.view(), nullptr);
    EXPECT_EQ(top->getChildrenCount(), 0u);
    WebViewBackend::setPageReadyHandler(nullptr);
    platform::TextureCache::shared().removeAllTextures();
}

}  // namespace
