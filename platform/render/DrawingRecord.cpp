#include "platform/render/DrawingRecord.h"

#include <cstring>

namespace platform {

namespace {

// Bit for bit, so that a value that is not a number compares as itself.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void DrawingRecord::clear() {
    mSteps.clear();
    mVertices.clear();
    mIndices.clear();
}

void DrawingRecord::addTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    mSteps.push_back(
        {Kind::Triangles, texture, texture ? texture->getVersion() : 0, vertices.size(), indices.size(), Rect()});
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

void DrawingRecord::replay(Renderer& renderer) const {
    std::size_t vertex = 0, index = 0;
    for (const Step& step : mSteps) {
        switch (step.kind) {
            case Kind::Triangles:
                renderer.drawTriangles(step.texture.get(), std::span(mVertices).subspan(vertex, step.vertexCount),
                                       std::span(mIndices).subspan(index, step.indexCount));
                vertex += step.vertexCount;
                index += step.indexCount;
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

bool DrawingRecord::operator==(const DrawingRecord& other) const {
    if (mSteps.size() != other.mSteps.size() || !sameBits(mVertices, other.mVertices) ||
        !sameBits(mIndices, other.mIndices))
        return false;
    for (std::size_t i = 0; i < mSteps.size(); ++i) {
        const Step& a = mSteps[i];
        const Step& b = other.mSteps[i];
        if (a.kind != b.kind || a.texture != b.texture || a.version != b.version || a.vertexCount != b.vertexCount ||
            a.indexCount != b.indexCount || !sameBits(a.clip, b.clip))
            return false;
    }
    return true;
}

}  // namespace platform
