/*
 * Decodes a picture held in memory, choosing the codec by the content of the bytes and not by a
 * file name.
 */
#include "platform/backends/sdl/SdlImageDecoder.h"

#include <SDL.h>

#include "platform/backends/sdl/DynamicLibrary.h"
#include "platform/backends/sdl/PngCodec.h"
#include "platform/backends/sdl/SdlSurfaceRgba.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "SdlImageDecoder";
using LoadFunction = SDL_Surface* (*)(SDL_RWops*, int);

// SDL2_image's IMG_Load_RW, from the library opened on the first call; nullptr when it
// cannot be opened. The library stays open for the process.
LoadFunction sdlImageLoad() {
    // The static is set once, so a failed load is kept as nullptr and not tried again.
    static const LoadFunction load =
        DynamicLibrary::functions<LoadFunction>("libSDL2_image-2.0.so.0", kLogTag, "reading PNG pictures only",
                                                [](DynamicLibrary& library, LoadFunction& function) {
                                                    library.find(function, "IMG_Load_RW");
                                                })
            .value_or(nullptr);
    return load;
}

}  // namespace

bool SdlImageDecoder::decode(std::span<const unsigned char> bytes, Image& out) {
    if (bytes.empty()) return false;
    // The PNG answer is final: a damaged PNG is not handed on to SDL2_image.
    if (png_codec::isPng(bytes)) return png_codec::read(bytes, out.width, out.height, out.rgba);
    const LoadFunction load = sdlImageLoad();
    if (!load) return false;
    // The stream reads the caller's bytes in place, without a copy.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    // The 1 makes the loader close the stream, even when decoding fails, so it is not closed here.
    return takeSurfaceRgba(load(stream, 1), out.width, out.height, out.rgba);
}

}  // namespace platform
