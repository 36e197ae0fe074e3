#pragma once

#include <cstddef>
#include <cstdlib>
#include <span>

#include "platform/scene/Renderer.h"

// Draws nothing, but ends the process (as a fuzzer finding) when a node hands it a
// triangle index outside its vertices, a triangle list cut short, or unbalanced clips.
class CheckingRenderer : public platform::Renderer {
public:
    void beginFrame() override { mClips = 0; }
    void endFrame() override {
        if (mClips != 0) std::abort();
    }
    void drawTriangles(platform::Texture*, std::span<const platform::Vertex> vertices,
                       std::span<const int> indices) override {
        if (indices.size() % 3 != 0) std::abort();
        for (int index : indices)
            if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) std::abort();
    }
    void pushClip(const platform::Rect&) override { ++mClips; }
    void popClip() override {
        if (--mClips < 0) std::abort();
    }

private:
    int mClips = 0;
};
