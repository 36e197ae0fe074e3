#include "platform/render/SpriteFrame.h"
#include "tests/platform/render/RenderTest.h"

namespace render_tests {
namespace {

using SpriteFrameCacheTest = RenderTest;

TEST_F(SpriteFrameCacheTest, SheetGivesItsFramesOnce) {
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    Texture* texture = TextureCache::shared().getTexture("sheet.png");
    ASSERT_NE(texture, nullptr);

    struct Case {
        const char* name;
        Rect rect;
    };
    for (Case c : {Case{"red", Rect(0, 0, 4, 4)}, Case{"green", Rect(4, 0, 4, 4)}, Case{"blue", Rect(8, 0, 4, 4)},
                   Case{"white", Rect(12, 0, 4, 4)}}) {
        SCOPED_TRACE(c.name);
        SpriteFrame* frame = cache.getSpriteFrame(c.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getTexture(), texture);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->getOriginalSize(), c.rect.size);
    }
    SpriteFrame* trimmed = cache.getSpriteFrame("trimmed");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getRect(), Rect(0, 4, 2, 2));
    EXPECT_EQ(trimmed->getOriginalSize(), (Size{4, 4}));
    EXPECT_EQ(trimmed->getOffset(), (Vec2{1, 0}));

    // The entry without a height is left out, and said so once.
    EXPECT_EQ(cache.getSpriteFrame("noheight"), nullptr);
    EXPECT_EQ(mLog.lines().size(), 1u);
    EXPECT_EQ(cache.size(), 5u);

    SpriteFrame* red = cache.getSpriteFrame("red");
    mLog.clear();
    EXPECT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(cache.addSpriteFramesWithFile(fixture("sheet.plist")));
    EXPECT_EQ(cache.size(), 5u);
    EXPECT_EQ(cache.getSpriteFrame("red"), red);
    EXPECT_TRUE(mLog.lines().empty());
}

TEST_F(SpriteFrameCacheTest, NameAlreadyCachedKeepsItsFirstFrame) {
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("other.plist"));
    EXPECT_EQ(cache.getSpriteFrame("red")->getRect(), Rect(0, 0, 4, 4));
    ASSERT_NE(cache.getSpriteFrame("yellow"), nullptr);
    EXPECT_EQ(cache.getSpriteFrame("yellow")->getTexture(), cache.getSpriteFrame("red")->getTexture());
}

TEST_F(SpriteFrameCacheTest, MissingSheetAddsNothingAndLogsOneLine) {
    EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("missing.plist"));
    EXPECT_EQ(SpriteFrameCache::shared().size(), 0u);
    EXPECT_EQ(mLog.lines().size(), 1u);
}

}  // namespace
}  // namespace render_tests
