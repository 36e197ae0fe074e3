/*
 * Drives the inner action through update() with the bent progress and never calls its step(), so
 * the outer action alone keeps the time.
 */
#include "platform/actions/ActionEase.h"

namespace platform {

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mInner->startWithTarget(target);
}

void ActionEase::stop() {
    mInner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress) { mInner->update(ease(progress)); }

ActionInterval* ActionEase::reversedInner() const {
    return dynamic_cast<ActionInterval*>(mInner->reverse());
}

}  // namespace platform
