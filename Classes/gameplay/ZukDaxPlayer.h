#pragma once

#include "gameplay/AnimationRecord.h"
#include "gameplay/EKeyEvent.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Sprite.h"

class PlayerWorld;

namespace platform {
class Node;
}

// The pair the user controls: Dax runs carrying Zuk; a tap on the ground starts the fused
// jump (rise 0.2 s, hold, fall), a tap while the pair holds at the top sends Zuk up on his
// own (the split jump) while Dax holds, and the two fall and land together. It owns its
// sprites (added to the world's two batches), its collision rectangles and the state
// fields the world reads; it reacts to hits with animations that grow with the lives lost,
// and every reaction ends in AfterHitEnableZukDax(), which puts the pair back to running.
//
// Every animation goes through the world's runner; those with a completion end in one of
// the world's handlers, which hand them back here: HandleAnimationCompletion() for the
// world's AnimationCallBack, AfterHitEnableZukDax() for hitanim in ZukDaxAnimationCallBack.
// All values are the game's 16-bit integers; rectangles are in the world's coordinates.
class ZukDaxPlayer {
public:
    explicit ZukDaxPlayer(PlayerWorld* world);
    virtual ~ZukDaxPlayer();
    ZukDaxPlayer(const ZukDaxPlayer&) = delete;
    ZukDaxPlayer& operator=(const ZukDaxPlayer&) = delete;

    // Every state field and rectangle 0, every sprite none.
    void initAttributes();
    // The pair, Zuk and Dax states and both phases 0.
    void Reset();
    // Reset(), then the eight sprites, hidden, in their batches (once per run, after the
    // world emptied its batches).
    void init();
    // Records, positions, idle animations and rectangles of a run; the sprites stay hidden.
    void StartPlayer();
    // Shows the running pair once the world's start animation is over.
    void EnableSprite();

    // One tap: `key` is an EKeyEvent value (both act alike), -1 for no tap. Returns -1 when
    // it started a jump or a hit or the game-over sprite refused it; otherwise the state
    // field that ruled the jump out (mPairState if not 1, else mZukState if not 2, else
    // mZukPhase).
    short ZukDaxKeyPressCalled(short key);
    short SetFusedZukdaxJump();
    short SetSplitZukJump();
    short SetSplitDaxJump();

    // Raises (dy > 0) collision rectangles: `who` 1 Zuk, 2 Dax, 3 the fused pair.
    short MovePlayerCollisionAndEyesDuringJump(short who, short dy);
    short SetTopRectToFusedTop();
    short SetTopRectToSplitTop();
    // Back to the world's reference rectangles (mFusedTopRect keeps its place).
    short SetTopBottomRectFusedState();
    short SetPlayerEyeBlink();

    // The completion steps of BottomPlayer and TopPlayer (by the tag their record holds),
    // of the eyes and of hitanim. False, with nothing done, for any other node (dieanim
    // included: the world ends the run with it).
    bool HandleAnimationCompletion(platform::Node* node);

    // Hits; `lives` is what is left after this one. The reaction grows as lives run out.
    short ObstacleCollidedWithZuk(short lives);
    short ObstacleCollidedWithDax(short lives);
    short ObstacleCollidedWithZukEyesReaction();
    short ObstacleCollidedWithZukBendAnimation();
    short ObstacleCollidedWithZukPopUpAnimation();
    short ObstacleCollidedWithZukPopOutAnimation();
    short ObstacleCollidedWithDaxEyesReaction();
    short ObstacleCollidedWithDaxBendAnimation();
    short ObstacleCollidedWithDaxPopUpAnimation();
    short ObstacleCollidedWithDaxPopOutAnimation();
    // Ends a reaction: the pair runs again, taps start a jump anew.
    short AfterHitEnableZukDax();
    short ResetPlayerAfterAnim();
    // The small effect of a collected life at the life-collect position.
    short SetLifeCollectedAnimation();

    // 1 together, 2 split (Zuk in a jump of his own).
    short mPairState = 0;
    // 1 Zuk rides on Dax, 2 Zuk is in a jump.
    short mZukState = 0;
    // 1 on the ground, 2 in the fused jump.
    short mDaxState = 0;
    // 0 none, 1 rising, 3 holding at the top, 2 falling.
    short mZukPhase = 0;
    short mDaxPhase = 0;
    // y of mFusedTopRect minus y of mBottomRect, whole pixels, taken by StartPlayer().
    short mTopRectOffset = 0;
    // 1 while a hit reaction of Zuk or Dax runs.
    short mZukHit = 0;
    short mDaxHit = 0;
    // Set by the world when a life was collected; read and cleared by it.
    short mLifeCollected = 0;
    // "PlayerDaxGround" and "PlayerZukGroundOffset" of the position file; steer nothing.
    short mPlayerDaxGround = 0;
    short mPlayerZukGroundOffset = 0;

    platform::Rect mBottomRect;    // Dax
    platform::Rect mTopRect;       // Zuk, as he is now
    platform::Rect mFusedTopRect;  // where Zuk belongs while the pair is together
    platform::Rect mSplitTopRect;  // where Zuk starts a split jump

    platform::RefPtr<platform::Sprite> hitanim;       // hit reactions
    platform::RefPtr<platform::Sprite> dieanim;       // game-over animation
    platform::RefPtr<platform::Sprite> dustanim;      // dust under the running pair
    platform::RefPtr<platform::Sprite> ZukEyes;
    platform::RefPtr<platform::Sprite> DaxEyes;
    platform::RefPtr<platform::Sprite> BottomPlayer;  // the pair, the fused jump, Dax alone
    platform::RefPtr<platform::Sprite> TopPlayer;     // Zuk alone in a split jump
    platform::RefPtr<platform::Sprite> lifeanim;      // life-collected effect

private:
    // Whether init() has made the sprites; when not, one log line naming `operation`, so
    // that a call made too early does nothing rather than touch sprites that do not exist.
    bool HasSprites(const char* operation) const;
    void BottomPlayerAnimationEnded(int tag);
    void TopPlayerAnimationEnded(int tag);
    void SplitJumpLanded();
    // The run, eye, show and tap-state steps of a landing.
    void LandAndRun();
    void PlayIdleEyes();
    void SwapPairForHitSprite();
    short PlayZukReaction(const char* name, int tag);
    short PlayDaxReaction(const char* name, int tag);

    PlayerWorld* mWorld;
    AnimationRecord mBottomRecord;
    AnimationRecord mTopRecord;
};
