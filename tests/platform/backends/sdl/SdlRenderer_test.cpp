/*
 * Draws small scenes through the SDL renderer into an offscreen target and reads the pixels back
 * to check placing, clipping, blending, mirroring, texture copies, the handling of bad geometry
 * and the reuse of still pictures. Each test first calls show(), which sets the shared view and
 * then makes a target of the same size and a renderer over it. World coordinates start at the
 * bottom left but pixels are read from the top left, so expected rows are counted from the other
 * edge. Where exact colours are hard to state, the result is compared with a second picture drawn
 * another way.
 */
#include <SDL2/SDL.h>

#include <array>
#include <limits>
#include <cstdlib>
#include <memory>
#include <optional>

#include "AllocationWatch.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/Texture.h"
#include "platform/scene/GLView.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// Alpha is not compared; only the three colour channels count, each within the tolerance. The
// bytes are widened to int before the subtraction, so a difference may be negative.
bool near(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult isColour(Color4B actual, Color4B expected, int tolerance = 0) {
    if (near(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    // The unary plus turns each byte into an int; without it the stream would print a character.
    return ::testing::AssertionFailure() << "got (" << +actual.r << "," << +actual.g << "," << +actual.b << ") wanted ("
                                         << +expected.r << "," << +expected.g << "," << +expected.b << ")";
}

// An offscreen picture the size of the view's frame and a renderer drawing into it.
class SdlRendererTest : public support::HeadlessTest {
protected:
    // May be called again within one test, which then starts with a new target and a renderer that
    // has no texture copies, counts or logged complaints.
    void show(Size frame, std::optional<Size> design = std::nullopt) {
        // The old renderer goes first, because it draws through the SDL renderer of the target
        // that is replaced below.
        mRenderer.reset();
        useView(frame, design);
        mTarget = SdlOffscreenTarget::create(static_cast<int>(frame.width), static_cast<int>(frame.height));
        ASSERT_NE(mTarget, nullptr);
        mRenderer = std::make_unique<SdlRenderer>(mTarget->sdlRenderer(), GLView::shared());
    }

    void TearDown() override {
        // The same order as in show(): the renderer goes before the target it draws into.
        mRenderer.reset();
        mTarget.reset();
        HeadlessTest::TearDown();
    }

    // A rectangle in world coordinates, one colour per corner: bottom left, bottom right,
    // top left, top right.
    void quad(const Rect& r, std::array<Color4B, 4> colours, Texture* texture = nullptr) {
        // The texture's v is 1 at the bottom and 0 at the top, because its rows are stored from
        // the top down while the world's y grows upwards.
        const Vertex vertices[] = {{r.minX(), r.minY(), colours[0], 0, 1},
                                   {r.maxX(), r.minY(), colours[1], 1, 1},
                                   {r.minX(), r.maxY(), colours[2], 0, 0},
                                   {r.maxX(), r.maxY(), colours[3], 1, 0}};
        // Two triangles that share the diagonal from the bottom right corner to the top left one.
        const int indices[] = {0, 1, 2, 2, 1, 3};
        mRenderer->drawTriangles(texture, vertices, indices);
    }
    void fill(const Rect& r, Color4B colour, Texture* texture = nullptr) {
        quad(r, {colour, colour, colour, colour}, texture);
    }
    // One triangle over the whole design area, its corners up to the area's size beyond it:
    // SDL's own triangle filler, not a rectangle.
    void flood(Color4B colour) {
        const Size area = GLView::shared().getDesignResolutionSize();
        // For an area of 800 x 480 the corners are (-800,-480), (1600,-480) and (400,960). At the
        // height of 480 the sloping sides pass exactly through x = 0 and x = 800, so the area's
        // top corners are just reached.
        const float w = area.width, h = area.height;
        const Vertex vertices[] = {{-w, -h, colour, 0, 0}, {2 * w, -h, colour, 0, 0}, {w / 2, 2 * h, colour, 0, 0}};
        const int indices[] = {0, 1, 2};
        mRenderer->drawTriangles(nullptr, vertices, indices);
    }

    Color4B at(int x, int y) const { return mTarget->pixel(x, y); }

    std::unique_ptr<SdlOffscreenTarget> mTarget;
    std::unique_ptr<SdlRenderer> mRenderer;
};

TEST_F(SdlRendererTest, ShowsTheDesignAreaWholeWithBlackBorders) {
    struct Case {
        Size frame;
        std::optional<Size> design;
        int x, y, w, h;  // where the design area lands, in output pixels from the top left
    };
    // The smaller of the two ratios sets the scale and the space left over is shared between both
    // sides. At 1000 x 480 the scale is 1 and (1000 - 800) / 2 = 100 columns stay on each side; at
    // 400 x 400 it is 0.5, the area is 240 high and (400 - 240) / 2 = 80 rows stay above and
    // below.
    for (const Case& c :
         {Case{{800, 480}, std::nullopt, 0, 0, 800, 480}, Case{{800, 480}, Size{800, 480}, 0, 0, 800, 480},
          Case{{1000, 480}, Size{800, 480}, 100, 0, 800, 480}, Case{{400, 400}, Size{800, 480}, 0, 80, 400, 240},
          Case{{1600, 960}, Size{800, 480}, 0, 0, 1600, 960}}) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
        show(c.frame, c.design);
        // Asked of the view, not of the case, as some cases give no design size.
        const Size world = GLView::shared().getDesignResolutionSize();
        mRenderer->beginFrame();
        // Reaches past the design area on every side: the borders must stay black.
        fill(Rect(-50, -50, world.width + 100, world.height + 100), kRed);
        fill(Rect(0, 0, 10, 10), kGreen);  // the world's origin is the bottom left
        mRenderer->endFrame();

        EXPECT_TRUE(isColour(at(c.x, c.y), kRed));
        EXPECT_TRUE(isColour(at(c.x + c.w - 1, c.y + c.h - 1), kRed));
        EXPECT_TRUE(isColour(at(c.x, c.y + c.h - 1), kGreen));
        // At the smallest scale, 0.5, the green square's 10 points make 5 pixels, so this is the
        // last green pixel in from the corner.
        EXPECT_TRUE(isColour(at(c.x + 4, c.y + c.h - 5), kGreen));
        EXPECT_TRUE(isColour(at(c.x + c.w / 2, c.y + c.h / 2), kRed));
        // Without a border these pixels would lie outside the picture.
        if (c.x > 0) {
            EXPECT_TRUE(isColour(at(c.x - 1, c.y + c.h / 2), kBlack));
            EXPECT_TRUE(isColour(at(c.x + c.w, c.y + c.h / 2), kBlack));
        }
        if (c.y > 0) {
            EXPECT_TRUE(isColour(at(c.x + c.w / 2, c.y - 1), kBlack));
            EXPECT_TRUE(isColour(at(c.x + c.w / 2, c.y + c.h), kBlack));
        }
    }
}

TEST_F(SdlRendererTest, NestedClipsIntersectInOutputPixels) {
    show({1600, 960}, Size{800, 480});  // two output pixels per world point
    mRenderer->beginFrame();
    // World y 100..300 lies 480 - 300 = 180 to 480 - 100 = 380 points below the top, hence rows
    // 360 to 760 at two pixels a point. The inner clip alone would reach from row 460 to row 860;
    // the outer one cuts it off at 760.
    mRenderer->pushClip(Rect(100, 100, 200, 200));  // output x 200..600, y 360..760
    mRenderer->pushClip(Rect(200, 50, 200, 200));   // together: x 400..600, y 460..760
    fill(Rect(0, 0, 800, 480), kRed);
    // Read in the middle of the frame, before the clips are popped, so what was drawn must already
    // be in the target by then.
    EXPECT_TRUE(isColour(at(400, 460), kRed));
    EXPECT_TRUE(isColour(at(599, 759), kRed));
    EXPECT_TRUE(isColour(at(399, 600), kBlack)) << "inside the outer clip only";
    EXPECT_TRUE(isColour(at(500, 459), kBlack)) << "inside the outer clip only";
    EXPECT_TRUE(isColour(at(500, 760), kBlack)) << "inside the inner clip only";

    mRenderer->popClip();
    flood(kBlue);  // drawn by SDL's triangle filler, clipped all the same
    EXPECT_TRUE(isColour(at(200, 360), kBlue));
    // This pixel was red a moment ago and lies in both clips; the flood after the pop must have
    // painted over it.
    EXPECT_TRUE(isColour(at(599, 759), kBlue));
    EXPECT_TRUE(isColour(at(199, 500), kBlack));
    EXPECT_TRUE(isColour(at(600, 500), kBlack));
    EXPECT_TRUE(isColour(at(400, 760), kBlack));

    mRenderer->popClip();
    mRenderer->pushClip(Rect(0, 0, 10, 10));
    // An empty intersection must remain a clip that lets nothing through. If it were taken for no
    // clip, both green draws would cover the whole area.
    mRenderer->pushClip(Rect(500, 300, 10, 10));  // no overlap: nothing at all is drawn
    flood(kGreen);
    fill(Rect(0, 0, 800, 480), kGreen);
    mRenderer->popClip();
    mRenderer->popClip();
    mRenderer->popClip();  // one too many is ignored
    EXPECT_TRUE(isColour(at(5, 955), kBlack));
    EXPECT_TRUE(isColour(at(1010, 390), kBlack));

    // The surplus pop must not have harmed the clips: this rectangle has to reach the output's top
    // right corner, pixel (1599, 0).
    fill(Rect(700, 400, 100, 80), kWhite);  // back to the whole design area
    mRenderer->endFrame();
    EXPECT_TRUE(isColour(at(1599, 0), kWhite));
}

TEST_F(SdlRendererTest, BlendsStraightAlphaAndTintsTextures) {
    show({64, 64});
    // 8 x 8: opaque white on the left half, fully transparent white on the right.
    std::vector<std::uint8_t> pixels;
    // Eight texels are stretched over 64 pixels, so the opaque half covers columns 0 to 31 and the
    // transparent half 32 to 63.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(x < 4 ? 255 : 0)});
    RefPtr<Texture> texture = Texture::create(8, 8, std::move(pixels));

    mRenderer->beginFrame();
    fill(Rect(0, 0, 64, 64), kWhite);
    // Alpha 128 leaves 127/255 of the white below, so green and blue become 127 while red stays
    // 255; the tolerance of one covers the rounding.
    fill(Rect(0, 32, 64, 32), Color4B{255, 0, 0, 128});  // top half
    fill(Rect(0, 0, 64, 32), kGreen, texture);           // bottom half, tinted green
    mRenderer->endFrame();

    EXPECT_TRUE(isColour(at(8, 8), Color4B{255, 127, 127, 255}, 1)) << "half red over white";
    EXPECT_TRUE(isColour(at(8, 56), kGreen)) << "white texels take the vertex colour";
    EXPECT_TRUE(isColour(at(56, 56), kWhite)) << "transparent texels leave what was there";
}

TEST_F(SdlRendererTest, AnOpaqueTextureIsCopiedAtFullOpacityAndBlendedWhenFaded) {
    show({64, 16});
    std::vector<std::uint8_t> pixels;
    // One solid colour, so a mirrored copy looks like a plain one: only opacity is judged here,
    // and the next test judges the mirroring itself.
    for (int i = 0; i < 8 * 8; ++i) pixels.insert(pixels.end(), {255, 0, 0, 255});
    RefPtr<Texture> texture = Texture::create(8, 8, std::move(pixels));
    const Color4B faded{255, 255, 255, 128};
    // Left to right, each 16 pixels wide: as it is, faded, mirrored, mirrored and faded (the
    // mirrored copy is made while the texture is being copied).
    auto draw = [&](float x, Color4B colour, bool mirrored) {
        // Swapping u between the left and right corners mirrors the picture without changing the
        // rectangle.
        const float u0 = mirrored ? 1 : 0, u1 = 1 - u0;
        const Vertex vertices[] = {{x, 0, colour, u0, 1}, {x + 16, 0, colour, u1, 1},
                                   {x, 16, colour, u0, 0}, {x + 16, 16, colour, u1, 0}};
        const int indices[] = {0, 1, 2, 2, 1, 3};
        mRenderer->drawTriangles(texture.get(), vertices, indices);
    };
    mRenderer->beginFrame();
    fill(Rect(0, 0, 64, 16), kWhite);
    // Full and faded draws take turns, so a copy without blending that stayed in force from the
    // draw before would show: the faded squares would not let the white through and turn pink.
    draw(0, kWhite, false);
    draw(16, faded, false);
    draw(32, kWhite, true);
    draw(48, faded, true);
    mRenderer->endFrame();

    const Color4B pink{255, 127, 127, 255};
    EXPECT_TRUE(isColour(at(8, 8), kRed));
    EXPECT_TRUE(isColour(at(24, 8), pink, 1)) << "faded";
    EXPECT_TRUE(isColour(at(40, 8), kRed)) << "mirrored";
    EXPECT_TRUE(isColour(at(56, 8), pink, 1)) << "mirrored and faded";
}

TEST_F(SdlRendererTest, MirroredSpritesArePixelExactMirrorImages) {
    // 4 x 2 pixels, each of its own colour.
    std::vector<std::uint8_t> pixels;
    // Red rises and blue falls with i, from (0, 200, 250) to (210, 200, 40), so a texel that lands
    // in the wrong place cannot match by chance.
    for (int i = 0; i < 8; ++i)
        pixels.insert(pixels.end(),
                      {static_cast<std::uint8_t>(30 * i), 200, static_cast<std::uint8_t>(250 - 30 * i), 255});
    RefPtr<Texture> texture = Texture::create(4, 2, std::move(pixels));
    auto texel = [&](int x, int y) {
        // Rows are stored from the top down, four bytes a texel: texel (1, 1) starts at byte (1 *
        // 4 + 1) * 4 = 20.
        const std::uint8_t* p = &texture->getPixels()[static_cast<std::size_t>(y * 4 + x) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    struct Case {
        const char* name;
        float scaleX, scaleY;
    };
    for (const Case& c : {Case{"left to right", -1, 1}, Case{"upside down", 1, -1}, Case{"both", -1, -1}}) {
        SCOPED_TRACE(c.name);
        // The texture outlives each round but the renderer does not, so every round draws from a
        // fresh copy of it.
        show({16, 8});
        // A plain and a mirrored sprite in one batch: one draw call holding both.
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
        Sprite* plain = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 4, 2)));
        // The position is the sprite's centre: y 4 with a height of 2 spans 3 to 5 in the world,
        // which in a frame 8 high is rows 3 and 4 from the top.
        plain->setPosition(2, 4);  // output x 0..3, y 3..4
        Sprite* mirrored = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 4, 2)));
        mirrored->setPosition(10, 4);  // output x 8..11
        mirrored->setScaleX(c.scaleX);
        mirrored->setScaleY(c.scaleY);
        batch->addChild(plain);
        batch->addChild(mirrored);
        mRenderer->beginFrame();
        batch->visit(*mRenderer, AffineTransform::identity());
        mRenderer->endFrame();
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                EXPECT_TRUE(isColour(at(x, 3 + y), texel(x, y))) << x << "," << y;
                // Mirroring turns the sprite about its centre, so it stays on the same pixels and
                // only the texel behind each one changes: with a negative scaleX, column 0 shows
                // texel 3.
                const int fromX = c.scaleX < 0 ? 3 - x : x, fromY = c.scaleY < 0 ? 1 - y : y;
                EXPECT_TRUE(isColour(at(8 + x, 3 + y), texel(fromX, fromY))) << x << "," << y;
            }
        }
    }
}

