#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace headless {

// How far two RGBA pictures of the same size are apart: the largest difference of any
// channel, and how many pixels have a channel more than a tolerance apart.
struct PictureDifference {
    int largest = 0;
    std::size_t pixelsOver = 0;
    std::size_t pixels = 0;

    static PictureDifference of(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                                int tolerance);
    double shareOver() const { return pixels ? static_cast<double>(pixelsOver) / static_cast<double>(pixels) : 0; }
};

}  // namespace headless
