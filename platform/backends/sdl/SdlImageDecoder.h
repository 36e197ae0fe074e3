#pragma once

#include "platform/render/ImageDecoder.h"

namespace platform {

// Decodes PNG and JPEG files with SDL2_image. Needs no window or SDL initialisation.
class SdlImageDecoder : public ImageDecoder {
public:
    bool decode(std::span<const unsigned char> bytes, Image& out) override;
};

}  // namespace platform
