/*
 * Checks how sheets become named frames in the shared cache. addSpriteFramesWithFile reads a
 * plist, brings in the texture it names and adds a frame for each usable entry; getSpriteFrame
 * then finds them by name. A bad entry costs just itself and a log line, while a sheet lacking its
 * frames or texture adds nothing. The first tests read fixtures; SheetFileTest writes sheets of
 * its own to try bad ones.
 */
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
    // The sheet holds 2 x 2 pixels of a picture that counts as 4 x 4, so the rectangle and the
    // original size differ here, unlike in the four cases above.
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
    // By name or by full path, the sheet counts as loaded: red stays the same object, and noheight
    // is not logged again.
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
    // Frames of two sheets on the same picture share one texture object.
    EXPECT_EQ(cache.getSpriteFrame("yellow")->getTexture(), cache.getSpriteFrame("red")->getTexture());
}

// A sheet on a copy of sheet.png (16 x 8), both in the test's temporary folder.
class SheetFileTest : public RenderTest {
protected:
    std::string sheet(const std::string& name, const std::string& entries) {
        std::string texture = writeTempFile("sheet.png", fixtureBytes("sheet.png"));
        // The sheet names its texture by file name alone, so it has to be found beside the sheet.
        // Without a slash rfind gives npos, and npos + 1 is 0, which keeps the whole name.
        texture = texture.substr(texture.rfind('/') + 1);
        return writeTempFile(name, "<plist version=\"1.0\"><dict><key>texture</key><string>" + texture +
                                       "</string>" + entries + "</dict></plist>");
    }

    // x and width come as whole elements, so a case can choose the kind of value as well as the
    // value.
    static std::string frame(const std::string& name, const std::string& x, const std::string& width) {
        return "<key>" + name + "</key><dict><key>x</key>" + x + "<key>y</key><integer>0</integer><key>width</key>" +
               width + "<key>height</key><integer>4</integer></dict>";
    }
};

TEST_F(SheetFileTest, EntriesThatAreNoRectangleInsideTheTextureAreLeftOutWithALogLineEach) {
    const std::string four = "<integer>4</integer>";
    std::string file = sheet("frames.plist", "<key>frames</key><dict>" + frame("good", "<real>0</real>", four) +
                                                 frame("text", "<string>0</string>", four) +
                                                 frame("nan", "<integer>0</integer>", "<real>nan</real>") +
                                                 frame("outside", "<integer>14</integer>", four) +
                                                 "<key>flat</key><string>0 0 4 4</string></dict>");
    // outside reaches 14 + 4 = 18 on a picture 16 wide, and flat is a string in place of a
    // dictionary. With text and nan that makes four log lines; good, with a real for x, is taken.
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile(file));
    EXPECT_EQ(SpriteFrameCache::shared().size(), 1u);
    ASSERT_NE(SpriteFrameCache::shared().getSpriteFrame("good"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().getSpriteFrame("good")->getRect(), Rect(0, 0, 4, 4));
    EXPECT_EQ(mLog.lines().size(), 4u);
}

TEST_F(SheetFileTest, SheetMissingItsPartsAddsNothingAndLogsOneLine) {
    struct Case {
        const char* what;
        std::string file;
    };
    // The files are written while the table is built, before the first case runs.
    for (const Case& c : {
             Case{"no file", "missing.plist"},
             Case{"no frames", sheet("noframes.plist", "")},
             Case{"frames not a dictionary", sheet("array.plist", "<key>frames</key><array/>")},
             Case{"no texture", writeTempFile("notexture.plist", "<plist version=\"1.0\"><dict/></plist>")},
         }) {
        SCOPED_TRACE(c.what);
        mLog.clear();
        EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile(c.file));
        EXPECT_EQ(SpriteFrameCache::shared().size(), 0u);
        // The last sheet lacks both texture and frames, and still gets a single line.
        EXPECT_EQ(mLog.lines().size(), 1u);
    }
}

}  // namespace
}  // namespace render_tests
