#pragma once

#include <string>
#include <vector>

#include "gameplay/PointType.h"

// One path for obstacles or collectables: a few control points from a tract file turned
// into a dense point list that moving objects step through by index. A tract whose file is
// missing or unusable keeps an empty path (getnoTractpoints() == 0), so that the game can
// refuse to follow it: a missing file or count is reported by the reader alone, any other
// fault by one debug-log line saying why.
class Tract {
public:
    // The most points a path may have.
    static constexpr int kMaxTractPoints = 20000;

    Tract() = default;
    virtual ~Tract() = default;

    // Kind 1 reads "Raw/qvob<number>.tract", kind 2 "Raw/qvcolt<number>.tract" (two digits).
    // True when a usable path was built.
    bool LoadTract(short kind, short number);
    void GenerateCurve();

    // The file it was read from, as the log lines name it.
    const std::string& GetFileName() const { return mFileName; }
    int getnoCtrlpoints() const { return static_cast<int>(mCtrlPoints.size()); }
    int getnoTractpoints() const { return static_cast<int>(mTractPoints.size()); }
    // The point at `index`, limited to the last one; (0, 0) on an empty path.
    PointType getCurTractPointInIndex(short index) const;
    // The points at `index` and at `index` + `step`, each limited to the last one.
    void getCurTractPoint(PointType* out, short index, short step) const;
    // Index of the first tract point on control point `ctrlIndex`, or 0.
    short getNoOfPointsTillCtrlPoint(short ctrlIndex) const;
    // Index of the first tract point right of `p`, or the number of tract points.
    int GetIndexOfCurPoint(PointType* p) const;

private:
    PointType PointAt(int index) const;
    bool ReadControlPoints(const char* fileName);

    std::vector<PointType> mCtrlPoints;
    std::vector<PointType> mTractPoints;
    std::string mFileName;  // names the tract in the log lines
};
