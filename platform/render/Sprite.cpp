/*
 * Turns a sprite frame into one textured quad, which is either drawn at once or appended to a list
 * shared with other sprites. The factories that take a file, a name or a frame end in
 * createWithSpriteFrame, where a null frame becomes a null sprite, so a failed load needs no check
 * earlier. Placement and texture area are read from the frame at each draw; only the content size
 * is copied, when the frame is set.
 */
#include "platform/render/Sprite.h"

#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace platform {

Sprite* Sprite::create() {
    return autoreleased(new Sprite());
}

Sprite* Sprite::create(const std::string& file) {
    return createWithSpriteFrame(SpriteFrame::create(TextureCache::shared().addImage(file)));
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
    if (!mFrame) return;
    renderer.drawTriangles(getTexture(), QuadList::corners(nodeToWorld, localRect(), textureArea(), drawColor()),
                           QuadList::kQuadIndices);
}

void Sprite::appendQuad(const AffineTransform& nodeToWorld, QuadList& quads) const {
    if (mFrame) quads.add(nodeToWorld, localRect(), textureArea(), drawColor());
}

Rect Sprite::localRect() const {
    // The kept rectangle inside the untrimmed picture; local y grows upwards.
    const Rect& rect = mFrame->getRect();
    // For a 40x20 picture with a kept 32x16 rectangle at offset (4, 2), top is 20 - 2 = 18 and the
    // result is (4, 2, 32, 16).
    float top = mFrame->getOriginalSize().height - mFrame->getOffset().y;
    return Rect(mFrame->getOffset().x, top - rect.size.height, rect.size.width, rect.size.height);
}

const QuadList::TextureArea& Sprite::textureArea() const { return mFrame->getTextureArea(); }

}  // namespace platform
