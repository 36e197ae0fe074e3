#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Pulls back a little first, then speeds into the end.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* inner) { return wrapping<EaseBackIn>(inner); }

    ActionEase* reverse() const override;  // a back-out ease of the inner action's reverse

protected:
    float ease(float progress) const override;

private:
    friend class ActionEase;
    using ActionEase::ActionEase;
};

}  // namespace platform
