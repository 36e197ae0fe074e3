/*
 * Interpolates the two scales independently from values read off the target to the fixed ends, so
 * a start has to come before the first update.
 */
#include "platform/actions/ScaleTo.h"

#include "platform/scene/Node.h"

namespace platform {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleasedIfInitialised(new ScaleTo(scaleX, scaleY), duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStartX = target->getScaleX();
    mStartY = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (progress == 1) {
        mTarget->setScaleX(mEndX);
        mTarget->setScaleY(mEndY);
        return;
    }
    // From 1 to 3 at progress 0.25: 1 + 2 * 0.25 = 1.5.
    mTarget->setScaleX(mStartX + (mEndX - mStartX) * progress);
    mTarget->setScaleY(mStartY + (mEndY - mStartY) * progress);
}

}  // namespace platform
