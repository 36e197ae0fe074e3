/*
 * Draws a rectangle as two triangles whose corner colours carry a linear blend. The setters only
 * store colours and a direction; draw works the corners out afresh from them, the content size and
 * the node's opacity, so a change shows at the next draw without a refresh call.
 */
#include "platform/render/GradientLayer.h"

#include <algorithm>
#include <array>

#include "platform/render/ColorBlend.h"
#include "platform/scene/Director.h"

namespace platform {

GradientLayer* GradientLayer::create() { return create(Color4B{0, 0, 0, 255}, Color4B{0, 0, 0, 255}); }

GradientLayer* GradientLayer::create(Color4B start, Color4B end, Vec2 direction) {
    return autoreleased(new GradientLayer(start, end, direction));
}

GradientLayer::GradientLayer(Color4B start, Color4B end, Vec2 direction) : mStart(start), mEnd(end) {
    // A zero direction leaves the member's default, top to bottom, in place.
    setVector(direction);
    setContentSize(Director::shared().getWinSize());
}

void GradientLayer::setVector(Vec2 direction) {
    if (direction.x != 0 || direction.y != 0) mDirection = direction;
}

void GradientLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Size size = getContentSize();
    std::array<Vec2, 4> corners = {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}};

    // Each corner's place along the direction, 0 at the first corner reached, 1 at the last.
    // The blend is linear in position, so two triangles reproduce it exactly.
    std::array<float, 4> along{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        along[i] = corners[i].x * mDirection.x + corners[i].y * mDirection.y;
    // For a 100 by 50 layer and direction (0, -1) the places are 0, 0, -50, -50: the top corners
    // get t = 0, the bottom ones t = 1. Dividing by the extent cancels the direction's length.
    auto [low, high] = std::minmax_element(along.begin(), along.end());
    float first = *low, extent = *high - *low;

    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The extent is 0 when the layer has no size along the direction; the start colour then
        // stands alone instead of a division by zero.
        float t = extent > 0 ? (along[i] - first) / extent : 0;
        Vec2 p = nodeToWorld.apply(corners[i]);
        vertices[i] = {p.x, p.y, blendColor(mStart, mEnd, t, getOpacity()), 0, 0};
    }
    static constexpr std::array<int, 6> kIndices = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(nullptr, vertices, kIndices);
}

}  // namespace platform
