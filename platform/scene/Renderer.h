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

    // The drawing between these two, the bottom of a frame drawn first after beginFrame(),
    // is likely the same as the last frame's (the scenes paused beneath a pop-up). A renderer
    // may keep a picture of it and, for as long as the next frames draw the same there (the
    // same triangles, textures with the same pixels, clips and view), put the picture on the
    // output in place of drawing it again. One that keeps no pictures draws it as usual.
    virtual void beginBackdrop() {}
    virtual void endBackdrop() {}
};

}  // namespace platform
