#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/backends/sdl/PngCodec.h"
#include "support/TempPath.h"

namespace {

TEST(PngCodec, RefusesToWritePixelsThatDoNotFillTheSize) {
    const std::string path = support::tempPath("short.png");
    EXPECT_FALSE(platform::png_codec::write(path, 2, 2, std::vector<std::uint8_t>(12, 0)));
    EXPECT_FALSE(platform::png_codec::write(path, 0, 2, {}));
    EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace
