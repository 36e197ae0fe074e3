/*
 * Passes the bytes to the PNG codec, which fills the image's size and pixels.
 */
#include "platform/backends/sdl/SdlImageDecoder.h"

#include "platform/backends/sdl/PngCodec.h"

namespace platform {

bool SdlImageDecoder::decode(std::span<const unsigned char> bytes, Image& out, std::string& why) {
    return png_codec::read(bytes, out.width, out.height, out.rgba, why);
}

}  // namespace platform
