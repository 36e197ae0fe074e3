#include "platform/actions/RepeatForever.h"

namespace platform {

RepeatForever* RepeatForever::create(ActionInterval* inner) {
    if (!inner) return nullptr;
    return autoreleased(new RepeatForever(inner));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++mRun;
    mInner->startWithTarget(target);
}

void RepeatForever::stop() {
    ++mRun;
    mInner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    const unsigned run = mRun;
    mInner->step(dt);
    while (run == mRun && mInner->isDone()) {
        const float extra = mInner->getElapsed() - mInner->getDuration();
        mInner->stop();
        if (run != mRun) return;
        mInner->startWithTarget(mTarget);
        if (run != mRun) return;
        // A cycle that uses up none of the leftover (zero length, or too short to change
        // it) would spin here forever: it runs again at the next frame instead.
        const float duration = mInner->getDuration();
        if (duration == 0 || extra - duration == extra) return;
        mInner->step(extra);
    }
}

RepeatForever* RepeatForever::reverse() const {
    return create(dynamic_cast<ActionInterval*>(mInner->reverse()));
}

}  // namespace platform
