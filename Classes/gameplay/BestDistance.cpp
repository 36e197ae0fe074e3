/*
 * Wraps one integer in the data store. Stored turns the sentinel default into "no best", and
 * Record builds on it to write improvements only: after 300, another 300 changes nothing.
 */
#include "gameplay/BestDistance.h"

#include <limits>

#include "YIVExtensions/YIVCommon/Storage/CDataStorage.h"

namespace {

constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min();

}  // namespace

std::optional<std::int32_t> BestDistance::Stored() {
    const std::int32_t best = CDataStorage::getInteger(kKey, kNone);
    if (best == kNone) return std::nullopt;
    return best;
}

bool BestDistance::Record(std::int32_t distance) {
    const std::optional<std::int32_t> best = Stored();
    if (best && distance <= *best) return false;
    CDataStorage::setInteger(kKey, distance);
    return best.has_value();
}
