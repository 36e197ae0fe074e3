/*
 * Checks how a resource set is chosen for a window: the folder names come from a backend, each
 * folder's res.cfg gives its size, and the winner sets the resource directory and the design
 * resolution. A substitute backend supplies the names, so a test decides which folders are offered
 * and in what order. The choice is made once and kept in singletons. A test that tries several
 * windows therefore has to reset them between rounds, and window and names have to be in place
 * before the first request.
 */
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/GLView.h"
#include "support/HeadlessTest.h"
#include "support/TempPath.h"

namespace {

using platform::FileUtils;
using platform::GLView;
using platform::Size;

// Answers the folder listing with a fixed list of names, as the Java side would, and
// counts how often it was asked.
class ListedFolders : public UtilBackend {
public:
    std::vector<std::string> names;
    int asked = 0;
    // Runs inside the first sharedTargetResolve() call and calls it again. The resolver must
    // therefore be in place before it asks for the listing, or the two would call each other
    // without end.
    void listAssetFolders() override {
        ++asked;
        YIVTargetResolve::sharedTargetResolve()->receiveAssetFolders(names);
    }
};

// Fixture that puts the substitute backend and the fixture folders in place before a test asks for
// a resource set.
class TargetResourceUtilTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        UtilBackend::install(&mFolders);
        FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/resources");
        FileUtils::shared().setPopupNotify(false);
    }
    void TearDown() override {
        // Both singletons are dropped so that the next test resolves afresh. The backend is
        // uninstalled here because it is a member of this fixture and dies with it.
        TargetResourceUtil::reset();
        YIVTargetResolve::reset();
        UtilBackend::install(nullptr);
        HeadlessTest::TearDown();
    }

    // Sets the window and the names first, since the request in the last line does the choosing. A
    // second call without a reset in between would return the earlier choice, whatever it is
    // given.
    ResourceData* select(Size window, std::vector<std::string> folders) {
        useView(window);
        mFolders.names = std::move(folders);
        return TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
    }

    ListedFolders mFolders;
    platform::RecordingLogSink mLog;
};

