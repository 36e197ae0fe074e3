#include "platform/base/AutoreleasePool.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/ControlButton.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItemLabel.h"
#include "platform/widgets/ScrollView.h"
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

    // A view grown past the content's end pulls the offset back within the new limits.
    view->setContentOffset(Vec2{0, -200});
    view->setViewSize(Size{100, 250});
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -50}));
    view->setViewSize(Size{100, 100});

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

TEST_F(ScrollViewTest, LeavingTheScreenMidDragDropsTheDrag) {
    RefPtr<ScrollView> kept(view);
    view->setContentOffset(Vec2{0, -200});
    touchDown(Vec2{100, 400});
    view->removeFromParent();
    touchUp(Vec2{100, 400});  // the dispatcher has forgotten the view's touch
    scene->addChild(view);

    touchDown(Vec2{100, 400});
    touchMove(Vec2{100, 370});
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -170}));

    // The container taken out mid-drag stays the view's own until the view goes.
    content->removeFromParent();
    AutoreleasePool::shared().drain();
    touchMove(Vec2{100, 340});
    touchUp(Vec2{100, 340});
    EXPECT_EQ(view->getContainer(), content);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -140}));
}

TEST_F(ScrollViewTest, ContentScrolledOutOfTheViewTakesNoTouches) {
    auto buttonEvents = adopt(new Recorder);
    auto itemCalls = adopt(new Recorder);
    // Side by side in the container's upper part, above the view while the offset is 0.
    ControlButton* button = ControlButton::create(nullptr, patch(40, 20));
    button->setPosition(70, 250);
    button->addTarget(buttonEvents.get(), handler<ControlHandler>(&Recorder::onControlEvent),
                      ControlEvent::TouchUpInside);
    Node* label = Node::create();
    label->setContentSize(Size{30, 20});
    MenuItemLabel* item = MenuItemLabel::create(label, itemCalls.get(), handler<SenderHandler>(&Recorder::onActivated));
    item->setPosition(20, 250);
    content->addChild(button);
    content->addChild(Menu::create({item}));

    // World y 300 lies above the view (50..150) until the content is scrolled down by 200.
    struct Case {
        float offset;
        float viewY;
        std::size_t calls;
    };
    for (const Case& c : {Case{0, 180, 0}, Case{-200, 380, 1}}) {
        SCOPED_TRACE(c.offset);
        view->setContentOffset(Vec2{0, c.offset});
        buttonEvents->events.clear();
        itemCalls->senders.clear();
        tap(Vec2{120, c.viewY});
        tap(Vec2{70, c.viewY});
        EXPECT_EQ(buttonEvents->events.size(), c.calls);
        EXPECT_EQ(itemCalls->senders.size(), c.calls);
    }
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
