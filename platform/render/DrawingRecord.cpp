/*
 * Flattens draw calls into three growing arrays: the steps in call order, and the vertices and
 * indices of the triangle steps laid end to end, each step remembering its own slice. Comparing
 * walks two records from their first steps and yields a step number that replay() can take as its
 * start or end. Recording only appends, so clear() has to come before a new frame is recorded.
 */
#include "platform/render/DrawingRecord.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Bit for bit, so that a value that is not a number compares as itself.
template <class T>
bool sameBits(const T* a, const T* b, std::size_t count) {
    // Empty vectors may give null pointers, which memcmp must not get even for zero bytes.
    return count == 0 || std::memcmp(a, b, count * sizeof(T)) == 0;
}

}  // namespace

void DrawingRecord::clear() {
    mSteps.clear();
    mVertices.clear();
    mIndices.clear();
}

void DrawingRecord::addTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // Pushed before the buffers grow, so their sizes are still this step's starting positions:
    // after a first step of 4 vertices and 6 indices, the second starts at 4 and 6.
    mSteps.push_back({Kind::Triangles, texture, texture ? texture->getVersion() : 0, mVertices.size(), vertices.size(),
                      mIndices.size(), indices.size(), Rect()});
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    mIndices.insert(mIndices.end(), indices.begin(), indices.end());
}

void DrawingRecord::addPushClip(const Rect& worldRect) {
    Step step;
    step.kind = Kind::PushClip;
    step.clip = worldRect;
    mSteps.push_back(std::move(step));
}

void DrawingRecord::addPopClip() {
    Step step;
    step.kind = Kind::PopClip;
    mSteps.push_back(std::move(step));
}

bool DrawingRecord::sameStep(const DrawingRecord& other, std::size_t i) const {
    const Step& a = mSteps[i];
    const Step& b = other.mSteps[i];
    if (a.kind != b.kind || a.texture != b.texture || a.version != b.version || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount || !sameBits(&a.clip, &b.clip, 1))
        return false;
    return sameBits(mVertices.data() + a.firstVertex, other.mVertices.data() + b.firstVertex, a.vertexCount) &&
           sameBits(mIndices.data() + a.firstIndex, other.mIndices.data() + b.firstIndex, a.indexCount);
}

// For triangles, push, triangles, pop with the first difference in the second triangles, the
// result is 1: the push matches too, but stopping after it would leave its clip open.
std::size_t DrawingRecord::sameStart(const DrawingRecord& other) const {
    const std::size_t shorter = std::min(mSteps.size(), other.mSteps.size());
    std::size_t same = 0;
    int depth = 0;
    for (std::size_t i = 0; i < shorter && sameStep(other, i); ++i) {
        if (mSteps[i].kind == Kind::PushClip) ++depth;
        // A clip pushed before the record began, popped: what follows is drawn under another.
        if (mSteps[i].kind == Kind::PopClip && depth-- == 0) break;
        if (depth == 0) same = i + 1;
    }
    return same;
}

void DrawingRecord::replay(Renderer& renderer, std::size_t from, std::size_t to) const {
    to = std::min(to, mSteps.size());
    for (std::size_t i = from; i < to; ++i) {
        const Step& step = mSteps[i];
        switch (step.kind) {
            case Kind::Triangles:
                // Indices were stored unshifted, so each call gets just its own step's vertices
                // for them to count from.
                renderer.drawTriangles(step.texture.get(),
                                       std::span(mVertices).subspan(step.firstVertex, step.vertexCount),
                                       std::span(mIndices).subspan(step.firstIndex, step.indexCount));
                break;
            case Kind::PushClip:
                renderer.pushClip(step.clip);
                break;
            case Kind::PopClip:
                renderer.popClip();
                break;
        }
    }
}

}  // namespace platform
