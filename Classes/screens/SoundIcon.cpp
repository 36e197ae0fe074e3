/*
 * Switches a sound button's icon between its two cached sprite frames; the caller passes the mute
 * state, and nothing is remembered here.
 */
#include "screens/SoundIcon.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace screens {

void showSoundIcon(platform::Node* button, bool muted) {
    if (!button) return;
    auto* icon = dynamic_cast<platform::Sprite*>(button->getChildByTag(kButtonIconTag));
    platform::SpriteFrame* frame =
        platform::SpriteFrameCache::shared().getSpriteFrame(muted ? kSoundMutedFrame : kSoundOnFrame);
    // Either lookup may yield nullptr, which keeps the old picture.
    if (icon && frame) icon->setDisplayFrame(frame);
}

}  // namespace screens
