#pragma once

#include <cmath>
#include <optional>

#include "platform/io/PlistValue.h"

namespace platform {

// The value of an <integer> or <real> entry holding a finite number; nothing for a missing
// entry, another kind (a string, a dictionary) or a NaN or infinity, which would otherwise
// read as 0 or poison every sum it joins.
inline std::optional<float> plistNumber(const PlistValue* value) {
    if (!value || (value->kind() != PlistValue::Kind::Integer && value->kind() != PlistValue::Kind::Real))
        return std::nullopt;
    float number = value->floatValue();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace platform
