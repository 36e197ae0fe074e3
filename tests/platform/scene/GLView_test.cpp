/*
 * Checks how the shared view fits a design area into a window frame and turns view points into
 * world points. View points count y downwards from the top of the frame, while world points count
 * y upwards from the bottom of the design area, so a conversion removes the border, divides by the
 * scale and flips y. Each test sets a frame size, a design size or both on the one shared view,
 * then reads back the scales, the viewport rectangle and converted points. Without a design size
 * the tests expect a frame of 800 by 480 at scale 1.
 */
#include <gtest/gtest.h>

#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

// One frame and design pair with the results it must give; viewPoint is converted and must land on
// world. In the pillarbox rows the scale is the smaller of 800/400 and 480/400, so 1.2, the area
// is 480 wide, and the left border is (800 - 480) / 2 = 160. A point in a border is not clamped: x
// = 40 gives (40 - 160) / 1.2 = -100.
struct LetterboxCase {
    const char* name;
    Size frame;
    Size design;
    float scale;
    Rect viewPort;
    Vec2 viewPoint;
    Vec2 world;
};

class GLViewTest : public support::HeadlessTest {};

// The scales are not exact in binary, so neither are the results.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

void expectNear(const Rect& actual, const Rect& expected) {
    expectNear(actual.origin, expected.origin);
    expectNear(Vec2{actual.size.width, actual.size.height}, Vec2{expected.size.width, expected.size.height});
}

TEST_F(GLViewTest, ShowAllScalesUniformlyAndCentresTheDesignArea) {
    const LetterboxCase cases[] = {
        // Wider frame: borders left and right. The top left of the design area is (160, 0).
        {"pillarbox", {800, 480}, {400, 400}, 1.2f, {160, 0, 480, 480}, {160, 0}, {0, 400}},
        {"pillarbox centre", {800, 480}, {400, 400}, 1.2f, {160, 0, 480, 480}, {400, 240}, {200, 200}},
        {"in the left border", {800, 480}, {400, 400}, 1.2f, {160, 0, 480, 480}, {40, 480}, {-100, 0}},
        // Taller frame: borders above and below.
        {"letterbox", {480, 800}, {480, 320}, 1, {0, 240, 480, 320}, {0, 240}, {0, 320}},
        {"letterbox bottom right", {480, 800}, {480, 320}, 1, {0, 240, 480, 320}, {480, 560}, {480, 0}},
        {"same aspect", {1600, 960}, {800, 480}, 2, {0, 0, 1600, 960}, {100, 60}, {50, 450}},
    };
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(c.name);
        useView(c.frame, c.design);
        const GLView& view = GLView::shared();
        EXPECT_FLOAT_EQ(view.getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view.getScaleY(), c.scale);
        expectNear(view.getViewPortRect(), c.viewPort);
        expectNear(view.convertToWorld(c.viewPoint), c.world);
        // Scenes lay themselves out by the design size, so the director must report that and not
        // the frame size.
        EXPECT_EQ(Director::shared().getWinSize(), c.design);
    }
}

TEST_F(GLViewTest, ExactFitStretchesEachAxisByItsOwnRatio) {
    GLView& view = GLView::shared();
    view.setFrameSize({800, 480});
    view.setDesignResolutionSize({400, 320}, GLView::ResolutionPolicy::ExactFit);
    EXPECT_FLOAT_EQ(view.getScaleX(), 2);
    EXPECT_FLOAT_EQ(view.getScaleY(), 1.5f);
    EXPECT_EQ(view.getViewPortRect(), (Rect{0, 0, 800, 480}));
    // The axes divide by different scales: x is 200 / 2 = 100, and y is 320 - 120 / 1.5 = 240.
    EXPECT_EQ(view.convertToWorld({200, 120}), (Vec2{100, 240}));
    // A later show-all setting makes the scales equal again.
    view.setDesignResolutionSize({400, 320});
    EXPECT_FLOAT_EQ(view.getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(view.getScaleY(), 1.5f);
}

TEST_F(GLViewTest, WithoutADesignResolutionTheViewIsTheWorldFlipped) {
    const GLView& view = GLView::shared();
    EXPECT_FALSE(view.hasDesignResolution());
    EXPECT_FLOAT_EQ(view.getScaleX(), 1);
    EXPECT_EQ(view.getViewPortRect(), (Rect{0, 0, 800, 480}));
    EXPECT_EQ(view.convertToWorld({0, 0}), (Vec2{0, 480}));
    EXPECT_EQ(view.convertToWorld({800, 480}), (Vec2{800, 0}));
}

TEST_F(GLViewTest, TheDesignResolutionFollowsLaterFrameSizesAndRefusesEmptySizes) {
    GLView& view = GLView::shared();
    view.setDesignResolutionSize({400, 400});
    // A size with a zero side must leave the earlier 400 by 400 in force. The new frame then gives
    // a scale of min(400/400, 800/400) = 1 and a border of (800 - 400) / 2 = 200 above and below.
    view.setDesignResolutionSize({0, 300});
    view.setFrameSize({400, 800});
    EXPECT_EQ(view.getDesignResolutionSize(), (Size{400, 400}));
    EXPECT_FLOAT_EQ(view.getScaleX(), 1);
    EXPECT_EQ(view.getViewPortRect(), (Rect{0, 200, 400, 400}));
}

}  // namespace
