/*
 * Checks the corner colours of a gradient layer. The layer draws one untextured quad, and its
 * colours, opacities and direction show up in the colours of the four corners, which the tests
 * read back from the recording renderer.
 */
#include "platform/render/GradientLayer.h"
#include "tests/platform/render/RenderTest.h"

namespace render_tests {
namespace {

using GradientLayerTest = RenderTest;

TEST_F(GradientLayerTest, FillsTheWindowFromStartColourAtTopToEndColourAtBottom) {
    GradientLayer* layer = GradientLayer::create();
    EXPECT_EQ(layer->getContentSize(), (Size{800, 480}));
    layer->setStartColor({255, 0, 0});
    layer->setEndColor({0, 0, 255});
    layer->setEndOpacity(0);
    layer->visit(mRenderer, AffineTransform::identity());

    ASSERT_EQ(mRenderer.draws().size(), 1u);
    const RecordingRenderer::Draw& draw = mRenderer.draws()[0];
    EXPECT_EQ(draw.texture, nullptr);
    ASSERT_EQ(draw.vertices.size(), 4u);
    for (const Vertex& v : draw.vertices) {
        EXPECT_TRUE(v.x == 0 || v.x == 800) << v.x;
        // y grows upwards, so 480 is the top edge. The end's opacity alone was set, so the start
        // stays at 255.
        EXPECT_EQ(v.color, v.y == 480 ? (Color4B{255, 0, 0, 255}) : (Color4B{0, 0, 255, 0})) << v.y;
    }

    // The layer's own opacity fades both ends.
    mRenderer.clear();
    layer->setOpacity(51);
    // With the end back at 255, both ends come to 255 * 51 / 255 = 51.
    layer->setEndOpacity(255);
    layer->visit(mRenderer, AffineTransform::identity());
    for (const Vertex& v : mRenderer.draws().at(0).vertices) EXPECT_EQ(v.color.a, 51) << v.y;
}

TEST_F(GradientLayerTest, DirectionDecidesWhereEachColourLies) {
    GradientLayer* layer = GradientLayer::create({0, 0, 0, 255}, {200, 200, 200, 255}, {1, 1});
    layer->setContentSize({10, 10});
    layer->visit(mRenderer, AffineTransform::identity());
    for (const Vertex& v : mRenderer.draws().at(0).vertices) {
        // Along (1, 1) the corners (0, 0) and (10, 10) are the ends; the other two, with a sum of
        // 10, lie halfway: (0 + 200) / 2 = 100.
        std::uint8_t expected = v.x + v.y == 0 ? 0 : v.x + v.y == 20 ? 200 : 100;
        EXPECT_EQ(v.color.r, expected) << v.x << "," << v.y;
    }
}

}  // namespace
}  // namespace render_tests
