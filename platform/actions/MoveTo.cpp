#include "platform/actions/MoveTo.h"

#include "platform/scene/Node.h"

namespace platform {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return autoreleasedIfInitialised(new MoveTo(position), duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStart = target->getPosition();
}

void MoveTo::update(float progress) {
    // Progress 1 sets the end itself: start + (end - start) * 1 may miss it by a rounding.
    mTarget->setPosition(progress == 1 ? mEnd : mStart + (mEnd - mStart) * progress);
}

}  // namespace platform
