#pragma once

#include <chrono>

#include "platform/scene/Renderer.h"

namespace headless {

// Passes everything on to another renderer and measures, in real time, how long the last
// frame took from its beginning to its end: the drawing part of a frame step.
class TimedRenderer : public platform::Renderer {
public:
    explicit TimedRenderer(platform::Renderer& inner) : mInner(inner) {}

    void beginFrame() override;
    void endFrame() override;
    void drawTriangles(platform::Texture* texture, std::span<const platform::Vertex> vertices,
                       std::span<const int> indices) override {
        mInner.drawTriangles(texture, vertices, indices);
    }
    void pushClip(const platform::Rect& worldRect) override { mInner.pushClip(worldRect); }
    void popClip() override { mInner.popClip(); }
    void beginStill() override { mInner.beginStill(); }

    // Milliseconds of drawing since the last call, then zero again (a frame that drew
    // nothing took none).
    double takeDrawingMs();

private:
    platform::Renderer& mInner;
    std::chrono::steady_clock::time_point mBegun;
    double mDrawingMs = 0;
};

}  // namespace headless
