#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Renderer.h"

namespace platform {

// A renderer that keeps every call, for tests: what was drawn, with which texture, and
// under which clip.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        Texture* texture;  // compared, never owned
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<Rect> clip;  // the intersection of the clips pushed at the time
    };

    void beginFrame() override;
    void endFrame() override { ++mFramesEnded; }
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

    // The draws since the last beginFrame() or clear().
    const std::vector<Draw>& draws() const { return mDraws; }
    std::size_t triangleCount() const;
    int framesBegun() const { return mFramesBegun; }
    int framesEnded() const { return mFramesEnded; }
    std::size_t clipDepth() const { return mClips.size(); }
    void clear() { mDraws.clear(); }

private:
    std::vector<Draw> mDraws;
    std::vector<Rect> mClips;  // each already intersected with the one below
    int mFramesBegun = 0;
    int mFramesEnded = 0;
};

}  // namespace platform
