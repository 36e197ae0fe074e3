#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace platform {

// Takes a surface SDL made (a decoded picture, a drawn line of text) and frees it, giving
// its pixels back as tightly packed RGBA bytes (R, G, B, A in memory, top row first) with
// its size. False, with nothing written, when a null surface is given or it cannot be
// converted.
bool takeSurfaceRgba(SDL_Surface* surface, int& width, int& height, std::vector<std::uint8_t>& rgba);

}  // namespace platform
