/*
 * Builds each benchmark picture twice from the same data: as a node tree, and as vertices in
 * output pixels worked out in advance for RawPicture. The sprite cases give one list of looks to
 * both sides; the particle case steps a real system and reads its particles back. The benchmark
 * times nothing if the two pictures differ, so a change of place, colour or drawing order on one
 * side needs its match on the other.
 */
#include "bench/RenderCases.h"

#include <cmath>
#include <random>

#include "platform/render/ColorBlend.h"
#include "platform/render/GradientLayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/TextureCache.h"

namespace bench {

using namespace platform;

namespace {

constexpr int kSprites = 1000;
constexpr int kParticles = 1000;

// How each sprite of a case is drawn.
struct Look {
    // The sprite's centre in world units, with y pointing up.
    Vec2 place;
    float scale = 1;
    Color3B tint{255, 255, 255};
    std::uint8_t opacity = 255;
};

// Bits to be joined with |: all three together make 7.
enum Vary { kPlain = 0, kFaded = 1, kTinted = 2, kScaled = 4 };

std::vector<Look> looks(int vary) {
    // The seed is fixed so that each run draws the same picture and its timings can be compared
    // with earlier ones.
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(0, 800), y(0, 480), scale(0.5f, 2.5f);
    // Also used for opacity; starting at 40 keeps every sprite at least faintly visible.
    std::uniform_int_distribution<int> channel(40, 255);
    std::vector<Look> out(kSprites);
    for (Look& look : out) {
        // Braces evaluate left to right, so x is drawn before y. The optional draws below use the
        // same generator, so switching one on also moves the sprites that follow.
        look.place = {x(random), y(random)};
        if (vary & kScaled) look.scale = scale(random);
        if (vary & kTinted)
            look.tint = {static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
                         static_cast<std::uint8_t>(channel(random))};
        if (vary & kFaded) look.opacity = static_cast<std::uint8_t>(channel(random));
    }
    return out;
}

// The output pixel a world point lands on: y flipped, corners on whole pixels as the
// software renderer needs them to copy rectangles whole.
SDL_FPoint pixel(const CaseParts& parts, float x, float y) {
    // With a height of 480, the point (10.5, 100.3) lands on (11, 380).
    return {std::floor(x + 0.5f), std::floor(static_cast<float>(parts.height) - y + 0.5f)};
}

// A quad from world corners, in sprite order: bottom left, bottom right, top left, top right.
void addQuad(const CaseParts& parts, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, Rect world,
             SDL_Color colour, float u0, float v0, float u1, float v1) {
    // Indices count from the start of the shared list: with 8 vertices already there, this quad's
    // triangles are 8, 9, 10 and 10, 9, 11.
    const int base = static_cast<int>(vertices.size());
    // v grows down the picture while world y grows up, so the bottom corners take v1 and the top
    // ones v0.
    vertices.push_back({pixel(parts, world.minX(), world.minY()), colour, {u0, v1}});
    vertices.push_back({pixel(parts, world.maxX(), world.minY()), colour, {u1, v1}});
    vertices.push_back({pixel(parts, world.minX(), world.maxY()), colour, {u0, v0}});
    vertices.push_back({pixel(parts, world.maxX(), world.maxY()), colour, {u1, v0}});
    for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(base + k);
}

// The sprites as one draw per texture, the way they were laid out: centred on their place,
// the trimmed frame inside its untrimmed size.
void addCoinsByHand(const CaseParts& parts, RawPicture& raw, const std::vector<Look>& all, bool oneDrawEach) {
    const SpriteFrame& frame = *parts.coin;
    const Texture& picture = *frame.getTexture();
    SDL_Texture* texture = raw.upload(picture);
    const Rect cell = frame.getRect();
    const Size whole = frame.getOriginalSize();
    const float w = static_cast<float>(picture.getWidth()), h = static_cast<float>(picture.getHeight());
    // The frame's lower left corner seen from the sprite's centre, before scaling. The offset
    // counts from the top left of the untrimmed size: a 30 x 20 cell at offset (4, 6) in a 40 x 40
    // whole gives left 4 - 20 = -16 and bottom 40 - 6 - 20 - 20 = -6. Multiplying both by the
    // scale keeps the sprite centred on its place.
    const float left = frame.getOffset().x - whole.width / 2;
    const float bottom = whole.height - frame.getOffset().y - cell.size.height - whole.height / 2;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const Look& look : all) {
        const Rect world(look.place.x + left * look.scale, look.place.y + bottom * look.scale,
                         cell.size.width * look.scale, cell.size.height * look.scale);
        addQuad(parts, vertices, indices, world, SDL_Color{look.tint.r, look.tint.g, look.tint.b, look.opacity},
                cell.minX() / w, cell.minY() / h, cell.maxX() / w, cell.maxY() / h);
        if (oneDrawEach) {
            raw.addGeometry(texture, std::move(vertices), std::move(indices));
            // A moved-from vector has no promised contents; both must be empty so that the next
            // quad's indices start at 0 again.
            vertices = {};
            indices = {};
        }
    }
    if (!oneDrawEach) raw.addGeometry(texture, std::move(vertices), std::move(indices));
}

// Coins are added in the order of `all`, as addCoinsByHand does, so that overlapping ones cover
// each other alike. The parent is left unmoved, which makes each look's place a world position.
Node* coinsInTree(const CaseParts& parts, const std::vector<Look>& all, bool batched) {
    Node* parent = batched ? SpriteBatchNode::createWithTexture(parts.coin->getTexture()) : Node::create();
    for (const Look& look : all) {
        Sprite* coin = Sprite::createWithSpriteFrame(parts.coin);
        coin->setPosition(look.place);
        coin->setScale(look.scale);
        coin->setColor(look.tint);
        coin->setOpacity(look.opacity);
        parent->addChild(coin);
    }
    return parent;
}

RenderCase spriteCase(const CaseParts& parts, std::string name, int vary, bool batched) {
    RenderCase c{std::move(name), Node::create(), std::make_unique<RawPicture>(parts.renderer)};
    const std::vector<Look> all = looks(vary);
    c.tree->addChild(coinsInTree(parts, all, batched));
    // Without a batch the hand-made side also gets one draw per sprite, 1000 steps instead of one,
    // so both sides are compared at the same kind of work.
    addCoinsByHand(parts, *c.raw, all, !batched);
    return c;
}

// A thousand sparks over the whole window, a few seconds into their flight.
RenderCase particleCase(const CaseParts& parts) {
    RenderCase c{"particle system", Node::create(), std::make_unique<RawPicture>(parts.renderer)};
    ParticleSystem::Config config;
    config.texture = parts.sparkPicture;
    config.maxParticles = kParticles;
    config.emissionRate = 400;
    config.life = 4;
    config.lifeVariance = 1;
    config.speed = 30;
    config.speedVariance = 20;
    config.angle = 90;
    config.angleVariance = 180;
    // Half the window each way around the centre set below; these numbers and the 400 and 240
    // further down fit an 800 x 480 output.
    config.positionVariance = {400, 240};
    config.startSize = 22;
    config.startSizeVariance = 6;
    config.endSize = 6;
    config.startColor = {255, 200, 80, 255};
    config.endColor = {255, 60, 40, 0};
    ParticleSystem* sparks = ParticleSystem::createWithConfig(config);
    sparks->setPosition({400, 240});
    // 180 steps of 1/60 make 3 seconds, which at 400 sparks a second asks for 1200, more than the
    // limit of 1000. The vertices below are taken from this moment, so a later update would make
    // the pictures differ.
    for (int i = 0; i < 180; ++i) sparks->update(1.0f / 60);
    c.tree->addChild(sparks);

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const ParticleSystem::Particle& p : sparks->getParticles()) {
        // Age runs from 0 at birth to 1 at the end; a life of 0 counts as ended and avoids the
        // division. With life 4 and 1 second left, age is 0.75 and a size going from 22 to 6 is
        // 10.
        const float age = p.life > 0 ? 1 - p.timeToLive / p.life : 1;
        const float size = p.startSize + (p.endSize - p.startSize) * age;
        const Color4B colour = blendColor(config.startColor, config.endColor, age, 255);
        addQuad(parts, vertices, indices,
                Rect(400 + p.position.x - size / 2, 240 + p.position.y - size / 2, size, size),
                SDL_Color{colour.r, colour.g, colour.b, colour.a}, 0, 0, 1, 1);
    }
    const Texture* spark = TextureCache::shared().addImage(parts.sparkPicture);
    c.raw->addGeometry(c.raw->upload(*spark), std::move(vertices), std::move(indices));
    return c;
}

