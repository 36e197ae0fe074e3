/*
 * Renders the demo layer into an offscreen SDL target and checks the resulting pixels: the saved
 * PNG, the counter label's ink, a mirrored sprite and the borders of windows of another shape.
 * Each test calls render() first, since layer(), box() and the pixel reads need its running scene
 * and its target. Two tests take positions from the nodes through box(), which turns scene
 * coordinates into output rows and columns. The Director, the caches and the search root are
 * shared by the process, so TearDown() resets them.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "hosts/demo/DemoLayer.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/io/FileUtils.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"
#include "support/RecordingAudioEngine.h"
#include "support/TempPath.h"

namespace {

using namespace platform;

struct PixelBox {
    int left, top, right, bottom;  // output pixels, right and bottom excluded
};

// The demo scene drawn by the software renderer, as the headless host draws it.
class DemoFrameTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        FileUtils::shared().setSearchRoot(ZUKDAX_ASSETS);
    }

    void TearDown() override {
        // The order matters: the Director was given a bare pointer to mRenderer, and mRenderer
        // draws through mTarget's SDL renderer, so each goes before what it depends on.
        Director::shared().reset();
        mRenderer.reset();
        mTarget.reset();
        AnimationCache::shared().removeAll();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAllTextures();
        BitmapFont::purgeCache();
        FileUtils::shared().reset();
        HeadlessTest::TearDown();
    }

    // Runs the demo in a window of `frame` pixels for `frames` frames.
    void render(Size frame, int frames) {
        useView(frame);
        mTarget = SdlOffscreenTarget::create(static_cast<int>(frame.width), static_cast<int>(frame.height));
        ASSERT_NE(mTarget, nullptr);
        mRenderer = std::make_unique<SdlRenderer>(mTarget->sdlRenderer(), GLView::shared());
        Director::shared().setRenderer(mRenderer.get());
        std::string missing;
        ASSERT_TRUE(demo::DemoLayer::run(missing)) << missing;
        stepFrames(frames);
    }

    // Valid only after render(): the cast is unchecked and relies on the running scene holding the
    // demo layer under this tag.
    demo::DemoLayer* layer() const {
        return static_cast<demo::DemoLayer*>(
            Director::shared().getRunningScene()->getChildByTag(demo::DemoLayer::kLayerTag));
    }

    // A node's box on the output, at the view's 1:1 scale.
    PixelBox box(const Node& node) const {
        // boundingBox() is in the parent's coordinates, hence the parent's transform. Scene y
        // grows upwards and output rows grow downwards, so the top row comes from maxY: a node
        // spanning y 112 to 168 in a frame 480 high covers rows 312 to 367.
        const Rect world = node.getParent()->nodeToWorldTransform().apply(node.boundingBox());
        const int height = mTarget->height();
        return {static_cast<int>(world.minX()), height - static_cast<int>(world.maxY()), static_cast<int>(world.maxX()),
                height - static_cast<int>(world.minY())};
    }

    RecordingAudioEngine mAudio;
    SdlPlatform mSdl;
    std::unique_ptr<SdlOffscreenTarget> mTarget;
    std::unique_ptr<SdlRenderer> mRenderer;
};

// Alpha is not compared, and a difference equal to the tolerance still passes.
bool near(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

bool isBlack(Color4B c) { return c.r == 0 && c.g == 0 && c.b == 0; }

TEST_F(DemoFrameTest, FrameSavedAsPngShowsTheScene) {
    render({800, 480}, 10);
    const std::string path = support::tempPath("frame.png");
    ASSERT_TRUE(mTarget->savePng(path));

    std::vector<unsigned char> bytes;
    ASSERT_TRUE(FileUtils::shared().getFileData(path, bytes));
    std::remove(path.c_str());
    ImageDecoder::Image saved;
    ASSERT_TRUE(mSdl.imageDecoder().decode(bytes, saved));
    ASSERT_EQ(saved.width, 800);
    ASSERT_EQ(saved.height, 480);
    EXPECT_EQ(saved.rgba, mTarget->pixels()) << "the file holds the frame as drawn";

    auto pixel = [&](int x, int y) {
        // Four bytes a pixel, rows from the top without padding: pixel(4, 2) starts at byte (2 *
        // 800 + 4) * 4 = 6416.
        const std::uint8_t* p = &saved.rgba[(static_cast<std::size_t>(y) * 800 + x) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(pixel(4, 2), Color4B{16, 24, 64, 255}, 4)) << "the sky starts dark at the top";
    EXPECT_TRUE(near(pixel(4, 477), Color4B{96, 48, 110, 255}, 4)) << "and ends purple at the bottom";
    // The button, 180 x 56 round (610, 140): its blue fill left of the title.
    EXPECT_TRUE(near(pixel(530, 340), Color4B{40, 90, 200, 255}, 6));
    // The scroll view starts at its first row, a blue one, under the panel's top edge.
    EXPECT_TRUE(near(pixel(60, 116), Color4B{60, 90, 160, 255}, 12));
}

TEST_F(DemoFrameTest, CounterLabelInkFillsItsBox) {
    render({800, 480}, 2);
    const PixelBox label = box(*layer()->counter());
    auto yellow = [](Color4B c) { return c.r > 200 && c.g > 150 && c.b < 120; };
    // These start values make a frame without yellow ink fail: left stays 800, too far right for
    // its upper bound, and right stays -1, below its lower one.
    int left = 800, right = -1;
    // The scan reaches past the label's box, so ink that spills out is caught rather than
    // overlooked.
    for (int y = label.top - 10; y < label.bottom + 10; ++y) {
        for (int x = label.left - 30; x < label.right + 30; ++x) {
            if (!yellow(mTarget->pixel(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            EXPECT_TRUE(y >= label.top && y < label.bottom) << "ink above or below the label at " << x << "," << y;
        }
    }
    EXPECT_GE(left, label.left);
    EXPECT_LE(left, label.left + 6);
    EXPECT_LT(right, label.right);
    EXPECT_GE(right, label.right - 8);
}

TEST_F(DemoFrameTest, MirroredSpriteShowsTheArrowBackToFront) {
    render({800, 480}, 2);
    const PixelBox plain = box(*layer()->arrow());
    const PixelBox mirrored = box(*layer()->mirroredArrow());
    ASSERT_EQ(plain.right - plain.left, mirrored.right - mirrored.left);
    ASSERT_EQ(plain.top, mirrored.top);

    const int width = plain.right - plain.left;
    int differing = 0;
    // Column x from the left of one is held against column x from the right of the other: x = 0
    // pairs plain.left with mirrored.right - 1.
    for (int y = plain.top; y < plain.bottom; ++y)
        for (int x = 0; x < width; ++x)
            differing += !near(mTarget->pixel(plain.left + x, y), mTarget->pixel(mirrored.right - 1 - x, y), 2);
    EXPECT_EQ(differing, 0);
    // The arrow is no mirror image of itself: near the top, its head is drawn and its shaft
    // is not.
    const int row = plain.top + 8;
    EXPECT_FALSE(near(mTarget->pixel(plain.left + 38, row), mTarget->pixel(plain.left + 10, row), 40));
}

TEST_F(DemoFrameTest, MismatchedWindowShowsBlackBorders) {
    struct Case {
        Size frame;
        int sideBorder, topBorder;
    };
    // An 800 x 480 picture centred in 1000 x 480 leaves (1000 - 800) / 2 = 100 columns on each
    // side; in 800 x 600 it leaves (600 - 480) / 2 = 60 rows above and below.
    for (const Case& c : {Case{{1000, 480}, 100, 0}, Case{{800, 600}, 0, 60}}) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
        // Done before render() replaces the renderer that the previous pass handed to the
        // Director.
        Director::shared().reset();
        render(c.frame, 2);
        const int width = mTarget->width(), height = mTarget->height();
        int lit = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool border =
                    x < c.sideBorder || x >= width - c.sideBorder || y < c.topBorder || y >= height - c.topBorder;
                if (border) lit += !isBlack(mTarget->pixel(x, y));
            }
        EXPECT_EQ(lit, 0) << "drawn on the borders";
        // The first pixel inside the borders and, below, the last one: an all-black frame would
        // pass the border count alone.
        EXPECT_FALSE(isBlack(mTarget->pixel(c.sideBorder, c.topBorder))) << "the sky fills the design area";
        EXPECT_FALSE(isBlack(mTarget->pixel(width - 1 - c.sideBorder, height - 1 - c.topBorder)));
    }
}

}  // namespace
