#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "YIVExtensions/Screens/ScreenTest.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/scene/GLView.h"

namespace screens {
namespace {

// A screen made only from a fixture layout, drawn by the SDL software renderer as the
// headless host draws, and saved as ZUKDAX_SCREENSHOTS/layout_screen.png.
class LayoutScreenshotTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mTarget = SdlOffscreenTarget::create(800, 480);
        ASSERT_NE(mTarget, nullptr);
        mRenderer = std::make_unique<SdlRenderer>(mTarget->sdlRenderer(), GLView::shared());
        Director::shared().setRenderer(mRenderer.get());
    }
    void TearDown() override {
        Director::shared().setRenderer(nullptr);
        ScreenTest::TearDown();
        mRenderer.reset();
        mTarget.reset();
    }

    // A point of the layout (origin bottom left) on the picture (origin top left).
    Color4B at(int x, int y) const { return mTarget->pixel(x, 480 - y); }
    int brightPixelsIn(int left, int bottom, int right, int top) const {
        int count = 0;
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                if (Color4B c = at(x, y); c.r > 200 && c.g > 200 && c.b > 200) ++count;
        return count;
    }

    std::unique_ptr<SdlOffscreenTarget> mTarget;
    std::unique_ptr<SdlRenderer> mRenderer;
};

MATCHER_P3(IsColour, r, g, b, "") { return arg.r == r && arg.g == g && arg.b == b; }

TEST_F(LayoutScreenshotTest, ShowsTheLayoutsButtonsSpritesTextAndScrollViewWhereItPutsThem) {
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/screen.xml", screen, true);
    stepFrames(2);
    const std::string path = ZUKDAX_SCREENSHOTS "/layout_screen.png";
    std::filesystem::create_directories(ZUKDAX_SCREENSHOTS);
    ASSERT_TRUE(mTarget->savePng(path));
    std::printf("layout screenshot: %s\n", path.c_str());

    // The logo, red then orange, and its mirrored copy, orange then red.
    EXPECT_THAT(at(360, 420), IsColour(220, 40, 40));
    EXPECT_THAT(at(440, 420), IsColour(250, 150, 30));
    EXPECT_THAT(at(360, 200), IsColour(250, 150, 30));
    EXPECT_THAT(at(440, 200), IsColour(220, 40, 40));
    // The buttons in their normal state, the first with its icon at its centre.
    EXPECT_THAT(at(150, 300), IsColour(250, 220, 40));
    EXPECT_THAT(at(100, 300), IsColour(40, 90, 220));
    EXPECT_THAT(at(100, 220), IsColour(40, 170, 60));
    EXPECT_THAT(at(100, 140), IsColour(40, 90, 220));
    EXPECT_THAT(at(150, 270), IsColour(0, 0, 0));  // between two buttons
    // The nine-patch panel keeps its border at 200 x 60.
    EXPECT_THAT(at(524, 420), IsColour(90, 90, 90));
    EXPECT_THAT(at(620, 420), IsColour(200, 200, 200));
    EXPECT_THAT(at(716, 420), IsColour(90, 90, 90));
    // The animation's first frame.
    EXPECT_THAT(at(680, 80), IsColour(230, 40, 230));
    // The text box's white letters lie inside its box.
    EXPECT_GT(brightPixelsIn(220, 316, 580, 364), 200);
    EXPECT_EQ(brightPixelsIn(220, 364, 580, 380), 0);
    // The scroll view shows the content's top band at its top edge and clips the rest.
    EXPECT_THAT(at(620, 305), IsColour(250, 250, 120));
    EXPECT_THAT(at(620, 270), IsColour(120, 60, 180));
    EXPECT_THAT(at(620, 230), IsColour(40, 140, 140));
    EXPECT_THAT(at(620, 315), IsColour(0, 0, 0));
    EXPECT_THAT(at(620, 145), IsColour(0, 0, 0));
}

}  // namespace
}  // namespace screens
