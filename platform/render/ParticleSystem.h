#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/render/QuadList.h"
#include "platform/scene/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace platform {

class PlistValue;

// Particles emitted from the node's position, each moving in a straight line bent by
// gravity and fading from its start colour and size to its end ones over its life.
// While the node is in a running scene the scheduler updates it every frame. Its random
// choices come from a generator of its own with a fixed seed, so a run is repeatable.
//
// A particle file is an XML property list; every key is optional (defaults in Config), and
// a value of the wrong kind (text for a number, a NaN) or out of its range keeps its default,
// with a log line; a count out of range is cut to it. The ranges: counts 0 to
// kMaxParticles, rate 0 to 60 systems a second, duration -1 to 3600 s, life 0 to 3600 s,
// speeds, gravity and emitter sizes within 100000 points (a second), angles within 360
// degrees, sizes 0 to 1024 points (endSize from -1), variances from 0:
//
//   <plist version="1.0">
//   <dict>
//       <key>texture</key><string>star.png</string>        <!-- in the file's folder -->
//       <key>maxParticles</key><integer>60</integer>
//       <key>emissionRate</key><real>12</real>            <!-- particles per second -->
//       <key>duration</key><real>-1</real>                <!-- seconds of emission; -1 forever -->
//       <key>life</key><real>3</real>                     <!-- seconds -->
//       <key>lifeVariance</key><real>0.5</real>
//       <key>speed</key><real>40</real>                   <!-- points per second -->
//       <key>speedVariance</key><real>10</real>
//       <key>angle</key><real>180</real>                  <!-- degrees, 0 along +x, 90 up -->
//       <key>angleVariance</key><real>20</real>
//       <key>positionVarianceX</key><real>0</real>        <!-- emitter half width -->
//       <key>positionVarianceY</key><real>200</real>      <!-- emitter half height -->
//       <key>startSize</key><real>6</real>
//       <key>startSizeVariance</key><real>2</real>
//       <key>endSize</key><real>2</real>                  <!-- -1: keep the start size -->
//       <key>endSizeVariance</key><real>0</real>
//       <key>startColor</key>                             <!-- 0 to 255 each -->
//       <dict><key>r</key><integer>255</integer><key>g</key><integer>255</integer>
//             <key>b</key><integer>220</integer><key>a</key><integer>255</integer></dict>
//       <key>endColor</key>
//       <dict><key>r</key><integer>255</integer><key>g</key><integer>255</integer>
//             <key>b</key><integer>255</integer><key>a</key><integer>0</integer></dict>
//       <key>gravityX</key><real>-30</real>               <!-- points per second squared -->
//       <key>gravityY</key><real>0</real>
//       <key>seed</key><integer>1</integer>
//   </dict>
//   </plist>
//
// "Variance" values spread a value evenly over [value - variance, value + variance].
class ParticleSystem : public Node {
public:
    // A corrupt count must not reserve gigabytes or cost every frame dearly: larger ones are
    // cut to this.
    static constexpr int kMaxParticles = 1000;

    struct Config {
        std::string texture;  // empty: plain squares
        int maxParticles = 100;  // 0 to kMaxParticles
        float emissionRate = 10;  // a negative or non-finite rate emits nothing
        float duration = -1;
        float life = 1, lifeVariance = 0;
        float speed = 0, speedVariance = 0;
        float angle = 0, angleVariance = 0;
        Vec2 positionVariance;
        float startSize = 8, startSizeVariance = 0;
        float endSize = -1, endSizeVariance = 0;
        Color4B startColor{255, 255, 255, 255};
        Color4B endColor{255, 255, 255, 255};
        Vec2 gravity;
        std::uint32_t seed = 1;
    };

    struct Particle {
        Vec2 position;  // in the node's coordinates
        Vec2 velocity;
        float life;        // seconds it lives in all
        float timeToLive;  // seconds left
        float startSize, endSize;
    };

    // Autoreleased; nullptr when the particle file cannot be read.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithConfig(const Config& config);

    void setGravity(Vec2 gravity) { mConfig.gravity = gravity; }
    Vec2 getGravity() const { return mConfig.gravity; }
    const Config& getConfig() const { return mConfig; }

    const std::vector<Particle>& getParticles() const { return mParticles; }
    // Emitting: until the duration has passed, or for ever.
    bool isActive() const { return mActive; }
    // Stops emitting; the particles out there live on.
    void stopSystem() { mActive = false; }
    // Drops every particle and starts emitting again with the generator reseeded.
    void resetSystem();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    explicit ParticleSystem(const Config& config);
    static Config configFrom(const PlistValue& root, const std::string& file);

    float spread(float value, float variance);
    void emit();

    Config mConfig;
    RefPtr<Texture> mTexture;
    std::vector<Particle> mParticles;
    QuadList mQuads;  // reused by every frame's draw
    std::mt19937 mRandom;
    float mEmitCredit = 0;  // particles owed to the emission rate
    float mElapsed = 0;
    bool mActive = true;
};

}  // namespace platform
