/*
 * Checks the PNG decoder from both sides: a picture written by the PNG codec must come back with
 * the same pixels, and a table of damaged, foreign or oversized inputs must be refused with the
 * expected reason. The helpers build those inputs in memory, byte by byte, so that a header can
 * claim a size its data does not back. An allocation watch surrounds each refusal and fails the
 * case if a large buffer was made on the way.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AllocationWatch.h"
#include "platform/backends/sdl/PngCodec.h"
#include "platform/backends/sdl/SdlImageDecoder.h"
#include "support/TempPath.h"

namespace {

using platform::ImageDecoder;
using platform::SdlImageDecoder;
using Bytes = std::vector<unsigned char>;

Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes a std::string, so zero bytes survive only when the string is built from a braced list of
// characters; a plain literal would end at its first zero.
Bytes& operator<<(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    return out;
}
void bigEndian(Bytes& out, std::uint32_t v) { out << std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
// Writes the lowest `bytes` bytes of v, the least significant first, and drops the rest. With two
// bytes, 11776 (0x2e00) is written as 00 2e.
void littleEndian(Bytes& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// A PNG chunk, its CRC right, so that only the size it claims is wrong.
void chunk(Bytes& out, const std::string& type, const Bytes& data) {
    bigEndian(out, static_cast<std::uint32_t>(data.size()));
    // A PNG chunk's CRC covers its type and data but not its length, so the start is taken after
    // the length has been written.
    const std::size_t start = out.size();
    out << type;
    out.insert(out.end(), data.begin(), data.end());
    bigEndian(out, static_cast<std::uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

// An RGBA PNG whose header says width x height, with `compressed` bytes of pixel data.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height, std::size_t compressed) {
    // With 12 compressed bytes the sum is 8 for the signature, 25 for IHDR, 24 for IDAT and 12 for
    // IEND: 69 bytes, as the first case below expects.
    Bytes png, header;
    png << "\x89PNG\r\n\x1a\n";
    bigEndian(header, width);
    bigEndian(header, height);
    header << std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA, not interlaced
    chunk(png, "IHDR", header);
    Bytes pixels = {0x78, 0x9c};  // a zlib stream's start
    // Sets the exact length of the data; whatever follows the two starting bytes is zero filler.
    pixels.resize(compressed, 0);
    chunk(png, "IDAT", pixels);
    chunk(png, "IEND", {});
    return png;
}

Bytes gifClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes gif;
    gif << "GIF89a";
    littleEndian(gif, width, 2);
    littleEndian(gif, height, 2);
    gif << std::string{char(0xf7), 0, 0};  // a 256-colour table follows
    // The 13 bytes so far are padded to 35, so only 22 bytes of the table are there where 256
    // colours would take 768. The 15 bytes that follow bring the whole to 50.
    gif.resize(35, 0);
    gif << ",";  // an image as large as the screen
    littleEndian(gif, 0, 4);
    littleEndian(gif, width, 2);
    littleEndian(gif, height, 2);
    gif << std::string{0, 8, 1, 0, 0, ';'};
    return gif;
}

Bytes bmpClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes bmp;
    bmp << "BM";
    littleEndian(bmp, 46, 4);
    littleEndian(bmp, 0, 4);
    littleEndian(bmp, 54, 4);  // where the pixels would start
    // The second header claims 40 bytes from offset 14 and would end at 54, where the pixels are
    // said to start; the data stops at 46.
    littleEndian(bmp, 40, 4);
    littleEndian(bmp, width, 4);
    littleEndian(bmp, height, 4);
    littleEndian(bmp, 1, 2);
    littleEndian(bmp, 24, 2);
    littleEndian(bmp, 0, 4);
    bmp.resize(46, 0);  // the header cut short
    return bmp;
}

TEST(SdlImageDecoder, ReadsAPngBackToTheExactPixelsItWasWrittenWith) {
    // Three by two, with opaque, half-transparent and clear pixels: alpha stays unpremultiplied.
    const std::vector<std::uint8_t> rgba = {255, 0,   0,   255, 0,  255, 0,  128, 0,   0, 255, 0,
                                            10,  20,  30,  40,  50, 60,  70, 80,  250, 240, 230, 255};
    const std::string path = support::tempPath("picture.png");
    ASSERT_TRUE(platform::png_codec::write(path, 3, 2, rgba));
    // The file goes as soon as its bytes are in memory, so a failed check below leaves nothing on
    // the disk.
    const std::vector<unsigned char> bytes = fileBytes(path);
    std::remove(path.c_str());

    SdlImageDecoder decoder;
    ImageDecoder::Image image;
    ASSERT_TRUE(decoder.decode(bytes, image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba, rgba);
}

// Whatever size a file claims, nothing near it is made before the file is refused, with
// a reason; only PNG is read, known by its first bytes.
TEST(SdlImageDecoder, RefusesBadPicturesByTheirBytesBeforeMakingTheirPixels) {
    const std::string path = support::tempPath("cut.png");
    ASSERT_TRUE(platform::png_codec::write(path, 2, 2, std::vector<std::uint8_t>(16, 90)));
    Bytes cut = fileBytes(path);
    std::remove(path.c_str());
    // An IEND chunk takes 12 bytes, so cutting 16 also reaches 4 bytes into the chunk before it.
    cut.resize(cut.size() - 16);  // its end and the last bytes of its pixels
    Bytes jpeg = {0xff, 0xd8, 0xff, 0xe0, 0, 16};
    jpeg << "JFIF";
    jpeg.resize(20, 0);

    struct Case {
        const char* name;
        Bytes bytes;
        // Only the beginning of the reason: the check compares as many characters as stand here,
        // so a case may leave off details that follow.
        std::string why;
    };
    const std::string notPng = "it is no PNG picture, the only kind read here";
    const Case cases[] = {
        {"a 69-byte PNG claiming 16384 x 16384", pngClaiming(16384, 16384, 12),
         "it claims 16384 x 16384 pixels but holds 12 compressed bytes, too few for them"},
        {"a PNG wider than any texture", pngClaiming(16385, 1, 100), "it is 16385 x 1 pixels, more than 16384 a side"},
        {"a PNG claiming 4294967295 x 4294967295", pngClaiming(0xffffffff, 0xffffffff, 12),
         "it is 4294967295 x 4294967295 pixels, more than 16384 a side"},
        {"a 50-byte GIF claiming 11776 x 51502", gifClaiming(11776, 51502), notPng},
        {"a 46-byte BMP claiming 2621440 x 131072", bmpClaiming(2621440, 131072), notPng},
        {"a 9-byte SVG", Bytes{'<', 's', 'v', 'g', ' ', 'x', '=', '0', '>'}, notPng},
        {"a JPEG header", jpeg, notPng},
        {"text", Bytes{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}, notPng},
        {"nothing", Bytes{}, notPng},
        {"a PNG signature alone", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, "its PNG header is damaged"},
        {"a PNG cut short", cut, "it is a damaged PNG: "},
    };
    // The names of these cases quote their sizes, and these checks keep the names true when a
    // helper changes.
    EXPECT_EQ(cases[0].bytes.size(), 69u);
    EXPECT_EQ(cases[3].bytes.size(), 50u);
    // One decoder serves all the cases, so a refusal must leave it fit to judge the next input.
    SdlImageDecoder decoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageDecoder::Image image;
        std::string why;
        AllocationWatch watch;
        EXPECT_FALSE(decoder.decode(c.bytes, image, why));
        // The limit is 1 MiB, while 16384 x 16384 RGBA pixels would take 1 GiB, so making the
        // claimed picture cannot go unnoticed.
        EXPECT_LT(watch.largest(), 1u << 20);
        EXPECT_EQ(why.substr(0, c.why.size()), c.why);
        EXPECT_TRUE(image.rgba.empty());
    }
}

}  // namespace
