/*
 * Scales a 31-bit random integer linearly into the given range.
 */
#include "gameplay/RandomRange.h"

#include <cstdlib>

float fgRangeRand(float min, float max) {
    const float drawn = static_cast<float>(lrand48());
    return (max - min) * (drawn / 2147483648.0f) + min;
}
