// Hit reactions, chosen by the lives left and where the character is in its jump, their
// end, and the life-collected effect.
#include "gameplay/CAnimation.h"
#include "gameplay/PlayerWorld.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/audio/AudioEngine.h"

using namespace platform;

namespace {

enum class Reaction { None, Eyes, Bend, PopUp, PopOut };

// Rising or falling: the eyes; on the ground or holding at the top: by the lives left.
Reaction ChooseReaction(short state, short phase, short lives) {
    if (state == 2 && (phase == 1 || phase == 2)) return Reaction::Eyes;
    if ((state == 2 && phase == 3) || (state == 1 && phase == 0)) {
        switch (lives) {
        case 5: return Reaction::Eyes;
        case 4: return Reaction::Bend;
        case 3: return Reaction::PopUp;
        case 2: return Reaction::PopOut;
        case 1: return Reaction::PopUp;
        default: return Reaction::None;
        }
    }
    return Reaction::None;
}

}  // namespace

short ZukDaxPlayer::ObstacleCollidedWithZuk(short lives) {
    if (!HasSprites(__func__)) return 0;
    switch (ChooseReaction(mZukState, mZukPhase, lives)) {
    case Reaction::Eyes: ObstacleCollidedWithZukEyesReaction(); break;
    case Reaction::Bend: ObstacleCollidedWithZukBendAnimation(); break;
    case Reaction::PopUp: ObstacleCollidedWithZukPopUpAnimation(); break;
    case Reaction::PopOut: ObstacleCollidedWithZukPopOutAnimation(); break;
    case Reaction::None: break;
    }
    AudioEngine::shared().playEffect("Audio/SFX/qvhit.mp3", false);
    return 1;
}

short ZukDaxPlayer::ObstacleCollidedWithDax(short lives) {
    if (!HasSprites(__func__)) return 0;
    switch (ChooseReaction(mDaxState, mDaxPhase, lives)) {
    case Reaction::Eyes: ObstacleCollidedWithDaxEyesReaction(); break;
    case Reaction::Bend: ObstacleCollidedWithDaxBendAnimation(); break;
    case Reaction::PopUp: ObstacleCollidedWithDaxPopUpAnimation(); break;
    case Reaction::PopOut: ObstacleCollidedWithDaxPopOutAnimation(); break;
    case Reaction::None: break;
    }
    AudioEngine::shared().playEffect("Audio/SFX/qvhit.mp3", false);
    return 1;
}

// Zuk's reactions all play, wherever he is (riding on the grounded pair too), so that
// every one of them ends through the hit handler and restores the pair.
short ZukDaxPlayer::PlayZukReaction(const char* name, int tag) {
    if (!HasSprites(__func__)) return 0;
    mZukHit = 1;
    mWorld->GetAnimation()->animate(name, tag, hitanim, mWorld->GetCompletionTarget(), mWorld->GetHitHandler(), false,
                                    false);
    SwapPairForHitSprite();
    return 1;
}

short ZukDaxPlayer::ObstacleCollidedWithZukEyesReaction() { return PlayZukReaction("k4vfudhitu1_1", 8); }
short ZukDaxPlayer::ObstacleCollidedWithZukBendAnimation() { return PlayZukReaction("k4vfudhitu2_1", 5); }
short ZukDaxPlayer::ObstacleCollidedWithZukPopUpAnimation() { return PlayZukReaction("k4vfudhitu3_1", 5); }
short ZukDaxPlayer::ObstacleCollidedWithZukPopOutAnimation() { return PlayZukReaction("k4vfudhitu4_1", 5); }

short ZukDaxPlayer::ObstacleCollidedWithDaxEyesReaction() {
    if (!HasSprites(__func__)) return 0;
    CAnimation* animation = mWorld->GetAnimation();
    animation->animate("k4vf1eye2", 7, ZukEyes, mWorld->GetCompletionTarget(), mWorld->GetAnimationHandler(), false,
                       false);
    animation->animate("k4v3eye3", 8, DaxEyes, mWorld->GetCompletionTarget(), mWorld->GetAnimationHandler(), false,
                       false);
    return 1;
}

// Dax's bigger reactions play on the ground and while the pair holds at the top alike, so
// that every one of them ends and restores the pair; while Zuk is away on a split jump
// only the eyes roll.
short ZukDaxPlayer::PlayDaxReaction(const char* name, int tag) {
    if (!HasSprites(__func__)) return 0;
    if (mPairState == 2) return ObstacleCollidedWithDaxEyesReaction();
    mDaxHit = 1;
    mWorld->GetAnimation()->animate(name, tag, hitanim, mWorld->GetCompletionTarget(), mWorld->GetAnimationHandler(),
                                    false, false);
    SwapPairForHitSprite();
    return 1;
}

short ZukDaxPlayer::ObstacleCollidedWithDaxBendAnimation() { return PlayDaxReaction("k4vfudhitd2_2", 1); }
short ZukDaxPlayer::ObstacleCollidedWithDaxPopUpAnimation() { return PlayDaxReaction("k4vfudhitd3_2", 2); }
short ZukDaxPlayer::ObstacleCollidedWithDaxPopOutAnimation() { return PlayDaxReaction("k4vfudhitd4_2", 3); }

void ZukDaxPlayer::SwapPairForHitSprite() {
    hitanim->setPosition(BottomPlayer->getPosition());
    hitanim->setVisible(true);
    for (Sprite* sprite : {TopPlayer.get(), BottomPlayer.get(), ZukEyes.get(), DaxEyes.get()}) sprite->setVisible(false);
}

short ZukDaxPlayer::AfterHitEnableZukDax() {
    if (!HasSprites(__func__)) return 0;
    hitanim->setVisible(false);
    mDaxHit = mZukHit = 0;
    ResetPlayerAfterAnim();
    for (Sprite* sprite : {BottomPlayer.get(), ZukEyes.get(), DaxEyes.get()}) sprite->setVisible(true);
    mDaxHit = mZukHit = 0;
    // Whichever handler ended the reaction, the next tap starts a jump.
    mWorld->SetTapState(1);
    return 1;
}

short ZukDaxPlayer::ResetPlayerAfterAnim() {
    PlayIdleEyes();
    mWorld->GetAnimation()->animate("k4vfudrun", 1, BottomPlayer, true);
    for (Sprite* sprite : {ZukEyes.get(), DaxEyes.get(), dustanim.get()}) sprite->setVisible(true);
    mDaxState = 1;
    mDaxPhase = 0;
    mZukState = 1;
    mZukPhase = 0;
    mBottomRect = mWorld->GetBottomCollRect();
    SetTopRectToFusedTop();
    return 1;
}

short ZukDaxPlayer::SetLifeCollectedAnimation() {
    if (!HasSprites(__func__)) return 0;
    mWorld->GetAnimation()->animate("k4vlfclt1", 4, lifeanim, mWorld->GetCompletionTarget(),
                                    mWorld->GetEffectsHandler(), false, false);
    lifeanim->setVisible(true);
    return 1;
}
