#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Handlers.h"

class CAnimation;

namespace platform {
class Ref;
class SpriteBatchNode;
}  // namespace platform

// What the player pair needs from the game world it runs in: the one animation runner, the
// world as completion target with its three completion handlers, the two sprite batches,
// the layout positions and reference collision rectangles, the two collision offsets of
// the position file, and the world's tap state. The world implements it; the player reads
// it whenever it needs a value, so layouts loaded after the player was built still count.
class PlayerWorld {
public:
    virtual ~PlayerWorld() = default;

    virtual CAnimation* GetAnimation() = 0;

    // The target of every completion the player asks for, and its handlers: the one for
    // animations (the world's AnimationCallBack), the one for hit reactions
    // (ZukDaxAnimationCallBack) and the one for short effects (EffectsCallBack).
    virtual platform::Ref* GetCompletionTarget() = 0;
    virtual platform::NodeDataHandler GetAnimationHandler() = 0;
    virtual platform::NodeDataHandler GetHitHandler() = 0;
    virtual platform::NodeDataHandler GetEffectsHandler() = 0;

    // On "Sprites/k4vcharacters.png" and on "Sprites/k4vleveldata.png".
    virtual platform::SpriteBatchNode* GetCharacterBatch() = 0;
    virtual platform::SpriteBatchNode* GetLevelBatch() = 0;

    // From the layout nodes "character_node", "k4vlfclt1_node", "k4vbotcoll_node",
    // "k4vtopcoll_node" and "k4vspltcol_node".
    virtual platform::Vec2 GetCharacterPos() = 0;
    virtual platform::Rect GetLifeCollectRect() = 0;
    virtual platform::Rect GetBottomCollRect() = 0;
    virtual platform::Rect GetTopCollRect() = 0;
    virtual platform::Rect GetSplitCollRect() = 0;

    // "CollisionUpOffset" (the fused jump) and "CollisionBottomoffset" (the split jump).
    virtual short GetCollisionUpOffset() = 0;
    virtual short GetCollisionBottomOffset() = 0;

    // The world's mTapState: 1 makes the next tap a jump's first tap.
    virtual void SetTapState(int state) = 0;
};
