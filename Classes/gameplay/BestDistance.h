#pragma once

#include <cstdint>
#include <optional>

// The longest distance of all finished runs, kept through CDataStorage under the key
// "BestDistance" so that it outlives the process, on every host. The store answers its
// default, the lowest 32-bit integer, when it holds no best: no run gets down there, since
// a hit costs at most 50 and a run has a handful of lives. A best below zero is a best like
// any other.
class BestDistance {
public:
    static constexpr const char* kKey = "BestDistance";

    // The stored best, or none before the first finished run (or when the store is lost).
    static std::optional<std::int32_t> Stored();

    // A finished run: stores its distance when it beats the stored best or there is none
    // yet. True only when it beat an earlier best; the very first run has none to beat.
    static bool Record(std::int32_t distance);
};
