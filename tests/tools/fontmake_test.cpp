/*
 * Runs the font generator and checks its results from two sides: the font is loaded through the
 * platform's own BitmapFont and its page pixels are inspected, and the text of the .fnt file is
 * read line by line. The remaining tests compare two runs byte for byte and make sure that a
 * refused request leaves no files behind. Each test starts with make(), and the later reads depend
 * on the files it wrote.
 */
#include <sstream>

#include "tools/GeneratorTest.h"

namespace tools_tests {
namespace {

using namespace platform;

const std::string kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
constexpr int kOutline = 2;

struct Pixel {
    std::uint8_t r, g, b, a;
    bool operator==(const Pixel&) const = default;
};

class FontMakeTest : public GeneratorTest {
protected:
    // The extra options come after the fixed ones, so a case can give --font a second time to
    // replace the default font. The characters are quoted because a space is among them.
    int make(const fs::path& fnt, const std::string& chars, const std::string& options = "") {
        return run(tool("fontmake/fontmake.py") + " --font " + quoted(kFontFile) + " --size 24 --chars " +
                   quoted(chars) + " " + options + " " + quoted(fnt.string()));
    }

    // Pixels lie row by row, four bytes each: on a page 128 wide, x 3 and y 2 start at byte (2 *
    // 128 + 3) * 4 = 1036. The coordinates aren't checked here, so the caller must keep them
    // inside the page.
    static Pixel pixel(const Texture* page, int x, int y) {
        const std::uint8_t* p = &page->getPixels()[(y * page->getWidth() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // Whether some pixel of the glyph's cell is `colour`.
    static bool cellHas(const Texture* page, const BitmapGlyph& g, Pixel colour) {
        for (int y = g.y; y < g.y + g.height; ++y)
            for (int x = g.x; x < g.x + g.width; ++x)
                if (pixel(page, x, y) == colour) return true;
        return false;
    }

    // The count a "chars" or "kernings" line announces (-1 without one), and the number of
    // lines of that tag.
    static std::pair<int, int> announcedAndListed(const std::string& text, const std::string& tag) {
        // For the tag "char" this looks for "chars count=", while the space added to the tag below
        // keeps that heading from being counted as one of the listed lines.
        const std::string countField = tag + "s count=";
        std::pair<int, int> result{-1, 0};
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(countField)) result.first = std::stoi(line.substr(countField.size()));
            if (line.starts_with(tag + " ")) ++result.second;
        }
        return result;
    }
};

TEST_F(FontMakeTest, FontLoadsWithEveryGlyphInsideItsPage) {
    const std::string chars = "AVTgo1 ";
    fs::path fnt = mDir / "score.fnt";
    ASSERT_EQ(make(fnt, chars, "--colour ffcc00 --outline 2 --outline-colour 0000ff"), 0) << output();
    BitmapFont* font = BitmapFont::fontForFile(fnt.string());
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->pageFiles(), std::vector<std::string>{"score.png"});
    const Texture* page = font->pageTexture(0);
    ASSERT_NE(page, nullptr);
    ASSERT_GT(font->base(), 0);
    ASSERT_LT(font->base(), font->lineHeight());

