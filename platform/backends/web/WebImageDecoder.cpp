#include "platform/backends/web/WebImageDecoder.h"

#include <cstdlib>

extern "C" {
// The decoded picture of a file with these bytes: malloc'd RGBA, top row first, or nullptr.
unsigned char* zukdax_image_pixels(const unsigned char* data, std::size_t size, int* width, int* height);
}

namespace platform {

bool WebImageDecoder::decode(std::span<const unsigned char> bytes, Image& out, std::string& why) {
    int width = 0, height = 0;
    unsigned char* pixels = bytes.empty() ? nullptr : zukdax_image_pixels(bytes.data(), bytes.size(), &width, &height);
    if (!pixels) {
        why = "it is no picture the page decoded before the start";
        return false;
    }
    out.width = width;
    out.height = height;
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    std::free(pixels);
    return true;
}

}  // namespace platform
