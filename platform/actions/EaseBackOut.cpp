#include "platform/actions/EaseBackOut.h"

#include "platform/actions/EaseBackIn.h"

namespace platform {

float EaseBackOut::ease(float t) const {
    // The ends are given back as they are rather than left to the polynomial's rounding.
    if (t == 0 || t == 1) return t;
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

ActionEase* EaseBackOut::reverse() const { return EaseBackIn::create(reversedInner()); }

}  // namespace platform
