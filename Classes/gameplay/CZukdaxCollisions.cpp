// Collisions with the pair, lives and their HUD widget, and the end of a run.
#include <cstdio>
#include <cstdlib>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "gameplay/BestDistance.h"
#include "gameplay/CAnimation.h"
#include "gameplay/CZukdax.h"
#include "gameplay/Obstacle.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/GradientLayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/SpriteFrameCache.h"

using namespace platform;

namespace {
// Set on the puff sprite and passed to the animation runner with it, so the two uses must stay
// equal.
const int kPuffTag = 4;
const int kPuffZOrder = 21;
const int kGameOverTag = 2;
}  // namespace

// Tests each obstacle that is under way and not yet hit against the pair's two rectangles. Dax's
// rectangle comes first and the branches exclude each other, so an obstacle overlapping both costs
// one life, not two.
void CZukdax::CheckCollisionBetweenPlayerandObstacle() {
    const Rect& dax = mPlayer->mBottomRect;
    const Rect& zuk = mPlayer->mTopRect;
    for (short index = 0; index < kObstacleCount; ++index) {
        Obstacle& obstacle = *mObstacles[static_cast<std::size_t>(index)];
        if (obstacle.mActive == 0 || obstacle.mHit != 0) continue;
        const Rect box = obstacle.mSprite->boundingBox();
        if (box.intersectsRect(dax)) {
            ObstacleCollidedWithZukDax(2, index);
        } else if (box.intersectsRect(zuk)) {
            ObstacleCollidedWithZukDax(1, index);
        } else if (obstacle.mType == 1 && mPlayer->TopPlayer->isVisible()) {
            const float left = box.minX();
            // The jump bonus needs the obstacle's left edge strictly inside a band left of the
            // split rectangle. With minX 200 and width 40, the edge must lie between 160 and 180.
            if (left > mSplitCollRect.minX() - mSplitCollRect.size.width &&
                left < mSplitCollRect.minX() - mSplitCollRect.size.width / 2)
                mJumpBonus = 1;
        }
    }
    // Runs after the obstacles, so a life lost in this pass is taken before one is gained: with 6
    // of 6 lives the count goes to 5 and back to 6, where the reverse order would cap the gain and
    // end at 5.
    if (mCollectable->mActive != 0 && mCollectable->mHit == 0) {
        const Rect box = mCollectable->mSprite->boundingBox();
        if (box.intersectsRect(dax) || box.intersectsRect(zuk))
            CollectableCollidedWithZukDax(static_cast<short>(mCollectable->mSprite->getTag()));
    }
}

void CZukdax::ObstacleCollidedWithZukDax(short which, short index) {
    // The life goes first because the player's reactions below are given the count that remains.
    SetLifeWidgetInsert(-1, false, false);
    Obstacle& obstacle = *mObstacles[static_cast<std::size_t>(index)];
    // Keeps the next check from charging the same obstacle again while its blast shows.
    obstacle.mHit = 1;
    obstacle.SetBlast();
    PlayScoreAnim(obstacle.mType == 1 ? -50 : -10);
    if (which == 1)
        mPlayer->ObstacleCollidedWithZuk(mLives);
    else if (which == 2)
        mPlayer->ObstacleCollidedWithDax(mLives);
}

void CZukdax::CollectableCollidedWithZukDax(short kind) {
    mCollectable->mHit = 1;
    mCollectable->mSprite->setVisible(false);
    // Kind 3 becomes one of the other two at random: an even draw gives 1, an odd one 2.
    if (kind == 3) kind = static_cast<short>(lrand48() % 2 + 1);
    if (kind == 1) {
        // Only a request: CheckForGameOver starts the animation once the pair's state allows it,
        // while the count rises at once.
        mPlayer->mLifeCollected = 1;
        SetLifeWidgetInsert(1, true, false);
    } else if (kind == 2) {
        mBackground->setVisible(false);
        mNightNode->setVisible(true);
        mNightMode = 1;
        // Assigned, not added, so a pick-up during night mode restarts the full time.
        mNightModeTimeLeft = mTuning.mTimeToRemoveNightModeInSeconds;
    }
}

