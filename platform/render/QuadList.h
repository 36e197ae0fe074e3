#pragma once

#include <array>
#include <vector>

#include "platform/base/AffineTransform.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Renderer.h"

namespace platform {

// Textured, coloured rectangles for the renderer, two triangles each. A quad is its
// rectangle in a node's coordinates (y up), put through the node's transform, and the
// part of the texture it shows. A list keeps its buffers from one frame to the next, so
// a node that draws every frame does not allocate every frame.
class QuadList {
public:
    // The part of a texture a quad shows, 0 to 1 from the texture's left and top edges.
    struct TextureArea {
        float left = 0;
        float top = 0;
        float right = 1;
        float bottom = 1;
    };

    // One quad's corners, in the order bottom left, bottom right, top left, top right,
    // and the indices of its two triangles into them.
    static std::array<Vertex, 4> corners(const AffineTransform& toWorld, const Rect& local, const TextureArea& area,
                                         Color4B color);
    static constexpr std::array<int, 6> kQuadIndices = {0, 1, 2, 2, 1, 3};

    void add(const AffineTransform& toWorld, const Rect& local, const TextureArea& area, Color4B color);
    bool empty() const { return mVertices.empty(); }
    // Draws the quads gathered so far in one call, if there are any, and empties the list.
    void flush(Renderer& renderer, Texture* texture);

private:
    std::vector<Vertex> mVertices;
    // Quad n's triangles are always 4n + kQuadIndices, so the indices are written once, the
    // first time a list holds that many quads, and kept.
    std::vector<int> mIndices;
};

}  // namespace platform
