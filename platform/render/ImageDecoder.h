#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Turns the bytes of an image file (PNG, JPEG, ...) into RGBA pixels, 4 bytes each, top
// row first. The SDL backend provides one; the texture cache needs one installed.
class ImageDecoder {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    virtual ~ImageDecoder() = default;
    // False when the bytes are not a picture it can read.
    virtual bool decode(std::span<const unsigned char> bytes, Image& out) = 0;
};

}  // namespace platform
