#include "platform/backends/sdl/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/render/Texture.h"

namespace platform::png_codec {
namespace {

// Deflate gives back at most 1032 bytes for each byte it is handed (a 258-byte copy coded
// in two bits), so a file holds at most that many times its compressed bytes of pixels.
constexpr std::uint64_t kMostInflatedPerByte = 1032;

struct Header {
    std::uint32_t width = 0, height = 0;
    int bitsPerPixel = 0;
    std::uint64_t compressed = 0;  // the bytes of every IDAT chunk present in the file
};

std::uint32_t bigEndian(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) << 24 | static_cast<std::uint32_t>(at[1]) << 16 |
           static_cast<std::uint32_t>(at[2]) << 8 | at[3];
}

// The size and depth from the IHDR chunk, which comes first, and the compressed bytes the
// chunks hold; nothing when there is no whole IHDR of a known colour type.
std::optional<Header> headerOf(std::span<const unsigned char> bytes) {
    constexpr std::size_t kSignature = 8, kChunkFrame = 12, kIhdrLength = 13;
    if (bytes.size() < kSignature + kChunkFrame + kIhdrLength || bigEndian(&bytes[8]) != kIhdrLength ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0)
        return std::nullopt;
    Header header;
    header.width = bigEndian(&bytes[16]);
    header.height = bigEndian(&bytes[20]);
    const int depth = bytes[24];
    switch (bytes[25]) {  // the colour type, which gives the channels
    case 0: case 3: header.bitsPerPixel = depth; break;
    case 4: header.bitsPerPixel = depth * 2; break;
    case 2: header.bitsPerPixel = depth * 3; break;
    case 6: header.bitsPerPixel = depth * 4; break;
    default: return std::nullopt;
    }
    for (std::size_t at = kSignature; at + kChunkFrame <= bytes.size(); at += kChunkFrame + bigEndian(&bytes[at])) {
        if (std::memcmp(&bytes[at + 4], "IDAT", 4) == 0)
            header.compressed += std::min<std::uint64_t>(bigEndian(&bytes[at]), bytes.size() - at - kChunkFrame);
    }
    return header;
}

bool isPng(std::span<const unsigned char> bytes) {
    // png_sig_cmp reads the 8 bytes it is told to, so shorter input is turned away first.
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

std::string sizeText(const Header& header) {
    return std::to_string(header.width) + " x " + std::to_string(header.height);
}

// Why a header is refused before any pixel is made; empty when it may be read.
std::string refusal(const Header& header) {
    constexpr std::uint32_t kMaxSide = Texture::kMaxSide;
    if (header.width > kMaxSide || header.height > kMaxSide)
        return "it is " + sizeText(header) + " pixels, more than " + std::to_string(kMaxSide) + " a side";
    const std::uint64_t pixelBytes =
        std::uint64_t{header.height} * (std::uint64_t{header.width} * static_cast<unsigned>(header.bitsPerPixel) / 8);
    if (header.compressed * kMostInflatedPerByte < pixelBytes)
        return "it claims " + sizeText(header) + " pixels but holds " + std::to_string(header.compressed) +
               " compressed bytes, too few for them";
    return {};
}

}  // namespace

bool read(std::span<const unsigned char> bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
          std::string& why) {
    if (!isPng(bytes)) {
        why = "it is no PNG picture, the only kind read here";
        return false;
    }
    const std::optional<Header> header = headerOf(bytes);
    if (!header) {
        why = "its PNG header is damaged";
        return false;
    }
    if (why = refusal(*header); !why.empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = std::string("it is a damaged PNG: ") + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        why = std::string("it is a damaged PNG: ") + image.message;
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
