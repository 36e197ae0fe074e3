/*
 * Checks that a batch node draws its sprites together while keeping their order. addSprite takes
 * frames from sheet.plist, which lie in the batch's own texture, so its sprites can share a draw
 * call. Which frames were drawn, and in what order, is read from the left texture coordinate of
 * each quad.
 */
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatchNode.h"
#include "tests/platform/render/RenderTest.h"

namespace render_tests {
namespace {

class SpriteBatchNodeTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"));
        batch = SpriteBatchNode::create("sheet.png");
        ASSERT_NE(batch, nullptr);
    }

    Sprite* addSprite(const char* frame, int zOrder) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        batch->addChild(sprite, zOrder);
        return sprite;
    }

    // The left texture coordinate of each quad in a draw: which frame it shows.
    static std::vector<float> quadFrames(const RecordingRenderer::Draw& draw) {
        std::vector<float> lefts;
        // A quad is four vertices. The frames used here stand side by side on the sheet, so the
        // left edge tells them apart: green starts at 4 / 16 = 0.25.
        for (std::size_t i = 0; i < draw.vertices.size(); i += 4) lefts.push_back(draw.vertices[i].u);
        return lefts;
    }

    SpriteBatchNode* batch = nullptr;
};

TEST_F(SpriteBatchNodeTest, DrawsVisibleChildrenInChildOrderInOneCall) {
    Sprite* red = addSprite("red", 0);
    addSprite("green", -1);
    addSprite("blue", 0)->setVisible(false);
    addSprite("white", 2);
    batch->setPosition(100, 0);
    red->setPosition(10, 10);

    batch->visit(mRenderer, AffineTransform::identity());
    ASSERT_EQ(mRenderer.draws().size(), 1u);
    const RecordingRenderer::Draw& draw = mRenderer.draws()[0];
    EXPECT_EQ(draw.texture, batch->getTexture());
    EXPECT_EQ(draw.indices.size(), 18u);
    EXPECT_EQ(quadFrames(draw), (std::vector<float>{0.25f, 0.0f, 0.75f}));  // green, red, white
    // Red's quad, through the batch's and its own position.
    for (int i = 4; i < 8; ++i) {
        // Vertices 4 to 7 are red's, the second quad after green. Its centre lies at x 100 + 10 =
        // 110 and y 10, and half its 4 x 4 size reaches 2 to each side.
        EXPECT_TRUE(draw.vertices[i].x == 108 || draw.vertices[i].x == 112) << draw.vertices[i].x;
        EXPECT_TRUE(draw.vertices[i].y == 8 || draw.vertices[i].y == 12) << draw.vertices[i].y;
    }
}

TEST_F(SpriteBatchNodeTest, RefusesWhatIsNotASpriteOfItsTexture) {
    // Loading the sheet in SetUp logs its entry without a height; that line is not to be counted
    // here.
    mLog.clear();
    batch->addChild(Sprite::create("star.png"));
    batch->addChild(Node::create(), 0, 7);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_EQ(mLog.lines().size(), 2u);
}

TEST_F(SpriteBatchNodeTest, SpriteShowingAnotherTextureIsDrawnInItsPlace) {
    addSprite("red", 0);
    Sprite* changed = addSprite("green", 0);
    addSprite("blue", 0);
    Texture* star = TextureCache::shared().addImage("star.png");
    // The change comes after addChild, which took the sprite for the texture it had then.
    changed->setDisplayFrame(SpriteFrame::create(star, Rect(0, 0, 2, 2)));

    batch->visit(mRenderer, AffineTransform::identity());
    // Order comes before batching, hence three draws: what stands before the changed sprite, the
    // sprite itself, and what stands after it.
    ASSERT_EQ(mRenderer.draws().size(), 3u);
    EXPECT_EQ(mRenderer.draws()[0].texture, batch->getTexture());
    EXPECT_EQ(mRenderer.draws()[1].texture, star);
    EXPECT_EQ(mRenderer.draws()[2].texture, batch->getTexture());
    EXPECT_EQ(quadFrames(mRenderer.draws()[2]), (std::vector<float>{0.5f}));
}

}  // namespace
}  // namespace render_tests
