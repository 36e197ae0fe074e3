#pragma once

#include <vector>

#include "YIVExtensions/YIVCommon/ResourceSets/ResourceData.h"
#include "platform/base/RefPtr.h"

// Chooses, once, the resource set that fits the window best and makes it the root of every
// later asset read, with its size as the design resolution (shown whole, scaled
// uniformly). A set whose aspect ratio equals the window's wins at once; otherwise the set
// whose larger scale ratio is nearest to 1 (the earlier one on a tie).
//
// There is always a selection: folders whose "res.cfg" cannot be read or gives no positive
// ResWidth and ResHeight are skipped; with no usable window size, or no set within reach,
// the first usable set is taken; with no usable set at all, the asset root is used with the
// window size as the design size. Each such fallback is one log line.
class TargetResourceUtil {
public:
    static TargetResourceUtil* sharedTargetResUtil();

    // Resolves on the first call; the same selection afterwards. Never nullptr.
    ResourceData* getSelectedResourceData();
    // A candidate per folder with a usable "res.cfg", in the Java side's order.
    std::vector<platform::RefPtr<ResourceData>> getListOfAvailableResources();
    void resolveBestResource();

    // Forgets the singleton and its selection (for tests).
    static void reset();

private:
    TargetResourceUtil() = default;

    ResourceData* chooseAmong(const std::vector<platform::RefPtr<ResourceData>>& candidates);
    void apply(ResourceData* selected);

    platform::RefPtr<ResourceData> mSelected;
};