TEST_F(SdlRendererTest, NeighbouringRectanglesLeaveNoGapWhenScaled) {
    // The ratios are 1280 / 800 = 1.6 and 800 / 480 = 1.67; the smaller one wins, and 480 * 1.6 =
    // 768 leaves 32 rows for the two borders.
    show({1280, 800}, Size{800, 480});  // 1.6 output pixels per point, 16 pixels of border above and below
    RefPtr<Texture> white = Texture::create(1, 1, {255, 255, 255, 255});
    mRenderer->beginFrame();
    // Pieces 3.3 points wide, as a scaled nine-patch lays them side by side.
    for (int i = 0; i < 20; ++i) fill(Rect(3.3f * i, 10.1f, 3.3f, 7.7f), kWhite, white);
    mRenderer->endFrame();
    int gaps = 0;
    // Twenty pieces reach 105.6 pixels, so 105 columns are covered whole. The strip lies between
    // rows 755.52 and 767.84, and the rows checked keep clear of both edges.
    for (int x = 0; x < 105; ++x)
        for (int y = 757; y < 767; ++y) gaps += !isColour(at(x, y), kWhite);
    EXPECT_EQ(gaps, 0);
}

TEST_F(SdlRendererTest, UploadsATextureOnceAndAgainOnlyWhenItsPixelsChange) {
    show({16, 16});
    RefPtr<Texture> texture = Texture::create(1, 1, {255, 0, 0, 255});
    for (int frame = 0; frame < 3; ++frame) {
        mRenderer->beginFrame();
        // Fifteen draws in all, over three frames, must make do with one upload.
        for (int draw = 0; draw < 5; ++draw) fill(Rect(0, 0, 16, 16), kWhite, texture);
        mRenderer->endFrame();
    }
    EXPECT_EQ(mRenderer->textureUploads(), 1u);
    EXPECT_EQ(mRenderer->liveTextures(), 1u);
    EXPECT_TRUE(isColour(at(8, 8), kRed));

    ASSERT_TRUE(texture->setPixels(1, 1, {0, 0, 255, 255}));
    mRenderer->beginFrame();
    fill(Rect(0, 0, 16, 16), kWhite, texture);
    // Drawn a second time in the same frame to show that the change is uploaded once and not at
    // each draw.
    fill(Rect(0, 0, 16, 16), kWhite, texture);
    mRenderer->endFrame();
    EXPECT_EQ(mRenderer->textureUploads(), 2u);
    // The count stays at one: the old copy is replaced or refilled, not kept beside the new one.
    EXPECT_EQ(mRenderer->liveTextures(), 1u);
    EXPECT_TRUE(isColour(at(8, 8), kBlue)) << "the new pixels, not the old copy";

    texture.reset();
    // Dropping this pointer need not release the last reference; the pool may still hold one until
    // it is drained.
    AutoreleasePool::shared().drain();
    EXPECT_EQ(mRenderer->liveTextures(), 0u) << "a texture that goes takes its copy with it";

    RefPtr<Texture> survivor = Texture::create(1, 1, {0, 255, 0, 255});
    mRenderer->beginFrame();
    fill(Rect(0, 0, 16, 16), kWhite, survivor);
    mRenderer->endFrame();
    // Taken before the renderer is destroyed. After that the test uses the pointer only to ask the
    // texture about its handle and never reads through it.
    const SdlRenderer* owner = mRenderer.get();
    ASSERT_NE(survivor->getBackendHandle(owner), nullptr);
    mRenderer.reset();
    EXPECT_EQ(survivor->getBackendHandle(owner), nullptr) << "a renderer that goes gives its copies back";
}

