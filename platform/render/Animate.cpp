/*
 * Turns the progress of an interval action into the frame a sprite shows. The constructor converts
 * the delays into end points within one pass, startWithTarget remembers the sprite and its current
 * frame, and update searches the end points for the frame due. The sprite pointer is set only
 * between start and stop, and while it is null neither update nor stop touches a sprite.
 */
#include "platform/render/Animate.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"

namespace platform {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return autoreleasedIfInitialised(new Animate(animation), animation->getDuration() * animation->getLoops());
}

Animate::Animate(Animation* animation) : mAnimation(animation) {
    float total = animation->getTotalDelayUnits();
    float units = 0;
    for (const Animation::Frame& frame : animation->getFrames()) {
        units += frame.delayUnits;
        // Delays of 1, 1 and 2 units end at 0.25, 0.5 and 1. With no delay at all every frame ends
        // at 1.
        mFrameEnds.push_back(total > 0 ? units / total : 1);
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mSprite = dynamic_cast<Sprite*>(target);
    mOriginalFrame = mSprite ? mSprite->displayFrame() : nullptr;
}

void Animate::update(float progress) {
    if (!mSprite || mFrameEnds.empty()) return;
    int loops = mAnimation->getLoops();
    float passes = progress * loops;
    // The cap keeps the end inside the last pass: with 2 loops, progress 1 gives passes 2, pass 1
    // and within 1, not the start of a third pass.
    float pass = std::min(std::floor(passes), static_cast<float>(loops - 1));
    float within = passes - pass;

    // The first frame that has not ended yet; at the very end, the last one.
    auto shown = std::upper_bound(mFrameEnds.begin(), mFrameEnds.end(), within);
    // A frame whose end equals the moment is over: with ends 0.25, 0.5 and 1, a moment of 0.25
    // gives index 1.
    std::size_t index = std::min(static_cast<std::size_t>(shown - mFrameEnds.begin()), mFrameEnds.size() - 1);
    SpriteFrame* frame = mAnimation->getFrames()[index].spriteFrame.get();
    if (!mSprite->isFrameDisplayed(frame)) mSprite->setDisplayFrame(frame);
}

void Animate::stop() {
    if (mSprite && mAnimation->getRestoreOriginalFrame()) mSprite->setDisplayFrame(mOriginalFrame.get());
    // Forgotten after the restore, so a second stop does not change the sprite again.
    mSprite = nullptr;
    mOriginalFrame = nullptr;
    ActionInterval::stop();
}

Animate* Animate::reverse() const {
    std::vector<Animation::Frame> frames(mAnimation->getFrames().rbegin(), mAnimation->getFrames().rend());
    Animation* backwards = Animation::create(std::move(frames), mAnimation->getDelayPerUnit(), mAnimation->getLoops());
    backwards->setRestoreOriginalFrame(mAnimation->getRestoreOriginalFrame());
    Animate* action = create(backwards);
    // create() sets the animation's own duration; this carries over one changed by setDuration().
    action->setDuration(getDuration());
    return action;
}

}  // namespace platform
