#pragma once

#include <map>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/render/Animation.h"

namespace platform {

// Frame animations by name, shared by the whole program; the cache keeps a reference to
// each until it is removed.
class AnimationCache {
public:
    static AnimationCache& shared();

    // Stores `animation` under `name`, replacing any earlier one.
    void addAnimation(Animation* animation, const std::string& name);
    // nullptr when there is none of that name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name) { mAnimations.erase(name); }
    void removeAll() { mAnimations.clear(); }

private:
    std::map<std::string, RefPtr<Animation>> mAnimations;
};

}  // namespace platform
