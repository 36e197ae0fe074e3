/*
 * Builds animations with their delays and loop count already brought into range and the delay
 * total summed once, so that players can use the values directly.
 */
#include "platform/render/Animation.h"

#include <utility>

namespace platform {

Animation* Animation::create(std::vector<Frame> frames, float delayPerUnit, int loops) {
    return autoreleased(new Animation(std::move(frames), delayPerUnit, loops));
}

Animation::Animation(std::vector<Frame> frames, float delayPerUnit, int loops)
    : mFrames(std::move(frames)), mDelayPerUnit(delayPerUnit > 0 ? delayPerUnit : 0), mLoops(loops > 1 ? loops : 1) {
    for (Frame& frame : mFrames) {
        // The negated test also turns a NaN delay into 0.
        if (!(frame.delayUnits > 0)) frame.delayUnits = 0;
        mTotalDelayUnits += frame.delayUnits;
    }
}

}  // namespace platform
