/*
 * Draws small scenes through the GL ES renderer into an offscreen target and checks the pixels
 * read back against the SDL software renderer, a second GL ES renderer, or fixed colours. The
 * fixture makes the context, the bound target and the renderer, and the tests draw through quad()
 * and look pixels up with at(). Two tests also lose the context, in a set order: drop it, tell the
 * renderer, make a new one, restore the target, then the renderer.
 */
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/backends/gles/EglContext.h"
#include "platform/backends/gles/GlesOffscreenTarget.h"
#include "platform/backends/gles/GlesProgram.h"
#include "platform/backends/gles/GlesRenderer.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"
#include "platform/scene/GLView.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

constexpr int kWidth = 64, kHeight = 48;

// A GL ES picture of 64x48 on a context of its own, with the view's frame the same size.
class GlesRendererTest : public support::HeadlessTest {
protected:
    // The order matters: the target and the renderer make GL objects, so a context must exist
    // before them, and the target is bound so that drawing and reading go to it.
    void SetUp() override {
        HeadlessTest::SetUp();
        useView({kWidth, kHeight});
        std::string error;
        mContext = EglContext::create(error);
        ASSERT_NE(mContext, nullptr) << error;
        mTarget = GlesOffscreenTarget::create(kWidth, kHeight);
        ASSERT_NE(mTarget, nullptr);
        mTarget->bind();
        mRenderer = GlesRenderer::create(GLView::shared(), kWidth, kHeight);
        ASSERT_NE(mRenderer, nullptr);
    }
    // Undone in reverse, so the GL objects go while their context still exists. GoogleTest calls
    // this after a failed SetUp() too, when some of these pointers may be null; resetting those
    // does nothing.
    void TearDown() override {
        mRenderer.reset();
        mTarget.reset();
        mContext.reset();
        HeadlessTest::TearDown();
    }

    // A rectangle in world coordinates in one colour, the texture's whole picture over it.
    static void quad(Renderer& renderer, const Rect& r, Color4B colour, Texture* texture = nullptr) {
        // World y grows upwards while the texture's first row is its top, so the lower corners get
        // v = 1 and the upper ones v = 0.
        const Vertex vertices[] = {{r.minX(), r.minY(), colour, 0, 1},
                                   {r.maxX(), r.minY(), colour, 1, 1},
                                   {r.minX(), r.maxY(), colour, 0, 0},
                                   {r.maxX(), r.maxY(), colour, 1, 0}};
        const int indices[] = {0, 1, 2, 2, 1, 3};
        renderer.drawTriangles(texture, vertices, indices);
    }

    // Rows run from the top down, four bytes a pixel and kWidth pixels a row, so this fits
    // pictures 64 wide only: x = 25, y = 40 starts at byte (40 * 64 + 25) * 4 = 10340.
    static Color4B at(const std::vector<std::uint8_t>& rgba, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }

    std::unique_ptr<EglContext> mContext;
    std::unique_ptr<GlesOffscreenTarget> mTarget;
    std::unique_ptr<GlesRenderer> mRenderer;
};

// Opaque and half-transparent colour, a tinted picture with texels of every opacity drawn at
// twice its size and mirrored, clips nested and cut by the picture's edge: both renderers draw
// each pixel the same, give or take 3 steps of a channel: SDL blends in 8-bit integers with
// shortcuts of its own, GL in floating point.
TEST_F(GlesRendererTest, DrawsColoursPicturesBlendsAndClipsAsTheSoftwareRendererDoes) {
    // Alpha runs from 0 in the first texel to 15 * 17 = 255 in the last, while red rises and blue
    // falls, so texels in the wrong place show.
    std::vector<std::uint8_t> texels;
    for (int i = 0; i < 16; ++i)
        texels.insert(texels.end(), {static_cast<std::uint8_t>(i * 16), 200, static_cast<std::uint8_t>(255 - i * 16),
                                     static_cast<std::uint8_t>(i * 17)});
    RefPtr<Texture> picture(Texture::create(4, 4, texels));
    RefPtr<Texture> opaque(Texture::create(2, 1, {10, 20, 30, 255, 250, 240, 230, 255}));
    auto scene = [&](Renderer& renderer) {
        renderer.beginFrame();
        quad(renderer, {0, 0, 64, 48}, {200, 40, 40, 255});
        quad(renderer, {8, 8, 40, 24}, {40, 200, 40, 128});
        quad(renderer, {30, 20, 8, 8}, {255, 255, 255, 255}, picture.get());
        quad(renderer, {46, 20, -8, 8}, {200, 120, 60, 180}, picture.get());
        quad(renderer, {2, 30, 12, 6}, {255, 255, 255, 255}, opaque.get());
        // This clip covers x 20 to 50 and y 4 to 34. The next one reaches past the picture, to x =
        // 96 and y = 60, and the quad at 34, 32 lies across the left edge of the inner clip and
        // the top edge of the outer one.
        renderer.pushClip({20, 4, 30, 30});
        quad(renderer, {0, 0, 40, 10}, {40, 40, 220, 200});
        renderer.pushClip({36, 0, 60, 60});
        quad(renderer, {34, 32, 4, 4}, {240, 240, 0, 255}, picture.get());
        renderer.popClip();
        quad(renderer, {40, 30, 20, 10}, {0, 0, 0, 90});
        renderer.popClip();
        // Starts at x = 50, just where the first clip ended, so a clip left behind by one renderer
        // would hide it there and show as a difference.
        quad(renderer, {50, 0, 10, 10}, {255, 255, 255, 60});
        renderer.endFrame();
    };
    scene(*mRenderer);
    const std::vector<std::uint8_t> gles = mRenderer->readPixels();

    std::unique_ptr<SdlOffscreenTarget> software = SdlOffscreenTarget::create(kWidth, kHeight);
    ASSERT_NE(software, nullptr);
    {
        SdlRenderer sdl(software->sdlRenderer(), GLView::shared());
        scene(sdl);
    }
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color4B a = at(gles, x, y), b = software->pixel(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            EXPECT_LE(d, 3) << "at " << x << "," << y << ": gles " << +a.r << "," << +a.g << "," << +a.b << " software " << +b.r << "," << +b.g << "," << +b.b;
            // The first wrong pixel ends the test, which could otherwise report up to 64 * 48 =
            // 3072 failures.
            if (d > 3) return;
        }
    // Row 40 from the top is world y 7. The blue quad spans both x = 10 and x = 25 there, but the
    // clip starts at x = 20, so the first stays plain red and the second is blended with blue.
    EXPECT_NE(at(gles, 25, 40), at(gles, 10, 40)) << "the clip let through what lies inside only";
}

