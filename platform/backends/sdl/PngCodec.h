#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::png_codec {

// PNG files through libpng, straight to and from RGBA pixels (4 bytes each, top row first,
// alpha not premultiplied), with no SDL surface in between: every kind of PNG (palette,
// grey, 16 bits, with or without alpha) is read as 8-bit RGBA.

// False, leaving the outputs alone and saying why in `why`, when the bytes are not a whole,
// readable PNG. The size in the header is checked before any pixel is made: a side longer
// than Texture::kMaxSide, or fewer compressed bytes than the size needs, is refused.
bool read(std::span<const unsigned char> bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
          std::string& why);
// False when the file cannot be written.
bool write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace platform::png_codec
