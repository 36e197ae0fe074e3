/*
 * Turns a property list into a Config and runs a particle simulation from it. Entries that pass
 * their checks are laid over the defaults; the constructor then checks the count and the rate
 * itself, because a Config handed straight to createWithConfig has not been through the reader.
 * Each update ages, removes and moves the particles before it emits new ones, and draw works out
 * size and colour from age alone, changing no particle. Random numbers are used up in a fixed
 * order, so reordering the calls in emit changes how every seeded effect looks.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "platform/base/Log.h"
#include "platform/io/PlistNumber.h"
#include "platform/io/PropertyList.h"
#include "platform/render/ColorBlend.h"
#include "platform/render/TextureCache.h"

namespace platform {

namespace {

constexpr const char* kTag = "ParticleSystem";

// What a particle file may ask for. Beyond these a value is a slip, and a costly one: a
// particle larger than any screen blends the whole screen, and sums of huge speeds and
// sizes lose every digit or overflow.
constexpr float kLongest = 3600;          // seconds of life or of emission
constexpr float kFarthest = 100000;       // points, points per second (and per second squared)
constexpr float kLargestSize = 1024;      // points, larger than every screen of the game
constexpr float kMaxRate = ParticleSystem::kMaxParticles * 60.0f;  // a full system each frame

// Reads the entries of a particle file over the defaults; an entry of the wrong kind keeps
// its default and is logged.
class ConfigReader {
public:
    // Both arguments are kept as references, so a reader must not outlive them; configFrom uses it
    // only as a local.
    ConfigReader(const PlistValue& root, const std::string& file) : mRoot(root), mFile(file) {}

    // A number outside [lowest, highest] keeps its default too.
    void number(const char* key, float& out, float lowest, float highest) const {
        const PlistValue* value = mRoot.find(key);
        if (!value) return;
        const std::optional<float> number = plistNumber(value);
        if (!number) return wrongKind(key, "a finite number");
        // Both ends are allowed: a duration of -1 is taken, while -1.5 leaves the default in
        // place.
        if (*number >= lowest && *number <= highest) {
            out = *number;
            return;
        }
        Log::debug(kTag, "particle file %s: %s %g is outside %g to %g, so it keeps its default", mFile.c_str(), key,
                   static_cast<double>(*number), static_cast<double>(lowest), static_cast<double>(highest));
    }

    // An integer outside [lowest, highest] is cut to the nearer end.
    void integer(const char* key, int& out, int lowest, int highest) const {
        const PlistValue* value = mRoot.find(key);
        if (!value) return;
        if (value->kind() != PlistValue::Kind::Integer) return wrongKind(key, "an integer");
        // A maxParticles of 5000 becomes 1000, and the difference from the file's value is what
        // triggers the log line.
        out = std::clamp(value->intValue(), lowest, highest);
        if (out != value->intValue())
            Log::debug(kTag, "particle file %s: %s %d is outside %d to %d, so it is cut to %d", mFile.c_str(), key,
                       value->intValue(), lowest, highest, out);
    }

    void text(const char* key, std::string& out) const {
        const PlistValue* value = mRoot.find(key);
        if (!value) return;
        if (value->kind() == PlistValue::Kind::String)
            out = value->text();
        else
            wrongKind(key, "a string");
    }

    // A dictionary of r, g, b and a, each 0 to 255; a channel left out keeps its default.
    void color(const char* key, Color4B& out) const {
        const PlistValue* value = mRoot.find(key);
        if (!value) return;
        if (!value->isDictionary()) return wrongKind(key, "a dictionary");
        // The return type is deduced, so each return has to be a std::uint8_t; that is why the
        // rounded value is cast.
        auto channel = [&](const char* name, std::uint8_t fallback) {
            const PlistValue* entry = value->find(name);
            if (!entry) return fallback;
            std::optional<float> number = plistNumber(entry);
            if (!number) {
                wrongKind((std::string(key) + "." + name).c_str(), "a finite number");
                return fallback;
            }
            // Clamping before rounding keeps the result within a byte: 300 gives 255 and 127.5
            // gives 128. Unlike the other readers, this cut is not logged.
            return static_cast<std::uint8_t>(std::lround(std::clamp(*number, 0.0f, 255.0f)));
        };
        // The four channels are worked out before the assignment, so each fallback is still the
        // default colour's.
        out = {channel("r", out.r), channel("g", out.g), channel("b", out.b), channel("a", out.a)};
    }

private:
    void wrongKind(const char* key, const char* kind) const {
        Log::debug(kTag, "particle file %s: %s is not %s, so it keeps its default", mFile.c_str(), key, kind);
    }

    const PlistValue& mRoot;
    const std::string& mFile;
};

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    PlistValue root = PropertyList::readFile(file);
    if (root.isNone()) return nullptr;  // the reader has said why
    if (!root.isDictionary()) {
        Log::debug(kTag, "particle file %s holds no dictionary", file.c_str());
        return nullptr;
    }
    return createWithConfig(configFrom(root, file));
}

ParticleSystem* ParticleSystem::createWithConfig(const Config& config) {
    return autoreleased(new ParticleSystem(config));
}

ParticleSystem::Config ParticleSystem::configFrom(const PlistValue& root, const std::string& file) {
    Config config;
    ConfigReader read(root, file);
    read.text("texture", config.texture);
    if (!config.texture.empty()) {
        // The texture is looked for beside the particle file: "fx/snow.plist" naming "star.png"
        // gives "fx/star.png". Without a slash the name stays as it is.
        std::size_t slash = file.rfind('/');
        config.texture = (slash == std::string::npos ? std::string() : file.substr(0, slash + 1)) + config.texture;
    }
    read.integer("maxParticles", config.maxParticles, 0, kMaxParticles);
    read.number("emissionRate", config.emissionRate, 0, kMaxRate);
    read.number("duration", config.duration, -1, kLongest);
    read.number("life", config.life, 0, kLongest);
    read.number("lifeVariance", config.lifeVariance, 0, kLongest);
    read.number("speed", config.speed, -kFarthest, kFarthest);
    read.number("speedVariance", config.speedVariance, 0, kFarthest);
    read.number("angle", config.angle, -360, 360);
    read.number("angleVariance", config.angleVariance, 0, 360);
    read.number("positionVarianceX", config.positionVariance.x, 0, kFarthest);
    read.number("positionVarianceY", config.positionVariance.y, 0, kFarthest);
    read.number("startSize", config.startSize, 0, kLargestSize);
    read.number("startSizeVariance", config.startSizeVariance, 0, kLargestSize);
    read.number("endSize", config.endSize, -1, kLargestSize);
    read.number("endSizeVariance", config.endSizeVariance, 0, kLargestSize);
    read.color("startColor", config.startColor);
    read.color("endColor", config.endColor);
    read.number("gravityX", config.gravity.x, -kFarthest, kFarthest);
    read.number("gravityY", config.gravity.y, -kFarthest, kFarthest);
    // The reader only handles int, so the seed passes through one; a negative seed wraps, -1
    // becoming 4294967295.
    int seed = static_cast<int>(config.seed);
    read.integer("seed", seed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    config.seed = static_cast<std::uint32_t>(seed);
    return config;
}

ParticleSystem::ParticleSystem(const Config& config) : mConfig(config), mRandom(config.seed) {
    // A negative count would turn into a huge size in the reserve below.
    mConfig.maxParticles = std::clamp(mConfig.maxParticles, 0, kMaxParticles);
    // The negated comparison also catches NaN, which would otherwise stick in mEmitCredit and stop
    // emission until a reset.
    if (!(mConfig.emissionRate >= 0) || !std::isfinite(mConfig.emissionRate)) mConfig.emissionRate = 0;
    if (!mConfig.texture.empty()) mTexture = TextureCache::shared().addImage(mConfig.texture);
    // update never emits beyond maxParticles, so adding a particle never reallocates.
    mParticles.reserve(mConfig.maxParticles);
}

// The configuration stays as it is, including a gravity changed through setGravity.
void ParticleSystem::resetSystem() {
    mParticles.clear();
    mRandom.seed(mConfig.seed);
    mEmitCredit = 0;
    mElapsed = 0;
    mActive = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

float ParticleSystem::spread(float value, float variance) {
    // The generator's 32 bits are scaled by hand because the standard distributions may differ
    // between libraries. With value 180, variance 20 and unit 0.25 the result is 170. One number
    // is used up even when the variance is 0.
    double unit = mRandom() / 4294967296.0;  // [0, 1), the same on every platform
    return value + variance * static_cast<float>(unit * 2 - 1);
}

void ParticleSystem::emit() {
    Particle particle{};
    // Braces evaluate left to right, so x always gets its random number before y.
    particle.position = {spread(0, mConfig.positionVariance.x), spread(0, mConfig.positionVariance.y)};
    float angle = spread(mConfig.angle, mConfig.angleVariance) * std::numbers::pi_v<float> / 180;
    float speed = spread(mConfig.speed, mConfig.speedVariance);
    particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    particle.life = std::max(0.0f, spread(mConfig.life, mConfig.lifeVariance));
    particle.timeToLive = particle.life;
    particle.startSize = std::max(0.0f, spread(mConfig.startSize, mConfig.startSizeVariance));
    // A negative end size copies the start size already drawn and uses no random number, so such a
    // particle takes six numbers instead of seven.
    particle.endSize = mConfig.endSize < 0 ? particle.startSize
                                           : std::max(0.0f, spread(mConfig.endSize, mConfig.endSizeVariance));
    mParticles.push_back(particle);
}

void ParticleSystem::update(float dt) {
    // Ageing comes first so that expired particles make room for this frame's new ones.
    for (Particle& particle : mParticles) particle.timeToLive -= dt;
    std::erase_if(mParticles, [](const Particle& particle) { return particle.timeToLive <= 0; });
    for (Particle& particle : mParticles) {
        // Velocity changes before position: from rest, gravity -30 and dt 0.1 give velocity -3 and
        // a move of -0.3 in the same step.
        particle.velocity = particle.velocity + mConfig.gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
    }
    if (!mActive) return;

    // A full system lets the owed particles go rather than bursting out once there is room.
    mEmitCredit += mConfig.emissionRate * dt;
    // The fraction is carried over: at 12 a second and dt 0.05 the credit reaches 0.6, then 1.2,
    // which emits one particle and leaves 0.2.
    float owed = std::floor(mEmitCredit);
    if (owed >= 1) {
        mEmitCredit -= owed;
        int room = mConfig.maxParticles - static_cast<int>(mParticles.size());
        // The index is compared as a float because a huge rate could make owed too large for an
        // int.
        for (int i = 0; i < room && static_cast<float>(i) < owed; ++i) emit();
    }
    mElapsed += dt;
    // Checked after emitting, so even a duration of 0 emits what the first update owes.
    if (mConfig.duration >= 0 && mElapsed >= mConfig.duration) mActive = false;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    for (const Particle& particle : mParticles) {
        // A particle with no life would divide by zero, so it is drawn with its end look until the
        // next update removes it. With life 3 and 2.25 left, age is 0.25, and a size going from 6
        // to 2 is 5.
        float age = particle.life > 0 ? 1 - particle.timeToLive / particle.life : 1;
        float size = particle.startSize + (particle.endSize - particle.startSize) * age;
        Rect square(particle.position.x - size / 2, particle.position.y - size / 2, size, size);
        mQuads.add(nodeToWorld, square, {}, blendColor(mConfig.startColor, mConfig.endColor, age, getOpacity()));
    }
    mQuads.flush(renderer, mTexture.get());
}

}  // namespace platform
