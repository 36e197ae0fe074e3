/*
 * Keeps named animations in one map, inside a single instance built on the first call to shared().
 * Adding a null animation changes nothing, so an earlier entry of that name stays.
 */
#include "platform/render/AnimationCache.h"

namespace platform {

AnimationCache& AnimationCache::shared() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) mAnimations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto found = mAnimations.find(name);
    return found == mAnimations.end() ? nullptr : found->second.get();
}

}  // namespace platform
