/*
 * Checks where a label puts its glyphs, and from which texture cells and in what colour it draws
 * them. Text is laid out when the label is made and again on setString; the tests then draw
 * through a recording renderer and compare sizes and quad corners with values worked out by hand.
 * Layout is read from draw with an identity transform, which leaves the label's position out;
 * visit brings it in.
 */
#include "platform/render/BitmapFontLabel.h"
#include "tests/platform/render/TextTest.h"

namespace render_tests {
namespace {

using BitmapFontLabelTest = TextTest;

// The bottom-left corner of every glyph quad the label draws, in its own coordinates.
std::vector<Vec2> drawnQuads(BitmapFontLabel* label, RecordingRenderer& renderer) {
    // The renderer is shared by the calls within a test, and quads recorded earlier would be
    // counted again.
    renderer.clear();
    label->draw(renderer, AffineTransform::identity());
    std::vector<Vec2> corners;
    for (const RecordingRenderer::Draw& draw : renderer.draws())
        for (std::size_t i = 0; i < draw.vertices.size(); i += 4)
            corners.push_back({draw.vertices[i].x, draw.vertices[i].y});
    return corners;
}

// The tiny font: A, B, V advance 7 (B drawn 1 to the right), space 4, kerning A-V -2,
// lines 10 high, glyphs 8 high starting 2 below the line's top.
TEST_F(BitmapFontLabelTest, LaysOutLinesWithKerningAndAlignment) {
    using H = HorizontalAlignment;
    struct Case {
        const char* text;
        float lineWidth;
        H alignment;
        Size size;
        std::vector<Vec2> quads;
    };
    // Lines are measured by advances: AB is 14 wide with B's quad at 7 + 1 = 8, and kerning pulls
    // V to 7 - 2 = 5. The unknown ? takes no room. At line width 16, "A BB" would need 7 + 4 + 14
    // = 25 and breaks at the space; centring then puts A at (16 - 7) / 2 = 4.5 and the first B at
    // 1 + 1 = 2.
    for (const Case& c : {
             Case{"AB", 0, H::Left, {14, 10}, {{0, 0}, {8, 0}}},
             Case{"AV", 0, H::Left, {12, 10}, {{0, 0}, {5, 0}}},
             Case{"A?B", 0, H::Left, {14, 10}, {{0, 0}, {8, 0}}},
             Case{"A B", 0, H::Left, {18, 10}, {{0, 0}, {12, 0}}},
             Case{"A\nBB", 0, H::Center, {14, 20}, {{3.5f, 10}, {1, 0}, {8, 0}}},
             Case{"A\nBB", 0, H::Right, {14, 20}, {{7, 10}, {1, 0}, {8, 0}}},
             Case{"AB", 30, H::Right, {30, 10}, {{16, 0}, {24, 0}}},
             Case{"AB", 30, H::Center, {30, 10}, {{8, 0}, {16, 0}}},
             Case{"AB AB", 20, H::Left, {20, 20}, {{0, 10}, {8, 10}, {0, 0}, {8, 0}}},
             Case{"A BB", 16, H::Center, {16, 20}, {{4.5f, 10}, {2, 0}, {9, 0}}},
             Case{"", 0, H::Left, {0, 0}, {}},
         }) {
        SCOPED_TRACE(c.text);
        BitmapFontLabel* label = BitmapFontLabel::create(c.text, "tiny.fnt", c.lineWidth, c.alignment);
        EXPECT_EQ(label->getContentSize(), c.size);
        EXPECT_EQ(drawnQuads(label, mRenderer), c.quads);
    }
}

TEST_F(BitmapFontLabelTest, SetStringLaysOutAgain) {
    BitmapFontLabel* label = BitmapFontLabel::create("1", "tiny.fnt", 0, HorizontalAlignment::Right);
    EXPECT_EQ(label->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(label->getContentSize(), (Size{5, 10}));
    label->setString("AB\nA");
    EXPECT_EQ(label->getString(), "AB\nA");
    EXPECT_EQ(label->getContentSize(), (Size{14, 20}));
    // The right alignment given at creation holds for the new text: the second line's A starts at
    // 14 - 7 = 7.
    EXPECT_EQ(drawnQuads(label, mRenderer), (std::vector<Vec2>{{0, 10}, {8, 10}, {7, 0}}));
}

TEST_F(BitmapFontLabelTest, DrawsEachGlyphFromItsCellWithTheLabelsColourAndOpacity) {
    BitmapFontLabel* label = BitmapFontLabel::create("VA", "tiny.fnt");
    label->setColor(Color3B{10, 20, 30});
    label->setOpacity(128);
    label->setPosition(100, 50);
    label->visit(mRenderer, AffineTransform::identity());

    ASSERT_EQ(mRenderer.draws().size(), 1u);
    const RecordingRenderer::Draw& draw = mRenderer.draws()[0];
    EXPECT_EQ(draw.texture, label->getFont()->pageTexture(0));
    ASSERT_EQ(draw.vertices.size(), 8u);
    EXPECT_EQ(draw.indices.size(), 12u);
    for (const Vertex& v : draw.vertices) EXPECT_EQ(v.color, (Color4B{10, 20, 30, 128}));
    // V's cell is x 16..22, y 0..8 of the 32x16 page; its quad's corners follow the label,
    // whose centre is at its position.
    const Vertex& bottomLeft = draw.vertices[0];
    const Vertex& topRight = draw.vertices[3];
    EXPECT_EQ((std::vector<float>{bottomLeft.u, bottomLeft.v, topRight.u, topRight.v}),
              (std::vector<float>{0.5f, 0.5f, 22 / 32.f, 0}));
    // Two advances of 7 by a line of 10, centred on (100, 50), start at (93, 45); V's 6 x 8 cell
    // then ends at (99, 53).
    EXPECT_EQ((Vec2{bottomLeft.x, bottomLeft.y}), (Vec2{93, 45}));
    EXPECT_EQ((Vec2{topRight.x, topRight.y}), (Vec2{99, 53}));
}

TEST_F(BitmapFontLabelTest, MissingFontGivesAnEmptyLabel) {
    BitmapFontLabel* label = BitmapFontLabel::create("00000", "absent.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFont(), nullptr);
    EXPECT_EQ(label->getContentSize(), (Size{0, 0}));
    label->setString("123");
    EXPECT_EQ(label->getString(), "123");
    EXPECT_TRUE(drawnQuads(label, mRenderer).empty());
    // The one line comes from creation: setting a string or drawing without a font adds none.
    EXPECT_EQ(mLog.lines().size(), 1u);
}

}  // namespace
}  // namespace render_tests
