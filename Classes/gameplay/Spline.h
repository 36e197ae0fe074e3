#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/PointType.h"

// A smooth curve through n control points (n at least 2, no two neighbours equal): one
// cubic segment per pair of neighbours, with tangents solved for continuity of the first and
// second derivative. Created, generated, sampled once and deleted.
class Spline {
public:
    Spline(PointType* points, int n);
    virtual ~Spline() = default;

    void Generate();
    // Ten simultaneous-update iterations on the tridiagonal system; the solution replaces `rhs`.
    void MatrixSolve(float* rhs);
    // Appends every segment's samples to `out` from index `count` on; see Curve::GetCurve.
    void GetCurve(PointType* out, int& count);
    // How many points GetCurve appends (after Generate), so that a caller can make room first.
    std::int64_t GetCurvePointCount() const;

private:
    float ChordLength(int i) const;

    std::vector<float> mX;
    std::vector<float> mY;
    std::vector<float> mChordX;
    std::vector<float> mChordY;
    std::vector<float> mStartX;
    std::vector<float> mStartY;
    std::vector<float> mEndX;
    std::vector<float> mEndY;
    std::vector<float> mRatio;
    std::vector<float> mLower;
    std::vector<float> mDiagonal;
    std::vector<float> mUpper;
    int mCount;
};
