#include "platform/render/ScrollView.h"
#include "platform/render/Sprite.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace widgets {
namespace {

class ScrollViewTest : public WidgetTest {
protected:
    // A 100x100 view at world (50, 50) onto a 100x300 container.
    void SetUp() override {
        WidgetTest::SetUp();
        scene = runScene();
        content = Node::create();
        content->setContentSize(Size{100, 300});
        view = ScrollView::create(Size{100, 100}, content);
        view->setPosition(50, 50);
        view->setDirection(ScrollView::Direction::Vertical);
        scene->addChild(view);
    }

    Scene* scene = nullptr;
    Node* content = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, OffsetStaysWithinItsLimits) {
    EXPECT_EQ(view->getContainer(), content);
    EXPECT_EQ(content->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(view->minOffset(), (Vec2{0, -200}));
    EXPECT_EQ(view->maxOffset(), (Vec2{0, 0}));
    struct Case {
        Vec2 asked;
        Vec2 kept;
    };
    for (const Case& c :
         {Case{{0, -150}, {0, -150}}, Case{{0, -500}, {0, -200}}, Case{{0, 50}, {0, 0}}, Case{{-30, -10}, {0, -10}}}) {
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.kept);
        EXPECT_EQ(content->getPosition(), c.kept);
    }

    // A container smaller than the view sits at its top left whatever is asked.
    content->setContentSize(Size{40, 60});
    view->setContentOffset(Vec2{20, -20});
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 40}));
}

TEST_F(ScrollViewTest, DraggingInsideTheViewScrollsAlongItsDirection) {
    view->setContentOffset(Vec2{0, -200});
    // The view covers view-pixel rows 330..430 (world y 50..150).
    touchDown(Vec2{100, 400});
    touchMove(Vec2{130, 370});  // right 30 and up 30
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -170}));
    touchMove(Vec2{130, 100});  // far up: stops at the limit
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0}));
    touchUp(Vec2{130, 100});

    touchDown(Vec2{300, 400});  // outside the view: not claimed
    touchMove(Vec2{300, 450});
    touchUp(Vec2{300, 450});
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, AnimatedOffsetGlidesThere) {
    view->setContentOffset(Vec2{0, -100}, true);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0}));
    stepFrames(3);
    float midway = view->getContentOffset().y;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -100);
    stepFrames(10);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -100}));
}

TEST_F(ScrollViewTest, DrawsItsContentClippedToTheViewRectangle) {
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    Sprite* inside =
        Sprite::createWithSpriteFrame(SpriteFrame::create(Texture::create(4, 4, pixels), Rect(0, 0, 4, 4)));
    content->addChild(inside);
    view->setScale(2);
    view->setAnchorPoint(Vec2{0, 0});

    scene->visit(mRenderer, AffineTransform::identity());
    ASSERT_EQ(mRenderer.draws().size(), 1u);
    ASSERT_TRUE(mRenderer.draws()[0].clip.has_value());
    EXPECT_EQ(*mRenderer.draws()[0].clip, Rect(50, 50, 200, 200));
    EXPECT_EQ(mRenderer.clipDepth(), 0u);

    mRenderer.clear();
    view->setVisible(false);
    scene->visit(mRenderer, AffineTransform::identity());
    EXPECT_TRUE(mRenderer.draws().empty());
    EXPECT_EQ(mRenderer.clipDepth(), 0u);
}

}  // namespace
}  // namespace widgets
