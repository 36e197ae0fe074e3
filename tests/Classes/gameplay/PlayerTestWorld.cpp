/*
 * Gives the player the batches, handlers and tap counting it needs without the full game. Commands
 * go down from Tap() to the player, and finished animations come back through three callbacks that
 * either pass them on or tidy up the node. The two directions meet in mTapState, which taps
 * advance and the end of a hit resets.
 */
#include "PlayerTestWorld.h"

#include <cstdint>

#include "platform/io/FileUtils.h"
#include "platform/render/Sprite.h"

using namespace platform;

PlayerTestWorld* PlayerTestWorld::create() {
    // The player is a member, so it is constructed here, while both batches are still null.
    auto* world = new PlayerTestWorld;
    world->autorelease();
    const FileUtils& files = FileUtils::shared();
    world->mCharacterBatch = SpriteBatchNode::create(files.fullPathForFilename("Sprites/k4vcharacters.png"));
    world->mLevelBatch = SpriteBatchNode::create(files.fullPathForFilename("Sprites/k4vleveldata.png"));
    world->addChild(world->mCharacterBatch, 5);
    world->addChild(world->mLevelBatch, 5);
    return world;
}

NodeDataHandler PlayerTestWorld::GetAnimationHandler() {
    return handler<NodeDataHandler>(&PlayerTestWorld::AnimationCallBack);
}

NodeDataHandler PlayerTestWorld::GetHitHandler() {
    return handler<NodeDataHandler>(&PlayerTestWorld::ZukDaxAnimationCallBack);
}

NodeDataHandler PlayerTestWorld::GetEffectsHandler() {
    return handler<NodeDataHandler>(&PlayerTestWorld::EffectsCallBack);
}

void PlayerTestWorld::AnimationCallBack(Node* node, void*) {
    if (!mPlayer.HandleAnimationCompletion(node)) mUnknownCompletions.push_back(node);
}

void PlayerTestWorld::ZukDaxAnimationCallBack(Node* node, void*) {
    // Only the hit animation ends a hit; afterwards the next tap counts as a first one again.
    if (node != mPlayer.hitanim.get()) return;
    mPlayer.AfterHitEnableZukDax();
    mTapState = 1;
}

void PlayerTestWorld::EffectsCallBack(Node* node, void* data) {
    // The data pointer carries a small integer, not an address, so it must never be dereferenced.
    const auto tag = reinterpret_cast<std::intptr_t>(data);
    if (tag != 4 && tag != 5) return;
    node->stopAllActions();
    node->setVisible(false);
}

void PlayerTestWorld::Tap() {
    // After a split, taps are ignored until the dust shows again.
    if (mTapState == 3 && !mPlayer.dustanim->isVisible()) return;
    if (mTapState == 1) {
        // The state moves on before the call, so that a SetTapState() made by the player during it
        // is not overwritten.
        mTapState = 2;
        mPlayer.ZukDaxKeyPressCalled(KEY_EVENT_FIRST_TAP);
    } else if (mTapState == 2) {
        mTapState = 3;
        mPlayer.ZukDaxKeyPressCalled(KEY_EVENT_SECOND_TAP);
    } else if (mPlayer.mZukHit == 0 && mPlayer.mDaxHit == 0) {
        // This tap only rearms the counter and sends no command; the next one jumps.
        mTapState = 1;
    }
}