void CZukdax::SetLifeWidgetInsert(short delta, bool puffAtNewCount, bool silent) {
    mLives = static_cast<short>(mLives + delta);
    if (!mLifeWidget) return;
    const short full = mTuning.mLives;
    if (!silent) {
        // Uses the count before it is clamped. With 6 as the maximum, a gain from 5 puffs at slot
        // 6, a loss from 6 to 5 puffs at slot 6, the one just emptied, and a gain at 6 gives 7,
        // which puffs nowhere.
        if (mLives <= full && puffAtNewCount)
            PlayHUDLifePuffAnim(mLives);
        else if (mLives < full)
            PlayHUDLifePuffAnim(static_cast<short>(mLives + 1));
    }
    // CheckForGameOver looks for exactly 0, and the frame name below is built from this count, so
    // it has to stay within 0 and the maximum.
    if (mLives < 0) mLives = 0;
    if (mLives > full) mLives = full;
    char frame[16];
    std::snprintf(frame, sizeof frame, "k4vlife%02d", mLives);
    // A frame missing from the cache leaves the previous picture in place.
    if (SpriteFrame* shown = SpriteFrameCache::shared().getSpriteFrame(frame)) mLifeWidget->setDisplayFrame(shown);
}

void CZukdax::PlayHUDLifePuffAnim(short slot) {
    if (!mLifePuff) {
        mLifePuff = Sprite::create();
        addChild(mLifePuff, kPuffZOrder);
    }
    mLifePuff->setVisible(true);
    mLifePuff->setTag(kPuffTag);
    // The layout rectangle marks the last slot, and the others lie one width apart to its left:
    // with 6 lives at most, slot 4 is two widths left of it.
    const int slotsLeft = std::abs(mTuning.mLives - slot);
    mLifePuff->setPosition(mHudPuffRect.minX() - mHudPuffRect.size.width * static_cast<float>(slotsLeft),
                           mHudPuffRect.minY());
    mAnimation->animate("k4vblst_1", kPuffTag, mLifePuff, this, GetEffectsHandler(), false, false);
}

int CZukdax::CheckForGameOver() {
    // Zero lives alone do not end the run; it goes on until the pair is in state 1. StartGameOver
    // leaves state 2, so this cannot fire twice for one run.
    if (mGameState == 2 && mLives == 0 && mPlayer->mPairState == 1) StartGameOver();

    ZukDaxPlayer& player = *mPlayer;
    // The request stays set until all these conditions hold, so the animation is delayed rather
    // than lost. If StartGameOver has just run, dustanim is hidden and nothing starts over the
    // game-over animation.
    if (player.mLifeCollected == 1 && player.mPairState == 1 && player.dustanim->isVisible() && player.mZukHit == 0 &&
        player.mDaxHit == 0) {
        player.SetLifeCollectedAnimation();
        player.mLifeCollected = 0;
    }

    // Only a running game sets obstacles going: the game-over clearing above stays clear.
    if (mGameState == 2) DefaultObstacleDelayStep();

    // State 4 is already set while the game-over animation plays, so the pop-up waits for this
    // separate flag.
    if (mGameOverAnimDone == 1) {
        mGameState = 4;
        mLevelBatch->setVisible(false);
        mCharacterBatch->setVisible(false);
        yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameOverPopUp();
    }
    return 1;
}

// Silences the pair and clears the track before the game-over animation starts, then leaves the
// running state so that CheckForGameOver sets no more obstacles going.
void CZukdax::StartGameOver() {
    ZukDaxPlayer& player = *mPlayer;
    player.DaxEyes->stopAllActions();
    player.ZukEyes->stopAllActions();
    for (Sprite* sprite : {player.DaxEyes.get(), player.ZukEyes.get(), player.BottomPlayer.get(),
                           player.dustanim.get(), player.hitanim.get(), player.lifeanim.get()})
        sprite->setVisible(false);
    for (Sprite* sprite : {player.BottomPlayer.get(), player.dustanim.get(), player.hitanim.get(),
                           player.lifeanim.get()})
        sprite->stopAllActions();
    if (mStarParticles) mStarParticles->setVisible(false);
    for (auto& obstacle : mObstacles)
        if (obstacle->mActive != 0) obstacle->ResetObstacle();
    mCollectable->ResetObstacle();
    mAnimation->animate("k4vfgameover", kGameOverTag, player.dieanim, this, GetAnimationHandler(), false, false);
    AudioEngine::shared().playEffect("Audio/SFX/qvdie.mp3", false);
    player.dieanim->setVisible(true);
    mGameState = 4;
    // Kept now, while the game-over animation plays: quitting from the pop-up loses nothing.
    mNewBest = BestDistance::Record(mDistance) ? 1 : 0;
}
