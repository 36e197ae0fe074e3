/*
 * Runs particle systems from birth to drawing and checks them against hand-worked numbers. A
 * system comes either from a Config filled in code or from a plist file, whose values are checked
 * on reading; from then on both are the same object, advanced by update and drawn by visit. One
 * test runs the system in a scene with whole frames, while the others call update with large,
 * round steps so that births, ages and colours can be worked out exactly. The file tests compare
 * what was read with a default Config and count log lines, so each pass through a loop clears the
 * log first.
 */
#include <limits>
#include <string>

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
    // With at most 3 particles living 10 s, the same three stay alive throughout the test, so
    // index 0 is the same particle before and after the change of gravity.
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
    // Copied by value, because first refers to the live particle, which the next 30 frames go on
    // changing.
    Vec2 velocityAtChange = first.velocity;
    Vec2 positionAtChange = first.position;

    // The new gravity has no vertical part. The sideways speed therefore builds up from 0 as -20
    // times the elapsed time, while the falling speed stays what it was at the change and the
    // particle goes on sinking by that speed times the time.
    stars->setGravity({-20, 0});
    stepFrames(30);
    const ParticleSystem::Particle& later = stars->getParticles()[0];
    EXPECT_NEAR(later.velocity.x, -20 * 30 * kFrameInterval, 1e-3);
    EXPECT_FLOAT_EQ(later.velocity.y, velocityAtChange.y);
    EXPECT_LT(later.position.x, positionAtChange.x);
    EXPECT_NEAR(later.position.y, positionAtChange.y + 30 * kFrameInterval * velocityAtChange.y, 1e-3);

    // Whatever was recorded before is dropped, so the counts below belong to this one visit. All
    // three particles share one draw, with six indices each for the two triangles of a square: 18
    // in all.
    mRenderer.clear();
    Director::shared().getRunningScene()->visit(mRenderer, AffineTransform::identity());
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
    // Ten steps of 0.05 s make half a second, and at 40 a second that gives 20 births, exactly the
    // maximum. The auto return type makes this a copy of the particles, independent of the system.
    auto run = [](const ParticleSystem::Config& c) {
        ParticleSystem* system = ParticleSystem::createWithConfig(c);
        for (int i = 0; i < 10; ++i) system->update(0.05f);
        return system->getParticles();
    };
    // The sizes are compared first, so that the loop cannot index past the end of the shorter
    // list.
    auto samePositions = [](const auto& a, const auto& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i].position == b[i].position)) return false;
        return true;
    };
    auto one = run(config);
    EXPECT_EQ(one.size(), 20u);
    EXPECT_TRUE(samePositions(one, run(config)));
    // The seed is the one setting changed, so a difference in positions can come only from the
    // random numbers.
    config.seed = 2;
    EXPECT_FALSE(samePositions(one, run(config)));
}

TEST_F(ParticleSystemTest, EmitsForItsDurationOnly) {
    ParticleSystem::Config config;
    config.emissionRate = 4;
    config.duration = 0.5f;
    config.life = 100;
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    // The steps cover 2 s, but births stop after 0.5 s: 4 a second for 0.5 s gives 2 particles. A
    // life of 100 s keeps both alive, so the count at the end equals the number of births.
    for (int i = 0; i < 8; ++i) system->update(0.25f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticles().size(), 2u);

    // A reset both restarts the emission that had run out and removes the particles still alive.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_TRUE(system->getParticles().empty());
}

TEST_F(ParticleSystemTest, DrawsEachParticleAsASquareShadedByItsAge) {
    ParticleSystem::Config config;
    // With room for one particle, the second update can only age the first and adds no other.
    config.maxParticles = 1;
    config.emissionRate = 1;
    config.life = 2;
    config.startSize = 4;
    config.startColor = {255, 0, 0, 255};
    config.endColor = {0, 0, 255, 0};
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    system->setPosition(100, 50);
    system->setOpacity(128);
    system->update(1);  // born
    system->update(1);  // half its life gone
    system->visit(mRenderer, AffineTransform::identity());

    ASSERT_EQ(mRenderer.draws().size(), 1u);
    const RecordingRenderer::Draw& draw = mRenderer.draws()[0];
    EXPECT_EQ(draw.texture, nullptr);
    ASSERT_EQ(draw.vertices.size(), 4u);
    // A square of side 4 centred on (100, 50) has its corners at 98 or 102 and 48 or 52. At age 1
    // of 2 the colour is halfway from start to end: red and blue are 127.5, rounded to 128, and
    // alpha is 127.5, which the node's opacity of 128 out of 255 scales to 64.
    for (const Vertex& v : draw.vertices) {
        EXPECT_TRUE(v.x == 98 || v.x == 102) << v.x;
        EXPECT_TRUE(v.y == 48 || v.y == 52) << v.y;
        EXPECT_EQ(v.color, (Color4B{128, 0, 128, 64}));
    }
}

TEST_F(ParticleSystemTest, HugeCountsAndRatesAreBounded) {
    ParticleSystem::Config config;
    config.maxParticles = std::numeric_limits<int>::max();
    // One second at this rate asks for far more births than an integer can hold, so the number has
    // to be limited before it is used as a count. The life of 10 s means no particle dies during
    // the two updates, and the total must stop at the cap.
    config.emissionRate = 1e30f;
    config.life = 10;
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    EXPECT_EQ(system->getConfig().maxParticles, ParticleSystem::kMaxParticles);
    system->update(1);
    system->update(1);
    EXPECT_EQ(system->getParticles().size(), static_cast<std::size_t>(ParticleSystem::kMaxParticles));

    // An infinite rate is not treated as a very large one: it gives no particles at all.
    config.emissionRate = std::numeric_limits<float>::infinity();
    system = ParticleSystem::createWithConfig(config);
    system->update(1);
    EXPECT_TRUE(system->getParticles().empty());
}

