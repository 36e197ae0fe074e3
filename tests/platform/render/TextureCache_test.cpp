/*
 * Checks that the texture cache loads a picture once and hands out the same Texture afterwards,
 * and that a Texture looks after the copy a renderer attaches to it. That copy is tied to an
 * owner's address and comes with a release function, which runs when new pixels replace the old or
 * the texture dies.
 */
#include <array>
#include <cstdint>

#include "platform/base/AutoreleasePool.h"
#include "platform/render/Texture.h"
#include "tests/platform/render/RenderTest.h"

namespace render_tests {
namespace {

using TextureCacheTest = RenderTest;

// Rows are packed without gaps, four bytes a pixel: (5, 1) in a 16-wide picture starts at byte (16
// + 5) * 4 = 84. The point must lie inside the picture, as nothing checks it.
std::array<std::uint8_t, 4> pixelAt(const Texture& texture, int x, int y) {
    const std::uint8_t* p = texture.getPixels().data() + (y * texture.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(TextureCacheTest, LoadsEachFileOnceAndSharesIt) {
    Texture* texture = TextureCache::shared().addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(TextureCache::shared().addImage("sheet.png"), texture);
    // The full path finds the same entry as the short name.
    EXPECT_EQ(TextureCache::shared().addImage(fixture("sheet.png")), texture);
    EXPECT_EQ(TextureCache::shared().getTexture("sheet.png"), texture);
    EXPECT_EQ(texture->getPath(), fixture("sheet.png"));

    // Decoded as R, G, B, A bytes, top row first.
    ASSERT_EQ(texture->getWidth(), 16);
    ASSERT_EQ(texture->getHeight(), 8);
    EXPECT_EQ(pixelAt(*texture, 5, 1), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(*texture, 1, 5), (std::array<std::uint8_t, 4>{255, 255, 0, 255}));
    EXPECT_EQ(pixelAt(*texture, 15, 7), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(mLog.lines().empty());
}

TEST_F(TextureCacheTest, FileThatCannotBeLoadedGivesNullAndOneLogLine) {
    struct Case {
        const char* file;
        bool withDecoder;
    };
    // The last file is a good one and fails only for want of a decoder.
    for (Case c : {Case{"missing.png", true}, Case{"broken.png", true}, Case{"sheet.png", false}}) {
        SCOPED_TRACE(c.file);
        mLog.clear();
        TextureCache::shared().setDecoder(c.withDecoder ? &mDecoder : nullptr);
        EXPECT_EQ(TextureCache::shared().addImage(c.file), nullptr);
        EXPECT_EQ(TextureCache::shared().getTexture(c.file), nullptr);
        ASSERT_EQ(mLog.lines().size(), 1u);
        EXPECT_NE(mLog.lines()[0].text.find(c.file), std::string::npos) << mLog.lines()[0].text;
    }
}

TEST_F(TextureCacheTest, BackendCopyBelongsToItsOwnerAndGoesWithThePixels) {
    RefPtr<Texture> texture = Texture::create(1, 1, {1, 2, 3, 4});
    ASSERT_TRUE(texture);
    AutoreleasePool::shared().drain();  // the handle is the only owner now
    // A 2 by 2 picture needs 16 bytes, not 4.
    EXPECT_EQ(Texture::create(2, 2, {1, 2, 3, 4}), nullptr);

    // Static, so that the release functions can count without capturing anything.
    static int released = 0;
    released = 0;
    int owner = 0, other = 0, handle = 0;
    texture->setBackendHandle(&owner, &handle, [](void*) { ++released; });
    EXPECT_EQ(texture->getBackendHandle(&owner), &handle);
    EXPECT_EQ(texture->getBackendHandle(&other), nullptr);

    // Refused pixels leave the old ones and the backend copy in place.
    EXPECT_FALSE(texture->setPixels(2, 1, {0}));
    EXPECT_EQ(released, 0);
    EXPECT_TRUE(texture->setPixels(1, 1, {5, 6, 7, 8}));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(texture->getBackendHandle(&owner), nullptr);

    texture->setBackendHandle(&owner, &handle, [](void*) { ++released; });
    texture.reset();
    EXPECT_EQ(released, 2);
}

}  // namespace
}  // namespace render_tests
