#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "PlayerTest.h"
#include "gameplay/BackgroundGradients.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace {

using namespace platform;

// The pair drawn by the software renderer over background 0. With ZUKDAX_PLAYER_SHOTS set
// to a folder, each picture is also saved there as PNG, to be looked at.
class PlayerPicturesTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        mTarget = SdlOffscreenTarget::create(800, 480);
        ASSERT_NE(mTarget, nullptr);
        mRenderer = std::make_unique<SdlRenderer>(mTarget->sdlRenderer(), GLView::shared());
        Director::shared().setDrawHook([this] {
            mRenderer->beginFrame();
            Director::shared().drawScenes(*mRenderer);
            mRenderer->endFrame();
        });
        const BackgroundGradients::Colors sky =
            BackgroundGradients::ParseColorLine(BackgroundGradients::BuiltInColorLines().front());
        world->addChild(GradientLayer::create(sky.start, sky.end), -1);
    }

    void TearDown() override {
        Director::shared().setDrawHook(nullptr);
        mRenderer.reset();
        mTarget.reset();
        PlayerTest::TearDown();
    }

    // The colour at a point of the world (origin bottom left).
    Color4B At(float x, float y) const { return mTarget->pixel(static_cast<int>(x), 480 - static_cast<int>(y)); }

    void Shot(const char* name) {
        stepFrames(1);
        if (const char* folder = std::getenv("ZUKDAX_PLAYER_SHOTS")) {
            EXPECT_TRUE(mTarget->savePng(std::string(folder) + "/" + name + ".png"));
        }
    }

    static bool Near(Color4B a, Color4B b) {
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    }

    std::unique_ptr<SdlOffscreenTarget> mTarget;
    std::unique_ptr<SdlRenderer> mRenderer;
};

const Color4B kDax{240, 140, 40, 255};
const Color4B kZuk{60, 120, 230, 255};
const Color4B kHit{230, 40, 40, 255};

// Sample points: a little inside the left of each character's block, in world pixels.
TEST_F(PlayerPicturesTest, RunJumpSplitAndHitShowThePairWhereItIs) {
    StepSeconds(0.2f);
    Shot("1-run");
    EXPECT_TRUE(Near(At(384, 145), kDax));
    EXPECT_TRUE(Near(At(390, 170), kZuk));

    ToFusedHold();
    Shot("2-fused-top");
    EXPECT_TRUE(Near(At(384, 200), kDax));
    EXPECT_TRUE(Near(At(390, 225), kZuk));
    EXPECT_FALSE(Near(At(384, 145), kDax));

    world->Tap();
    StepSeconds(0.3f);
    Shot("3-split-top");
    EXPECT_TRUE(Near(At(384, 200), kDax));
    EXPECT_TRUE(Near(At(390, 260), kZuk));
    EXPECT_FALSE(Near(At(390, 225), kZuk));

    StepSeconds(1.2f);
    player().ObstacleCollidedWithDax(3);
    StepSeconds(0.1f);
    Shot("4-hit-pop-up");
    EXPECT_TRUE(Near(At(384, 170), kHit));
    EXPECT_FALSE(Near(At(384, 145), kDax));
}

}  // namespace