TEST_F(SdlRendererTest, BadDrawsAreLoggedOnceAndSkipped) {
    struct Case {
        const char* name;
        // Each case has one fault only: the empty texture comes with sound indices, and index 4,
        // one past the last of four vertices, comes with a sound texture.
        bool emptyTexture;
        int lastIndex;
    };
    for (const Case& c :
         {Case{"a texture SDL cannot make (no pixels)", true, 3}, Case{"an index past the vertices", false, 4}}) {
        SCOPED_TRACE(c.name);
        // A new renderer for each case, so that the line counted below belongs to this case alone.
        show({16, 16});
        RecordingLogSink log;
        RefPtr<Texture> texture = c.emptyTexture ? Texture::create(0, 0, {}) : Texture::create(1, 1, {0, 0, 255, 255});
        // An empty texture must still be an object: with a null pointer the draw would be an
        // untextured one and the case would test nothing.
        ASSERT_TRUE(texture);
        const Vertex vertices[] = {
            {0, 0, kWhite, 0, 1}, {16, 0, kWhite, 1, 1}, {0, 16, kWhite, 0, 0}, {16, 16, kWhite, 1, 0}};
        const int indices[] = {0, 1, 2, 2, 1, c.lastIndex};
        // The same bad draw comes three times, so a single line means that the complaint is
        // remembered from one frame to the next.
        for (int frame = 0; frame < 3; ++frame) {
            mRenderer->beginFrame();
            fill(Rect(0, 0, 16, 16), kRed);
            mRenderer->drawTriangles(texture, vertices, indices);
            mRenderer->endFrame();
        }
        int lines = 0;
        // Counts only the lines with the renderer's own tag, so messages from elsewhere do not
        // matter.
        for (const RecordingLogSink::Line& line : log.lines()) lines += line.tag == "SdlRenderer";
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(isColour(at(8, 8), kRed)) << "the bad draw is left out, the others are not";
    }
}

