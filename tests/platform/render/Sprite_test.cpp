/*
 * Checks what sprites report about themselves and what they hand to a recording renderer. Frames
 * come from the shared frame cache, which the fixture fills from one sheet before a test body
 * runs. Drawing tests visit a sprite with the identity transform, so recorded positions follow
 * from its position, anchor and scale alone. In those positions y grows upwards, while texture
 * coordinates count v from the top row.
 */
#include <cmath>
#include <set>

#include "platform/render/Sprite.h"
#include "tests/platform/render/RenderTest.h"

namespace render_tests {
namespace {

class SpriteTest : public RenderTest {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test goes looking for frames
    // in a cache that was never filled.
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"));
    }
};

// The area the triangles of one draw cover, each counted once.
float coveredArea(const RecordingRenderer::Draw& draw) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
        const Vertex& a = draw.vertices[draw.indices[i]];
        const Vertex& b = draw.vertices[draw.indices[i + 1]];
        const Vertex& c = draw.vertices[draw.indices[i + 2]];
        // The cross product is twice the triangle's signed area. The sign depends on the winding,
        // which mirroring flips, hence the absolute value.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST_F(SpriteTest, MadeFromFileFrameOrFrameName) {
    Sprite* whole = Sprite::create("sheet.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), (Size{16, 8}));
    EXPECT_EQ(whole->getAnchorPoint(), (Vec2{0.5f, 0.5f}));

    Sprite* blue = Sprite::createWithSpriteFrameName("blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_TRUE(blue->isFrameDisplayed(SpriteFrameCache::shared().getSpriteFrame("blue")));
    EXPECT_EQ(blue->getContentSize(), (Size{4, 4}));
    blue->setDisplayFrame(SpriteFrameCache::shared().getSpriteFrame("trimmed"));
    EXPECT_EQ(blue->getContentSize(), (Size{4, 4})) << "the untrimmed size";

    EXPECT_EQ(Sprite::createWithSpriteFrameName("nosuchframe"), nullptr);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
}

TEST_F(SpriteTest, BoundingBoxFollowsAnchorAndMirroringScale) {
    struct Case {
        Vec2 anchor;
        float scaleX, scaleY;
        Rect box;
    };
    // The box keeps a positive size when a scale is negative. With the anchor in the middle, scale
    // -2 makes 4 units into 8 around x = 100, so 96 to 104. With the anchor at (0, 0), scale -1
    // swings the sprite over to the left of 100, so 96 to 100.
    for (Case c : {Case{{0.5f, 0.5f}, 1, 1, Rect(98, 48, 4, 4)}, Case{{0.5f, 0.5f}, -2, 1, Rect(96, 48, 8, 4)},
                   Case{{0.5f, 0.5f}, 1, -1, Rect(98, 48, 4, 4)}, Case{{0, 0}, -1, 1, Rect(96, 50, 4, 4)},
                   Case{{0, 0}, 1, -0.5f, Rect(100, 48, 4, 2)}}) {
        SCOPED_TRACE(::testing::Message() << c.scaleX << "," << c.scaleY);
        Sprite* sprite = Sprite::createWithSpriteFrameName("red");
        sprite->setPosition(100, 50);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        EXPECT_EQ(sprite->boundingBox(), c.box);
    }
}

TEST_F(SpriteTest, DrawsItsFrameAsTwoTintedTriangles) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("green");  // (4, 0) 4 x 4 in a 16 x 8 texture
    sprite->setPosition(10, 20);
    sprite->setScaleX(-1);
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(64);
    sprite->visit(mRenderer, AffineTransform::identity());

    ASSERT_EQ(mRenderer.draws().size(), 1u);
    const RecordingRenderer::Draw& draw = mRenderer.draws()[0];
    EXPECT_EQ(draw.texture, TextureCache::shared().getTexture("sheet.png"));
    ASSERT_EQ(draw.vertices.size(), 4u);
    ASSERT_EQ(draw.indices.size(), 6u);
    // One triangle drawn twice would also add up to an area of 16, so all four corners must be in
    // use.
    EXPECT_EQ(std::set<int>(draw.indices.begin(), draw.indices.end()), (std::set<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(coveredArea(draw), 16);
    // The 4 x 4 sprite is centred on (10, 20), so x is 8 or 12 and y is 18 or 22. The frame spans
    // u from 4/16 to 8/16 and v from 0/8 to 4/8.
    for (const Vertex& v : draw.vertices) {
        // Mirrored: the frame's left edge (u = 0.25) is drawn on the right.
        EXPECT_FLOAT_EQ(v.x, v.u == 0.25f ? 12 : 8);
        EXPECT_FLOAT_EQ(v.y, v.v == 0 ? 22 : 18);
        EXPECT_TRUE(v.u == 0.25f || v.u == 0.5f);
        EXPECT_TRUE(v.v == 0 || v.v == 0.5f);
        EXPECT_EQ(v.color, (Color4B{255, 128, 0, 64}));
    }
}

TEST_F(SpriteTest, TrimmedFrameIsDrawnWhereItLayInTheUntrimmedPicture) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed");  // 2 x 2 kept at (1, 0) of 4 x 4
    sprite->setAnchorPoint({0, 0});
    sprite->visit(mRenderer, AffineTransform::identity());
    ASSERT_EQ(mRenderer.draws().size(), 1u);
    for (const Vertex& v : mRenderer.draws()[0].vertices) {
        // The kept part starts 1 from the left, so x runs from 1 to 3. It touches the top of the 4
        // high picture, so y runs from 2 to 4.
        EXPECT_TRUE(v.x == 1 || v.x == 3) << v.x;
        EXPECT_TRUE(v.y == 2 || v.y == 4) << v.y;
    }

    mRenderer.clear();
    Sprite::create()->visit(mRenderer, AffineTransform::identity());
    EXPECT_TRUE(mRenderer.draws().empty()) << "an empty sprite draws nothing";
}

}  // namespace
}  // namespace render_tests
