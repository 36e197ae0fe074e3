// Tract files: the control points read and the dense path built from them, then walked as
// the obstacles walk it.
#include <cstddef>
#include <cstdint>

#include "FuzzPlatform.h"
#include "gameplay/Tract.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    FuzzPlatform::write("Raw/qvob01.tract", FuzzPlatform::text(data, size));
    Tract tract;
    if (!tract.LoadTract(1, 1)) return 0;
    PointType pair[2];
    for (short i = 0; i < tract.getnoCtrlpoints(); ++i) tract.getNoOfPointsTillCtrlPoint(i);
    for (int i = 0; i < tract.getnoTractpoints(); i += 97) {
        tract.getCurTractPoint(pair, static_cast<short>(i), 3);
        PointType point = tract.getCurTractPointInIndex(static_cast<short>(i));
        tract.GetIndexOfCurPoint(&point);
    }
    return 0;
}
