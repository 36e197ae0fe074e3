#pragma once

#include <vector>

#include "gameplay/CAnimation.h"
#include "gameplay/PlayerWorld.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/base/RefPtr.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/scene/Layer.h"

// A small stand-in for the game world around the player: its two batches on the fixture
// sheets, the layout positions, and the world's three completion handlers, which hand the
// player's completions back to it as the world does. Tap() takes a tap the way the world
// counts them (tap state 1, 2, 3) and passes the command on.
class PlayerTestWorld : public platform::Layer, public PlayerWorld {
public:
    // Autoreleased; builds the player (its sprites too) once the sheets are cached.
    static PlayerTestWorld* create();

    CAnimation* GetAnimation() override { return &mAnimation; }
    platform::Ref* GetCompletionTarget() override { return this; }
    platform::NodeDataHandler GetAnimationHandler() override;
    platform::NodeDataHandler GetHitHandler() override;
    platform::NodeDataHandler GetEffectsHandler() override;
    platform::SpriteBatchNode* GetCharacterBatch() override { return mCharacterBatch; }
    platform::SpriteBatchNode* GetLevelBatch() override { return mLevelBatch; }
    platform::Vec2 GetCharacterPos() override { return mCharacterPos; }
    platform::Rect GetLifeCollectRect() override { return mLifeCollectRect; }
    platform::Rect GetBottomCollRect() override { return mBottomCollRect; }
    platform::Rect GetTopCollRect() override { return mTopCollRect; }
    platform::Rect GetSplitCollRect() override { return mSplitCollRect; }
    short GetCollisionUpOffset() override { return mCollisionUpOffset; }
    short GetCollisionBottomOffset() override { return mCollisionBottomOffset; }
    void SetTapState(int state) override { mTapState = state; }

    void AnimationCallBack(platform::Node* node, void* data);
    void ZukDaxAnimationCallBack(platform::Node* node, void* data);
    void EffectsCallBack(platform::Node* node, void* data);

    void Tap();

    // Matches the fixture art: the pair stands at (400, 200); Dax's block starts at y 132,
    // Zuk's 28 higher; a split starts Zuk 70 higher still.
    platform::Vec2 mCharacterPos{400, 200};
    platform::Rect mLifeCollectRect{600, 380, 24, 24};
    platform::Rect mBottomCollRect{380, 132, 40, 28};
    platform::Rect mTopCollRect{387, 160, 26, 24};
    platform::Rect mSplitCollRect{387, 230, 26, 24};
    short mCollisionUpOffset = 60;
    short mCollisionBottomOffset = 20;
    int mTapState = 1;
    // Completions that no one recognised, for the world's "AnimCallBack" message.
    std::vector<platform::Node*> mUnknownCompletions;

    CAnimation mAnimation;
    platform::RefPtr<platform::SpriteBatchNode> mCharacterBatch;
    platform::RefPtr<platform::SpriteBatchNode> mLevelBatch;
    ZukDaxPlayer mPlayer{this};
};
