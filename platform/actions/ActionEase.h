#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Runs an interval action with its progress bent by a curve; the curve keeps 0 and 1
// where they are so the inner action still starts and lands on its own values.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    ActionInterval* getInnerAction() const { return mInner.get(); }

protected:
    // How far the back curves swing past their ends.
    static constexpr float kBackOvershoot = 1.70158f;

    explicit ActionEase(ActionInterval* inner) : mInner(inner) {}
    virtual float ease(float progress) const = 0;

    // The new ease of type T around `inner`, autoreleased; nullptr without an inner action.
    template <class T>
    static T* wrapping(ActionInterval* inner) {
        return inner ? autoreleasedIfInitialised(new T(inner), inner->getDuration()) : nullptr;
    }
    // The inner action's reverse when it is an interval action, else nullptr.
    ActionInterval* reversedInner() const;

private:
    RefPtr<ActionInterval> mInner;
};

}  // namespace platform
