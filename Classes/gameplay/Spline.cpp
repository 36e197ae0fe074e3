/*
 * Turns control points into cubic segments and samples them through Curve. The constructor copies
 * the points into float arrays, Generate derives chords, length ratios and tangents from them, and
 * MatrixSolve runs once for x and once for y. GetCurve and GetCurvePointCount read those results,
 * so Generate has to come first: until then the chords are all zero.
 */
#include "gameplay/Spline.h"

#include <algorithm>
#include <utility>

#include "gameplay/Curve.h"
#include "gameplay/SplineMath.h"

namespace {

constexpr int kSolverIterations = 10;

}  // namespace

Spline::Spline(PointType* points, int n) : mCount(std::max(n, 0)) {
    // All arrays get n entries although there are n - 1 segments, so matrix rows and segments
    // share one index.
    for (std::vector<float>* array : {&mX, &mY, &mChordX, &mChordY, &mStartX, &mStartY, &mEndX, &mEndY, &mRatio,
                                      &mLower, &mDiagonal, &mUpper})
        array->assign(static_cast<std::size_t>(mCount), 0.0f);
    for (int i = 0; i < mCount; ++i) {
        mX[i] = static_cast<float>(points[i].x);
        mY[i] = static_cast<float>(points[i].y);
    }
}

// Whole-number length: a chord of (1, 1) gives 1. Coordinates are whole, so neighbours that differ
// as floats give at least 1 and the ratios never divide by zero.
float Spline::ChordLength(int i) const {
    return static_cast<float>(SplineSqrt(SplineTruncUnsigned(mChordX[i] * mChordX[i] + mChordY[i] * mChordY[i])));
}

void Spline::Generate() {
    const int n = mCount;
    if (n < 2) return;
    for (int i = 0; i <= n - 2; ++i) {
        mChordX[i] = mX[i + 1] - mX[i];
        mChordY[i] = mY[i + 1] - mY[i];
    }
    for (int i = 0; i <= n - 3; ++i) mRatio[i] = ChordLength(i) / ChordLength(i + 1);
    mRatio[n - 2] = 1.0f;

    const std::vector<float>& k = mRatio;
    // The first and last rows make the second derivative zero at the two ends of the path.
    mDiagonal[0] = 2.0f;
    mUpper[0] = k[0];
    // An inner row makes the second derivatives of segments j - 1 and j agree at point j, with k
    // allowing for their different lengths. For equal lengths k is 1 and the row is 1, 4, 1.
    for (int j = 1; j <= n - 2; ++j) {
        mLower[j] = 1.0f;
        mDiagonal[j] = (k[j - 1] + k[j - 1]) * (k[j - 1] + 1.0f);
        mUpper[j] = k[j - 1] * k[j - 1] * k[j];
    }
    mLower[n - 1] = 1.0f;
    mDiagonal[n - 1] = k[n - 2] + k[n - 2];

    for (auto [chord, tangent] : {std::pair{&mChordX, &mStartX}, std::pair{&mChordY, &mStartY}}) {
        const std::vector<float>& a = *chord;
        std::vector<float>& b = *tangent;
        b[0] = 3.0f * a[0];
        for (int j = 1; j <= n - 2; ++j) b[j] = 3.0f * (a[j - 1] + k[j - 1] * k[j - 1] * a[j]);
        b[n - 1] = 3.0f * a[n - 2];
        MatrixSolve(b.data());
    }

    for (int i = 0; i <= n - 2; ++i) {
        // The next point's tangent rescaled to this segment's length: with lengths 10 and 20, k is
        // 0.5 and halves it, which keeps the first derivative continuous across the joint.
        mEndX[i] = k[i] * mStartX[i + 1];
        mEndY[i] = k[i] * mStartY[i + 1];
    }
}

void Spline::MatrixSolve(float* rhs) {
    const int n = mCount;
    if (n < 2) return;
    std::vector<float> p(static_cast<std::size_t>(n));
    // The first guess ignores the neighbours.
    for (int i = 0; i < n; ++i) p[i] = rhs[i] / mDiagonal[i];
    std::vector<float> q = p;
    // Each pass computes p from the previous pass in q alone, so row order does not matter. The
    // number of passes is fixed, with no test of how close the result is.
    for (int iteration = 0; iteration < kSolverIterations; ++iteration) {
        p[0] = (rhs[0] - mUpper[0] * q[1]) / mDiagonal[0];
        for (int j = 1; j <= n - 2; ++j)
            p[j] = (rhs[j] - mLower[j] * q[j - 1] - mUpper[j] * q[j + 1]) / mDiagonal[j];
        p[n - 1] = (rhs[n - 1] - mLower[n - 1] * q[n - 2]) / mDiagonal[n - 1];
        q = p;
    }
    std::copy(p.begin(), p.end(), rhs);
}

void Spline::GetCurve(PointType* out, int& count) {
    Curve curve;
    for (int i = 0; i <= mCount - 2; ++i) {
        curve.PutCurve(mChordX[i], mChordY[i], mStartX[i], mStartY[i], mEndX[i], mEndY[i]);
        curve.GetCurve(mX[i], mY[i], out, count);
    }
}

std::int64_t Spline::GetCurvePointCount() const {
    std::int64_t total = 0;
    Curve curve;
    for (int i = 0; i <= mCount - 2; ++i) {
        // The tangents are passed as 0, so this total matches GetCurve only as long as Curve takes
        // its number of points from the chord alone.
        curve.PutCurve(mChordX[i], mChordY[i], 0, 0, 0, 0);
        total += curve.GetPointCount();
    }
    return total;
}
