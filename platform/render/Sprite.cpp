#include "platform/render/Sprite.h"

#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace platform {

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture) return nullptr;
    return createWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, texture->getWidth(), texture->getHeight())));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared().getSpriteFrame(name));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite::Sprite() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    mFrame = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size{});
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    appendQuad(nodeToWorld, vertices, indices);
    if (!vertices.empty()) renderer.drawTriangles(getTexture(), vertices, indices);
}

void Sprite::appendQuad(const AffineTransform& nodeToWorld, std::vector<Vertex>& vertices,
                        std::vector<int>& indices) const {
    if (!mFrame) return;
    const Rect& rect = mFrame->getRect();
    const Texture& texture = *mFrame->getTexture();
    float textureWidth = texture.getWidth() > 0 ? static_cast<float>(texture.getWidth()) : 1;
    float textureHeight = texture.getHeight() > 0 ? static_cast<float>(texture.getHeight()) : 1;

    // The kept rectangle inside the untrimmed picture; local y grows upwards.
    float left = mFrame->getOffset().x;
    float right = left + rect.size.width;
    float top = mFrame->getOriginalSize().height - mFrame->getOffset().y;
    float bottom = top - rect.size.height;
    float u0 = rect.minX() / textureWidth, u1 = rect.maxX() / textureWidth;
    float v0 = rect.minY() / textureHeight, v1 = rect.maxY() / textureHeight;

    Color4B color{getColor().r, getColor().g, getColor().b, getOpacity()};
    int base = static_cast<int>(vertices.size());
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = nodeToWorld.apply(Vec2{x, y});
        vertices.push_back({p.x, p.y, color, u, v});
    };
    corner(left, bottom, u0, v1);
    corner(right, bottom, u1, v1);
    corner(left, top, u0, v0);
    corner(right, top, u1, v0);
    for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(base + i);
}

}  // namespace platform