TEST_F(TargetResourceUtilTest, ChoosesTheBestFittingSetAndFallsBackWhenNoneFits) {
    struct Case {
        const char* what;
        Size window;
        std::vector<std::string> folders;
        // The directory as FileUtils holds it, with a closing slash; empty stands for the asset
        // root.
        std::string chosen;
        Size design;
    };
    // In the 854x480 case, window over set gives 0.89 and 0.75 for 960x640, and 1.07 and 1 for
    // 800x480. The larger of each pair counts: 1.07 is 0.07 from 1 and 0.89 is 0.11 away, so
    // 800x480 wins. For 2340x1080 the larger ratios are 1.5 for 1600x720 and 1.83 for 1280x720,
    // which picks the wider set.
    const std::vector<Case> cases = {
        {"an exact aspect wins at once", {800, 480}, {"Resource800x480", "Resource320"}, "Resource800x480/", {800, 480}},
        {"exact aspect at any size", {1600, 960}, {"Resource320", "Resource800x480"}, "Resource800x480/", {800, 480}},
        {"portrait compared as landscape", {480, 800}, {"Resource320", "Resource800x480"}, "Resource800x480/", {800, 480}},
        {"larger ratio nearest to 1", {854, 480}, {"Resource960x640", "Resource800x480"}, "Resource800x480/", {800, 480}},
        {"a tie keeps the first listed", {1000, 600}, {"Resource960x640b", "Resource960x640"}, "Resource960x640b/", {960, 640}},
        {"20:9 matches the 20:9 set exactly", {2400, 1080}, {"Resource1280x720", "Resource1600x720", "Resource800x480"},
         "Resource1600x720/", {1600, 720}},
        {"19.5:9 is nearer to the 20:9 set than to 16:9", {2340, 1080},
         {"Resource1280x720", "Resource1600x720", "Resource800x480"}, "Resource1600x720/", {1600, 720}},
        {"16:9 stays with the 16:9 set", {1920, 1080}, {"Resource1280x720", "Resource1600x720", "Resource800x480"},
         "Resource1280x720/", {1280, 720}},
        {"unreadable, missing and zero-sized sets are skipped", {800, 480},
         {"ResourceBroken", "ResourceMissing", "ResourceZero", "Resource320"}, "Resource320/", {480, 320}},
        {"no window size takes the first usable set", {0, 0}, {"ResourceZero", "Resource960x640", "Resource800x480"},
         "Resource960x640/", {960, 640}},
        {"a set too far away is still taken", {80, 48}, {"Resource960x640"}, "Resource960x640/", {960, 640}},
        {"no usable set: the asset root at the window size", {1024, 600}, {"ResourceMissing", "ResourceBroken"}, "",
         {1024, 600}},
        {"no folders at all", {1024, 600}, {}, "", {1024, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceData* selected = select(c.window, c.folders);
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(FileUtils::shared().getResourceDirectory(), c.chosen);
        EXPECT_EQ(selected->getResWidth(), c.design.width);
        EXPECT_EQ(selected->getResHeight(), c.design.height);
        if (c.design.width > 0) {
            EXPECT_TRUE(GLView::shared().hasDesignResolution());
            EXPECT_EQ(GLView::shared().getDesignResolutionSize().width, c.design.width);
            EXPECT_EQ(GLView::shared().getDesignResolutionSize().height, c.design.height);
        }
        // Without these resets every later case would be handed the first case's choice.
        TargetResourceUtil::reset();
        YIVTargetResolve::reset();
        // FileUtils is shared as well, so its directory is emptied and a case does not start in
        // the folder chosen by the one before.
        FileUtils::shared().setResourceDirectory("");
    }
}

TEST_F(TargetResourceUtilTest, DesignAreaIsShownWholeWithBorders) {
    struct Case {
        Size window;
        const char* folder;
        float scale;
        platform::Vec2 origin;
    };
    // The scale is the smaller of the two window to design ratios, and the space left over is
    // split evenly. 1000x480 gives 1.25 and 1, so the scale is 1 and (1000 - 800) / 2 = 100
    // remains at each side. 2340x1080 gives 1.4625 and 1.5, so 720 rows become 1053 and (1080 -
    // 1053) / 2 = 13.5 remains.
    const Case cases[] = {
        {{1000, 480}, "Resource800x480", 1.0f, {100, 0}},
        {{2400, 1080}, "Resource1600x720", 1.5f, {0, 0}},
        // 19.5:9 against the set's 20:9: 13.5 rows above and below.
        {{2340, 1080}, "Resource1600x720", 1.4625f, {0, 13.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        select(c.window, {c.folder});
        GLView& view = GLView::shared();
        // Both axes must have the same scale, or the picture would be stretched.
        EXPECT_FLOAT_EQ(view.getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view.getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(view.getViewPortRect().origin.x, c.origin.x);
        EXPECT_FLOAT_EQ(view.getViewPortRect().origin.y, c.origin.y);
        TargetResourceUtil::reset();
        YIVTargetResolve::reset();
    }
}

TEST_F(TargetResourceUtilTest, ResolvesOnceAndKeepsTheCandidateValues) {
    ResourceData* first = select({800, 480}, {"Resource800x480"});
    ResourceData* again = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
    // The same pointer and a single listing show that the second request did not resolve again.
    EXPECT_EQ(first, again);
    EXPECT_EQ(mFolders.asked, 1);
    // The folder name here has no closing slash, unlike the resource directory.
    EXPECT_EQ(first->getFolderName(), "Resource800x480");
    EXPECT_EQ(first->getGameWidth(), 800);
    EXPECT_EQ(first->getGameHeight(), 480);
    EXPECT_TRUE(mLog.contains("Setting Resource Path   = Resource800x480"));
}

TEST_F(TargetResourceUtilTest, EverySkipAndFallbackIsOneLogLine) {
    // Two unusable sets come before the good one, so "first" in the last message means the first
    // usable set, not the first listed.
    select({0, 0}, {"ResourceBroken", "ResourceZero", "Resource320"});
    EXPECT_TRUE(mLog.contains("Skipping ResourceBroken: its res.cfg cannot be read"));
    EXPECT_TRUE(mLog.contains("Skipping ResourceZero: its ResWidth and ResHeight must be above 0"));
    EXPECT_TRUE(mLog.contains("The window has no size: taking the first resource set, Resource320"));
}

// Sets that could never be chosen say why, naming their folder.
TEST_F(TargetResourceUtilTest, SetsTooLargeOrTooFarFromTheWindowSayWhyTheyAreNotChosen) {
    const std::string root = support::tempPath("sets");
    // Writes the smallest res.cfg that is needed, a property list with just the two sizes. They
    // are passed as text so that a value such as 1e20 reaches the parser as written.
    auto write = [&root](const std::string& folder, const std::string& width, const std::string& height) {
        std::filesystem::create_directories(root + "/" + folder);
        std::ofstream(root + "/" + folder + "/res.cfg")
            << "<plist><dict><key>ResWidth</key><real>" << width << "</real><key>ResHeight</key><real>" << height
            << "</real></dict></plist>";
    };
    write("ResourceHuge", "1e20", "480");
    write("ResourceFar", "16000", "9000");
    write("Resource800x480", "800", "480");
    // Replaces the root that SetUp chose, so the folders written above are the ones found.
    FileUtils::shared().setSearchRoot(root);
    // The exact fit is listed last, so the two sets before it have been judged, and their reasons
    // logged, by the time it is met.
    ResourceData* chosen = select({800, 480}, {"ResourceHuge", "ResourceFar", "Resource800x480"});
    EXPECT_EQ(chosen->getFolderName(), "Resource800x480");
    EXPECT_TRUE(mLog.contains("Skipping ResourceHuge: ResourceHuge/res.cfg gives 1e+20x480, more than 16384 on a side"));
    EXPECT_TRUE(mLog.contains("Not choosing ResourceFar: 16000x9000 is too far from the window's 800x480"));
    std::filesystem::remove_all(root);
}

TEST_F(TargetResourceUtilTest, LongFolderNamesAreReadWithoutTruncation) {
    // 608 characters in all. No such folder exists, so the log has to show the full path, and the
    // choice falls back to the asset root.
    const std::string name = "Resource" + std::string(600, 'x');
    select({800, 480}, {name});
    EXPECT_TRUE(mLog.contains("Path : " + name + "/res.cfg"));
    EXPECT_EQ(FileUtils::shared().getResourceDirectory(), "");
}

TEST(YIVTargetResolveTest, KeepsOnlyNamesBeginningWithResourceInOrder) {
    platform::RecordingLogSink log;
    ListedFolders java;
    // The test for the beginning is case-sensitive and looks at nothing further: "Resources_hd"
    // passes, "resource480" and "Res480" do not.
    java.names = {"Resources_hd", "resource480", "Res480", "ResourceX", "Localization"};
    UtilBackend::install(&java);
    YIVTargetResolve* resolve = YIVTargetResolve::sharedTargetResolve();
    // The list was delivered during the call above, so the backend, a local object, can be
    // uninstalled at once.
    UtilBackend::install(nullptr);
    EXPECT_EQ(resolve->getDirListFromBundle(), (std::vector<std::string>{"Resources_hd", "ResourceX"}));
    EXPECT_TRUE(log.contains("Eneter here string count = 5"));
    // The number is the position in the list as received, counted from 0. ResourceX is 3 there,
    // though it is second among the names kept; the count of 5 likewise includes the names
    // dropped.
    EXPECT_TRUE(log.contains("Asset Folders 3 =  ResourceX"));
    EXPECT_EQ(resolve->getBundlePath(), "");
    YIVTargetResolve::reset();
}

}  // namespace
