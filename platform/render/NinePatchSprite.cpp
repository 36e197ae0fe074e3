/*
 * Draws a frame as nine pieces over a shared 4 x 4 grid of corners, in one call to the renderer.
 * The factories meet in createWithSpriteFrame, which turns a null frame away, so a built sprite
 * has one. Cap insets are stored as given and fitted to the frame at each draw; the margins around
 * them and the content size then give the positions, and the frame's rectangle gives the texture
 * coordinates.
 */
#include "platform/render/NinePatchSprite.h"

#include <algorithm>
#include <array>

#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace platform {

namespace {

// Where the three pieces of one axis start and end: `first` and `last` are the fixed
// pieces of the source, shrunk together when the drawn length cannot hold them.
std::array<float, 4> drawnEdges(float first, float last, float length) {
    // Margins 10 and 20 over a length of 60 give 0, 10, 40, 60. Over 15 they are halved to 0, 5,
    // 5, 15, and the middle piece vanishes.
    float fixed = first + last;
    if (length < fixed) {
        float k = fixed > 0 ? length / fixed : 0;
        return {0, first * k, first * k, length};
    }
    return {0, first, length - last, length};
}

// The nine pieces' triangles over a 4 x 4 grid of corners, rows bottom to top.
constexpr std::array<int, 54> gridIndices() {
    std::array<int, 54> indices{};
    std::size_t next = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            int corner = row * 4 + column;
            // Corner + 1 is the next to the right and corner + 4 the one above, so the first piece
            // is 0, 1, 4 and 4, 1, 5. The vertices in draw must keep this row * 4 + column order.
            for (int i : {corner, corner + 1, corner + 4, corner + 4, corner + 1, corner + 5}) indices[next++] = i;
        }
    return indices;
}
constexpr std::array<int, 54> kGridIndices = gridIndices();

}  // namespace

NinePatchSprite* NinePatchSprite::create(const std::string& file) {
    return createWithSpriteFrame(SpriteFrame::create(TextureCache::shared().addImage(file)));
}

NinePatchSprite* NinePatchSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared().getSpriteFrame(name));
}

NinePatchSprite* NinePatchSprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return autoreleased(new NinePatchSprite(frame));
}

NinePatchSprite::NinePatchSprite(SpriteFrame* frame) : mFrame(frame) {
    Size size = frame->getRect().size;
    mStretched = Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
    setAnchorPoint(Vec2{0.5f, 0.5f});
    setContentSize(size);
}

void NinePatchSprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Rect& frame = mFrame->getRect();
    const Texture& texture = *mFrame->getTexture();
    float textureWidth = texture.getWidth() > 0 ? static_cast<float>(texture.getWidth()) : 1;
    float textureHeight = texture.getHeight() > 0 ? static_cast<float>(texture.getHeight()) : 1;

    // The start is clamped first, then the size to what remains, so no margin turns negative: in a
    // frame 30 wide, insets at 20 with width 20 become 20 and 10, leaving a right margin of 0.
    float sx = std::clamp(mStretched.minX(), 0.0f, frame.size.width);
    float sy = std::clamp(mStretched.minY(), 0.0f, frame.size.height);
    float sw = std::clamp(mStretched.size.width, 0.0f, frame.size.width - sx);
    float sh = std::clamp(mStretched.size.height, 0.0f, frame.size.height - sy);
    float right = frame.size.width - sx - sw;
    float top = sy;
    float bottom = frame.size.height - sy - sh;

    // Columns left to right, rows bottom to top (local y grows upwards, texture v downwards).
    std::array<float, 4> xs = drawnEdges(sx, right, getContentSize().width);
    // The bottom margin comes first because these edges run upwards, although the insets count
    // from the top.
    std::array<float, 4> ys = drawnEdges(bottom, top, getContentSize().height);
    // Texture margins keep their full size even when drawnEdges shrinks the drawn ones, so a small
    // sprite squeezes its corners rather than cropping them.
    std::array<float, 4> us = {frame.minX(), frame.minX() + sx, frame.maxX() - right, frame.maxX()};
    std::array<float, 4> vs = {frame.maxY(), frame.maxY() - bottom, frame.minY() + top, frame.minY()};

    Color4B color{getColor().r, getColor().g, getColor().b, getOpacity()};
    std::array<Vertex, 16> vertices;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            Vec2 p = nodeToWorld.apply(Vec2{xs[column], ys[row]});
            vertices[row * 4 + column] = {p.x, p.y, color, us[column] / textureWidth, vs[row] / textureHeight};
        }
    }
    renderer.drawTriangles(mFrame->getTexture(), vertices, kGridIndices);
}

}  // namespace platform
