/*
 * Plays a list of actions as one interval. The constructor turns the parts' durations into start
 * times; update converts progress to seconds, ends the parts whose successor is due and updates
 * the one then current. The current part moves only forward until the sequence is started again,
 * and mRun tells update that a part stopped or restarted the sequence during a call.
 */
#include "platform/actions/Sequence.h"

#include <algorithm>

namespace platform {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& parts) {
    if (parts.empty() || std::find(parts.begin(), parts.end(), nullptr) != parts.end()) return nullptr;
    auto* sequence = new Sequence(parts);
    return autoreleasedIfInitialised(sequence, sequence->mStarts.back() + parts.back()->getDuration());
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& parts) {
    float start = 0;
    for (FiniteTimeAction* part : parts) {
        mParts.emplace_back(part);
        mStarts.push_back(start);
        start += part->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    if (mCurrentStarted) stop();
    ActionInterval::startWithTarget(target);
    mCurrent = 0;
    ++mRun;
}

void Sequence::stop() {
    ++mRun;
    if (mCurrentStarted) {
        // Cleared before the call, so a part that stops the sequence from within its own stop is
        // not stopped twice.
        mCurrentStarted = false;
        mParts[mCurrent]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    // A part may stop the sequence (a callback stopping its node's actions) or restart it;
    // from then on this call must not touch the parts any more.
    const unsigned run = mRun;
    // Parts of 1, 0 and 2 seconds start at 0, 1 and 1: progress 0.5 is second 1.5, which ends the
    // first two and gives the third 0.25.
    const float time = progress * getDuration();
    for (;;) {
        FiniteTimeAction* part = mParts[mCurrent].get();
        if (!mCurrentStarted) {
            mCurrentStarted = true;
            part->startWithTarget(mTarget);
            if (run != mRun) return;
        }
        const float start = mStarts[mCurrent];
        const float duration = part->getDuration();
        const bool last = mCurrent + 1 == mParts.size();
        if (!last && time >= mStarts[mCurrent + 1]) {
            part->update(1);
            if (run != mRun) return;
            mCurrentStarted = false;
            part->stop();
            if (run != mRun) return;
            ++mCurrent;
            continue;
        }
        // A zero length cannot be divided by, and the last part must end on exactly 1, not on a
        // rounded quotient.
        if (duration == 0 || (last && progress == 1)) {
            if (time >= start) part->update(1);
        } else {
            part->update((time - start) / duration);
        }
        return;
    }
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = mParts.rbegin(); it != mParts.rend(); ++it) {
        auto* part = dynamic_cast<FiniteTimeAction*>((*it)->reverse());
        if (!part) return nullptr;
        reversed.push_back(part);
    }
    return create(reversed);
}

}  // namespace platform
