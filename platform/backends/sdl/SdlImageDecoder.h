#pragma once

#include "platform/render/ImageDecoder.h"

namespace platform {

// The backend's pictures: PNG, the one kind the game ships, decoded with libpng straight
// into the pixels. Anything else is refused by its first bytes, whatever its name. Needs
// no window or SDL initialisation.
class SdlImageDecoder : public ImageDecoder {
public:
    using ImageDecoder::decode;
    bool decode(std::span<const unsigned char> bytes, Image& out, std::string& why) override;
};

}  // namespace platform
