/*
 * Checks how a picture is cut in nine and stretched to a content size. The patch is drawn as one
 * grid of 4 x 4 vertices, so the distinct x and y values tell where the cuts landed and the
 * distinct u and v values where they lie in the texture. gridOf collects both from a recorded
 * draw.
 */
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/render/NinePatchSprite.h"
#include "tests/platform/render/RenderTest.h"

namespace render_tests {
namespace {

using NinePatchSpriteTest = RenderTest;

// The distinct x and y values of a draw's vertices, and of their texture coordinates.
struct Grid {
    // Sets are sorted and hold a value once, so cuts that fall together count as one, and begin
    // and rbegin give the outer edges.
    std::set<float> xs, ys, us, vs;
};

Grid gridOf(const RecordingRenderer::Draw& draw) {
    Grid grid;
    for (const Vertex& v : draw.vertices) {
        grid.xs.insert(v.x);
        grid.ys.insert(v.y);
        grid.us.insert(v.u);
        grid.vs.insert(v.v);
    }
    return grid;
}

TEST_F(NinePatchSpriteTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
    // A 9 x 9 picture: corners of 3 x 3.
    RefPtr<Texture> texture = Texture::create(9, 9, std::vector<std::uint8_t>(9 * 9 * 4, 255));
    struct Case {
        Size size;
        float scaleY;
        std::set<float> xs, ys;
    };
    // At 30 x 15 the far cuts lie at 30 - 3 = 27 and 15 - 3 = 12; a scale of -1 mirrors them below
    // the origin. A width of 4 leaves 2 for each corner, so both cuts meet at 2; a height of 6
    // just fits 3 + 3.
    for (Case c : {Case{{9, 9}, 1, {0, 3, 6, 9}, {0, 3, 6, 9}}, Case{{30, 15}, 1, {0, 3, 27, 30}, {0, 3, 12, 15}},
                   Case{{30, 15}, -1, {0, 3, 27, 30}, {-15, -12, -3, 0}},
                   // Too small for two corners: they share what there is.
                   Case{{4, 6}, 1, {0, 2, 4}, {0, 3, 6}}}) {
        SCOPED_TRACE(::testing::Message() << c.size.width << "x" << c.size.height << " scale y " << c.scaleY);
        NinePatchSprite* patch = NinePatchSprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 9, 9)));
        ASSERT_NE(patch, nullptr);
        EXPECT_EQ(patch->getContentSize(), (Size{9, 9}));
        patch->setAnchorPoint({0, 0});
        patch->setContentSize(c.size);
        patch->setScaleY(c.scaleY);
        mRenderer.clear();
        patch->visit(mRenderer, AffineTransform::identity());

        ASSERT_EQ(mRenderer.draws().size(), 1u);
        const RecordingRenderer::Draw& draw = mRenderer.draws()[0];
        EXPECT_EQ(draw.texture, texture.get());
        EXPECT_EQ(draw.vertices.size(), 16u);
        // Nine cells of two triangles, 9 * 6 = 54, even when the middle ones have shrunk to
        // nothing.
        EXPECT_EQ(draw.indices.size(), 54u);
        Grid grid = gridOf(draw);
        EXPECT_EQ(grid.xs, c.xs);
        EXPECT_EQ(grid.ys, c.ys);
        EXPECT_EQ(grid.us, (std::set<float>{0, 3 / 9.0f, 6 / 9.0f, 1}));
        EXPECT_EQ(grid.vs, (std::set<float>{0, 3 / 9.0f, 6 / 9.0f, 1}));
    }
}

TEST_F(NinePatchSpriteTest, MadeFromFileOrFrameName) {
    NinePatchSprite* whole = NinePatchSprite::create("sheet.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), (Size{16, 8}));
    EXPECT_EQ(whole->getAnchorPoint(), (Vec2{0.5f, 0.5f}));

    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"));
    NinePatchSprite* blue = NinePatchSprite::createWithSpriteFrameName("blue");
    ASSERT_NE(blue, nullptr);
    blue->setContentSize({40, 20});
    blue->setPosition(20, 10);
    blue->visit(mRenderer, AffineTransform::identity());
    // blue spans x 8 to 12 of a sheet 16 wide, hence u from 0.5 to 0.75. Centred on x 20 and 40
    // wide, the patch runs from 0 to 40.
    Grid grid = gridOf(mRenderer.draws().at(0));
    EXPECT_EQ(*grid.us.begin(), 0.5f) << "cut from the frame's rectangle";
    EXPECT_EQ(*grid.us.rbegin(), 0.75f);
    EXPECT_EQ(*grid.xs.begin(), 0);
    EXPECT_EQ(*grid.xs.rbegin(), 40);

    EXPECT_EQ(NinePatchSprite::create("missing.png"), nullptr);
    EXPECT_EQ(NinePatchSprite::createWithSpriteFrameName("nosuchframe"), nullptr);
}

}  // namespace
}  // namespace render_tests
