#include "gameplay/Tract.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "YIVExtensions/YIVCommon/Settings/CfgConfig.h"
#include "gameplay/Spline.h"
#include "gameplay/SplineMath.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"

namespace {

const char* const kLogTag = "Tract";
constexpr int kHeaderLines = 3;

// One number as "%d" reads it (leading blanks, sign, digits), refusing what int cannot hold.
bool ReadNumber(const char*& cursor, int& value) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const long number = std::strtol(cursor, &end, 10);
    // The int bounds matter where long has 64 bits. On failure neither `cursor` nor `value` has
    // changed.
    if (end == cursor || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) return false;
    value = static_cast<int>(number);
    cursor = end;
    return true;
}

// "%d,%d": a blank may follow the comma, not precede it; what follows the second number is ignored.
bool ReadPoint(const char* line, int& x, int& y) {
    const char* cursor = line;
    if (!ReadNumber(cursor, x) || *cursor != ',') return false;
    ++cursor;
    return ReadNumber(cursor, y);
}

}  // namespace

bool Tract::LoadTract(short kind, short number) {
    const char* format = kind == 1 ? "Raw/qvob%02d.tract" : kind == 2 ? "Raw/qvcolt%02d.tract" : nullptr;
    // An unknown kind returns before anything is changed, so a path loaded earlier stays in place.
    if (format == nullptr) {
        platform::Log::debug(kLogTag, "tract kind %d is neither 1 (obstacles) nor 2 (collectables)", kind);
        return false;
    }
    // Kind 1 with number 7 gives "Raw/qvob07.tract". The longest possible name, kind 2 with
    // -32768, has 22 characters and fits.
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, format, number);
    mFileName = fileName;
    // Dropped before the reading starts, so a failed load does not leave the previous path in use
    // under the new file name.
    mTractPoints.clear();
    if (!ReadControlPoints(fileName)) return false;
    GenerateCurve();
    // GenerateCurve returns nothing; an empty list is how it reports failure.
    return !mTractPoints.empty();
}

bool Tract::ReadControlPoints(const char* fileName) {
    mCtrlPoints.clear();
    CfgConfig reader;
    reader.CFG_OpenFile(fileName);
    char group[] = "[GENERAL]";
    char entry[] = "noofPoints";
    const int count = std::max<int>(reader.CFG_GetPrivateProfileStringInt(group, entry), 0);
    // A missing file has been reported by the reader; a file that is there says why it gives no path.
    if (count == 0 && platform::FileUtils::shared().isFileExist(fileName)) {
        platform::Log::debug(kLogTag, "%s: \"noofPoints\" under [GENERAL] is absent or not above 0; the path stays empty",
                             fileName);
        return false;
    }
    for (int i = 0; i < kHeaderLines; ++i) reader.CFG_GetPrivateProfileStringFileData();

    const float height = platform::Director::shared().getWinSize().height;
    for (int i = 0; i < count; ++i) {
        const char* line = reader.CFG_GetPrivateProfileStringFileData();
        if (line == nullptr) {
            platform::Log::debug(kLogTag, "%s: %d point lines, \"noofPoints\" says %d; the path stays empty", fileName,
                                 i, count);
            mCtrlPoints.clear();
            return false;
        }
        int x = 0;
        int y = 0;
        if (!ReadPoint(line, x, y)) {
            platform::Log::debug(kLogTag, "%s: point line %d \"%s\" does not hold two numbers; the path stays empty",
                                 fileName, i + 1, line);
            mCtrlPoints.clear();
            return false;
        }
        // Tract files count y from the top; the screen counts it from the bottom.
        mCtrlPoints.push_back({x, SplineTrunc(height - static_cast<float>(y))});
    }
    return true;
}

void Tract::GenerateCurve() {
    mTractPoints.clear();
    const int n = getnoCtrlpoints();
    // No points at all is what a missing file or count gives, which the reader has already
    // reported; only a single point needs a word of its own.
    if (n == 1)
        platform::Log::debug(kLogTag, "%s: a path needs two control points, it has 1; the path stays empty",
                             mFileName.c_str());
    if (n < 2) return;
    // Two equal neighbours (as the spline sees them, in float) make a chord of length 0,
    // which the chord ratios divide by.
    for (int i = 0; i + 1 < n; ++i) {
        const PointType& a = mCtrlPoints[i];
        const PointType& b = mCtrlPoints[i + 1];
        if (static_cast<float>(a.x) == static_cast<float>(b.x) && static_cast<float>(a.y) == static_cast<float>(b.y)) {
            platform::Log::debug(kLogTag, "%s: control points %d and %d are the same point; the path stays empty",
                                 mFileName.c_str(), i + 1, i + 2);
            return;
        }
    }
    Spline spline(mCtrlPoints.data(), n);
    spline.Generate();
    // Counted before sampling, because Spline::GetCurve writes to a plain array without knowing
    // its size. Paths above the limit are given up here, so a buffer of kMaxTractPoints is large
    // enough for the rest.
    const std::int64_t total = spline.GetCurvePointCount();
    if (total > kMaxTractPoints) {
        platform::Log::debug(kLogTag, "%s: the path would have %lld points, more than %d; the path stays empty",
                             mFileName.c_str(), static_cast<long long>(total), kMaxTractPoints);
        return;
    }
    std::vector<PointType> scratch(kMaxTractPoints);
    int count = 0;
    spline.GetCurve(scratch.data(), count);
    // Only the first `count` entries were written; the rest of the buffer is filler.
    mTractPoints.assign(scratch.begin(), scratch.begin() + count);
}

PointType Tract::PointAt(int index) const {
    if (mTractPoints.empty()) return {0, 0};
    // Clamped at both ends: on a path of 100 points, index -1 gives point 0 and index 150 gives
    // point 99.
    return mTractPoints[std::clamp(index, 0, getnoTractpoints() - 1)];
}

PointType Tract::getCurTractPointInIndex(short index) const { return PointAt(index); }

void Tract::getCurTractPoint(PointType* out, short index, short step) const {
    out[0] = PointAt(index);
    // The sum is an int, so it cannot wrap like a short. Near the end of the path it is clamped,
    // and both results can be the same point.
    out[1] = PointAt(index + step);
}

// Returns 0 for a bad index and for a control point that is not found, as well as for one at the
// very start; callers cannot tell these apart.
short Tract::getNoOfPointsTillCtrlPoint(short ctrlIndex) const {
    if (ctrlIndex < 0 || ctrlIndex >= getnoCtrlpoints()) return 0;
    // An exact match on both coordinates, which relies on the samples containing the control
    // points themselves. If a point occurs twice, the first position counts.
    const auto found = std::find(mTractPoints.begin(), mTractPoints.end(), mCtrlPoints[ctrlIndex]);
    return found == mTractPoints.end() ? 0 : static_cast<short>(found - mTractPoints.begin());
}

// Finds the first point whose x is greater than that of `p`; y plays no part. For x values 10, 20,
// 30 and a `p` at 20 the result is 2. When no point lies further right, the result is the number
// of points, one past the last valid index.
int Tract::GetIndexOfCurPoint(PointType* p) const {
    const auto found =
        std::find_if(mTractPoints.begin(), mTractPoints.end(), [p](const PointType& point) { return point.x > p->x; });
    return static_cast<int>(found - mTractPoints.begin());
}
