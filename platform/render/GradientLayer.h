#pragma once

#include <cstdint>

#include "platform/scene/Renderer.h"
#include "platform/scene/Node.h"

namespace platform {

// A rectangle filled with a linear blend from a start colour to an end colour, each with
// its own opacity, along a direction: by default from the top edge (start) down to the
// bottom edge (end). Its content size starts as the window's; its anchor is (0, 0). The
// node's own opacity fades both ends.
class GradientLayer : public Node {
public:
    static constexpr Vec2 kTopToBottom{0, -1};

    // Autoreleased. Without colours both ends are opaque black.
    static GradientLayer* create();
    static GradientLayer* create(Color4B start, Color4B end, Vec2 direction = kTopToBottom);

    void setStartColor(Color3B color) { mStart = {color.r, color.g, color.b, mStart.a}; }
    Color3B getStartColor() const { return {mStart.r, mStart.g, mStart.b}; }
    void setEndColor(Color3B color) { mEnd = {color.r, color.g, color.b, mEnd.a}; }
    Color3B getEndColor() const { return {mEnd.r, mEnd.g, mEnd.b}; }
    void setStartOpacity(std::uint8_t opacity) { mStart.a = opacity; }
    std::uint8_t getStartOpacity() const { return mStart.a; }
    void setEndOpacity(std::uint8_t opacity) { mEnd.a = opacity; }
    std::uint8_t getEndOpacity() const { return mEnd.a; }
    // The way the colours run, from start to end; a zero vector keeps the previous one.
    void setVector(Vec2 direction);
    Vec2 getVector() const { return mDirection; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    GradientLayer(Color4B start, Color4B end, Vec2 direction);

    Color4B mStart;
    Color4B mEnd;
    Vec2 mDirection = kTopToBottom;
};

}  // namespace platform
