#include "platform/widgets/Menu.h"
#include "platform/render/SystemFontLabel.h"
#include "platform/widgets/MenuItemLabel.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace widgets {
namespace {

using MenuTest = WidgetTest;

TEST_F(MenuTest, ItemCallsItsTargetWhenATouchEndsOnIt) {
    Scene* scene = runScene();
    auto recorder = adopt(new Recorder);
    // The close item of a full-screen page: a label at the top left of the 800x480 window.
    SystemFontLabel* label = SystemFontLabel::create("Close", "Arial", 50);
    Size size = label->getContentSize();
    ASSERT_GT(size.width, 0);
    MenuItemLabel* item = MenuItemLabel::create(label, recorder.get(), handler<SenderHandler>(&Recorder::onActivated));
    item->setPosition(size.width / 2, 480 - size.height);
    EXPECT_EQ(item->getContentSize(), size);
    Menu* menu = Menu::create({item});
    menu->setPosition(0, 0);
    scene->addChild(menu, 1);

    // In view pixels (y downwards): the item's centre, and a point well away from it.
    const Vec2 on{size.width / 2, size.height};
    const Vec2 off{600, 300};
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down, moves, up
        bool enabled;
        std::size_t calls;
    };
    for (const Case& c : {
             Case{"tap", {on, on}, true, 1},
             Case{"tap elsewhere", {off, off}, true, 0},
             Case{"slide off and let go", {on, off, off}, true, 0},
             Case{"slide off and back", {on, off, on, on}, true, 1},
             Case{"disabled item", {on, on}, false, 0},
         }) {
        SCOPED_TRACE(c.what);
        recorder->senders.clear();
        item->setEnabled(c.enabled);
        touchDown(c.path.front());
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) touchMove(c.path[i]);
        touchUp(c.path.back());
        ASSERT_EQ(recorder->senders.size(), c.calls);
        if (c.calls) {
            EXPECT_EQ(recorder->senders[0], item);
        }
        EXPECT_FALSE(item->isSelected());
    }
}

// An item of a plain 100x40 label centred at world (200, 200): view pixels (150..250, 260..300).
class MenuItemTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        scene = runScene();
        label = Node::create();
        label->setContentSize(Size{100, 40});
        item = MenuItemLabel::create(label, recorder.get(), handler<SenderHandler>(&Recorder::onActivated));
        item->setPosition(200, 200);
        menu = Menu::create({item});
        scene->addChild(menu);
    }

    Scene* scene = nullptr;
    Node* label = nullptr;
    MenuItemLabel* item = nullptr;
    Menu* menu = nullptr;
    RefPtr<Recorder> recorder = adopt(new Recorder);
};

TEST_F(MenuItemTest, LeavingTheScreenMidTouchDropsIt) {
    RefPtr<Menu> kept(menu);
    touchDown(Vec2{200, 280});
    EXPECT_TRUE(item->isSelected());
    menu->removeFromParent();
    EXPECT_FALSE(item->isSelected());
    touchUp(Vec2{200, 280});  // the dispatcher has forgotten the menu's touch
    EXPECT_TRUE(recorder->senders.empty());

    scene->addChild(menu);
    tap(Vec2{200, 280});
    EXPECT_EQ(recorder->senders.size(), 1u);
}

TEST_F(MenuItemTest, ItemFollowsItsLabelsSize) {
    label->setContentSize(Size{200, 40});  // as a label given a longer text
    tap(Vec2{280, 280});                   // beyond the old width
    EXPECT_EQ(recorder->senders.size(), 1u);
    EXPECT_EQ(item->getContentSize(), (Size{200, 40}));

    label->setContentSize(Size{60, 40});
    scene->visit(mRenderer, AffineTransform::identity());
    EXPECT_EQ(item->getContentSize(), (Size{60, 40}));
    tap(Vec2{240, 280});
    EXPECT_EQ(recorder->senders.size(), 1u);
}

}  // namespace
}  // namespace widgets
