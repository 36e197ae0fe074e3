/*
 * Checks the two helpers of BaseScene that turn names into pictures: loadXmlCCSprite, which reads
 * a mirror suffix off a frame name, and loadCCAnimationXml, which builds an animation from a file
 * and stores it under the name declared there. Both draw on the shared SpriteFrameCache, and
 * animations also go through the shared AnimationCache, so what a test sees depends on what was
 * loaded before it. Failures are told apart by null results and by the recorded log lines.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "YIVExtensions/Screens/ScreenTest.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/TempPath.h"

namespace screens {
namespace {

class SpriteAndAnimationFilesTest : public ScreenTest {
protected:
    // The base class must run first, because it sets the search root against which the sheet's
    // relative path is resolved. The screen is not put into a scene, as the helpers are called
    // directly.
    void SetUp() override {
        ScreenTest::SetUp();
        SpriteFrameCache::shared().addSpriteFramesWithFile("Sprites/ui.plist");
        mScreen = BaseScene::create<ProbeScreen>();
    }
    static SpriteFrame* frame(const std::string& name) { return SpriteFrameCache::shared().getSpriteFrame(name); }

    ProbeScreen* mScreen = nullptr;
};

// The suffix comes off before the lookup, so "logo_flipv" shows "logo" upside down even though a
// frame of that full name exists. For "logo_flipv_fliph" only the last suffix goes, leaving the
// registered name "logo_flipv". That name stands for the icon's frame, so stripping both suffixes
// would give a different pointer and fail.
TEST_F(SpriteAndAnimationFilesTest, SpriteNameSuffixChoosesTheFrameAndTheMirror) {
    // A frame whose own name holds a suffix, to show that only one suffix is honoured.
    SpriteFrameCache::shared().addSpriteFrame(frame("icon"), "logo_flipv");
    struct Case {
        const char* name;
        const char* frame;
        float scaleX, scaleY;
    };
    for (const Case& c : {Case{"logo", "logo", 1, 1}, Case{"logo_fliph", "logo", -1, 1},
                          Case{"logo_flipv", "logo", 1, -1}, Case{"logo_flipv_fliph", "logo_flipv", -1, 1}}) {
        SCOPED_TRACE(c.name);
        auto* sprite = dynamic_cast<Sprite*>(mScreen->loadXmlCCSprite(c.name, false, 0, 0));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->displayFrame(), frame(c.frame));
        EXPECT_EQ(sprite->getScaleX(), c.scaleX);
        EXPECT_EQ(sprite->getScaleY(), c.scaleY);
    }
    // A name without a frame gives null and not an empty sprite; "_flipv" has no frame name left
    // once its suffix is off.
    for (const char* missing : {"nosuch", "nosuch_fliph", "", "_flipv"})
        EXPECT_EQ(mScreen->loadXmlCCSprite(missing, false, 0, 0), nullptr) << missing;
}

TEST_F(SpriteAndAnimationFilesTest, NinePatchSpriteIsStretchedAndMirrored) {
    // The size arguments take effect with the nine-patch flag set. The mirror is put into the
    // scale, so the content size stays at a positive 90 x 40.
    auto* panel = dynamic_cast<NinePatchSprite*>(mScreen->loadXmlCCSprite("panel_flipv", true, 90, 40));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSpriteFrame(), frame("panel"));
    EXPECT_EQ(panel->getContentSize(), (Size{90, 40}));
    EXPECT_EQ(panel->getScaleX(), 1);
    EXPECT_EQ(panel->getScaleY(), -1);
}

TEST_F(SpriteAndAnimationFilesTest, AnimationFileReachesTheCacheWithItsLoopsRestoreFlagAndDelays) {
    SpriteFrameCache::shared().removeAll();  // the file names its own sheet
    Animation* walk = BaseScene::loadCCAnimationXml("Sprites/Animation/walk.anim");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk, AnimationCache::shared().getAnimation("walk"));
    EXPECT_EQ(walk->getLoops(), 3);
    EXPECT_TRUE(walk->getRestoreOriginalFrame());
    EXPECT_FLOAT_EQ(walk->getDelayPerUnit(), 0.1f);
    // Frame 2 names no sprite frame: it is left out with one line, the others keep theirs.
    ASSERT_EQ(walk->getFrames().size(), 2u);
    EXPECT_EQ(walk->getFrames()[0].spriteFrame.get(), frame("walk1"));
    EXPECT_FLOAT_EQ(walk->getFrames()[0].delayUnits, 2);
    EXPECT_EQ(walk->getFrames()[1].spriteFrame.get(), frame("walk3"));
    EXPECT_FLOAT_EQ(walk->getFrames()[1].delayUnits, 1.5f);
    // The duration is that of one pass, (2 + 1.5) units of 0.1 s; the three loops are not
    // multiplied in.
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.35f);
    ASSERT_EQ(mLog.lines().size(), 1u);
    EXPECT_EQ(mLog.lines()[0].text, "Animation Frame Not Found = walk_missing");
}

TEST_F(SpriteAndAnimationFilesTest, FirstFileLoadedUnderANameWinsAndLaterLoadsReadNoFrames) {
    Animation* first = BaseScene::loadCCAnimationXml("Sprites/Animation/walk.anim");
    // The first load logs its missing frame, so the log is emptied to show that the later loads
    // add nothing.
    mLog.clear();
    EXPECT_EQ(BaseScene::loadCCAnimationXml("Sprites/Animation/walk.anim"), first);
    // Another file declaring the same name: its missing frame is never looked at.
    EXPECT_EQ(BaseScene::loadCCAnimationXml("Sprites/Animation/walk_again.anim"), first);
    EXPECT_TRUE(mLog.lines().empty());
    EXPECT_EQ(first->getLoops(), 3);
}

// Whatever is wrong with an animation file, one log line names the file and says what.
TEST_F(SpriteAndAnimationFilesTest, AnimationFileThatCannotBeUsedGivesNoAnimationAndOneLineNamingIt) {
    const std::string noFrames = support::tempPath("noframes.anim");
    // The sheet named here exists, so the lookup of the frame "gone" is the one step that fails.
    // An animation still comes back, without frames, which is why this case expects `made` to be
    // true.
    std::ofstream(noFrames) << "<plist><dict><key>PlistFiles</key><dict><key>1</key><string>Sprites/ui.plist</string>"
                               "</dict><key>AnimationName</key><string>noframes</string><key>frames</key><dict><key>1"
                               "</key><dict><key>spriteframe</key><string>gone</string></dict></dict></dict></plist>";
    struct Case {
        std::string path;
        bool made;
        std::string line;  // empty: the reader's own line, which names the file
    };
    for (const Case& c : {Case{"Sprites/Animation/nosheets.anim", false,
                               "Animation file Sprites/Animation/nosheets.anim names no sprite sheets"},
                          Case{"Sprites/Animation/none.anim", false, ""},
                          Case{"Sprites/Animation/broken.anim", false, ""},
                          Case{"Layouts/array.xml", false, "Animation file Layouts/array.xml is not a dictionary"},
                          Case{noFrames, true, "Animation file " + noFrames + " has no frame that can be shown"}}) {
        SCOPED_TRACE(c.path);
        mLog.clear();
        EXPECT_EQ(BaseScene::loadCCAnimationXml(c.path) != nullptr, c.made);
        std::vector<std::string> lines;
        // Lines about single frames are set aside: the file without usable frames logs one for
        // "gone" besides the summary line that is checked here.
        for (const auto& line : mLog.lines())
            if (line.text.find("Animation Frame Not Found") == std::string::npos) lines.push_back(line.text);
        ASSERT_EQ(lines.size(), 1u);
        if (c.line.empty())
            EXPECT_NE(lines[0].find(c.path), std::string::npos) << lines[0];
        else
            EXPECT_EQ(lines[0], c.line);
    }
    // A refused file must leave no cache entry, since the first animation stored under a name wins
    // over later files.
    EXPECT_EQ(AnimationCache::shared().getAnimation("nosheets"), nullptr);
    std::remove(noFrames.c_str());
}

}  // namespace
}  // namespace screens
