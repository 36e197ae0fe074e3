#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The pixels of the framebuffer bound in the current GL ES context, from its bottom left
// corner, as RGBA (4 bytes each) with the top row first, as pictures are kept.
std::vector<std::uint8_t> framebufferPixels(int width, int height);

}  // namespace platform
