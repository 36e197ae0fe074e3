#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"
#include "platform/scene/Renderer.h"

namespace platform {

// A renderer's calls kept in order, to be compared with another frame's and drawn later: the
// triangles (their texture held, with the version of its pixels at the time) and the clips
// pushed and popped. Two steps are the same when drawing them would draw the same: the same
// call with the same numbers, the same texture with the same pixels. Clearing keeps the
// buffers for the next frame.
class DrawingRecord {
public:
    static constexpr std::size_t kEnd = std::numeric_limits<std::size_t>::max();

    void clear();
    std::size_t steps() const { return mSteps.size(); }

    void addTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void addPushClip(const Rect& worldRect);
    void addPopClip();

    // How many steps from the first are the same as the other's, cut back to the last point
    // where every clip pushed had been popped, so that drawing may go on from there.
    std::size_t sameStart(const DrawingRecord& other) const;

    // Makes the calls of steps `from` up to (not including) `to` again, in order.
    void replay(Renderer& renderer, std::size_t from = 0, std::size_t to = kEnd) const;

private:
    enum class Kind : std::uint8_t { Triangles, PushClip, PopClip };
    struct Step {
        Kind kind = Kind::Triangles;
        RefPtr<Texture> texture;
        std::uint64_t version = 0;
        // Where its triangles lie in the buffers below.
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        Rect clip;
    };
    bool sameStep(const DrawingRecord& other, std::size_t i) const;

    std::vector<Step> mSteps;
    std::vector<Vertex> mVertices;
    std::vector<int> mIndices;
};

}  // namespace platform
