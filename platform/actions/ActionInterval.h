#pragma once

#include "platform/actions/FiniteTimeAction.h"

namespace platform {

// An action spread over its duration: every step adds the frame time to the elapsed time
// and calls update() with the progress, from just above 0 up to exactly 1. The first step
// after the start already counts its own time; a zero duration finishes at the first step.
// Game code derives from it: construct, initWithDuration(), then override update().
class ActionInterval : public FiniteTimeAction {
public:
    // False, leaving the action unchanged, for a negative or non-finite duration.
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const { return mElapsed; }

protected:
    ActionInterval() = default;

    // Hands a new action to the autorelease pool once initWithDuration() accepts the
    // duration; otherwise destroys it and gives nullptr.
    template <class T>
    static T* autoreleasedIfInitialised(T* action, float duration) {
        if (!action->initWithDuration(duration)) {
            action->release();
            return nullptr;
        }
        return autoreleased(action);
    }

private:
    float mElapsed = 0;
    bool mStepped = false;
};

}  // namespace platform
