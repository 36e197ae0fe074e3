#pragma once

#include "platform/scene/Action.h"

namespace platform {

// An action that ends after a known time; sequences lay their parts out by it.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return mDuration; }
    // Negative and NaN durations become 0.
    void setDuration(float duration) { mDuration = duration > 0 ? duration : 0; }

private:
    float mDuration = 0;
};

}  // namespace platform
