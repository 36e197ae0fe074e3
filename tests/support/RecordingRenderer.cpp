/*
 * Keeps the current frame's draws as data, each with the clip in force when it was made.
 */
#include "support/RecordingRenderer.h"

#include <algorithm>

namespace platform {

// Only the draws are dropped; clips still pushed stay in force, which clipDepth() reveals.
void RecordingRenderer::beginFrame() {
    ++mFramesBegun;
    mDraws.clear();
}

void RecordingRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices) {
    std::optional<Rect> clip;
    if (!mClips.empty()) clip = mClips.back();
    // Copies the vertices and indices, since the spans only borrow the caller's memory.
    mDraws.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, clip});
}

void RecordingRenderer::pushClip(const Rect& worldRect) {
    if (mClips.empty()) {
        mClips.push_back(worldRect);
        return;
    }
    const Rect& below = mClips.back();
    float minX = std::max(below.minX(), worldRect.minX());
    float minY = std::max(below.minY(), worldRect.minY());
    // Keeps the size from going negative: x 150 to 200 inside 0 to 100 gives width 0 at 150.
    float maxX = std::max(minX, std::min(below.maxX(), worldRect.maxX()));
    float maxY = std::max(minY, std::min(below.maxY(), worldRect.maxY()));
    mClips.push_back(Rect(minX, minY, maxX - minX, maxY - minY));
}

void RecordingRenderer::popClip() {
    if (!mClips.empty()) mClips.pop_back();
}

std::size_t RecordingRenderer::triangleCount() const {
    std::size_t count = 0;
    for (const Draw& draw : mDraws) count += draw.indices.size() / 3;
    return count;
}

}  // namespace platform
