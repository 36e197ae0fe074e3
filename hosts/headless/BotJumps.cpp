#include "hosts/headless/BotJumps.h"

#include <algorithm>
#include <optional>

#include "gameplay/CZukdax.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Tract.h"
#include "gameplay/ZukDaxPlayer.h"

namespace headless {

using platform::Rect;

namespace {

constexpr int kHorizon = 120;  // frames looked ahead: two seconds

struct Meeting {
    int first;
    int last;
};

// The obstacle's box `ahead` frames from now (1 the next): the sprite stands on the tract
// point fetched last and steps the whole part of its speed a frame. nullopt once its trip
// is over by then.
std::optional<Rect> boxAhead(const Obstacle& obstacle, int ahead) {
    const Tract* tract = obstacle.mTract;
    if (!tract || obstacle.mActive == 0 || obstacle.mHit != 0 || !obstacle.mSprite->isVisible()) return std::nullopt;
    const int step = std::max(1, static_cast<int>(obstacle.mSpeed));
    const int index = obstacle.mPointIndex + (ahead - 1) * step;
    if (index >= tract->getnoTractpoints()) return std::nullopt;
    const Rect now = obstacle.mSprite->boundingBox();
    const platform::Vec2 at = obstacle.mSprite->getPosition();
    const PointType point = tract->getCurTractPointInIndex(static_cast<short>(index));
    return Rect(now.origin.x - at.x + static_cast<short>(point.x), now.origin.y - at.y + static_cast<short>(point.y),
                now.size.width, now.size.height);
}

// The first and last frame within `horizon` at which the obstacle's box meets `box`.
std::optional<Meeting> meeting(const Obstacle& obstacle, const Rect& box, int horizon = kHorizon) {
    std::optional<Meeting> found;
    for (int ahead = 1; ahead <= horizon; ++ahead) {
        std::optional<Rect> at = boxAhead(obstacle, ahead);
        if (!at) break;
        if (!at->intersectsRect(box)) continue;
        if (!found) found = Meeting{ahead, ahead};
        found->last = ahead;
    }
    return found;
}

Rect raised(Rect box, float dy) {
    box.origin.y += dy;
    return box;
}

// The earliest meeting of any obstacle with either box.
std::optional<Meeting> firstThreat(const CZukdax& world, const Rect& dax, const Rect& zuk, int horizon = kHorizon) {
    std::optional<Meeting> first;
    for (const auto& obstacle : world.mObstacles) {
        for (const Rect& box : {dax, zuk}) {
            std::optional<Meeting> m = meeting(*obstacle, box, horizon);
            if (m && (!first || m->first < first->first)) first = m;
        }
    }
    return first;
}

bool onTheGround(const ZukDaxPlayer& player) {
    return player.mPairState == 1 && player.mDaxState == 1 && player.mZukPhase == 0 && player.mZukHit == 0 &&
           player.mDaxHit == 0;
}

}  // namespace

bool BotJumps::wantsTap(const CZukdax& world, int frame) {
    if (world.mGameState != 2 || !world.mPlayer) return false;
    learn(world, frame);
    const ZukDaxPlayer& player = *world.mPlayer;
    if (onTheGround(player)) return groundTap(world);
    const bool heldAtTheTop = player.mPairState == 1 && player.mZukPhase == 3 && player.mDaxPhase == 3;
    return heldAtTheTop && player.mZukHit == 0 && player.mDaxHit == 0 && splitTap(world, frame);
}

void BotJumps::tapped(const CZukdax& world, int frame) {
    if (world.mPlayer && onTheGround(*world.mPlayer)) {
        mJumpPressed = frame;
        mRaised = false;
        mSplit = false;
    } else {
        mSplit = true;
    }
}

void BotJumps::learn(const CZukdax& world, int frame) {
    if (mJumpPressed < 0) return;
    const ZukDaxPlayer& player = *world.mPlayer;
    if (player.mZukHit != 0 || player.mDaxHit != 0) {
        mJumpPressed = -1;  // a hit reaction times the landing itself
        return;
    }
    const bool up = player.mBottomRect.origin.y > world.mBottomCollRect.origin.y + 0.5f;
    if (!mRaised && up) {
        mRaised = true;
        mRise = frame - mJumpPressed;
    } else if (mRaised && !up) {
        if (!mSplit) mLand = frame - mJumpPressed;
        mJumpPressed = -1;
    }
}

bool BotJumps::groundTap(const CZukdax& world) const {
    const Rect dax = world.mBottomCollRect, zuk = world.mTopCollRect;
    std::optional<Meeting> threat = firstThreat(world, dax, zuk);
    if (threat) return threat->first <= mRise + 1;
    // Nothing in the way for a whole jump and the next rise: a collectable is worth one.
    if (firstThreat(world, dax, zuk, mLand + mRise + 4) || !world.mCollectable) return false;
    const float up = world.mPositions.mCollisionUpOffset;
    if (firstThreat(world, raised(dax, up), raised(zuk, up), mLand + 4)) return false;
    for (const Rect& box : {raised(dax, up), raised(zuk, up)}) {
        std::optional<Meeting> item = meeting(*world.mCollectable, box);
        if (item && item->first <= mRise + 1 && item->last >= mRise) return true;
    }
    return false;
}

bool BotJumps::splitTap(const CZukdax& world, int frame) const {
    const int left = mJumpPressed >= 0 ? mLand - (frame - mJumpPressed) + 2 : mLand;
    const Rect zuk = world.mPlayer->mTopRect;
    for (const auto& obstacle : world.mObstacles)
        if (meeting(*obstacle, zuk, std::max(1, left))) return true;
    return false;
}

}  // namespace headless
