#pragma once

#include "platform/render/ImageDecoder.h"

namespace platform {

// Pictures decoded by the browser. A browser decodes only asynchronously, so the page
// decodes every picture of the resource set before the game starts and keeps the pixels
// with the file's bytes; a decode here finds the picture whose file has exactly these
// bytes. Bytes the page did not decode are not a picture to it.
class WebImageDecoder : public ImageDecoder {
public:
    bool decode(std::span<const unsigned char> bytes, Image& out, std::string& why) override;
};

}  // namespace platform