// Corners gone wrong upstream (no number, infinite, huge) would overflow SDL's software
// renderer, or have it make a picture the size of the shape: the triangles they belong to
// are left out, with one line, and the others in the same draw are drawn.
TEST_F(SdlRendererTest, CornersOnNoNumberOrFarOutsideAreLeftOutAndMakeNothingLarge) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    RefPtr<Texture> texture = Texture::create(2, 2, std::vector<std::uint8_t>(16, 255));
    const Color4B tint{0, 0, 255, 200};  // blended and tinted: SDL's slowest copy
    for (const float bad : {nan, inf, -inf, 1e5f, -1e5f, 1e10f, -3e38f}) {
        SCOPED_TRACE(bad);
        show({64, 64});
        RecordingLogSink log;
        // Started after show(), so the target's own pixels are not part of what is watched.
        AllocationWatch watch;
        mRenderer->beginFrame();
        fill(Rect(0, 0, 64, 64), kRed);
        // Vertices 0 to 3 make the bad rectangle, of which only the first corner is sound, so both
        // of its triangles touch a bad one. Vertices 4 to 7 make a sound rectangle in the same
        // draw.
        const Vertex vertices[] = {{8, 8, tint, 0, 1},     {bad, 8, tint, 1, 1},    {8, bad, tint, 0, 0},
                                   {bad, bad, tint, 1, 0}, {40, 40, tint, 0, 1},    {56, 40, tint, 1, 1},
                                   {40, 56, tint, 0, 0},   {56, 56, tint, 1, 0}};
        const int indices[] = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
        mRenderer->drawTriangles(texture.get(), vertices, indices);
        // Here the positions are sound and only the texture coordinates are bad, so the triangle
        // has to be left out for those alone.
        const Vertex badTexels[] = {{0, 0, kWhite, bad, 1}, {30, 0, kWhite, 1, 1}, {0, 30, kWhite, 0, bad}};
        const int triangle[] = {0, 1, 2};
        mRenderer->drawTriangles(texture.get(), badTexels, triangle);
        // A clip made of bad numbers must let nothing through: no pixel checked below may have
        // turned green.
        mRenderer->pushClip(Rect(bad, bad, bad, bad));
        fill(Rect(0, 0, 64, 64), kGreen);
        mRenderer->popClip();
        mRenderer->endFrame();

        EXPECT_LT(watch.largest(), 1u << 20);
        // The bad rectangle would reach from (8, 8) towards the bad value, so the pixel to check
        // lies at 4 for a negative one and at 20 otherwise. Comparing NaN with 0 gives false,
        // which chooses 20.
        const float inside = bad < 0 ? 4 : 20;  // under the bad quad
        EXPECT_TRUE(isColour(at(static_cast<int>(inside), static_cast<int>(64 - inside)), kRed));
        EXPECT_TRUE(isColour(at(2, 61), kRed)) << "under the bad texels";
        // Alpha 200 over red leaves 255 - 200 = 55 of the red and adds 200 of the blue.
        EXPECT_TRUE(isColour(at(48, 15), Color4B{55, 0, 200, 255}, 2)) << "the good quad is drawn";
        int lines = 0;
        for (const RecordingLogSink::Line& line : log.lines()) lines += line.tag == "SdlRenderer";
        // Bad corners, bad texture coordinates and a bad clip together must still leave a single
        // line.
        EXPECT_EQ(lines, 1);
    }
}

