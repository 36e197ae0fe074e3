/*
 * Converts a surface to one known pixel layout, then copies it row by row into the caller's
 * vector.
 */
#include "platform/backends/sdl/SdlSurfaceRgba.h"

#include <SDL.h>

#include <cstring>

namespace platform {

bool takeSurfaceRgba(SDL_Surface* surface, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    if (!surface) return false;
    // RGBA32 is R, G, B, A in memory whatever the machine's byte order.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so the caller's surface is gone even when conversion
    // fails.
    SDL_FreeSurface(surface);
    if (!converted) return false;
    width = converted->w;
    height = converted->h;
    const std::size_t rowBytes = static_cast<std::size_t>(converted->w) * 4;
    rgba.resize(rowBytes * converted->h);
    SDL_LockSurface(converted);
    const auto* pixels = static_cast<const unsigned char*>(converted->pixels);
    // Rows are copied singly because the surface's pitch may include padding after the pixels.
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(rgba.data() + y * rowBytes, pixels + static_cast<std::size_t>(y) * converted->pitch, rowBytes);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace platform
