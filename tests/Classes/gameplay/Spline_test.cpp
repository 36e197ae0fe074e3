/*
 * Runs control points through the spline's cycle of Generate(), GetCurvePointCount() and
 * GetCurve(), and compares the samples exactly. Generate() has to come first, because the count
 * used to size the output depends on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/Spline.h"

namespace {

// Takes the controls by value, since the spline wants a pointer to writable points.
std::vector<PointType> Sample(std::vector<PointType> controls) {
    Spline spline(controls.data(), static_cast<int>(controls.size()));
    spline.Generate();
    std::vector<PointType> out(static_cast<std::size_t>(spline.GetCurvePointCount()));
    int count = 0;
    spline.GetCurve(out.data(), count);
    EXPECT_EQ(count, static_cast<int>(out.size()));
    return out;
}

// From the seventh sample on, the values fall one short of even steps of 8 (47, not 48), yet the
// last is exactly the end point.
TEST(SplineTest, TwoPointsGiveElevenSamples) {
    EXPECT_EQ(Sample({{0, 0}, {80, 0}}), (std::vector<PointType>{{0, 0}, {8, 0}, {16, 0}, {24, 0}, {32, 0}, {40, 0},
                                                                  {47, 0}, {55, 0}, {63, 0}, {71, 0}, {80, 0}}));
}

// Both spans give their end points, 6 samples each, so the joint at (40, 140) appears twice.
TEST(SplineTest, ThreePointsGiveTwelveSamplesWithTheMiddleOneTwice) {
    EXPECT_EQ(Sample({{0, 100}, {40, 140}, {80, 100}}),
              (std::vector<PointType>{{0, 100}, {8, 111}, {16, 122}, {23, 131}, {31, 137}, {40, 140}, {40, 140},
                                      {48, 137}, {56, 131}, {63, 122}, {71, 111}, {80, 100}}));
}

TEST(SplineTest, TenSolverIterationsLeaveTheTangentShortOfExact) {
    PointType controls[] = {{0, 0}, {80, 0}};
    Spline spline(controls, 2);
    spline.Generate();
    // The system of the two-point spline: rows (2, 1) and (1, 2); its exact solution is 80.
    float rhs[] = {240.0f, 240.0f};
    // Solves in place. The result fits a start at 240 / 2 = 120, which is 40 off, with the error
    // halved in each of ten passes: 40 / 1024 = 0.0390625.
    spline.MatrixSolve(rhs);
    EXPECT_EQ(rhs[0], 80.0390625f);
    EXPECT_EQ(rhs[1], 80.0390625f);
}

TEST(SplineTest, SamplesAreAppendedAfterTheGivenCount) {
    PointType controls[] = {{0, 0}, {5, -3}, {-95, 27}};
    Spline spline(controls, 3);
    spline.Generate();
    EXPECT_EQ(spline.GetCurvePointCount(), 2 + 13);
    std::vector<PointType> out(20, PointType{-1, -1});
    // The count is both input and output: 2 + 13 samples fill entries 3 to 17, and the -1 markers
    // on either side must survive.
    int count = 3;
    spline.GetCurve(out.data(), count);
    EXPECT_EQ(count, 3 + 15);
    EXPECT_EQ(out[2], (PointType{-1, -1}));
    EXPECT_EQ(out[3], (PointType{0, 0}));
    EXPECT_EQ(out[4], (PointType{5, -3}));
    EXPECT_EQ(out[5], (PointType{5, -3}));
    EXPECT_EQ(out[17], (PointType{-95, 27}));
    EXPECT_EQ(out[18], (PointType{-1, -1}));
}

TEST(SplineTest, FewerThanTwoPointsGiveNothing) {
    PointType one[] = {{4, 4}};
    Spline spline(one, 1);
    spline.Generate();
    int count = 0;
    // A null buffer is fine here because nothing is written.
    spline.GetCurve(nullptr, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(spline.GetCurvePointCount(), 0);
}

}  // namespace
