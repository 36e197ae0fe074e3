#pragma once

#include <cstddef>
#include <vector>

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Runs its parts one after the other: each part is started when the one before it has
// ended, on the sequence's target, and stopped when its turn is over. Parts that take no
// time (callbacks, zero delays) act as soon as their turn comes. Stopping the sequence
// stops the part that is running. A part may stop or restart the sequence from inside.
class Sequence : public ActionInterval {
public:
    static Sequence* create(FiniteTimeAction* first, FiniteTimeAction* second) { return create({first, second}); }
    // nullptr for an empty list or one that holds a nullptr.
    static Sequence* create(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    // The parts' reverses in the opposite order; nullptr when a part has none.
    Sequence* reverse() const override;

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& parts);

    std::vector<RefPtr<FiniteTimeAction>> mParts;
    std::vector<float> mStarts;  // each part's start, in seconds from the sequence's start
    std::size_t mCurrent = 0;
    bool mCurrentStarted = false;
    unsigned mRun = 0;  // changes with every start and stop, so a part's callback can be noticed
};

}  // namespace platform
