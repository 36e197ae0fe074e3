#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"
#include "platform/scene/Renderer.h"

namespace platform {

// A renderer's calls kept in order, to be compared with another frame's and drawn later: the
// triangles (their texture held, with the version of its pixels at the time) and the clips
// pushed and popped. Two records are equal when drawing them would draw the same: the same
// calls with the same numbers, the same textures with the same pixels. Clearing keeps the
// buffers for the next frame.
class DrawingRecord {
public:
    void clear();
    bool empty() const { return mSteps.empty(); }

    void addTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void addPushClip(const Rect& worldRect);
    void addPopClip();

    // Makes the calls again, in order.
    void replay(Renderer& renderer) const;

    bool operator==(const DrawingRecord& other) const;

private:
    enum class Kind : std::uint8_t { Triangles, PushClip, PopClip };
    struct Step {
        Kind kind = Kind::Triangles;
        RefPtr<Texture> texture;
        std::uint64_t version = 0;
        std::size_t vertexCount = 0, indexCount = 0;  // taken in turn from the buffers below
        Rect clip;
    };

    std::vector<Step> mSteps;
    std::vector<Vertex> mVertices;
    std::vector<int> mIndices;
};

}  // namespace platform
