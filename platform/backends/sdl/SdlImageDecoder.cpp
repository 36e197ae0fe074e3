#include "platform/backends/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/backends/sdl/SdlSurfaceRgba.h"

namespace platform {

bool SdlImageDecoder::decode(std::span<const unsigned char> bytes, Image& out) {
    if (bytes.empty()) return false;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    return takeSurfaceRgba(IMG_Load_RW(stream, 1), out.width, out.height, out.rgba);
}

}  // namespace platform
