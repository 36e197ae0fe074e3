#pragma once

#include "platform/render/ImageDecoder.h"

namespace platform {

// Decodes PNG files with libpng, straight into the pixels, and every other kind SDL2_image
// reads (JPEG and the rest) with SDL2_image, which is opened only when such a file first
// comes: a game whose pictures are all PNG never loads it. Needs no window or SDL
// initialisation.
class SdlImageDecoder : public ImageDecoder {
public:
    bool decode(std::span<const unsigned char> bytes, Image& out) override;
};

}  // namespace platform
