/*
 * Reads the bound framebuffer into memory and turns its rows over, giving an empty result for a
 * size that is not positive.
 */
#include "platform/backends/gles/FramebufferPixels.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace platform {

std::vector<std::uint8_t> framebufferPixels(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    // RGBA rows are multiples of 4 bytes, so this alignment adds no padding that rowBytes would
    // miss.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom.
    std::vector<std::uint8_t> rgba(bottomUp.size());
    // With a height of 3, row 0 goes to row 2 and row 1 stays.
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * y), rowBytes,
                    rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * (static_cast<std::size_t>(height) - 1 - y)));
    return rgba;
}

}  // namespace platform
