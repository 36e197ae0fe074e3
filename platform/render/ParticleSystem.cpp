#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/io/PropertyList.h"
#include "platform/render/TextureCache.h"

namespace platform {

namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

void readFloat(const PlistValue& root, const char* key, float& out) {
    if (const PlistValue* value = root.find(key)) out = value->floatValue();
}

void readColor(const PlistValue& root, const char* key, Color4B& out) {
    const PlistValue* value = root.find(key);
    if (!value) return;
    auto channel = [value](const char* name, std::uint8_t fallback) {
        const PlistValue* entry = value->find(name);
        return entry ? static_cast<std::uint8_t>(std::clamp(entry->intValue(), 0, 255)) : fallback;
    };
    out = {channel("r", out.r), channel("g", out.g), channel("b", out.b), channel("a", out.a)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    PlistValue root = PropertyList::readFile(file);
    if (root.isNone()) return nullptr;  // the reader has said why
    if (!root.isDictionary()) {
        Log::debug("ParticleSystem", "particle file %s holds no dictionary", file.c_str());
        return nullptr;
    }
    return createWithConfig(configFrom(root, file));
}

ParticleSystem* ParticleSystem::createWithConfig(const Config& config) {
    auto* system = new ParticleSystem(config);
    system->autorelease();
    return system;
}

ParticleSystem::Config ParticleSystem::configFrom(const PlistValue& root, const std::string& file) {
    Config config;
    if (const PlistValue* texture = root.find("texture"); texture && !texture->text().empty()) {
        std::size_t slash = file.rfind('/');
        config.texture = (slash == std::string::npos ? std::string() : file.substr(0, slash + 1)) + texture->text();
    }
    if (const PlistValue* max = root.find("maxParticles")) config.maxParticles = max->intValue();
    readFloat(root, "emissionRate", config.emissionRate);
    readFloat(root, "duration", config.duration);
    readFloat(root, "life", config.life);
    readFloat(root, "lifeVariance", config.lifeVariance);
    readFloat(root, "speed", config.speed);
    readFloat(root, "speedVariance", config.speedVariance);
    readFloat(root, "angle", config.angle);
    readFloat(root, "angleVariance", config.angleVariance);
    readFloat(root, "positionVarianceX", config.positionVariance.x);
    readFloat(root, "positionVarianceY", config.positionVariance.y);
    readFloat(root, "startSize", config.startSize);
    readFloat(root, "startSizeVariance", config.startSizeVariance);
    readFloat(root, "endSize", config.endSize);
    readFloat(root, "endSizeVariance", config.endSizeVariance);
    readColor(root, "startColor", config.startColor);
    readColor(root, "endColor", config.endColor);
    readFloat(root, "gravityX", config.gravity.x);
    readFloat(root, "gravityY", config.gravity.y);
    if (const PlistValue* seed = root.find("seed")) config.seed = static_cast<std::uint32_t>(seed->intValue());
    return config;
}

ParticleSystem::ParticleSystem(const Config& config) : mConfig(config), mRandom(config.seed) {
    mConfig.maxParticles = std::max(0, mConfig.maxParticles);
    if (!mConfig.texture.empty()) mTexture = TextureCache::shared().addImage(mConfig.texture);
    mParticles.reserve(mConfig.maxParticles);
}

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
    double unit = mRandom() / 4294967296.0;  // [0, 1), the same on every platform
    return value + variance * static_cast<float>(unit * 2 - 1);
}

void ParticleSystem::emit() {
    Particle particle{};
    particle.position = {spread(0, mConfig.positionVariance.x), spread(0, mConfig.positionVariance.y)};
    float angle = spread(mConfig.angle, mConfig.angleVariance) * std::numbers::pi_v<float> / 180;
    float speed = spread(mConfig.speed, mConfig.speedVariance);
    particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    particle.life = std::max(0.0f, spread(mConfig.life, mConfig.lifeVariance));
    particle.timeToLive = particle.life;
    particle.startSize = std::max(0.0f, spread(mConfig.startSize, mConfig.startSizeVariance));
    particle.endSize = mConfig.endSize < 0 ? particle.startSize
                                           : std::max(0.0f, spread(mConfig.endSize, mConfig.endSizeVariance));
    mParticles.push_back(particle);
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : mParticles) particle.timeToLive -= dt;
    std::erase_if(mParticles, [](const Particle& particle) { return particle.timeToLive <= 0; });
    for (Particle& particle : mParticles) {
        particle.velocity = particle.velocity + mConfig.gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
    }
    if (!mActive) return;

    // A full system lets the owed particles go rather than bursting out once there is room.
    mEmitCredit = std::min(mEmitCredit + mConfig.emissionRate * dt, static_cast<float>(mConfig.maxParticles) + 1);
    for (; mEmitCredit >= 1; mEmitCredit -= 1)
        if (static_cast<int>(mParticles.size()) < mConfig.maxParticles) emit();
    mElapsed += dt;
    if (mConfig.duration >= 0 && mElapsed >= mConfig.duration) mActive = false;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (mParticles.empty()) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(mParticles.size() * 4);
    indices.reserve(mParticles.size() * 6);
    for (const Particle& particle : mParticles) {
        float age = particle.life > 0 ? 1 - particle.timeToLive / particle.life : 1;
        float half = (particle.startSize + (particle.endSize - particle.startSize) * age) / 2;
        const Color4B& from = mConfig.startColor;
        const Color4B& to = mConfig.endColor;
        Color4B color{mix(from.r, to.r, age), mix(from.g, to.g, age), mix(from.b, to.b, age),
                      static_cast<std::uint8_t>(mix(from.a, to.a, age) * getOpacity() / 255)};
        int base = static_cast<int>(vertices.size());
        auto corner = [&](float dx, float dy, float u, float v) {
            Vec2 p = nodeToWorld.apply(particle.position + Vec2{dx, dy});
            vertices.push_back({p.x, p.y, color, u, v});
        };
        corner(-half, -half, 0, 1);
        corner(half, -half, 1, 1);
        corner(-half, half, 0, 0);
        corner(half, half, 1, 0);
        for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(base + i);
    }
    renderer.drawTriangles(mTexture.get(), vertices, indices);
}

}  // namespace platform
