/*
 * Samples a cubic Hermite curve into whole-pixel points. PutCurve must come first, as it stores
 * the chord and end tangents and sets the step count; GetCurve then appends GetPointCount() points
 * to the caller's array, which must have room for them.
 */
#include "gameplay/Curve.h"

#include "gameplay/SplineMath.h"
#include "gameplay/SplineMax.h"

void Curve::PutCurve(float chordX, float chordY, float startX, float startY, float endX, float endY) {
    mChordX = chordX;
    mChordY = chordY;
    mStartX = startX;
    mStartY = startY;
    mEndX = endX;
    mEndY = endY;
    const int extentX = SplineAbs(SplineTrunc(chordX));
    const int extentY = SplineAbs(SplineTrunc(chordY));
    // About one step per 8 pixels of the longer side: a chord of (50, -20) gives 6 steps, hence 7
    // points.
    mSteps = SplineMax(extentX, extentY) / 8;
}

int Curve::GetPointCount() const { return (mSteps == 0 ? 1 : mSteps) + 1; }

void Curve::GetCurve(float x, float y, PointType* out, int& count) {
    if (mSteps == 0) mSteps = 1;
    out[count++] = {SplineTrunc(x), SplineTrunc(y)};
    // Single precision and this order of operations: the samples must come out to the pixel.
    const float stepSize = 1.0f / static_cast<float>(mSteps);
    for (int s = 1; s <= mSteps; ++s) {
        const float t = stepSize * static_cast<float>(s);
        // At t = 1 this weight is 1 and the others 0, so the curve ends at start plus chord.
        const float h1 = t * t * (3.0f - (t + t));
        const float h2 = (t - 1.0f) * t * (t - 1.0f);
        const float h3 = t * t * (t - 1.0f);
        out[count++] = {SplineTrunc(((mChordX * h1 + x) + mStartX * h2) + mEndX * h3),
                        SplineTrunc(((mChordY * h1 + y) + mStartY * h2) + mEndY * h3)};
    }
}
