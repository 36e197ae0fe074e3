#pragma once

#include <cstdint>

// The user data of a sprite that is animated with tracking: the tag of the tracked
// animation last started on it (0 before the first). The sprite's owner creates and keeps it.
struct AnimationRecord {
    std::int32_t mTag = 0;
};
