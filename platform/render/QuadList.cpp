#include "platform/render/QuadList.h"

namespace platform {

std::array<Vertex, 4> QuadList::corners(const AffineTransform& toWorld, const Rect& local, const TextureArea& area,
                                        Color4B color) {
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = toWorld.apply(Vec2{x, y});
        return Vertex{p.x, p.y, color, u, v};
    };
    return {corner(local.minX(), local.minY(), area.left, area.bottom),
            corner(local.maxX(), local.minY(), area.right, area.bottom),
            corner(local.minX(), local.maxY(), area.left, area.top),
            corner(local.maxX(), local.maxY(), area.right, area.top)};
}

void QuadList::add(const AffineTransform& toWorld, const Rect& local, const TextureArea& area, Color4B color) {
    int base = static_cast<int>(mVertices.size());
    for (const Vertex& vertex : corners(toWorld, local, area, color)) mVertices.push_back(vertex);
    for (int index : kQuadIndices) mIndices.push_back(base + index);
}

void QuadList::flush(Renderer& renderer, Texture* texture) {
    if (mVertices.empty()) return;
    renderer.drawTriangles(texture, mVertices, mIndices);
    mVertices.clear();
    mIndices.clear();
}

}  // namespace platform
