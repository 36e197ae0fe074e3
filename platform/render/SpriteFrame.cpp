/*
 * Builds frames over a texture and converts their pixel rectangles to texture fractions on demand.
 * The shorter factories fill in an untrimmed size and a zero offset, then hand over to the last
 * one.
 */
#include "platform/render/SpriteFrame.h"

namespace platform {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    return create(texture, Rect(0, 0, static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight())));
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, rect.size, Vec2{});
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, Size originalSize, Vec2 offset) {
    if (!texture) return nullptr;
    return autoreleased(new SpriteFrame(texture, rect, originalSize, offset));
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, Size originalSize, Vec2 offset)
    : mTexture(texture), mRect(rect), mOriginalSize(originalSize), mOffset(offset) {}

const QuadList::TextureArea& SpriteFrame::getTextureArea() const {
    const int width = mTexture->getWidth(), height = mTexture->getHeight();
    // The stored size starts at -1, which no texture has, so the first call always computes the
    // area.
    if (width != mAreaWidth || height != mAreaHeight) {
        // A zero dimension divides by 1 instead, avoiding a division by zero.
        const float w = width > 0 ? static_cast<float>(width) : 1;
        const float h = height > 0 ? static_cast<float>(height) : 1;
        // In a texture 128 wide, a rectangle from x 32 to 64 gives left 0.25 and right 0.5.
        mArea = {mRect.minX() / w, mRect.minY() / h, mRect.maxX() / w, mRect.maxY() / h};
        mAreaWidth = width;
        mAreaHeight = height;
    }
    return mArea;
}

}  // namespace platform