// A pop-up's shade: half-transparent black over the whole window, the game's sprites under it.
RenderCase coveredCase(const CaseParts& parts) {
    RenderCase c = spriteCase(parts, "shade over a covered scene", kPlain, true);
    // Equal colours at both ends make the gradient flat, so one plain fill can match it. On both
    // sides the shade is added last, to lie over the sprites.
    GradientLayer* shade = GradientLayer::create(Color4B{0, 0, 0, 128}, Color4B{0, 0, 0, 128});
    shade->setContentSize(Size{static_cast<float>(parts.width), static_cast<float>(parts.height)});
    c.tree->addChild(shade);
    c.raw->addFill(SDL_Rect{0, 0, parts.width, parts.height}, SDL_Color{0, 0, 0, 128});
    return c;
}

}  // namespace

// parts.coin must not be null, and the renderer must outlive the returned cases, whose pictures
// hold its textures. Each case keeps its tree in a RefPtr, so the tree survives the draining of
// the autorelease pool.
std::vector<RenderCase> makeRenderCases(const CaseParts& parts) {
    std::vector<RenderCase> cases;
    cases.push_back(spriteCase(parts, "sprites, one batch", kPlain, true));
    cases.push_back(spriteCase(parts, "sprites, one draw each", kPlain, false));
    cases.push_back(spriteCase(parts, "faded sprites", kFaded, true));
    cases.push_back(spriteCase(parts, "tinted sprites", kTinted, true));
    cases.push_back(spriteCase(parts, "scaled sprites", kScaled, true));
    cases.push_back(spriteCase(parts, "faded, tinted, scaled", kFaded | kTinted | kScaled, true));
    cases.push_back(particleCase(parts));
    cases.push_back(coveredCase(parts));
    return cases;
}

}  // namespace bench
