#include "platform/render/ParticleSystem.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "tests/platform/render/RenderTest.h"

namespace render_tests {
namespace {

using ParticleSystemTest = RenderTest;

// stars.plist: at most 3 particles, 60 a second, motionless at birth, living 10 s, falling
// under gravity (0, -10).
TEST_F(ParticleSystemTest, ParticlesFollowGravityChangedWhileRunning) {
    ParticleSystem* stars = ParticleSystem::create("stars.plist");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getGravity(), (Vec2{0, -10}));
    Scene* scene = Scene::create();
    scene->addChild(stars);
    Director::shared().runWithScene(scene);

    stepFrames(10);
    ASSERT_EQ(stars->getParticles().size(), 3u);
    const ParticleSystem::Particle& first = stars->getParticles()[0];
    EXPECT_EQ(first.velocity.x, 0);
    EXPECT_LT(first.velocity.y, 0);
    Vec2 velocityAtChange = first.velocity;
    Vec2 positionAtChange = first.position;

    stars->setGravity({-20, 0});
    stepFrames(30);
    const ParticleSystem::Particle& later = stars->getParticles()[0];
    EXPECT_NEAR(later.velocity.x, -20 * 30 * kFrameInterval, 1e-3);
    EXPECT_FLOAT_EQ(later.velocity.y, velocityAtChange.y);
    EXPECT_LT(later.position.x, positionAtChange.x);
    EXPECT_NEAR(later.position.y, positionAtChange.y + 30 * kFrameInterval * velocityAtChange.y, 1e-3);

    mRenderer.clear();
    Director::shared().drawScenes(mRenderer);
    ASSERT_EQ(mRenderer.draws().size(), 1u);
    EXPECT_EQ(mRenderer.draws()[0].texture, TextureCache::shared().getTexture("star.png"));
    EXPECT_EQ(mRenderer.draws()[0].indices.size(), 3u * 6);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameRun) {
    ParticleSystem::Config config;
    config.maxParticles = 20;
    config.emissionRate = 40;
    config.speed = 30;
    config.speedVariance = 20;
    config.angleVariance = 180;
    config.positionVariance = {50, 50};
    auto run = [](const ParticleSystem::Config& c) {
        ParticleSystem* system = ParticleSystem::createWithConfig(c);
        for (int i = 0; i < 10; ++i) system->update(0.05f);
        return system->getParticles();
    };
    auto samePositions = [](const auto& a, const auto& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i].position == b[i].position)) return false;
        return true;
    };
    auto one = run(config);
    EXPECT_EQ(one.size(), 20u);
    EXPECT_TRUE(samePositions(one, run(config)));
    config.seed = 2;
    EXPECT_FALSE(samePositions(one, run(config)));
}

TEST_F(ParticleSystemTest, EmitsForItsDurationOnly) {
    ParticleSystem::Config config;
    config.emissionRate = 4;
    config.duration = 0.5f;
    config.life = 100;
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    for (int i = 0; i < 8; ++i) system->update(0.25f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticles().size(), 2u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_TRUE(system->getParticles().empty());
}

TEST_F(ParticleSystemTest, MissingFileGivesNoSystem) {
    EXPECT_EQ(ParticleSystem::create("missing.plist"), nullptr);
    EXPECT_EQ(mLog.lines().size(), 1u);
}

}  // namespace
}  // namespace render_tests
