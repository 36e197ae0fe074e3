#include "gameplay/CAnimation.h"

#include <cstdint>

#include "YIVExtensions/YIVCommon/Common/YivAssert.h"
#include "gameplay/AnimationRecord.h"
#include "platform/actions/CallFuncND.h"
#include "platform/actions/Sequence.h"
#include "platform/base/Log.h"
#include "platform/render/Animate.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/Sprite.h"

using namespace platform;

namespace {
const char* const kLogTag = "CAnimation";
const char* const kSource = "Classes/gameplay/CAnimation";
}  // namespace

void CAnimation::animate(const char* name, int tag, Sprite* sprite, bool track) {
    run(name, tag, sprite, track, nullptr);
}

void CAnimation::animate(const char* name, int tag, Sprite* sprite, Ref* target, NodeDataHandler handler, bool track,
                         bool reverse) {
    const Completion completion{target, handler, std::nullopt, reverse};
    run(name, tag, sprite, track, &completion);
}

void CAnimation::animate(const char* name, int tag, Sprite* sprite, Ref* target, NodeDataHandler handler,
                         float duration, bool track, bool reverse) {
    const Completion completion{target, handler, duration, reverse};
    run(name, tag, sprite, track, &completion);
}

void CAnimation::run(const char* name, int tag, Sprite* sprite, bool track, const Completion* completion) {
    const char* shownName = name ? name : "(no name)";
    if (!sprite) {
        Log::debug(kLogTag, "No sprite to play animation %s on", shownName);
        return;
    }
    if (track) {
        auto* record = static_cast<AnimationRecord*>(sprite->getUserData());
        if (yiv::YivAssert::check(record == nullptr, kSource, "animate")) return;
        if (record->mTag == tag) return;  // already on the sprite: not restarted
        sprite->stopActionByTag(record->mTag);
        if (completion) sprite->stopAllActions();
        record->mTag = tag;
    } else {
        sprite->stopAllActions();
    }

    // The sprite has been cleared for the new animation either way; one that cannot be
    // found or played leaves it still, on the frame it showed last.
    Animation* animation = name ? AnimationCache::shared().getAnimation(name) : nullptr;
    if (!animation) {
        Log::debug(kLogTag, "Animation %s is not in the animation cache", shownName);
        return;
    }
    Animate* animate = Animate::create(animation);
    FiniteTimeAction* action = animate;
    if (animate && completion) {
        if (completion->duration) animate->setDuration(*completion->duration);
        if (completion->reverse) action = animate->reverse();
        void* data = reinterpret_cast<void*>(static_cast<std::intptr_t>(tag));
        if (CallFuncND* call = CallFuncND::create(completion->target, completion->handler, data))
            action = Sequence::create(action, call);
    }
    // Actions refuse a duration that never ends.
    if (!action) {
        Log::debug(kLogTag, "Animation %s cannot be played", shownName);
        return;
    }
    // The action that runs carries the tag, so that a later tracked call can cut it,
    // completion sequence and all.
    action->setTag(tag);
    sprite->runAction(action);
}
