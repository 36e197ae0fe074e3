/*
 * Moves a node by an offset, working out each position from the start so that rounding does not
 * build up over the frames.
 */
#include "platform/actions/MoveBy.h"

#include "platform/scene/Node.h"

namespace platform {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return autoreleasedIfInitialised(new MoveBy(delta), duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStart = target->getPosition();
}

// From (10, 0) with a delta of (20, 0), progress 0.5 gives (20, 0).
void MoveBy::update(float progress) { mTarget->setPosition(mStart + mDelta * progress); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), Vec2{} - mDelta); }

}  // namespace platform