TEST_F(GlesRendererTest, AShaderThatDoesNotCompileOrLinkIsOneLineAndNoProgram) {
    struct Case {
        const char* vertex;
        const char* fragment;
        const char* reason;
    };
    const char* vertex = "attribute vec2 a; void main() { gl_Position = vec4(a, 0.0, 1.0); }";
    const char* fragment = "precision mediump float; void main() { gl_FragColor = vec4(1.0); }";
    // Each case breaks one stage and keeps the other shader good: an undeclared name, an int given
    // to a vec4, and a fragment shader that compiles but has no main(), which only linking finds.
    for (const Case& c : {Case{"void main() { gl_Position = nothing; }", fragment, "vertex shader does not compile: "},
                          Case{vertex, "void main() { gl_FragColor = 1; }", "fragment shader does not compile: "},
                          Case{vertex, "precision mediump float; void nope() {}", "program does not link: "}}) {
        GlesProgram program;
        std::string error;
        EXPECT_FALSE(program.build(c.vertex, c.fragment, {"a"}, error));
        EXPECT_EQ(program.name(), 0u);
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    GlesProgram program;
    std::string error;
    EXPECT_TRUE(program.build(vertex, fragment, {"a"}, error)) << error;
}

// A picture larger than the GL's limit is logged once and left out; the rest is drawn.
TEST_F(GlesRendererTest, ATextureLargerThanTheLimitIsLoggedOnceAndSkipped) {
    // One texel past the limit, and a single row high to keep the memory small.
    const int side = mRenderer->maxTextureSize() + 1;
    RefPtr<Texture> wide(Texture::create(side, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * 4, 255)));
    RecordingLogSink log;
    mRenderer->beginFrame();
    quad(*mRenderer, {0, 0, 64, 48}, {255, 255, 255, 255}, wide.get());
    quad(*mRenderer, {0, 0, 32, 48}, {255, 255, 255, 255}, wide.get());
    quad(*mRenderer, {32, 0, 32, 48}, {0, 0, 255, 255});
    mRenderer->endFrame();
    const std::vector<std::uint8_t> rgba = mRenderer->readPixels();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Cannot upload texture made in memory (" + std::to_string(side) +
                                       "x1): larger than the GL's limit of " + std::to_string(side - 1));
    // The left half was covered only by the skipped picture, so it keeps the opaque black the
    // frame begins with.
    EXPECT_EQ(at(rgba, 10, 10), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(at(rgba, 50, 10), (Color4B{0, 0, 255, 255}));
}

// Still frames, each against the same frame drawn straight by another GL ES renderer on the
// same context: the pictures byte for byte, and how many pictures were kept and shown.
TEST_F(GlesRendererTest, AStillFrameStartsFromAPictureOfWhatItDrewTheSameAsTheLastFrame) {
    // This renderer is never told that a frame is still, so it draws every quad each time and
    // serves as the reference.
    std::unique_ptr<GlesRenderer> direct = GlesRenderer::create(GLView::shared(), kWidth, kHeight);
    std::unique_ptr<GlesOffscreenTarget> straight = GlesOffscreenTarget::create(kWidth, kHeight);
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(straight, nullptr);
    // 2 x 2 texels of their own colours and opacities, redrawn with others on request.
    auto texels = [](std::uint8_t shift) {
        return std::vector<std::uint8_t>{200, shift, 40, 255, 30, 180, shift, 128, shift, 90, 220, 64, 250, 250, 0, 200};
    };
    RefPtr<Texture> texture = Texture::create(2, 2, texels(0));
    struct Scene {
        float x = 8;
        bool clipped = false;
        std::uint8_t shift = 0;
        std::uint8_t topAlpha = 100;
    };
    // A stripe, the texture stretched (maybe clipped), and half-transparent white over them.
    auto draw = [&](GlesRenderer& renderer, GlesOffscreenTarget& target, const Scene& scene, bool still) {
        // The two targets share one context, so each draw binds its own before drawing and reading
        // back.
        target.bind();
        renderer.beginFrame();
        if (still) renderer.beginStill();
        quad(renderer, Rect(0, 10, 64, 6), {40, 60, 220, 255});
        if (scene.clipped) renderer.pushClip(Rect(0, 0, 20, 48));
        quad(renderer, Rect(scene.x, 4, 30, 36), {255, 255, 255, 255}, texture.get());
        if (scene.clipped) renderer.popClip();
        quad(renderer, Rect(4, 20, 50, 20), {255, 255, 255, scene.topAlpha});
        renderer.endFrame();
        return renderer.readPixels();
    };
    auto resize = [&](int width, int height) {
        mTarget = GlesOffscreenTarget::create(width, height);
        straight = GlesOffscreenTarget::create(width, height);
        ASSERT_TRUE(mTarget && straight);
        mRenderer->setOutputSize(width, height);
        direct->setOutputSize(width, height);
    };
    // Unlike a new size, a lost context leaves the renderer its record of the last frame: the next
    // equal frame is kept and shown at once, taking the counts from 10, 13 to 11, 14.
    auto loseContext = [&] {
        mContext.reset();
        mRenderer->contextLost();
        direct->contextLost();
        std::string error;
        mContext = EglContext::create(error);
        ASSERT_NE(mContext, nullptr) << error;
        ASSERT_TRUE(mTarget->contextRestored() && straight->contextRestored());
        ASSERT_TRUE(mRenderer->contextRestored() && direct->contextRestored());
    };
    struct Step {
        const char* name;
        Scene scene;
        bool still;
        std::size_t kept, shown;  // so far
        std::function<void()> before = nullptr;
    };
    const Scene moved{.x = 9, .topAlpha = 200}, clipped{.x = 9, .clipped = true, .topAlpha = 200};
    const Scene repainted{.x = 9, .clipped = true, .shift = 99, .topAlpha = 200};
    // Both counts run on from step to step. A frame equal to the last is kept and shown in one go
    // (1, 1), then only shown (1, 2). When just the top quad's alpha changes, the stripe and
    // texture under it are kept as a new picture (2, 3), which the next change of alpha reuses (2,
    // 4). After a frame not said to be still, or at a new size, the next still frame is drawn in
    // full and moves neither count.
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
        {"new texels under the clip: the stripe kept", repainted, true, 7, 9},
        {"new texels, the same again", repainted, true, 8, 10},
        {"a frame not said to be still", repainted, false, 8, 10},
        {"still again: drawn", repainted, true, 8, 10},
        {"and kept again", repainted, true, 9, 11},
        {"another size: drawn", repainted, true, 9, 11, [&] { resize(80, 60); }},
        {"another size, the same again: kept", repainted, true, 10, 12},
        {"and shown", repainted, true, 10, 13},
        {"a lost context: kept anew", repainted, true, 11, 14, loseContext},
        {"and shown", repainted, true, 11, 15},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.before) step.before();
        // Skipped when the texels are already right, so a step meant to repeat the last one leaves
        // the texture untouched; only the first step with shift 99 changes it.
        if (texture->getPixels() != texels(step.scene.shift)) texture->setPixels(2, 2, texels(step.scene.shift));
        const std::vector<std::uint8_t> drawn = draw(*mRenderer, *mTarget, step.scene, step.still);
        EXPECT_TRUE(drawn == draw(*direct, *straight, step.scene, false)) << "not the picture drawn straight";
        EXPECT_EQ(mRenderer->picturesKept(), step.kept);
        EXPECT_EQ(mRenderer->picturesShown(), step.shown);
    }
}

// A phone's context lost and made again: the renderer's programs and textures, and the
// framebuffer, are made anew and draw as before.
TEST_F(GlesRendererTest, ANewContextAfterALostOneDrawsTheSamePicture) {
    RefPtr<Texture> picture(Texture::create(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}));
    auto draw = [&] {
        mRenderer->beginFrame();
        quad(*mRenderer, {0, 0, 64, 48}, {255, 255, 255, 255}, picture.get());
        mRenderer->endFrame();
        return mRenderer->readPixels();
    };
    const std::vector<std::uint8_t> before = draw();
    mContext.reset();
    mRenderer->contextLost();
    std::string error;
    mContext = EglContext::create(error);
    ASSERT_NE(mContext, nullptr) << error;
    ASSERT_TRUE(mTarget->contextRestored());
    // A new context starts with the default framebuffer bound, and draw() in this test does not
    // bind the target itself.
    mTarget->bind();
    ASSERT_TRUE(mRenderer->contextRestored());
    EXPECT_EQ(draw(), before);
    // One upload in each context: the first went with the old context, so the texels are sent
    // again.
    EXPECT_EQ(mRenderer->textureUploads(), 2u);
}

}  // namespace
