#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Turns the bytes of an image file into RGBA pixels, 4 bytes each, top
// row first. The SDL backend provides one; the texture cache needs one installed.
class ImageDecoder {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    virtual ~ImageDecoder() = default;
    // False, with the reason in `why` (a phrase that follows the file's name), when the
    // bytes are not a picture it reads.
    virtual bool decode(std::span<const unsigned char> bytes, Image& out, std::string& why) = 0;
    // The same where the reason does not matter.
    bool decode(std::span<const unsigned char> bytes, Image& out) {
        std::string why;
        return decode(bytes, out, why);
    }
};

}  // namespace platform
