#pragma once

#include <cstdint>
#include <limits>

// Arithmetic helpers of the spline and the curve sampling.

// Absolute value; the one value with no positive counterpart gives the largest int.
inline std::int32_t SplineAbs(std::int32_t value) {
    if (value >= 0) return value;
    return value == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -value;
}

// The largest integer whose square does not exceed `value`, found bit by bit from bit 15
// down: each trial bit's increase of the square is shifted into place, compared and subtracted.
inline std::uint32_t SplineSqrt(std::uint32_t value) {
    std::uint32_t root = 0;
    std::uint32_t rest = value;
    for (int bit = 15; bit >= 0; --bit) {
        std::uint32_t trial = ((root << 1) + (1u << bit)) << bit;
        if (rest >= trial) {
            rest -= trial;
            root += 1u << bit;
        }
    }
    return root;
}

// Truncation towards zero. Out-of-range values saturate and NaN gives 0, so that a wild
// path gives wild but defined points instead of an undefined conversion.
inline std::int32_t SplineTrunc(float value) {
    if (value != value) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

inline std::uint32_t SplineTruncUnsigned(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 4294967296.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value);
}
