/*
 * Simulates and draws a stream of small squares. A particle file is read over the defaults in
 * Config, the constructor limits the count and the rate, and entering a scene schedules update,
 * which ages, moves and then emits. draw works out size and colour from each particle's age, so
 * these are not stored per frame. Positions are relative to the node, so moving it carries along
 * the particles already out.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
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

// Reads the entries of a particle file over the defaults; an entry of the wrong kind keeps
// its default and is logged.
class ConfigReader {
public:
    ConfigReader(const PlistValue& root, const std::string& file) : mRoot(root), mFile(file) {}

    void number(const char* key, float& out) const {
        const PlistValue* value = mRoot.find(key);
        if (!value) return;
        if (std::optional<float> number = plistNumber(value))
            out = *number;
        else
            wrongKind(key, "a finite number");
    }

    void integer(const char* key, int& out) const {
        const PlistValue* value = mRoot.find(key);
        if (!value) return;
        // Stricter than number: a count or seed stored as any other kind is refused, not rounded.
        if (value->kind() == PlistValue::Kind::Integer)
            out = value->intValue();
        else
            wrongKind(key, "an integer");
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
        auto channel = [&](const char* name, std::uint8_t fallback) {
            const PlistValue* entry = value->find(name);
            if (!entry) return fallback;
            std::optional<float> number = plistNumber(entry);
            if (!number) {
                wrongKind((std::string(key) + "." + name).c_str(), "a finite number");
                return fallback;
            }
            // Clamped before the cast, which could not hold values out of range: 300 becomes 255
            // and -5 becomes 0.
            return static_cast<std::uint8_t>(std::lround(std::clamp(*number, 0.0f, 255.0f)));
        };
        out = {channel("r", out.r), channel("g", out.g), channel("b", out.b), channel("a", out.a)};
    }

private:
    void wrongKind(const char* key, const char* kind) const {
        Log::debug(kTag, "particle file %s: %s is not %s, so it keeps its default", mFile.c_str(), key, kind);
    }

    // References, so the root and the file name must outlive the reader.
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
        std::size_t slash = file.rfind('/');
        // "fx/star.plist" naming "star.png" gives "fx/star.png"; a file name without a slash
        // leaves the texture's name as it is.
        config.texture = (slash == std::string::npos ? std::string() : file.substr(0, slash + 1)) + config.texture;
    }
    read.integer("maxParticles", config.maxParticles);
    read.number("emissionRate", config.emissionRate);
    read.number("duration", config.duration);
    read.number("life", config.life);
    read.number("lifeVariance", config.lifeVariance);
    read.number("speed", config.speed);
    read.number("speedVariance", config.speedVariance);
    read.number("angle", config.angle);
    read.number("angleVariance", config.angleVariance);
    read.number("positionVarianceX", config.positionVariance.x);
    read.number("positionVarianceY", config.positionVariance.y);
    read.number("startSize", config.startSize);
    read.number("startSizeVariance", config.startSizeVariance);
    read.number("endSize", config.endSize);
    read.number("endSizeVariance", config.endSizeVariance);
    read.color("startColor", config.startColor);
    read.color("endColor", config.endColor);
    read.number("gravityX", config.gravity.x);
    read.number("gravityY", config.gravity.y);
    // Read through an int, so a negative seed wraps round: -1 becomes 4294967295.
    int seed = static_cast<int>(config.seed);
    read.integer("seed", seed);
    config.seed = static_cast<std::uint32_t>(seed);
    return config;
}

ParticleSystem::ParticleSystem(const Config& config) : mConfig(config), mRandom(config.seed) {
    // Limited here rather than in the file reader, so that configs passed to createWithConfig are
    // covered too.
    mConfig.maxParticles = std::clamp(mConfig.maxParticles, 0, kMaxParticles);
    // The negated comparison also catches NaN, which fails every comparison; isfinite catches
    // infinity.
    if (!(mConfig.emissionRate >= 0) || !std::isfinite(mConfig.emissionRate)) mConfig.emissionRate = 0;
    if (!mConfig.texture.empty()) mTexture = TextureCache::shared().addImage(mConfig.texture);
    // Must follow the clamp. update never lets the particles exceed this count, so emitting does
    // not reallocate.
    mParticles.reserve(mConfig.maxParticles);
}

// The current config stays, including a gravity set since creation. The same sequence of time
// steps then replays the same particles.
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
    // The generator gives 0 to 2^32 - 1, so 0 maps to value - variance and the midpoint to value
    // itself.
    double unit = mRandom() / 4294967296.0;  // [0, 1), the same on every platform
    return value + variance * static_cast<float>(unit * 2 - 1);
}

void ParticleSystem::emit() {
    Particle particle{};
    // Each spread call takes one number from the generator, even at zero variance, so adding or
    // reordering calls changes every later particle of a seeded run. Braces evaluate left to
    // right, which fixes x before y.
    particle.position = {spread(0, mConfig.positionVariance.x), spread(0, mConfig.positionVariance.y)};
    float angle = spread(mConfig.angle, mConfig.angleVariance) * std::numbers::pi_v<float> / 180;
    float speed = spread(mConfig.speed, mConfig.speedVariance);
    particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // A variance above the life can give 0: such a particle is drawn at its end size and colour,
    // and the next update removes it.
    particle.life = std::max(0.0f, spread(mConfig.life, mConfig.lifeVariance));
    particle.timeToLive = particle.life;
    particle.startSize = std::max(0.0f, spread(mConfig.startSize, mConfig.startSizeVariance));
    // A negative end size copies the start size already drawn, its variance included, and takes no
    // random number.
    particle.endSize = mConfig.endSize < 0 ? particle.startSize
                                           : std::max(0.0f, spread(mConfig.endSize, mConfig.endSizeVariance));
    mParticles.push_back(particle);
}

void ParticleSystem::update(float dt) {
    // Ageing and moving come before emission, so a new particle is first drawn at its starting
    // point with its whole life left.
    for (Particle& particle : mParticles) particle.timeToLive -= dt;
    std::erase_if(mParticles, [](const Particle& particle) { return particle.timeToLive <= 0; });
    for (Particle& particle : mParticles) {
        // The position uses the velocity just changed: from rest, with gravity -10 and a step of
        // 0.5, the velocity becomes -5 and the particle moves -2.5.
        particle.velocity = particle.velocity + mConfig.gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
    }
    if (!mActive) return;

    // A full system lets the owed particles go rather than bursting out once there is room.
    mEmitCredit += mConfig.emissionRate * dt;
    // Whole particles are emitted and the fraction carries over: at 10 a second and steps of 0.25,
    // the credit of 2.5 emits 2, and the next 3.0 emits 3.
    float owed = std::floor(mEmitCredit);
    if (owed >= 1) {
        mEmitCredit -= owed;
        int room = mConfig.maxParticles - static_cast<int>(mParticles.size());
        // Compared as floats because a long step can owe more than an int holds; the room ends the
        // loop first.
        for (int i = 0; i < room && static_cast<float>(i) < owed; ++i) emit();
    }
    mElapsed += dt;
    // Checked after emitting, so the step that reaches the duration still emits, even with a
    // duration of 0. A negative duration never ends.
    if (mConfig.duration >= 0 && mElapsed >= mConfig.duration) mActive = false;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    for (const Particle& particle : mParticles) {
        // Runs from 0 at birth towards 1: with 1 of 4 seconds left it is 0.75, and a size going
        // from 8 to 2 is then 3.5.
        float age = particle.life > 0 ? 1 - particle.timeToLive / particle.life : 1;
        float size = particle.startSize + (particle.endSize - particle.startSize) * age;
        Rect square(particle.position.x - size / 2, particle.position.y - size / 2, size, size);
        mQuads.add(nodeToWorld, square, {}, blendColor(mConfig.startColor, mConfig.endColor, age, getOpacity()));
    }
    mQuads.flush(renderer, mTexture.get());
}

}  // namespace platform
