#pragma once

// The larger of the two; on a tie, `b`.
template <typename T>
const T& SplineMax(const T& a, const T& b) {
    return a > b ? a : b;
}
