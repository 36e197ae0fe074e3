/*
 * Compares two byte buffers pixel by pixel over the shorter length, ranking each pixel by its
 * worst channel.
 */
#include "hosts/headless/PictureDifference.h"

#include <algorithm>
#include <cstdlib>

namespace headless {

PictureDifference PictureDifference::of(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                                        int tolerance) {
    PictureDifference d;
    const std::size_t size = std::min(a.size(), b.size());
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int{a[i + c]} - int{b[i + c]}));
        d.largest = std::max(d.largest, worst);
        // A difference equal to the tolerance passes: with tolerance 2, channel differences 1, 2,
        // 0, 0 count nothing, while a 3 counts the pixel once.
        if (worst > tolerance) ++d.pixelsOver;
        ++d.pixels;
    }
    return d;
}

}  // namespace headless