// Gradients that fill an axis-aligned rectangle are drawn as strips of one colour; they must
// look like the shaded triangles SDL draws for the same colours.
TEST_F(SdlRendererTest, GradientRectanglesLookLikeShadedTriangles) {
    struct Case {
        const char* name;
        std::array<Color4B, 4> corners;  // bottom left, bottom right, top left, top right
    };
    // The second pair is translucent and its alpha changes along with its colour, so the strips
    // must blend with the grey below as the triangles do.
    const Color4B top{200, 40, 10, 255}, bottom{20, 100, 250, 255}, left{0, 0, 0, 64}, right{250, 250, 0, 200};
    for (const Case& c : {Case{"top to bottom", {bottom, bottom, top, top}},
                          Case{"left to right, translucent", {left, right, left, right}}}) {
        SCOPED_TRACE(c.name);
        show({120, 80});
        const Rect area(10, 5, 100, 70);
        auto draw = [&](bool asRectangle) {
            // The frame is left open on both ways out of this function; the caller ends it before
            // reading the pixels.
            mRenderer->beginFrame();
            fill(Rect(0, 0, 120, 80), Color4B{90, 90, 90, 255});
            if (asRectangle) {
                quad(area, c.corners);
                return;
            }
            // The same colours as four triangles round the centre: no longer a rectangle.
            auto mid = [](Color4B a, Color4B b) {
                // The sums are made as int, so 250 + 250 does not wrap round as it would in a
                // byte; halves are rounded down.
                return Color4B{static_cast<std::uint8_t>((a.r + b.r) / 2), static_cast<std::uint8_t>((a.g + b.g) / 2),
                               static_cast<std::uint8_t>((a.b + b.b) / 2), static_cast<std::uint8_t>((a.a + b.a) / 2)};
            };
            const Vertex v[] = {{area.minX(), area.minY(), c.corners[0], 0, 0},
                                {area.maxX(), area.minY(), c.corners[1], 0, 0},
                                {area.minX(), area.maxY(), c.corners[2], 0, 0},
                                {area.maxX(), area.maxY(), c.corners[3], 0, 0},
                                {area.midX(), area.midY(),
                                 mid(mid(c.corners[0], c.corners[3]), mid(c.corners[1], c.corners[2])), 0, 0}};
            // Each triangle takes one side of the rectangle and the centre, vertex 4. Along a
            // straight gradient the centre's colour is the mean of the two ends, so the extra
            // vertex does not change the picture.
            const int indices[] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
            mRenderer->drawTriangles(nullptr, v, indices);
        };
        draw(false);
        mRenderer->endFrame();
        // Kept as a copy, because the second draw overwrites the same target.
        const std::vector<std::uint8_t> shaded = mTarget->pixels();
        draw(true);
        mRenderer->endFrame();
        const std::vector<std::uint8_t> strips = mTarget->pixels();

        int worst = 0;
        // The largest difference in any single byte of the two pictures.
        for (std::size_t i = 0; i < shaded.size(); ++i) worst = std::max(worst, std::abs(shaded[i] - strips[i]));
        EXPECT_LE(worst, 3);
        // Guards against two flat pictures agreeing with each other: opposite corners must differ
        // by more than 40 in at least one channel.
        EXPECT_FALSE(isColour(at(11, 6), at(109, 74), 40)) << "the colours run from one side to the other";
    }
}

