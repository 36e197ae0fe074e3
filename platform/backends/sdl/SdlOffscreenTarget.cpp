/*
 * Pairs an SDL surface with a software renderer that draws into that surface's memory, and reads
 * the result back from there. create() yields both or neither. Reads flush the renderer first, and
 * savePng() encodes what pixels() returns.
 */
#include "platform/backends/sdl/SdlOffscreenTarget.h"

#include <SDL.h>

#include "platform/backends/sdl/PngCodec.h"
#include "platform/base/Log.h"

namespace platform {

namespace {
constexpr const char* kLogTag = "SdlOffscreenTarget";
// The layout of a typical window surface, for which SDL's blitters are fastest.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
}  // namespace

std::unique_ptr<SdlOffscreenTarget> SdlOffscreenTarget::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::debug(kLogTag, "Cannot make a %dx%d picture", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::debug(kLogTag, "Cannot make a %dx%d software renderer: %s", width, height, SDL_GetError());
        // A failed renderer leaves the surface with this function, which has to free it.
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlOffscreenTarget>(new SdlOffscreenTarget(surface, renderer, width, height));
}

SdlOffscreenTarget::SdlOffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height)
    : mSurface(surface), mRenderer(renderer), mWidth(width), mHeight(height) {}

SdlOffscreenTarget::~SdlOffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(mRenderer);
    SDL_FreeSurface(mSurface);
}

// SDL may batch draw calls; until they are flushed, the surface can lack the latest ones.
void SdlOffscreenTarget::flush() const { SDL_RenderFlush(mRenderer); }

Color4B SdlOffscreenTarget::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return {0, 0, 0, 0};
    flush();
    // The pitch counts bytes and may exceed width * 4, so the row is found in bytes before the
    // cast. With a pitch of 40, pixel (3, 2) starts at byte 2 * 40 + 3 * 4 = 92.
    const auto* row = static_cast<const Uint8*>(mSurface->pixels) + static_cast<std::size_t>(y) * mSurface->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Color4B color;
    SDL_GetRGBA(value, mSurface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

std::vector<std::uint8_t> SdlOffscreenTarget::pixels() const {
    flush();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(mWidth) * mHeight * 4);
    // RGBA32 means the bytes lie in the order R, G, B, A on any byte order. The output rows are
    // packed, without the surface's padding.
    SDL_ConvertPixels(mWidth, mHeight, kFormat, mSurface->pixels, mSurface->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                      mWidth * 4);
    return rgba;
}

bool SdlOffscreenTarget::savePng(const std::string& path) const {
    if (!png_codec::write(path, mWidth, mHeight, pixels())) {
        Log::debug(kLogTag, "Cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
