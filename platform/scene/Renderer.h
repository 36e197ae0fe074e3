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

    // Called first in a frame, right after beginFrame(): the frame is likely drawn much as
    // the last one was (a game paused beneath a pop-up at rest). A renderer may keep a
    // picture of the longest start of the frame that draws exactly as the last frame's did
    // (the same triangles, textures with the same pixels, clips and view) and, while the
    // next frames start the same, put the picture on the output in place of drawing that
    // start again. One that keeps no pictures draws as usual.
    virtual void beginStill() {}
};

}  // namespace platform
