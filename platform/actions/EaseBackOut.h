#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Rushes past the end a little, then settles back onto it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* inner) { return wrapping<EaseBackOut>(inner); }

    ActionEase* reverse() const override;  // a back-in ease of the inner action's reverse

protected:
    float ease(float progress) const override;

private:
    friend class ActionEase;
    using ActionEase::ActionEase;
};

}  // namespace platform
