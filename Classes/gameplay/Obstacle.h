#pragma once

#include "platform/base/RefPtr.h"
#include "platform/render/Sprite.h"

class PlayerWorld;
class Tract;

namespace platform {
class Node;
}

// One obstacle, or the collectable, travelling along a tract: free (inactive, hidden at
// (-20, -20)), under way (active, visible, stepping a whole number of tract points per
// frame), hit (showing its blast where it stood) and free again. The sprite is made once,
// showing the first frame of "k4voba", and reused for every trip; the tract belongs to the
// world. Blasts run through the world's animation runner and end in its effects handler.
class Obstacle {
public:
    // The sprite joins `layer` (the world) hidden, with z-order 3.
    Obstacle(PlayerWorld& world, platform::Node* layer);
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;

    // One frame of the trip: 1 while under way (a hit one stays put), 0 once it is over
    // (the tract stepped through, or the sprite hidden by a blast's end, a pick-up or a reset).
    short MoveOnPath();
    // Places the sprite at the tract point fetched last.
    short UpdateObstacleSprite();
    // Shows the blast "k4vblst" where the sprite stands, in whole points.
    short SetBlast();
    // Free again: no tract, counters 0, sprite hidden at (-20, -20).
    short ResetObstacle();

    // 1 on obstacle tract 1: worth 50 rather than 10, as bonus and as penalty.
    short mType = 0;
    short mActive = 0;
    // 1 once it touched the pair or was picked up: it no longer moves, scores or collides.
    short mHit = 0;
    short mPosX = 0;
    short mPosY = 0;
    // Tract points per frame, fixed for the trip; only its whole part moves the index.
    float mSpeed = 0;
    short mPointIndex = 0;
    platform::RefPtr<platform::Sprite> mSprite;
    const Tract* mTract = nullptr;

private:
    PlayerWorld& mWorld;
};