TEST_F(SdlRendererTest, AStillFrameStartsFromAPictureOfWhatItDrewTheSameAsTheLastFrame) {
    show({64, 48});
    auto reference = SdlOffscreenTarget::create(64, 48);
    ASSERT_NE(reference, nullptr);
    // Draws every scene afresh, as it is never told that a frame is still, and so gives the
    // picture that reuse must match exactly. It shares the view with the renderer under test.
    SdlRenderer direct(reference->sdlRenderer(), GLView::shared());
    // 2 x 2 texels of their own colours and opacities, redrawn with others on request.
    auto texels = [](std::uint8_t shift) {
        // The four opacities 255, 128, 64 and 200 make the texture blend, so drawing it once too
        // often or too seldom over a kept picture would change the result.
        return std::vector<std::uint8_t>{200, shift, 40, 255, 30, 180, shift, 128, shift, 90, 220, 64, 250, 250, 0, 200};
    };
    RefPtr<Texture> texture = Texture::create(2, 2, texels(0));
    // The defaults are the first scene. The members change, in turn, where the texture lies,
    // whether it is clipped, its pixels, and the opacity of the last rectangle.
    struct Scene {
        float x = 8;
        bool clipped = false;
        std::uint8_t shift = 0;
        std::uint8_t topAlpha = 100;
    };
    // A stripe, the texture stretched (maybe clipped), and half-transparent white over them.
    auto draw = [&](Renderer& renderer, const Scene& scene, bool still) {
        // The fixture's own quad() draws only through mRenderer; this one takes the renderer, so
        // both pictures come from the same calls.
        auto quad = [&](const Rect& r, Color4B colour, Texture* picture) {
            const Vertex vertices[] = {{r.minX(), r.minY(), colour, 0, 1}, {r.maxX(), r.minY(), colour, 1, 1},
                                       {r.minX(), r.maxY(), colour, 0, 0}, {r.maxX(), r.maxY(), colour, 1, 0}};
            const int indices[] = {0, 1, 2, 2, 1, 3};
            renderer.drawTriangles(picture, vertices, indices);
        };
        renderer.beginFrame();
        // Said after the frame has begun and before anything is drawn in it.
        if (still) renderer.beginStill();
        quad(Rect(0, 10, 64, 6), kBlue, nullptr);
        if (scene.clipped) renderer.pushClip(Rect(0, 0, 20, 48));
        quad(Rect(scene.x, 4, 30, 36), kWhite, texture.get());
        if (scene.clipped) renderer.popClip();
        quad(Rect(4, 20, 50, 20), Color4B{255, 255, 255, scene.topAlpha}, nullptr);
        renderer.endFrame();
    };
    struct Step {
        const char* name;
        Scene scene;
        bool still;
        // Totals since the renderer was made, not the numbers for one step.
        std::size_t kept, shown;  // so far
    };
    const Scene moved{.x = 9, .topAlpha = 200}, clipped{.x = 9, .clipped = true, .topAlpha = 200};
    const Scene repainted{.x = 9, .clipped = true, .shift = 99, .topAlpha = 200};
    // A picture is kept when a still frame begins with the same draws as the still frame just
    // before it, and it is shown at once, so both counts rise. When the kept picture fits again,
    // only `shown` rises. With the top changed, everything below it is kept; with the texture
    // moved, only the stripe before it. A frame not said to be still changes neither count, and
    // the still frame after it has nothing to be compared with, so it is drawn plainly too.
    const Step steps[] = {
        {"first", {}, true, 0, 0},
        {"the same again: kept whole", {}, true, 1, 1},
        {"and again: shown", {}, true, 1, 2},
        {"the top changes: the rest kept", {.topAlpha = 150}, true, 2, 3},
        {"the top changes again: the rest shown", {.topAlpha = 200}, true, 2, 4},
        {"moved: the stripe kept", moved, true, 3, 5},
        {"moved, the same again: kept whole", moved, true, 4, 6},
        {"clipped: the stripe kept", clipped, true, 5, 7},
        {"clipped, the same again", clipped, true, 6, 8},
        {"new pixels under the clip: the stripe kept", repainted, true, 7, 9},
        {"new pixels, the same again", repainted, true, 8, 10},
        {"a frame not said to be still", repainted, false, 8, 10},
        {"still again: drawn", repainted, true, 8, 10},
        {"and kept again", repainted, true, 9, 11},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The pixels are set only when they differ, since setting them again could count as a
        // change and spoil a match that the step expects.
        if (texture->getPixels() != texels(step.scene.shift)) texture->setPixels(2, 2, texels(step.scene.shift));
        draw(*mRenderer, step.scene, step.still);
        draw(direct, step.scene, false);
        // Compared inside EXPECT_TRUE so that a failure does not print both pictures in full.
        EXPECT_TRUE(mTarget->pixels() == reference->pixels()) << "not the picture drawn straight";
        EXPECT_EQ(mRenderer->picturesKept(), step.kept);
        EXPECT_EQ(mRenderer->picturesShown(), step.shown);
    }
    // Another view of the same world on the same output: drawn again, then kept.
    useView({64, 48}, Size{32, 24});
    // The table ended with nine kept. The draws have the same numbers as before, but a world point
    // now takes two pixels a side, so the old pictures no longer fit and the first frame must not
    // use them.
    for (const std::size_t kept : {9u, 10u}) {
        draw(*mRenderer, repainted, true);
        draw(direct, repainted, false);
        EXPECT_TRUE(mTarget->pixels() == reference->pixels()) << "not the picture drawn straight";
        EXPECT_EQ(mRenderer->picturesKept(), kept);
    }
}

}  // namespace

