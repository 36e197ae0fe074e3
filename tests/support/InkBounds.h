#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/base/Geometry.h"
#include "platform/render/Texture.h"

namespace support {

// The smallest rectangle of a texture's pixels that holds every pixel with any ink (alpha
// above 0), in pixel rows and columns from the texture's top left: origin (left, top),
// size (width, height).
inline platform::Rect inkBounds(const platform::Texture& texture) {
    int left = texture.getWidth(), top = texture.getHeight(), right = 0, bottom = 0;
    for (int y = 0; y < texture.getHeight(); ++y)
        for (int x = 0; x < texture.getWidth(); ++x)
            if (texture.getPixels()[(static_cast<std::size_t>(y) * texture.getWidth() + x) * 4 + 3] > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    return platform::Rect(left, top, right - left, bottom - top);
}

}  // namespace support
