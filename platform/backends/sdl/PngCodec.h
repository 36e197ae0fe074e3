#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::png_codec {

// PNG files through libpng, straight to and from RGBA pixels (4 bytes each, top row first,
// alpha not premultiplied), with no SDL surface in between: every kind of PNG (palette,
// grey, 16 bits, with or without alpha) is read as 8-bit RGBA.

// Whether the bytes start with the PNG signature.
bool isPng(std::span<const unsigned char> bytes);
// False, leaving the outputs alone, when the bytes are not a whole, readable PNG or it is
// wider or taller than 16384 pixels.
bool read(std::span<const unsigned char> bytes, int& width, int& height, std::vector<std::uint8_t>& rgba);
// False when the file cannot be written.
bool write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace platform::png_codec
