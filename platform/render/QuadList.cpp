/*
 * Gathers rectangles as world-space quads and sends them to the renderer as one triangle list. add
 * transforms and appends; flush draws everything with one texture and empties the vertices, so
 * rectangles with different textures need a flush between them. The indices stay, being the same
 * for the nth quad whatever it shows.
 */
#include "platform/render/QuadList.h"

namespace platform {

namespace {

void writeCorners(Vertex* out, const AffineTransform& toWorld, const Rect& local, const QuadList::TextureArea& area,
                  Color4B color) {
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = toWorld.apply(Vec2{x, y});
        return Vertex{p.x, p.y, color, u, v};
    };
    // The lowest y takes the area's bottom. Indices into a quad count on this corner order.
    out[0] = corner(local.minX(), local.minY(), area.left, area.bottom);
    out[1] = corner(local.maxX(), local.minY(), area.right, area.bottom);
    out[2] = corner(local.minX(), local.maxY(), area.left, area.top);
    out[3] = corner(local.maxX(), local.maxY(), area.right, area.top);
}

}  // namespace

std::array<Vertex, 4> QuadList::corners(const AffineTransform& toWorld, const Rect& local, const TextureArea& area,
                                        Color4B color) {
    std::array<Vertex, 4> quad;
    writeCorners(quad.data(), toWorld, local, area, color);
    return quad;
}

// Written in place: building the quad elsewhere and copying it in costs as much again.
void QuadList::add(const AffineTransform& toWorld, const Rect& local, const TextureArea& area, Color4B color) {
    const std::size_t base = mVertices.size();
    mVertices.resize(base + 4);
    writeCorners(&mVertices[base], toWorld, local, area, color);
    // After a flush of 5 quads the next 5 add no indices; a sixth appends its own from base 20.
    if (mIndices.size() < mVertices.size() / 4 * kQuadIndices.size())
        for (int index : kQuadIndices) mIndices.push_back(static_cast<int>(base) + index);
}

void QuadList::flush(Renderer& renderer, Texture* texture) {
    if (mVertices.empty()) return;
    // The kept list may be longer than this batch, and its tail would point past the vertices.
    const std::size_t indices = mVertices.size() / 4 * kQuadIndices.size();
    renderer.drawTriangles(texture, mVertices, std::span(mIndices).first(indices));
    mVertices.clear();
}

}  // namespace platform
