#pragma once

#include <algorithm>

namespace platform {

// A rectangle of whole output pixels, origin top left, as a renderer clips to them.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    // The rectangle between two edges; one that would be turned inside out is empty.
    static PixelRect between(int left, int top, int right, int bottom) {
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    // What this rectangle and `other` both cover.
    PixelRect within(const PixelRect& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(x + w, other.x + other.w),
                       std::min(y + h, other.y + other.h));
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace platform
