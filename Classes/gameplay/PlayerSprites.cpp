/*
 * Builds a hidden sprite from the first frame of a cached animation and, when a batch is given,
 * adds it there; without one, the caller attaches the sprite itself. FirstFrameOf gives null both
 * for an unknown name and for an animation without frames, and Create treats the two alike.
 */
#include "gameplay/PlayerSprites.h"

#include "platform/base/Log.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/SpriteBatchNode.h"

using namespace platform;

namespace {

SpriteFrame* FirstFrameOf(const char* name) {
    Animation* animation = AnimationCache::shared().getAnimation(name);
    if (!animation || animation->getFrames().empty()) return nullptr;
    return animation->getFrames().front().spriteFrame.get();
}

}  // namespace

Sprite* PlayerSprites::Create(const char* firstFrameOf, SpriteBatchNode* batch, int zOrder, int tag) {
    Sprite* sprite = nullptr;
    if (SpriteFrame* frame = FirstFrameOf(firstFrameOf)) {
        sprite = Sprite::createWithSpriteFrame(frame);
    } else {
        Log::debug("ZukDaxPlayer", "No first frame of animation %s: sprite %d created empty", firstFrameOf, tag);
        sprite = Sprite::create();
        // Set before addChild, so the sprite already uses the batch's texture when it joins.
        if (batch) sprite->setDisplayFrame(SpriteFrame::create(batch->getTexture(), Rect()));
    }
    sprite->setVisible(false);
    if (batch) batch->addChild(sprite, zOrder, tag);
    return sprite;
}