// Draws the same scene through the renderer and with plain SDL calls, then compares the two pixel
// by pixel.
TEST_F(SdlRendererTest, LargeStretchedPicturesLookAsSdlsOwnScaledCopy) {
    // 4 x 4 texels, each its own colour and opacity, stretched far over a striped picture
    // (as a nine-patch's middle is over the window), tinted, and once under a clip.
    std::vector<std::uint8_t> pixels;
    // With i up to 15 each channel stays within a byte: red reaches 240, blue falls to 25 and
    // alpha rises to 235.
    for (int i = 0; i < 16; ++i)
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(16 * i), 90, static_cast<std::uint8_t>(250 - 15 * i),
                                     static_cast<std::uint8_t>(40 + 13 * i)});
    RefPtr<Texture> texture = Texture::create(4, 4, pixels);
    const Color4B tint{255, 200, 230, 220};
    // The clip in output pixels. The renderer gets the same area in world points: its bottom is at
    // 280 - 30 - 150 = 100 and its top at 250, which is row 30.
    const SDL_Rect clip{40, 30, 200, 150};
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "clipped" : "whole");
        show({320, 280});
        mRenderer->beginFrame();
        for (int i = 0; i < 8; ++i) fill(Rect(40.f * i, 0, 40, 280), Color4B{static_cast<std::uint8_t>(30 * i), 60, 200, 255});
        if (clipped) mRenderer->pushClip(Rect(40, 280 - 30 - 150, 200, 150));
        // Neither side is a multiple of 4: a texel covers 75.25 by 65.75 pixels, so the edges
        // between texels fall inside pixels and must be rounded as SDL rounds them.
        fill(Rect(10, 10, 301, 263), tint, texture.get());
        if (clipped) mRenderer->popClip();
        mRenderer->endFrame();

        auto raw = SdlOffscreenTarget::create(320, 280);
        ASSERT_NE(raw, nullptr);
        SDL_Renderer* sdl = raw->sdlRenderer();
        for (int i = 0; i < 8; ++i) {
            const SDL_Rect stripe{40 * i, 0, 40, 280};
            SDL_SetRenderDrawColor(sdl, static_cast<Uint8>(30 * i), 60, 200, 255);
            SDL_RenderFillRect(sdl, &stripe);
        }
        SDL_Texture* picture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
        ASSERT_NE(picture, nullptr);
        // The last argument is the length of a row in bytes: 4 texels of 4 bytes.
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 16);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
        // Colour and alpha modulation do for SDL's copy what the vertex colour does for the
        // renderer's draw.
        SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(picture, tint.a);
        if (clipped) SDL_RenderSetClipRect(sdl, &clip);
        // World y 10 with a height of 263 ends at 273, so the top edge lies 280 - 273 = 7 rows
        // down.
        const SDL_Rect to{10, 280 - 10 - 263, 301, 263};
        SDL_RenderCopy(sdl, picture, nullptr, &to);
        SDL_DestroyTexture(picture);

        // SDL's blitters for a scaled and a same-size copy round a blend apart by a level or two.
        int unlike = 0;
        // Counts the pixels that differ, so a failure gives one number and not up to 89600
        // messages.
        for (int y = 0; y < 280; ++y)
            for (int x = 0; x < 320; ++x) unlike += !near(at(x, y), raw->pixel(x, y), 2);
        EXPECT_EQ(unlike, 0);
        EXPECT_FALSE(isColour(at(100, 100), Color4B{90, 60, 200, 255})) << "the picture was drawn";
    }
}

