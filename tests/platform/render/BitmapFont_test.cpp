/*
 * Checks the reading of text-format bitmap fonts, by file name through fontForFile and straight
 * from a string through parse. fontForFile hands back one shared object for a file and answers a
 * failure with null and a log line; parse reports through its error string, so the cases for bad
 * input need no files. Good input is judged by the glyph, kerning and page lookups.
 */
#include "platform/render/BitmapFont.h"
#include "tests/platform/render/TextTest.h"

namespace render_tests {
namespace {

using BitmapFontTest = TextTest;

TEST_F(BitmapFontTest, ReadsMetricsGlyphsKerningAndPagesOnce) {
    BitmapFont* font = BitmapFont::fontForFile("tiny.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->lineHeight(), 10);
    EXPECT_EQ(font->base(), 8);

    const BitmapGlyph* b = font->glyph(U'B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ((std::vector<int>{b->x, b->y, b->width, b->height, b->xOffset, b->yOffset, b->xAdvance, b->page}),
              (std::vector<int>{8, 0, 6, 8, 1, 2, 7, 0}));
    EXPECT_EQ(font->glyph(U'Z'), nullptr);

    // Kerning belongs to an ordered pair: A then V moves closer, while V then A has no entry and
    // gets 0.
    EXPECT_EQ(font->kerning(U'A', U'V'), -2);
    EXPECT_EQ(font->kerning(U'V', U'A'), 0);

    // The page is read from the font's own folder.
    ASSERT_EQ(font->pageFiles(), std::vector<std::string>{"tiny.png"});
    Texture* page = font->pageTexture(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getContentSize(), (Size{32, 16}));
    // One past the last page is answered with null.
    EXPECT_EQ(font->pageTexture(1), nullptr);

    // The same file by its full path: sharing must not depend on how the file was named.
    EXPECT_EQ(BitmapFont::fontForFile(ZUKDAX_FIXTURES "/widgets/tiny.fnt"), font);
    EXPECT_TRUE(mLog.lines().empty());
}

TEST_F(BitmapFontTest, MissingOrMalformedFileGivesNullAndOneLogLine) {
    for (const char* file : {"malformed.fnt", "absent.fnt"}) {
        SCOPED_TRACE(file);
        // The count below is for this file alone; without this the second case would find two
        // lines.
        mLog.clear();
        EXPECT_EQ(BitmapFont::fontForFile(file), nullptr);
        ASSERT_EQ(mLog.lines().size(), 1u);
        EXPECT_NE(mLog.lines()[0].text.find(file), std::string::npos) << mLog.lines()[0].text;
    }
}

TEST_F(BitmapFontTest, ParseRefusesWhatCannotBeDrawn) {
    const std::string common = "common lineHeight=10 base=8\n";
    const std::string page = "page id=0 file=\"p.png\"\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // Page id 1 with no page 0 is refused, since ids have to run from 0 without gaps. In the last
    // two cases each field fits an int but the sum does not: 2147483600 + 48 is 2147483648, one
    // more than a 32-bit int holds.
    for (const Case& c : {
             Case{"binary file", std::string("BMF\3\1\2\3", 7)},
             Case{"no common line", page},
             Case{"zero line height", "common lineHeight=0 base=8\n" + page},
             Case{"no page", common},
             Case{"page without file", common + "page id=0\n"},
             Case{"gap in page ids", common + "page id=1 file=\"p.png\"\n"},
             Case{"char on a missing page",
                  common + page + "char id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=3\n"},
             Case{"char missing a field", common + page + "char id=65 x=0 y=0 width=1 height=1 xoffset=0 page=0\n"},
             Case{"kerning not numeric", common + page + "kerning first=A second=86 amount=-1\n"},
             // Found by fuzzing: the far edge x + width (or y + height) overflowed in the layout.
             Case{"char past the largest x", common + page +
                                                     "char id=65 x=2147483647 y=0 width=2 height=1 xoffset=0 "
                                                     "yoffset=0 xadvance=1 page=0\n"},
             Case{"char past the largest y", common + page +
                                                     "char id=65 x=0 y=2147483600 width=1 height=48 xoffset=0 "
                                                     "yoffset=0 xadvance=1 page=0\n"},
         }) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(BitmapFont::parse(c.text, error), nullptr);
        EXPECT_FALSE(error.empty());
    }

    // Odd but readable: CRLF ends, blank lines, tabs, fields with no value, unknown tags and
    // fields, a quote left open at the very end.
    std::string error;
    RefPtr<BitmapFont> font = BitmapFont::parse(
        "info face=\"With Blanks\" size=10 bold\r\n" + common + page + "\n \t \nchars count=1\n" +
            "char\tid=233\tx=1 y=2 width=3 height=4 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\r\n" +
            "unknown tag=1\nkerning first=233 second=233 amount=-1\ninfo face=\"unclosed",
        error);
    ASSERT_NE(font, nullptr) << error;
    ASSERT_NE(font->glyph(U'\u00e9'), nullptr);
    // Character 233 is U+00E9. Its advance arrives although tabs part the first fields, chnl is
    // unknown and the line ends in CRLF; the kerning line is reached past an unknown tag.
    EXPECT_EQ(font->glyph(U'\u00e9')->xAdvance, 5);
    EXPECT_EQ(font->kerning(U'\u00e9', U'\u00e9'), -1);
}

}  // namespace
}  // namespace render_tests
