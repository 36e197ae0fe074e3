#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlayerTest.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "gameplay/BackgroundGradients.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace {

using namespace platform;

// The pair drawn by the software renderer over background 0: run, fused jump top, split
// top and a hit. With ZUKDAX_PLAYER_SHOTS set to a folder each picture is saved there as
// PNG, to be looked at; with ZUKDAX_PLAYER_ASSETS set to a resource set's folder the
// game's own sheets and animation files are drawn instead of the fixtures.
class PlayerPicturesTest : public PlayerTest {
protected:
    void LoadArt() override {
        const char* assets = std::getenv("ZUKDAX_PLAYER_ASSETS");
        if (!assets) return PlayerTest::LoadArt();
        mGameArt = true;
        FileUtils::shared().setSearchRoot(assets);
        for (const auto& file : std::filesystem::directory_iterator(std::string(assets) + "/Sprites/Animation"))
            BaseScene::loadCCAnimationXml("Sprites/Animation/" + file.path().filename().string());
    }

    void SetUp() override {
        PlayerTest::SetUp();
        mTarget = SdlOffscreenTarget::create(800, 480);
        ASSERT_NE(mTarget, nullptr);
        mRenderer = std::make_unique<SdlRenderer>(mTarget->sdlRenderer(), GLView::shared());
        Director::shared().setRenderer(mRenderer.get());
        const BackgroundGradients::Colors sky =
            BackgroundGradients::ParseColorLine(BackgroundGradients::BuiltInColorLines().front());
        world->addChild(GradientLayer::create(sky.start, sky.end), -1);
    }

    void TearDown() override {
        Director::shared().setRenderer(nullptr);
        mRenderer.reset();
        mTarget.reset();
        PlayerTest::TearDown();
    }

    // Draws the frame, keeps the pair's surroundings and saves the picture when asked to.
    void Shot(const char* name) {
        stepFrames(1);
        std::vector<std::uint8_t> around;
        for (int y = 80; y < 400; ++y)
            for (int x = 300; x < 500; ++x) {
                const Color4B c = mTarget->pixel(x, y);
                around.insert(around.end(), {c.r, c.g, c.b});
            }
        mShots.push_back(around);
        if (const char* folder = std::getenv("ZUKDAX_PLAYER_SHOTS")) {
            EXPECT_TRUE(mTarget->savePng(std::string(folder) + "/" + name + ".png"));
        }
    }

    struct Sample {
        float x, y;  // world pixels
        Color4B colour;
        bool there;
    };
    // The fixture art's colours at points of the picture just drawn (the game's own art has
    // no fixed colours to look for).
    void ExpectFixtureColours(const std::vector<Sample>& samples) const {
        if (mGameArt) return;
        for (const Sample& s : samples) {
            const Color4B c = mTarget->pixel(static_cast<int>(s.x), 480 - static_cast<int>(s.y));
            const bool near = std::abs(c.r - s.colour.r) <= 8 && std::abs(c.g - s.colour.g) <= 8 &&
                              std::abs(c.b - s.colour.b) <= 8;
            EXPECT_EQ(near, s.there) << "at " << s.x << ", " << s.y;
        }
    }

    bool mGameArt = false;
    std::vector<std::vector<std::uint8_t>> mShots;
    std::unique_ptr<SdlOffscreenTarget> mTarget;
    std::unique_ptr<SdlRenderer> mRenderer;
};

const Color4B kDax{240, 140, 40, 255};
const Color4B kZuk{60, 120, 230, 255};
const Color4B kHit{230, 40, 40, 255};

// Sample points of the fixture art: a little inside the left of each character's block.
TEST_F(PlayerPicturesTest, RunJumpSplitAndHitShowThePairWhereItIs) {
    StepSeconds(0.2f);
    Shot("1-run");
    ExpectFixtureColours({{384, 145, kDax, true}, {390, 170, kZuk, true}});
    ToFusedHold();
    Shot("2-fused-top");
    ExpectFixtureColours({{384, 200, kDax, true}, {390, 225, kZuk, true}, {384, 145, kDax, false}});
    world->Tap();
    StepSeconds(0.3f);
    Shot("3-split-top");
    ExpectFixtureColours({{384, 200, kDax, true}, {390, 260, kZuk, true}, {390, 225, kZuk, false}});
    StepSeconds(1.2f);
    player().ObstacleCollidedWithDax(3);
    StepSeconds(0.1f);
    Shot("4-hit-pop-up");
    ExpectFixtureColours({{384, 170, kHit, true}, {384, 145, kDax, false}});
    for (std::size_t i = 1; i < mShots.size(); ++i) EXPECT_NE(mShots[i], mShots[i - 1]) << "picture " << i + 1;
}

}  // namespace
