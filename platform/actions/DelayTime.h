#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Does nothing for its duration: a pause inside a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    DelayTime* reverse() const override;  // a delay of the same length

private:
    DelayTime() = default;
};

}  // namespace platform
