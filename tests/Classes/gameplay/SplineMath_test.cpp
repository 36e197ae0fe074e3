/*
 * Pins the edge behaviour of the spline's integer helpers: rounding, ties, and results held at the
 * limits of 32 bits where plain C++ arithmetic or casts would be undefined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "gameplay/SplineMath.h"
#include "gameplay/SplineMax.h"

namespace {

TEST(SplineMathTest, IntegerSquareRootRoundsDown) {
    // Values on and beside perfect squares, up to 65535 squared = 4294836225 and the largest
    // 32-bit number. The products are 64-bit because 65536 squared would overflow.
    for (std::uint32_t value : {0u, 1u, 2u, 3u, 4u, 15u, 16u, 17u, 6399u, 6400u, 1073741824u, 4294836225u, 4294967295u}) {
        const std::uint32_t root = SplineSqrt(value);
        EXPECT_LE(std::uint64_t{root} * root, value) << value;
        EXPECT_GT((std::uint64_t{root} + 1) * (root + 1), value) << value;
    }
    EXPECT_EQ(SplineSqrt(6400), 80u);
    EXPECT_EQ(SplineSqrt(4294967295u), 65535u);
}

TEST(SplineMathTest, MaxOfTwoPrefersTheSecondOnATie) {
    const int a = 3;
    const int b = 3;
    const int c = 4;
    // Compares addresses, as equal values cannot show which argument was returned.
    EXPECT_EQ(&SplineMax(a, b), &b);
    EXPECT_EQ(&SplineMax(c, b), &c);
    EXPECT_EQ(&SplineMax(b, c), &c);
}

TEST(SplineMathTest, AbsoluteValueAndTruncationStayInRange) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(SplineAbs(-12), 12);
    EXPECT_EQ(SplineAbs(12), 12);
    // The minimum has no positive counterpart in 32 bits, so the result stops at the maximum.
    EXPECT_EQ(SplineAbs(kMin), kMax);

    EXPECT_EQ(SplineTrunc(47.99f), 47);
    EXPECT_EQ(SplineTrunc(-47.99f), -47);
    EXPECT_EQ(SplineTrunc(3e9f), kMax);
    EXPECT_EQ(SplineTrunc(-3e9f), kMin);
    EXPECT_EQ(SplineTrunc(NAN), 0);

    EXPECT_EQ(SplineTruncUnsigned(6400.9f), 6400u);
    EXPECT_EQ(SplineTruncUnsigned(5e9f), 4294967295u);
    EXPECT_EQ(SplineTruncUnsigned(-0.5f), 0u);
}

}  // namespace
