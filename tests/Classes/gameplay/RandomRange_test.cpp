/*
 * Checks that fgRangeRand scales one lrand48 draw into a range, using fixed seeds so that runs
 * repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "gameplay/RandomRange.h"

namespace {

TEST(RandomRangeTest, DrawsFromTheSharedGeneratorWithinTheRange) {
    srand48(1234);
    float lowest = 1;
    float highest = -1;
    for (int i = 0; i < 10000; ++i) {
        const float drawn = fgRangeRand(-0.8f, 0.8f);
        ASSERT_GE(drawn, -0.8f);
        ASSERT_LE(drawn, 0.8f);
        lowest = std::min(lowest, drawn);
        highest = std::max(highest, drawn);
    }
    // Each 0.01 margin is 1/160 of the range, so about 62 of the 10000 draws should land in it.
    EXPECT_LT(lowest, -0.79f);
    EXPECT_GT(highest, 0.79f);

    // The same seed gives the same draw as lrand48 itself: obstacles share the sequence.
    srand48(99);
    // Records two raw draws; after reseeding, the call must use up exactly the first.
    const long first = lrand48();
    const long second = lrand48();
    srand48(99);
    EXPECT_FLOAT_EQ(fgRangeRand(10, 20), 10 * (static_cast<float>(first) / 2147483648.0f) + 10);
    EXPECT_EQ(lrand48(), second) << "one draw per call";
}

}  // namespace
