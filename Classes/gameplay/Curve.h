#pragma once

#include "gameplay/PointType.h"

// One cubic segment between two neighbouring control points, sampled at about 8 pixels
// along its dominant axis.
class Curve {
public:
    Curve() = default;
    virtual ~Curve() = default;

    void PutCurve(float chordX, float chordY, float startX, float startY, float endX, float endY);
    // Appends the segment's samples, its start (x, y) and its end included, to `out` from
    // index `count` on, and advances `count` past them.
    void GetCurve(float x, float y, PointType* out, int& count);
    // How many points GetCurve appends for the segment loaded last.
    int GetPointCount() const;

private:
    float mChordX = 0;
    float mChordY = 0;
    float mStartX = 0;
    float mStartY = 0;
    float mEndX = 0;
    float mEndY = 0;
    int mSteps = 0;
};
