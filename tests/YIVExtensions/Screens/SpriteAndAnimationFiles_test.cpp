/*
 * Checks how a screen turns fixture names and files into sprites and cached animations. The
 * fixture fills the shared sprite frame cache from one sheet and makes a probe screen; sprites are
 * then loaded through that screen and animations through BaseScene's static loader. Results are
 * compared with frames looked up in the same cache, so a test that empties the cache relies on the
 * animation file to fill it again.
 */
#include <string>

#include "YIVExtensions/Screens/ScreenTest.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace screens {
namespace {

class SpriteAndAnimationFilesTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SpriteFrameCache::shared().addSpriteFramesWithFile("Sprites/ui.plist");
        // Made directly and not through runScreen, so no scene runs and no frame is stepped:
        // loading a sprite needs only the screen object.
        mScreen = BaseScene::create<ProbeScreen>();
    }
    // Looks the frame up anew at each call, so the tests compare pointers: the sprite must hold
    // the cached frame itself, not an equal copy.
    static SpriteFrame* frame(const std::string& name) { return SpriteFrameCache::shared().getSpriteFrame(name); }

    ProbeScreen* mScreen = nullptr;
};

TEST_F(SpriteAndAnimationFilesTest, SpriteNameSuffixChoosesTheFrameAndTheMirror) {
    // A frame whose own name holds a suffix, to show that only one suffix is honoured.
    SpriteFrameCache::shared().addSpriteFrame(frame("icon"), "logo_flipv");
    struct Case {
        const char* name;
        const char* frame;
        float scaleX, scaleY;
    };
    // In "logo_flipv_fliph" only the last suffix is taken off. That leaves the frame "logo_flipv",
    // registered above, with x mirrored to -1 and y still 1.
    for (const Case& c : {Case{"logo", "logo", 1, 1}, Case{"logo_fliph", "logo", -1, 1},
                          Case{"logo_flipv", "logo", 1, -1}, Case{"logo_flipv_fliph", "logo_flipv", -1, 1}}) {
        SCOPED_TRACE(c.name);
        auto* sprite = dynamic_cast<Sprite*>(mScreen->loadXmlCCSprite(c.name, false, 0, 0));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->displayFrame(), frame(c.frame));
        EXPECT_EQ(sprite->getScaleX(), c.scaleX);
        EXPECT_EQ(sprite->getScaleY(), c.scaleY);
    }
    // A mirror suffix does not help an unknown frame: the result is null and no placeholder, so
    // callers have to check it.
    for (const char* missing : {"nosuch", "nosuch_fliph", "", "_flipv"})
        EXPECT_EQ(mScreen->loadXmlCCSprite(missing, false, 0, 0), nullptr) << missing;
}

TEST_F(SpriteAndAnimationFilesTest, NinePatchSpriteIsStretchedAndMirrored) {
    auto* panel = dynamic_cast<NinePatchSprite*>(mScreen->loadXmlCCSprite("panel_flipv", true, 90, 40));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSpriteFrame(), frame("panel"));
    // Mirroring is done by a negative scale alone, so the stretched size stays positive at 90 x
    // 40.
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
    // The kept frames last 2 + 1.5 = 3.5 units of 0.1 s, which is 0.35 s. The dropped frame adds
    // no time, and the 3 loops are not multiplied in.
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.35f);
    ASSERT_EQ(mLog.lines().size(), 1u);
    EXPECT_EQ(mLog.lines()[0].text, "Animation Frame Not Found = walk_missing");
}

TEST_F(SpriteAndAnimationFilesTest, FirstFileLoadedUnderANameWinsAndLaterLoadsReadNoFrames) {
    Animation* first = BaseScene::loadCCAnimationXml("Sprites/Animation/walk.anim");
    // Drops the line about walk_missing from the first load, so that the empty log below speaks
    // for the later loads alone.
    mLog.clear();
    EXPECT_EQ(BaseScene::loadCCAnimationXml("Sprites/Animation/walk.anim"), first);
    // Another file declaring the same name: its missing frame is never looked at.
    EXPECT_EQ(BaseScene::loadCCAnimationXml("Sprites/Animation/walk_again.anim"), first);
    EXPECT_TRUE(mLog.lines().empty());
    EXPECT_EQ(first->getLoops(), 3);
}

TEST_F(SpriteAndAnimationFilesTest, AnimationFileThatCannotBeUsedGivesNoAnimation) {
    struct Case {
        const char* path;
        std::size_t logLines;
    };
    for (const Case& c : {Case{"Sprites/Animation/nosheets.anim", 0}, Case{"Sprites/Animation/none.anim", 1},
                          Case{"Sprites/Animation/broken.anim", 1}, Case{"Layouts/array.xml", 1}}) {
        SCOPED_TRACE(c.path);
        mLog.clear();
        EXPECT_EQ(BaseScene::loadCCAnimationXml(c.path), nullptr);
        EXPECT_EQ(mLog.lines().size(), c.logLines);
    }
    // A refused file must leave nothing under its name, because the first animation cached under a
    // name wins over later files.
    EXPECT_EQ(AnimationCache::shared().getAnimation("nosheets"), nullptr);
}

}  // namespace
}  // namespace screens
