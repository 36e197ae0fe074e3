/*
 * Moves one reusable sprite along a tract by a point index. A MoveOnPath call fetches the point at
 * the current index, then advances the index and places the sprite on the fetched point, so the
 * sprite is one step behind the index. SetBlast and ResetObstacle work on the same sprite.
 */
#include "gameplay/Obstacle.h"

#include <cmath>

#include "gameplay/CAnimation.h"
#include "gameplay/PlayerSprites.h"
#include "gameplay/PlayerWorld.h"
#include "gameplay/Tract.h"

using namespace platform;

namespace {
const Vec2 kParkedAt{-20, -20};
const int kObstacleZOrder = 3;
const int kBlastTag = 4;
}  // namespace

Obstacle::Obstacle(PlayerWorld& world, Node* layer) : mWorld(world) {
    mSprite = PlayerSprites::Create("k4voba", nullptr, 0, Node::kNoTag);
    if (layer) layer->addChild(mSprite, kObstacleZOrder);
}

short Obstacle::MoveOnPath() {
    if (!mTract) return 0;
    const PointType point = mTract->getCurTractPointInIndex(mPointIndex);
    mPosX = static_cast<short>(point.x);
    mPosY = static_cast<short>(point.y);
    if (!mSprite->isVisible()) return 0;
    if (mHit == 1) return 1;
    // With 100 points and speed 3, index 96 still steps to 99; from 97 on the trip is over and the
    // index stays.
    if (static_cast<float>(mPointIndex) < static_cast<float>(mTract->getnoTractpoints()) - mSpeed) {
        mPointIndex = static_cast<short>(static_cast<float>(mPointIndex) + mSpeed);
        UpdateObstacleSprite();
        return 1;
    }
    return 0;
}

short Obstacle::UpdateObstacleSprite() {
    mSprite->setPosition(mPosX, mPosY);
    return 1;
}

short Obstacle::SetBlast() {
    mSprite->setVisible(true);
    const Vec2 at = mSprite->getPosition();
    // Taken before animate runs and set again after it, so the sprite ends on whole points
    // whatever the call does: 12.7 becomes 12.
    const Vec2 whole{std::trunc(at.x), std::trunc(at.y)};
    mWorld.GetAnimation()->animate("k4vblst", kBlastTag, mSprite, mWorld.GetCompletionTarget(),
                                   mWorld.GetEffectsHandler(), false, false);
    mSprite->setPosition(whole);
    return 1;
}

short Obstacle::ResetObstacle() {
    mType = mActive = mHit = mPointIndex = 0;
    mTract = nullptr;
    mSprite->setVisible(false);
    mSprite->setPosition(kParkedAt);
    return 1;
}
