#include "platform/actions/EaseBackIn.h"

#include "platform/actions/EaseBackOut.h"

namespace platform {

float EaseBackIn::ease(float t) const {
    // The ends are given back as they are rather than left to the polynomial's rounding.
    if (t == 0 || t == 1) return t;
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

ActionEase* EaseBackIn::reverse() const { return EaseBackOut::create(reversedInner()); }

}  // namespace platform
