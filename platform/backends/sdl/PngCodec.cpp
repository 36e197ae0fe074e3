/*
 * Wraps libpng's simplified interface, where a png_image carries size, format and state from call
 * to call. Reading begins with the header alone, so the size is checked before pixels are
 * allocated.
 */
#include "platform/backends/sdl/PngCodec.h"

#include <png.h>

#include <cstring>

namespace platform::png_codec {
namespace {
// Larger sides are refused rather than given gigabytes of pixels: no texture is that big.
constexpr png_uint_32 kMaxSide = 16384;
}  // namespace

bool isPng(std::span<const unsigned char> bytes) {
    // png_sig_cmp reads the 8 bytes it is told to, so shorter input is turned away first.
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool read(std::span<const unsigned char> bytes, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    // At the limit the pixels take 16384 * 16384 * 4 bytes, 1 GiB. Giving up after a successful
    // begin needs png_image_free to release libpng's state.
    if (image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    rgba = std::move(pixels);
    return true;
}

bool write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // libpng works out the rows from width and height and would read past a shorter buffer; 2 by 3
    // pixels need 24 bytes. The cast keeps the product out of int, where it could overflow.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace platform::png_codec
