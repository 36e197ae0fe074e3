/*
 * Writes small PNG files to a temporary path to check which sizes the codec refuses, and that a
 * refusal leaves no file or pixels behind and, when reading, gives a reason.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/backends/sdl/PngCodec.h"
#include "support/TempPath.h"

namespace {

TEST(PngCodec, RefusesToWritePixelsThatDoNotFillTheSize) {
    const std::string path = support::tempPath("short.png");
    // 2 x 2 pixels need 16 bytes and get 12. An empty buffer does match 0 x 2, so there the zero
    // side itself is refused.
    EXPECT_FALSE(platform::png_codec::write(path, 2, 2, std::vector<std::uint8_t>(12, 0)));
    EXPECT_FALSE(platform::png_codec::write(path, 0, 2, {}));
    EXPECT_FALSE(std::ifstream(path).good());
}

TEST(PngCodec, ReadsPicturesUpToTheLargestTextureSideAndRefusesWiderOnes) {
    // The last width allowed and the first one refused; writing takes both, only reading has the
    // limit.
    for (const int width : {16384, 16385}) {
        const std::string path = support::tempPath("wide.png");
        ASSERT_TRUE(platform::png_codec::write(path, width, 1, std::vector<std::uint8_t>(width * 4, 7)));
        std::ifstream in(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::remove(path.c_str());
        int readWidth = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        std::string why;
        EXPECT_EQ(platform::png_codec::read(bytes, readWidth, height, rgba, why), width == 16384) << width;
        EXPECT_EQ(why, width == 16384 ? "" : "it is 16385 x 1 pixels, more than 16384 a side");
        EXPECT_EQ(rgba.size(), width == 16384 ? 16384u * 4 : 0u);
    }
}

}  // namespace