    std::vector<const BitmapGlyph*> drawn;
    for (char c : chars) {
        SCOPED_TRACE(std::string(1, c));
        const BitmapGlyph* g = font->glyph(static_cast<char32_t>(c));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->page, 0);
        EXPECT_GT(g->xAdvance, 0);
        // A space draws nothing, so its cell has no area, but it still needs the positive advance
        // checked above.
        if (c == ' ') {
            EXPECT_EQ(g->width * g->height, 0);
            continue;
        }
        ASSERT_GT(g->width, 0);
        ASSERT_GT(g->height, 0);
        // These are assertions rather than expectations because cellHas reads the page at these
        // positions and would run past the pixel buffer if the cell stuck out.
        ASSERT_LE(g->x + g->width, page->getWidth());
        ASSERT_LE(g->y + g->height, page->getHeight());
        EXPECT_GE(g->yOffset, 0);
        EXPECT_LE(g->yOffset + g->height, font->lineHeight());
        EXPECT_TRUE(cellHas(page, *g, {255, 204, 0, 255})) << "no glyph colour";
        EXPECT_TRUE(cellHas(page, *g, {0, 0, 255, 255})) << "no outline colour";
        // Cells may share an edge but not overlap; being clear of each other along one axis is
        // enough. Comparing with the glyphs already drawn covers each pair once.
        for (const BitmapGlyph* other : drawn)
            EXPECT_TRUE(g->x + g->width <= other->x || other->x + other->width <= g->x ||
                        g->y + g->height <= other->y || other->y + other->height <= g->y);
        drawn.push_back(g);
    }
    // Letters stand on the base line (their outline reaches below it); a descender goes lower.
    const BitmapGlyph* a = font->glyph(U'A');
    // With a base of 22 and an outline of 2, the bottom of the A must lie between 23 and 25, and
    // that of the g below 26.
    EXPECT_NEAR(a->yOffset + a->height, font->base() + kOutline, 1);
    const BitmapGlyph* g = font->glyph(U'g');
    EXPECT_GT(g->yOffset + g->height, font->base() + kOutline + 2);

    EXPECT_LT(font->kerning(U'A', U'V'), 0);
    EXPECT_EQ(font->kerning(U'1', U'1'), 0);
    std::string text = readBytes(fnt);
    // The first number is what the heading announces and the second is what follows it; both must
    // match the seven characters asked for, the space included.
    EXPECT_EQ(announcedAndListed(text, "char"), std::make_pair(7, 7));
    auto [announced, listed] = announcedAndListed(text, "kerning");
    // Without kerning lines the helper gives -1 and 0, so this also makes sure that there are
    // pairs to compare.
    EXPECT_GT(listed, 0);
    EXPECT_EQ(announced, listed);
}

TEST_F(FontMakeTest, FontWithoutKerningPairsHasNoKerningLines) {
    fs::path fnt = mDir / "digits.fnt";
    ASSERT_EQ(make(fnt, "0123456789"), 0) << output();
    std::string text = readBytes(fnt);
    EXPECT_EQ(announcedAndListed(text, "char"), std::make_pair(10, 10));
    EXPECT_EQ(text.find("kerning"), std::string::npos);
}

TEST_F(FontMakeTest, SameSourceGivesTheSameBytes) {
    for (const char* run : {"a", "b"}) {
        // Both runs use the same file name in separate folders, because the .fnt file holds the
        // name of its page image and different names would make the bytes differ.
        fs::create_directory(mDir / run);
        ASSERT_EQ(make(mDir / run / "f.fnt", "AVTgo1 ", "--outline 1"), 0) << output();
    }
    for (const char* file : {"f.fnt", "f.png"}) {
        SCOPED_TRACE(file);
        std::string first = readBytes(mDir / "a" / file);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, readBytes(mDir / "b" / file));
    }
}

TEST_F(FontMakeTest, BadRequestWritesNothing) {
    struct Case {
        const char* what;
        std::string chars;
        std::string options;
    };
    // The first case pairs a letter the font has with a character it lacks, so one usable glyph
    // must not be enough to get a file written.
    for (const Case& c : {Case{"character the font lacks", "A\xe4\xb8\x80", ""},
                          Case{"missing font file", "A", "--font /nonexistent/font.ttf"},
                          Case{"bad colour", "A", "--colour zz0000"}}) {
        SCOPED_TRACE(c.what);
        fs::path fnt = mDir / "bad.fnt";
        EXPECT_NE(make(fnt, c.chars, c.options), 0);
        EXPECT_FALSE(output().empty());
        EXPECT_FALSE(fs::exists(fnt));
        EXPECT_FALSE(fs::exists(mDir / "bad.png"));
    }
    // The parent folder doesn't exist, so this request is valid up to the point of writing and
    // must fail there with its own message.
    EXPECT_NE(make(mDir / "nowhere" / "font.fnt", "A"), 0);
    EXPECT_TRUE(output().starts_with("fontmake: cannot write ")) << output();
}

}  // namespace
}  // namespace tools_tests
