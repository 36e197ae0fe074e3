/*
 * Keeps the clock of timed actions, which startWithTarget() sets back to zero for another run.
 */
#include "platform/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool ActionInterval::initWithDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0) return false;
    setDuration(duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mElapsed = 0;
    mStepped = false;
}

void ActionInterval::step(float dt) {
    mElapsed += dt;
    mStepped = true;
    const float duration = getDuration();
    // With a duration of 2, an elapsed 0.5 gives 0.25 and 2.1 gives 1.
    update(duration > 0 ? std::clamp(mElapsed / duration, 0.0f, 1.0f) : 1.0f);
}

// Without mStepped a zero duration would count as done before its update(1).
bool ActionInterval::isDone() const { return mStepped && mElapsed >= getDuration(); }

}  // namespace platform
