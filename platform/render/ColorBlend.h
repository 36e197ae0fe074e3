#pragma once

#include <cmath>
#include <cstdint>

#include "platform/base/Geometry.h"

namespace platform {

// The colour a fraction t (0 to 1) of the way from `from` to `to`, its alpha then faded
// by a node's opacity: gradients and particles shade their corners with it.
inline Color4B blendColor(Color4B from, Color4B to, float t, std::uint8_t opacity) {
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b),
            static_cast<std::uint8_t>(mix(from.a, to.a) * opacity / 255)};
}

}  // namespace platform
