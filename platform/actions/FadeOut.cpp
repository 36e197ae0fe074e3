#include "platform/actions/FadeOut.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

FadeOut* FadeOut::create(float duration) { return autoreleasedIfInitialised(new FadeOut, duration); }

void FadeOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStart = target->getOpacity();
}

void FadeOut::update(float progress) {
    // An ease may swing the progress outside 0..1; the opacity stays in its range.
    const float opacity = std::clamp(mStart * (1 - progress), 0.0f, 255.0f);
    mTarget->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
}

}  // namespace platform
