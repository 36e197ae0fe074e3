/*
 * Checks labels that lay out text with a system font, draw it into one texture and show that
 * texture as a single square. Text passes from the label to the shared FontMetrics, which finds a
 * face, measures the lines and rasterises them. Expected widths and heights are measured through
 * the same font backend, so the tests follow the installed face and hold no fixed pixel sizes. The
 * shared backend is a plain global pointer: tests that swap it must do so before creating their
 * labels.
 */
#include "platform/render/SystemFontLabel.h"
#include "support/InkBounds.h"
#include "tests/platform/render/TextTest.h"

namespace render_tests {
namespace {

constexpr float kSize = 20;

class SystemFontLabelTest : public TextTest {
protected:
    // Both helpers use the family and size that most tests give their labels, so a limit such as
    // width("one two") is exactly what the label itself measures.
    float width(const std::string& text) { return mFonts.measure("Arial", kSize, text); }
    float lineHeight() { return mFonts.lineHeight("Arial", kSize); }
};

TEST_F(SystemFontLabelTest, FamilyFindsAMetricCompatibleFaceButNoUnrelatedFallback) {
    EXPECT_NE(mFonts.facePath("Arial").find("LiberationSans"), std::string::npos) << mFonts.facePath("Arial");
    EXPECT_GT(lineHeight(), 0);
    EXPECT_TRUE(mLog.lines().empty());

    // An unknown family gives an empty path and not some default face. The two questions about it
    // leave one log line between them.
    EXPECT_EQ(mFonts.facePath("No Such Family Zq"), "");
    EXPECT_FALSE(mFonts.hasFace("No Such Family Zq", kSize));
    EXPECT_EQ(mLog.lines().size(), 1u);
}

// The word after the colon picks a style within the family. A family without that style answers
// with its ordinary face, but the style never rescues an unknown family.
TEST_F(SystemFontLabelTest, StyleWordsAfterTheFamilyFindItsStyledFaceOrItsOwn) {
    EXPECT_TRUE(mFonts.facePath("DejaVu Sans:bold").ends_with("DejaVuSans-Bold.ttf")) << mFonts.facePath("DejaVu Sans:bold");
    EXPECT_EQ(mFonts.facePath("WenQuanYi Zen Hei:bold"), mFonts.facePath("WenQuanYi Zen Hei")) << "it has no bold face";
    EXPECT_EQ(mFonts.facePath("No Such Family Zq:bold"), "");
}

TEST_F(SystemFontLabelTest, WrapsAtBlanksAndAtLineBreaks) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of 0 means no limit, so only line breaks divide the text. At exactly the width of
    // "one two" both words still fit, and one unit less parts them. Blanks at a wrap and at the
    // end vanish, while two line breaks in a row keep an empty line between them.
    for (const Case& c : {
             Case{"one two three", 0, {"one two three"}},
             Case{"one two three", width("one two"), {"one two", "three"}},
             Case{"one two three", width("one two") - 1, {"one", "two", "three"}},
             Case{"one   two  ", width("one two") - 1, {"one", "two"}},
             Case{"a\n\nb c", 0, {"a", "", "b c"}},
             Case{"a\n\nb c", width("b"), {"a", "", "b", "c"}},
         }) {
        SCOPED_TRACE(c.text);
        SystemFontLabel* label = SystemFontLabel::create(c.text, "Arial", kSize, Size{c.width, 0});
        EXPECT_EQ(label->getLines(), c.lines);
    }
}

TEST_F(SystemFontLabelTest, OverlongWordBreaksWhereItMust) {
    const std::string word = "abcdefghijklmnop";
    // Four letters fit on a line, so the 16-letter word cannot fit whole. It starts on a line of
    // its own after "go" and is then cut into pieces no wider than the limit.
    float limit = width("abcd");
    SystemFontLabel* label = SystemFontLabel::create("go " + word, "Arial", kSize, Size{limit, 0});
    const std::vector<std::string>& lines = label->getLines();
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "go");
    EXPECT_EQ(lines[1], "abcd");
    std::string joined;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].empty());
        EXPECT_LE(width(lines[i]), limit) << lines[i];
        joined += lines[i];
    }
    // Joining the pieces must give back the word, so no letter is lost or doubled and no hyphen is
    // added.
    EXPECT_EQ(joined, word);
}

