/*
 * Sets up the pair's sprites and rectangles, turns taps into jumps and moves the collision
 * rectangles. A run needs init(), then StartPlayer(), then EnableSprite(), since the first makes
 * the sprites, the second places them and the third shows them. A tap starts only the rise of a
 * jump; the tag given to that animation lets HandleAnimationCompletion() carry on with hold, fall
 * and landing. Both sides work on the same state, phase and rectangle fields, so a change to one
 * has to match the other.
 */
#include "gameplay/ZukDaxPlayer.h"

#include "gameplay/CAnimation.h"
#include "gameplay/PlayerWorld.h"
#include "gameplay/PlayerSprites.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteBatchNode.h"

using namespace platform;

namespace {

const char* const kLogTag = "ZukDaxPlayer";
const char* const kJumpSound = "Audio/SFX/qvjump.mp3";
const char* const kSplitSound = "Audio/SFX/qvsplit.mp3";
// The rises of both jumps last this long, whatever their animation's own length.
const float kRiseSeconds = 0.2f;

}  // namespace

ZukDaxPlayer::ZukDaxPlayer(PlayerWorld* world) : mWorld(world) { initAttributes(); }

// The records are members of this object, so a sprite that outlives it would be left with a
// dangling pointer. User data pointing anywhere else is left alone.
ZukDaxPlayer::~ZukDaxPlayer() {
    // The batches may keep the sprites longer than the player lives.
    if (BottomPlayer && BottomPlayer->getUserData() == &mBottomRecord) BottomPlayer->setUserData(nullptr);
    if (TopPlayer && TopPlayer->getUserData() == &mTopRecord) TopPlayer->setUserData(nullptr);
}

void ZukDaxPlayer::initAttributes() {
    mPairState = mZukState = mDaxState = mZukPhase = mDaxPhase = 0;
    mTopRectOffset = mZukHit = mDaxHit = mLifeCollected = 0;
    mPlayerDaxGround = mPlayerZukGroundOffset = 0;
    mBottomRect = mTopRect = mFusedTopRect = mSplitTopRect = Rect();
    for (RefPtr<Sprite>* sprite : {&hitanim, &dieanim, &dustanim, &ZukEyes, &DaxEyes, &BottomPlayer, &TopPlayer, &lifeanim})
        sprite->reset();
}

// With mPairState at 0 a tap starts nothing; StartPlayer() or EnableSprite() sets it to 1.
void ZukDaxPlayer::Reset() { mPairState = mZukState = mDaxState = mZukPhase = mDaxPhase = 0; }

void ZukDaxPlayer::init() {
    Reset();
    SpriteBatchNode* characters = mWorld->GetCharacterBatch();
    SpriteBatchNode* level = mWorld->GetLevelBatch();
    hitanim = PlayerSprites::Create("k4vfudrun", characters, 5, 8);
    dieanim = PlayerSprites::Create("k4vfudrun", characters, 5, 1);
    dustanim = PlayerSprites::Create("k4vsnd", level, 5, 2);
    ZukEyes = PlayerSprites::Create("k4vfudrun", characters, 6, 4);
    DaxEyes = PlayerSprites::Create("k4vfudrun", characters, 6, 5);
    BottomPlayer = PlayerSprites::Create("k4vfudrun", characters, 5, 6);
    TopPlayer = PlayerSprites::Create("k4vfudrun", characters, 4, 7);
    lifeanim = PlayerSprites::Create("k4vlfclt1", level, 7, 9);
}

bool ZukDaxPlayer::HasSprites(const char* operation) const {
    // One sprite stands for all eight, because init() and initAttributes() each treat them as a
    // group.
    if (hitanim) return true;
    platform::Log::debug(kLogTag, "ZukDaxPlayer::%s before init(): the pair has no sprites, nothing done", operation);
    return false;
}

void ZukDaxPlayer::StartPlayer() {
    if (!HasSprites(__func__)) return;
    CAnimation* animation = mWorld->GetAnimation();
    const Vec2 position = mWorld->GetCharacterPos();

    mBottomRecord = AnimationRecord{};
    BottomPlayer->setUserData(&mBottomRecord);
    mPairState = mZukState = mDaxState = 1;

    animation->animate("k4vf1eye1", 2, ZukEyes, false);
    ZukEyes->setPosition(position);
    animation->animate("k4v3eye1", 3, DaxEyes, false);
    DaxEyes->setPosition(position);
    animation->animate("k4vfudrun", 1, BottomPlayer, true);
    BottomPlayer->setPosition(position);

    mTopRecord = AnimationRecord{};
    TopPlayer->setUserData(&mTopRecord);
    TopPlayer->setPosition(position);

    mBottomRect = mWorld->GetBottomCollRect();
    mTopRect = mFusedTopRect = mWorld->GetTopCollRect();
    mSplitTopRect = mWorld->GetSplitCollRect();

    animation->animate("k4vsnd", 3, dustanim, false);
    dustanim->setPosition(position);
    lifeanim->setPosition(mWorld->GetLifeCollectRect().origin);
    dieanim->setPosition(position);

    // The cast drops the fraction: tops at 120 and 80.5 differ by 39.5, which is stored as 39.
    // Fused moves place Zuk's rectangle by this offset.
    mTopRectOffset = static_cast<short>(static_cast<int>(mFusedTopRect.origin.y - mBottomRect.origin.y));
}

