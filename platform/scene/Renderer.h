#pragma once

#include <span>

#include "platform/base/Geometry.h"

namespace platform {

class Texture;

// One corner of a drawn triangle: a point in world coordinates (origin bottom left), its
// colour (multiplied with the texture's pixel, blended by alpha) and its texture
// coordinates, 0 to 1 from the texture's left and top edges.
struct Vertex {
    float x = 0;
    float y = 0;
    Color4B color;
    float u = 0;
    float v = 0;
};

// What the node tree draws through. A frame is begun, filled with triangles in
// drawing order (later ones over earlier ones) and ended.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // Triangles made of `indices`, three per triangle, into `vertices`. A null texture
    // draws the vertex colours alone.
    virtual void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;

    // Limits drawing to a rectangle in world coordinates until the matching popClip();
    // nested clips intersect.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace platform