TEST_F(SystemFontLabelTest, ContentSizeIsTheDimensionsOrTheTextsExtent) {
    std::string text = "short\nmuch longer line";
    float textWidth = width("much longer line");
    float textHeight = 2 * lineHeight();
    struct Case {
        Size dimensions;
        Size expected;
    };
    // A side given as 0 takes the text's own extent: the wider of the two lines, or two line
    // heights. A side that is given is kept as it is, even where the text is smaller.
    for (const Case& c :
         {Case{{0, 0}, {textWidth, textHeight}}, Case{{400, 0}, {400, textHeight}}, Case{{400, 100}, {400, 100}}}) {
        SCOPED_TRACE(c.dimensions.width + c.dimensions.height);
        SystemFontLabel* label = SystemFontLabel::create(text, "Arial", kSize, c.dimensions);
        EXPECT_EQ(label->getContentSize(), c.expected);
        EXPECT_EQ(label->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    }
}

TEST_F(SystemFontLabelTest, AlignsTheTextInsideItsDimensions) {
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    const float textWidth = width("Close");
    const float line = lineHeight();
    struct Case {
        H horizontal;
        V vertical;
        float left;  // where the line's box starts, from the top left of the picture
        float top;
    };
    // The free space, 300 less the text's width and 100 less one line, goes wholly after the text,
    // half to each side, or wholly before it.
    for (const Case& c :
         {Case{H::Left, V::Top, 0, 0}, Case{H::Center, V::Center, (300 - textWidth) / 2, (100 - line) / 2},
          Case{H::Right, V::Bottom, 300 - textWidth, 100 - line}}) {
        SCOPED_TRACE(static_cast<int>(c.horizontal) * 3 + static_cast<int>(c.vertical));
        SystemFontLabel* label =
            SystemFontLabel::create("Close", "Arial", kSize, Size{300, 100}, c.horizontal, c.vertical);
        Texture* texture = label->getTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSize(), (Size{300, 100}));
        // The ink lies inside the line's box, close to its edges.
        Rect ink = support::inkBounds(*texture);
        // Glyphs need not touch the edges of their measured box, so the ink may start or end up to
        // 4 pixels inside it, with 1 pixel of slack outside. The last check demands ink at least a
        // third of a line tall, so stray specks do not pass.
        EXPECT_GE(ink.minX(), c.left - 1);
        EXPECT_LE(ink.minX(), c.left + 4);
        EXPECT_LE(ink.maxX(), c.left + textWidth + 1);
        EXPECT_GE(ink.maxX(), c.left + textWidth - 4);
        EXPECT_GE(ink.minY(), c.top);
        EXPECT_LE(ink.maxY(), c.top + line + 1);
        EXPECT_GT(ink.size.height, line / 3);
    }
}

// Counts the pictures the labels ask for.
class CountingFonts : public FontMetrics {
public:
    // The wrapped backend is held by reference and must outlive this object.
    explicit CountingFonts(FontMetrics& inner) : mInner(inner) {}
    bool hasFace(const std::string& f, float s) override { return mInner.hasFace(f, s); }
    float lineHeight(const std::string& f, float s) override { return mInner.lineHeight(f, s); }
    float measure(const std::string& f, float s, const std::string& t) override { return mInner.measure(f, s, t); }
    // Only this call is counted; measuring passes straight through, so laying out text does not
    // disturb the number.
    Bitmap rasterise(const std::string& f, float s, const std::string& t) override {
        ++rasterised;
        return mInner.rasterise(f, s, t);
    }
    int rasterised = 0;

private:
    FontMetrics& mInner;
};

TEST_F(SystemFontLabelTest, DrawsFromOneTextureRedrawnOnlyWhenTheTextChanges) {
    CountingFonts counting(mFonts);
    FontMetrics::setShared(&counting);
    SystemFontLabel* label = SystemFontLabel::create("Splash Full Screen Ads", "Arial", 24);
    label->setPosition(400, 430);
    label->visit(mRenderer, AffineTransform::identity());
    // Colour and opacity go into the vertices and not into the texture, so the second visit needs
    // no new picture.
    label->setColor(Color3B{255, 0, 0});
    label->setOpacity(100);
    label->visit(mRenderer, AffineTransform::identity());
    EXPECT_EQ(counting.rasterised, 1);

    ASSERT_EQ(mRenderer.draws().size(), 2u);
    const RecordingRenderer::Draw& draw = mRenderer.draws()[1];
    EXPECT_EQ(draw.texture, label->getTexture());
    ASSERT_EQ(draw.vertices.size(), 4u);
    EXPECT_EQ(draw.vertices[0].color, (Color4B{255, 0, 0, 100}));
    Size size = label->getContentSize();
    // The anchor is the middle of the label, so the first vertex, the corner with the smallest x
    // and y, lies half the size away from the position.
    EXPECT_EQ((Vec2{draw.vertices[0].x, draw.vertices[0].y}), (Vec2{400 - size.width / 2, 430 - size.height / 2}));

    for (auto change : std::initializer_list<void (*)(SystemFontLabel*)>{
             [](SystemFontLabel* l) { l->setString("Close"); },
             [](SystemFontLabel* l) { l->setFontSize(30); },
             [](SystemFontLabel* l) {
                 l->setDimensions(Size{300, 0});
             },
         }) {
        // The count is taken anew for each change, since the label carries the earlier changes
        // along and each one must cost exactly one picture.
        int before = counting.rasterised;
        change(label);
        label->visit(mRenderer, AffineTransform::identity());
        EXPECT_EQ(counting.rasterised, before + 1);
    }
    // The shared pointer must leave the local counter before that goes out of scope.
    FontMetrics::setShared(&mFonts);
}

TEST_F(SystemFontLabelTest, NoFaceOrNoBackendLeavesTheLabelEmptyAndSaysSoOnce) {
    for (bool backend : {true, false}) {
        SCOPED_TRACE(backend ? "no face" : "no backend");
        mLog.clear();
        FontMetrics::setShared(backend ? &mFonts : nullptr);
        // Without a backend the family is one that is otherwise found, so the missing backend is
        // the only reason for the empty label.
        const char* family = backend ? "No Such Family Zq" : "Arial";
        SystemFontLabel* plain = SystemFontLabel::create("Close", family, 50);
        SystemFontLabel* boxed = SystemFontLabel::create("Close", family, 50, Size{120, 40});
        EXPECT_EQ(plain->getContentSize(), (Size{0, 0}));
        EXPECT_EQ(boxed->getContentSize(), (Size{120, 40}));
        EXPECT_TRUE(boxed->getLines().empty());
        mRenderer.clear();
        plain->visit(mRenderer, AffineTransform::identity());
        boxed->visit(mRenderer, AffineTransform::identity());
        EXPECT_TRUE(mRenderer.draws().empty());
        // Two labels were created and drawn, yet they share a single line.
        EXPECT_EQ(mLog.lines().size(), 1u);
    }
}

}  // namespace
}  // namespace render_tests