TEST_F(SdlRendererTest, LargeStretchedTrianglesThatLeaveAGapKeepIt) {
    show({320, 280});
    RefPtr<Texture> texture = Texture::create(2, 2, std::vector<std::uint8_t>(16, 255));
    // A whole stretched rectangle first, so that nothing left over from it may show later.
    mRenderer->beginFrame();
    // Covers the rectangle that the second frame leaves partly open, so anything reused from it
    // would fill the gap with white.
    fill(Rect(10, 10, 300, 260), kWhite, texture.get());
    mRenderer->endFrame();
    // Both triangles on the bottom edge: the top middle of the rectangle stays uncovered.
    const Vertex vertices[] = {{10, 10, kWhite, 0, 1}, {310, 10, kWhite, 1, 1}, {10, 270, kWhite, 0, 0},
                               {310, 270, kWhite, 1, 0}};
    // Six indices over the four corners of a rectangle, as in a whole one, but the triangles share
    // the bottom edge and not a diagonal. Judging by the corners alone would fill it completely.
    const int indices[] = {0, 1, 2, 0, 1, 3};
    mRenderer->beginFrame();
    mRenderer->drawTriangles(texture.get(), vertices, indices);
    mRenderer->endFrame();
    // Row 20 is near the top edge, where each triangle has narrowed to a few pixels beside its own
    // side; row 260 is near the shared edge, where they overlap across the middle.
    EXPECT_TRUE(isColour(at(160, 20), kBlack)) << "the gap between the triangles";
    EXPECT_TRUE(isColour(at(160, 260), kWhite)) << "where both triangles lie";
}
