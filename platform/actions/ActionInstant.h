#pragma once

#include "platform/actions/FiniteTimeAction.h"

namespace platform {

// An action that takes no time: it acts once, at its first step or, inside a sequence,
// when its turn comes, and is then done. Further updates before a restart do nothing.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float progress) final;
    bool isDone() const override { return mDone; }

protected:
    ActionInstant() = default;
    virtual void execute() = 0;

private:
    bool mDone = false;
};

}  // namespace platform
