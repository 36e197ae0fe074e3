#pragma once

#include <vector>

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Animation.h"
#include "platform/render/SpriteFrame.h"

namespace platform {

class Sprite;

// Plays a frame animation on a sprite: each frame is shown for its share of the
// duration, the frames run through as many times as the animation loops, and the sprite
// gets its earlier frame back when the action stops if the animation asks for it. The
// duration starts as the animation's (one pass times the loops); setDuration() stretches
// or squeezes every frame alike. On a target that is not a sprite it does nothing.
class Animate : public ActionInterval {
public:
    // Autoreleased; nullptr without an animation.
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return mAnimation.get(); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    // The frames backwards, with the same loops, restoring and duration.
    Animate* reverse() const override;

private:
    explicit Animate(Animation* animation);

    RefPtr<Animation> mAnimation;
    std::vector<float> mFrameEnds;  // where each frame ends within one pass, 0 to 1
    Sprite* mSprite = nullptr;      // the target, when it is a sprite
    RefPtr<SpriteFrame> mOriginalFrame;
};

}  // namespace platform
