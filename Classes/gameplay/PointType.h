#pragma once

#include <cstdint>

// A point in pixels. Lists of points are plain arrays with a separate count.
struct PointType {
    std::int32_t x;
    std::int32_t y;

    friend bool operator==(const PointType&, const PointType&) = default;
};
