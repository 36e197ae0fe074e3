/*
 * Checks that the decoder turns picture files held in memory into width, height and RGBA bytes,
 * and that it rejects bad input without leaving pixels behind. Each picture is first written to a
 * temporary file by an encoder, read back whole and deleted, so that decode sees only the bytes.
 * PNG is compared exactly, JPEG within a tolerance, and the last test feeds damaged, foreign and
 * empty input.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/backends/sdl/PngCodec.h"
#include "platform/backends/sdl/SdlImageDecoder.h"
#include "support/TempPath.h"

namespace {

using platform::ImageDecoder;
using platform::SdlImageDecoder;

// Stream-buffer iterators take the raw bytes, whitespace included; a file that cannot be opened
// gives an empty vector.
std::vector<unsigned char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SdlImageDecoder, ReadsAPngBackToTheExactPixelsItWasWrittenWith) {
    // Three by two, with opaque, half-transparent and clear pixels: alpha stays unpremultiplied.
    const std::vector<std::uint8_t> rgba = {255, 0,   0,   255, 0,  255, 0,  128, 0,   0, 255, 0,
                                            10,  20,  30,  40,  50, 60,  70, 80,  250, 240, 230, 255};
    const std::string path = support::tempPath("picture.png");
    ASSERT_TRUE(platform::png_codec::write(path, 3, 2, rgba));
    const std::vector<unsigned char> bytes = fileBytes(path);
    std::remove(path.c_str());

    SdlImageDecoder decoder;
    ImageDecoder::Image image;
    ASSERT_TRUE(decoder.decode(bytes, image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba, rgba);
}

TEST(SdlImageDecoder, ReadsOtherKindsThroughSdlImage) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
    const std::string path = support::tempPath("picture.jpg");
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 100), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    const std::vector<unsigned char> bytes = fileBytes(path);
    std::remove(path.c_str());

    SdlImageDecoder decoder;
    ImageDecoder::Image image;
    ASSERT_TRUE(decoder.decode(bytes, image));
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 4);
    const std::uint8_t wanted[] = {200, 100, 50, 255};
    // Only the first pixel is compared. JPEG loses precision even at quality 100, so red may come
    // back as anything from 196 to 204.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(image.rgba[static_cast<std::size_t>(i)], wanted[i], 4) << "channel " << i;
}

TEST(SdlImageDecoder, RefusesWhatIsNoPictureAndAPngCutShort) {
    const std::string path = support::tempPath("cut.png");
    ASSERT_TRUE(platform::png_codec::write(path, 2, 2, std::vector<std::uint8_t>(16, 90)));
    std::vector<unsigned char> cut = fileBytes(path);
    std::remove(path.c_str());
    // The 8-byte PNG signature survives the halving, so the data still announces itself as PNG and
    // must fail for being incomplete.
    cut.resize(cut.size() / 2);
    const std::vector<unsigned char> text = {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};

    SdlImageDecoder decoder;
    for (const auto& bytes : {cut, text, std::vector<unsigned char>{}}) {
        ImageDecoder::Image image;
        EXPECT_FALSE(decoder.decode(bytes, image));
        EXPECT_TRUE(image.rgba.empty());
    }
}

}  // namespace
