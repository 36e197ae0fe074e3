#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Action.h"

namespace platform {

// Runs an interval action over and over until stopped. Each time the inner action ends
// it is stopped and started again, and the time left over from the frame that ended it
// goes into the new cycle, so cycles keep to their length however frames fall. A long
// frame may run several whole cycles; a zero-length action runs one cycle per frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* inner);  // nullptr without an inner action

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* reverse() const override;  // repeats the inner action's reverse

    ActionInterval* getInnerAction() const { return mInner.get(); }

private:
    explicit RepeatForever(ActionInterval* inner) : mInner(inner) {}

    RefPtr<ActionInterval> mInner;
    unsigned mRun = 0;  // changes with every start and stop, so a callback inside can be noticed
};

}  // namespace platform
