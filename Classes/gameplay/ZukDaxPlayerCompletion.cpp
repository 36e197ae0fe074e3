// The completion steps of the player's animations: rise, hold, fall and landing of both
// jumps, and the idle eyes.
#include "gameplay/AnimationRecord.h"
#include "gameplay/CAnimation.h"
#include "gameplay/PlayerWorld.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/base/Log.h"

using namespace platform;

namespace {

int RecordedTag(const Sprite* sprite) {
    const auto* record = static_cast<const AnimationRecord*>(sprite->getUserData());
    return record ? record->mTag : 0;
}

}  // namespace

bool ZukDaxPlayer::HandleAnimationCompletion(Node* node) {
    if (!node) return false;
    CAnimation* animation = mWorld->GetAnimation();
    if (node == BottomPlayer.get()) {
        BottomPlayerAnimationEnded(RecordedTag(BottomPlayer));
    } else if (node == TopPlayer.get()) {
        TopPlayerAnimationEnded(RecordedTag(TopPlayer));
    } else if (node == DaxEyes.get()) {
        animation->animate("k4v3eye1", 3, DaxEyes, false);
    } else if (node == ZukEyes.get()) {
        animation->animate("k4vf1eye1", 2, ZukEyes, false);
    } else if (node == hitanim.get()) {
        AfterHitEnableZukDax();
    } else {
        return false;
    }
    return true;
}

void ZukDaxPlayer::BottomPlayerAnimationEnded(int tag) {
    CAnimation* animation = mWorld->GetAnimation();
    switch (tag) {
    case 2:  // fused rise over
        MovePlayerCollisionAndEyesDuringJump(3, mWorld->GetCollisionUpOffset());
        animation->animate("k4vfudhold", 3, BottomPlayer, mWorld->GetCompletionTarget(), mWorld->GetAnimationHandler(),
                           true, false);
        mDaxPhase = mZukPhase = 3;
        break;
    case 3:  // fused hold over
        animation->animate("k4vfudjump", 4, BottomPlayer, mWorld->GetCompletionTarget(), mWorld->GetAnimationHandler(),
                           true, true);
        mZukPhase = mDaxPhase = 2;
        break;
    case 4:  // fused fall over; a running hit reaction restores the pair itself
        if (mZukHit == 1) break;
        LandAndRun();
        mDaxState = 1;
        mDaxPhase = 0;
        mZukState = 1;
        mZukPhase = 0;
        SetTopBottomRectFusedState();
        break;
    case 8:  // Dax's lone hold over
        mDaxPhase = 2;
        break;
    default:
        break;
    }
}

void ZukDaxPlayer::TopPlayerAnimationEnded(int tag) {
    CAnimation* animation = mWorld->GetAnimation();
    const short lift = mWorld->GetCollisionBottomOffset();
    switch (tag) {
    case 5:  // split rise over
        animation->animate("k4vfhold2", 7, TopPlayer, mWorld->GetCompletionTarget(), mWorld->GetAnimationHandler(),
                           true, false);
        mZukPhase = 3;
        MovePlayerCollisionAndEyesDuringJump(1, lift);
        break;
    case 7:  // split hold over
        animation->animate("k4vfsplt2", 6, TopPlayer, mWorld->GetCompletionTarget(), mWorld->GetAnimationHandler(),
                           true, true);
        MovePlayerCollisionAndEyesDuringJump(1, static_cast<short>(-lift));
        break;
    case 6:  // split fall over: Zuk is back on Dax
        SplitJumpLanded();
        break;
    default:
        break;
    }
}

void ZukDaxPlayer::SplitJumpLanded() {
    TopPlayer->setVisible(false);
    if (mDaxPhase == 1 || mDaxPhase == 3) {
        // Dax should be falling by now; rather than freeze the pair in the air, it falls.
        Log::debug("ZukDaxPlayer", "Zuk landed while Dax was at phase %d: the pair falls together", mDaxPhase);
        mDaxPhase = 2;
    }
    if (mDaxPhase == 0) {
        LandAndRun();
    } else if (mDaxPhase == 2) {
        mWorld->GetAnimation()->animate("k4vfudjump", 4, BottomPlayer, mWorld->GetCompletionTarget(),
                                        mWorld->GetAnimationHandler(), true, true);
    }
    SetTopRectToFusedTop();
    // Falling together, Zuk's rectangle rides on Dax's, which is still lifted, as in a
    // fused fall: never below it.
    if (mDaxPhase == 2) mTopRect.origin.y = mBottomRect.origin.y + mTopRectOffset;
    mZukState = mDaxState;
    mZukPhase = mDaxPhase;
    mPairState = 1;
}

void ZukDaxPlayer::LandAndRun() {
    PlayIdleEyes();
    mWorld->GetAnimation()->animate("k4vfudrun", 1, BottomPlayer, true);
    for (Sprite* sprite : {ZukEyes.get(), DaxEyes.get(), dustanim.get()}) sprite->setVisible(true);
    mWorld->SetTapState(1);
}

void ZukDaxPlayer::PlayIdleEyes() {
    CAnimation* animation = mWorld->GetAnimation();
    animation->animate("k4v3eye1", 3, DaxEyes, false);
    animation->animate("k4vf1eye1", 2, ZukEyes, false);
}