class ParticleFileTest : public RenderTest {
protected:
    // Wraps the given root element in the plist header and footer, so a test writes only the part
    // it is about. The result is the name to hand to ParticleSystem::create.
    std::string particleFile(const std::string& name, const std::string& root) {
        return writeTempFile(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + root +
                                       "\n</plist>\n");
    }
};

// Seven entries are unusable, the g inside endColor among them, hence seven lines. A real does not
// count as an integer for maxParticles even when it is whole, and 1e40 is beyond the range of a
// float. The r of -20 is of the right kind and is raised to 0 without a line, while g keeps its
// default and the absent b and a keep theirs, giving (0, 255, 255, 255).
TEST_F(ParticleFileTest, EntriesOfTheWrongKindKeepTheirDefaultsWithALogLineEach) {
    ParticleSystem* system = ParticleSystem::create(particleFile(
        "wrong.plist",
        "<dict><key>life</key><string>long</string>"
        "<key>speed</key><real>nan</real>"
        "<key>emissionRate</key><real>1e40</real>"
        "<key>maxParticles</key><real>5</real>"
        "<key>texture</key><integer>3</integer>"
        "<key>startColor</key><integer>7</integer>"
        "<key>endColor</key><dict><key>r</key><integer>-20</integer><key>g</key><string>x</string></dict>"
        "<key>gravityY</key><real>-5</real></dict>"));
    ASSERT_NE(system, nullptr);
    const ParticleSystem::Config& read = system->getConfig();
    const ParticleSystem::Config defaults;
    EXPECT_EQ(read.life, defaults.life);
    EXPECT_EQ(read.speed, defaults.speed);
    EXPECT_EQ(read.emissionRate, defaults.emissionRate);
    EXPECT_EQ(read.maxParticles, defaults.maxParticles);
    EXPECT_EQ(read.texture, "");
    EXPECT_EQ(read.startColor, defaults.startColor);
    EXPECT_EQ(read.endColor, (Color4B{0, 255, 255, 255}));
    EXPECT_EQ(read.gravity, (Vec2{0, -5}));
    EXPECT_EQ(mLog.lines().size(), 7u);
}

// Values that do not fit (a size of 1e10, 3e38 anywhere) keep their defaults, each with a
// line naming the file and the key; a count is cut to the largest.
TEST_F(ParticleFileTest, ValuesOutOfRangeKeepTheirDefaultsWithALineEach) {
    // The order matters: the checks below expect the log to name these keys in this sequence,
    // after the line for maxParticles.
    const char* keys[] = {"emissionRate", "duration",          "life",    "lifeVariance",      "speed",
                          "speedVariance", "angle",            "angleVariance", "positionVarianceX",
                          "positionVarianceY", "startSize",     "startSizeVariance", "endSize",
                          "endSizeVariance", "gravityX",         "gravityY"};
    // A float can still hold 3e38, so the reader must apply limits of its own and not merely test
    // for infinity.
    for (const char* value : {"3e38", "-3e38", "1e10"}) {
        SCOPED_TRACE(value);
        std::string root = "<dict><key>maxParticles</key><integer>2147483647</integer>";
        for (const char* key : keys) root += std::string("<key>") + key + "</key><real>" + value + "</real>";
        mLog.clear();
        const std::string file = particleFile("huge.plist", root + "</dict>");
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_NE(system, nullptr);
        const ParticleSystem::Config& read = system->getConfig();
        const ParticleSystem::Config defaults;
        EXPECT_EQ(read.maxParticles, ParticleSystem::kMaxParticles);
        EXPECT_EQ(read.emissionRate, defaults.emissionRate);
        EXPECT_EQ(read.duration, defaults.duration);
        EXPECT_EQ(read.life, defaults.life);
        EXPECT_EQ(read.lifeVariance, defaults.lifeVariance);
        EXPECT_EQ(read.speed, defaults.speed);
        EXPECT_EQ(read.speedVariance, defaults.speedVariance);
        EXPECT_EQ(read.angle, defaults.angle);
        EXPECT_EQ(read.angleVariance, defaults.angleVariance);
        EXPECT_EQ(read.positionVariance, defaults.positionVariance);
        EXPECT_EQ(read.startSize, defaults.startSize);
        EXPECT_EQ(read.startSizeVariance, defaults.startSizeVariance);
        EXPECT_EQ(read.endSize, defaults.endSize);
        EXPECT_EQ(read.endSizeVariance, defaults.endSizeVariance);
        EXPECT_EQ(read.gravity, defaults.gravity);
        ASSERT_EQ(mLog.lines().size(), std::size(keys) + 1);
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            EXPECT_NE(mLog.lines()[i + 1].text.find(file), std::string::npos) << mLog.lines()[i + 1].text;
            EXPECT_NE(mLog.lines()[i + 1].text.find(std::string(keys[i]) + " "), std::string::npos)
                << mLog.lines()[i + 1].text;
        }
    }
}

TEST_F(ParticleFileTest, UnreadableFileGivesNoSystemAndOneLogLine) {
    // The second file exists and is well-formed, but its root is an array where a dictionary is
    // needed.
    for (const std::string& file : {std::string("missing.plist"), particleFile("array.plist", "<array/>")}) {
        SCOPED_TRACE(file);
        mLog.clear();
        EXPECT_EQ(ParticleSystem::create(file), nullptr);
        EXPECT_EQ(mLog.lines().size(), 1u);
    }
}

}  // namespace
}  // namespace render_tests
