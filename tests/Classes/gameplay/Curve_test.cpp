#include <gtest/gtest.h>

#include <vector>

#include "gameplay/Curve.h"

namespace {

struct SegmentCase {
    float chordX;
    float chordY;
    int points;
};

class CurveTest : public ::testing::TestWithParam<SegmentCase> {};

// With zero tangents the segment is a smoothstep along the chord: it starts at the start,
// ends at the start plus the chord, and the step count follows the chord's larger extent.
TEST_P(CurveTest, SamplesTheSegmentFromItsStartToItsEnd) {
    const SegmentCase& c = GetParam();
    Curve curve;
    curve.PutCurve(c.chordX, c.chordY, 0, 0, 0, 0);
    EXPECT_EQ(curve.GetPointCount(), c.points);
    std::vector<PointType> out(static_cast<std::size_t>(c.points) + 1, PointType{-7, -7});
    int count = 0;
    curve.GetCurve(10.5f, -20.5f, out.data(), count);
    ASSERT_EQ(count, c.points);
    EXPECT_EQ(out.front(), (PointType{10, -20}));
    EXPECT_EQ(out[count - 1], (PointType{static_cast<int>(10.5f + c.chordX), static_cast<int>(-20.5f + c.chordY)}));
    EXPECT_EQ(out.back(), (PointType{-7, -7}));
}

INSTANTIATE_TEST_SUITE_P(Chords, CurveTest,
                         ::testing::Values(SegmentCase{5, -3, 2}, SegmentCase{-100, 30, 13}, SegmentCase{0, 0, 2},
                                           SegmentCase{15.9f, -15.9f, 2}, SegmentCase{16, 0, 3},
                                           SegmentCase{30, -200, 26}));

}  // namespace
