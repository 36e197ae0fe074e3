/*
 * Draws each frame of the shipped sprite sheets through SdlRenderer into an offscreen target and
 * compares it, pixel by pixel, with a plain SDL blit of the same texels. The sheets are found on
 * disk, then handled one at a time. For each, the shared search root and frame cache are reset
 * first, because the lookups that follow depend on both. One target, as large as the sheet's
 * widest and tallest frames, serves the whole sheet. Both pictures end up as ARGB8888, so a pixel
 * compares as one 32-bit value.
 */
#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/GLView.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

struct Sheet {
    std::string set;   // the resource set's folder
    std::string file;  // the sheet, from the set's folder
};

// Every sprite sheet of every shipped resource set: the property lists with frames.
std::vector<Sheet> shippedSheets() {
    std::vector<Sheet> sheets;
    for (const fs::directory_entry& set : fs::directory_iterator(ZUKDAX_ASSETS)) {
        if (!set.is_directory() || !set.path().filename().string().starts_with("Resource")) continue;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(set.path())) {
            if (file.path().extension() != ".plist" || file.path().parent_path().filename() == "Layouts") continue;
            // A property list without a frames dictionary holds other data and is passed over.
            if (PropertyList::readFile(file.path().string())["frames"].isDictionary())
                sheets.push_back({set.path().string(), fs::relative(file.path(), set.path()).string()});
        }
    }
    // Directory iteration has no specified order; sorting gives the same sequence on each run.
    std::sort(sheets.begin(), sheets.end(), [](const Sheet& a, const Sheet& b) { return a.set + a.file < b.set + b.file; });
    return sheets;
}

// The first surface only borrows the texture's pixels, at four bytes a texel. The conversion
// copies them, so the wrapper can be freed at once. The caller must free the returned surface.
SDL_Surface* surfaceOf(const Texture& texture) {
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.getPixels().data()), texture.getWidth(), texture.getHeight(), 32,
        texture.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rgba);
    // Makes a later blit weigh texels by their alpha instead of copying them: a red of 200 at
    // alpha 128 lands on black as about 100.
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_BLEND);
    return converted;
}

class ShippedSheetsTest : public support::HeadlessTest {};

// Each frame at its own size, from its top left corner: the trimmed rectangle must show the
// sheet's texels just as SDL blends them onto black, with black around it.
TEST_F(ShippedSheetsTest, EveryFrameOfEverySheetIsDrawnTexelForTexelAtItsOwnSize) {
    SdlPlatform sdl;  // its picture decoder
    const std::vector<Sheet> sheets = shippedSheets();
    // Without this, a wrong asset folder would leave the loop empty and the test would pass.
    ASSERT_GE(sheets.size(), 15u) << "five sheets in each of the three sets";
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.set + "/" + sheet.file);
        FileUtils::shared().setSearchRoot(sheet.set);
        SpriteFrameCache& cache = SpriteFrameCache::shared();
        // Frames of the previous sheet may share names with this one and must not be found in its
        // place.
        cache.removeAll();
        ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet.file));
        const PlistValue frames = PropertyList::readFile(sheet.file)["frames"];
        // Plain pointers that hold no reference, so the cache must keep its frames until the sheet
        // is finished.
        std::vector<SpriteFrame*> all;
        // Starting at 1 keeps the target from having a side of zero.
        int width = 1, height = 1;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SpriteFrame* frame = cache.getSpriteFrame(frames.keyAt(i));
            ASSERT_NE(frame, nullptr) << frames.keyAt(i);
            all.push_back(frame);
            width = std::max(width, static_cast<int>(frame->getOriginalSize().width));
            height = std::max(height, static_cast<int>(frame->getOriginalSize().height));
        }
        useView({static_cast<float>(width), static_cast<float>(height)});
        std::unique_ptr<SdlOffscreenTarget> target = SdlOffscreenTarget::create(width, height);
        ASSERT_NE(target, nullptr);
        SdlRenderer renderer(target->sdlRenderer(), GLView::shared());
        // Taken from the first frame only: the comparison relies on the sheet's frames sharing one
        // texture.
        SDL_Surface* texels = surfaceOf(*all.front()->getTexture());
        SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        int framesUnlike = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const SpriteFrame& frame = *all[i];
            RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(all[i]);
            // Anchor and position together pin the sprite's top left corner to the target's. In a
            // target 50 high, a frame 30 high covers rows 0 to 29.
            sprite->setAnchorPoint({0, 1});
            sprite->setPosition(0, static_cast<float>(height));
            renderer.beginFrame();
            sprite->visit(renderer, AffineTransform::identity());
            renderer.endFrame();
            // Releases what was autoreleased during this pass, so it doesn't pile up over the
            // sheet. The sprite survives because the handle still holds it.
            AutoreleasePool::shared().drain();

            // Opaque black wipes out the previous frame's expected picture.
            SDL_FillRect(expected, nullptr, SDL_MapRGBA(expected->format, 0, 0, 0, 255));
            const Rect& cell = frame.getRect();
            SDL_Rect from{static_cast<int>(cell.minX()), static_cast<int>(cell.minY()),
                          static_cast<int>(cell.size.width), static_cast<int>(cell.size.height)};
            // The offset places the trimmed cell inside the frame's original size: a 10 by 20 cell
            // at offset (3, 5) fills columns 3 to 12 and rows 5 to 24. The blit ignores the zero
            // width and height.
            SDL_Rect at{static_cast<int>(frame.getOffset().x), static_cast<int>(frame.getOffset().y), 0, 0};
            SDL_BlitSurface(texels, &from, expected, &at);
            const std::vector<std::uint8_t> pixels = target->pixels();
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4,
                              SDL_PIXELFORMAT_ARGB8888, drawn->pixels, drawn->pitch);
            int unlike = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // The pitch is in bytes but the pointer steps by pixels, hence the division by
                    // 4.
                    const auto* want = static_cast<const Uint32*>(expected->pixels) + y * expected->pitch / 4 + x;
                    const auto* got = static_cast<const Uint32*>(drawn->pixels) + y * drawn->pitch / 4 + x;
                    unlike += *want != *got;
                }
            // The counter rises only for frames that differ, and the first three are named. With
            // five bad frames, three messages appear and the check below reports 5.
            if (unlike > 0 && framesUnlike++ < 3) ADD_FAILURE() << frames.keyAt(i) << ": " << unlike << " pixels differ";
        }
        EXPECT_EQ(framesUnlike, 0) << "of " << all.size() << " frames";
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(texels);
    }
}

}  // namespace