void ZukDaxPlayer::EnableSprite() {
    if (!HasSprites(__func__)) return;
    hitanim->setVisible(false);
    TopPlayer->setVisible(false);
    for (Sprite* sprite : {ZukEyes.get(), DaxEyes.get(), BottomPlayer.get(), dustanim.get()}) sprite->setVisible(true);
    mPairState = mZukState = mDaxState = 1;
    mZukPhase = mDaxPhase = 0;
}

short ZukDaxPlayer::ZukDaxKeyPressCalled(short key) {
    if (key == -1) return -1;
    if (mZukHit == 1 || mDaxHit == 1 || (dieanim && dieanim->isVisible())) return -1;
    if (mPairState != 1) return mPairState;
    // Checked before Zuk's state, so a grounded pair always gets the fused jump. The split jump
    // below is reached only once Dax has left state 1.
    if (mDaxState == 1) {
        SetFusedZukdaxJump();
        return -1;
    }
    if ((mZukState == 1 && mZukPhase == 0) || (mZukState == 2 && mZukPhase == 3)) {
        SetSplitZukJump();
        return -1;
    }
    // A tap during the fused rise ends here: mZukState is 2 and mZukPhase is 1, so it returns 1
    // and changes nothing.
    return mZukState != 2 ? mZukState : mZukPhase;
}

short ZukDaxPlayer::SetFusedZukdaxJump() {
    mZukState = mDaxState = 2;
    mZukPhase = mDaxPhase = 1;
    // Tag 2 leads BottomPlayerAnimationEnded() to the hold (3) and then the fall (4). A tag it
    // does not know would leave both phases at 1 and later taps refused.
    mWorld->GetAnimation()->animate("k4vfudjump", 2, BottomPlayer, mWorld->GetCompletionTarget(),
                                    mWorld->GetAnimationHandler(), kRiseSeconds, true, false);
    for (Sprite* sprite : {dustanim.get(), DaxEyes.get(), ZukEyes.get()}) sprite->setVisible(false);
    AudioEngine::shared().playEffect(kJumpSound, false);
    return 1;
}

short ZukDaxPlayer::SetSplitZukJump() {
    CAnimation* animation = mWorld->GetAnimation();
    // Tag 5 starts the chain 5, 7, 6 in TopPlayerAnimationEnded(), which ends in
    // SplitJumpLanded().
    animation->animate("k4vfsplt2", 5, TopPlayer, mWorld->GetCompletionTarget(), mWorld->GetAnimationHandler(),
                       kRiseSeconds, true, false);
    TopPlayer->setVisible(true);
    // Dax holds alone; this replaces the fused hold, whose completion never comes.
    if (mZukPhase == 3 && mDaxPhase == 3)
        animation->animate("k4vfdhold", 8, BottomPlayer, mWorld->GetCompletionTarget(), mWorld->GetAnimationHandler(),
                           true, false);
    // Must follow the phase test above, which needs the old value 3. mPairState 2 then refuses
    // further taps until Zuk lands.
    mZukState = 2;
    mZukPhase = 1;
    mPairState = 2;
    SetTopRectToSplitTop();
    AudioEngine::shared().playEffect(kSplitSound, false);
    return 1;
}

short ZukDaxPlayer::SetSplitDaxJump() { return 1; }

short ZukDaxPlayer::MovePlayerCollisionAndEyesDuringJump(short who, short dy) {
    // Zuk's rectangle is derived from Dax's rather than moved by itself: with Dax at 80, offset 39
    // and dy 30, they end at 110 and 149.
    if (mPairState == 1 && who == 3) {
        mBottomRect.origin.y += dy;
        mTopRect.origin.y = mBottomRect.origin.y + mTopRectOffset;
    } else if ((mPairState == 1 || mPairState == 2) && who == 1) {
        mTopRect.origin.y += dy;
    } else if (mPairState == 2 && who == 2) {
        mBottomRect.origin.y += dy;
    }
    return 1;
}

short ZukDaxPlayer::SetTopRectToFusedTop() {
    mTopRect = mFusedTopRect;
    return 1;
}

short ZukDaxPlayer::SetTopRectToSplitTop() {
    mTopRect = mSplitTopRect;
    return 1;
}

// Ends a fused jump by copying the reference rectangles, which undoes the lift without a matching
// downward move.
short ZukDaxPlayer::SetTopBottomRectFusedState() {
    mBottomRect = mWorld->GetBottomCollRect();
    mTopRect = mWorld->GetTopCollRect();
    mSplitTopRect = mWorld->GetSplitCollRect();
    return 1;
}

short ZukDaxPlayer::SetPlayerEyeBlink() { return 1; }
