// Spawning and moving the obstacles and the collectable.
#include <cstdio>
#include <cstdlib>

#include "gameplay/CAnimation.h"
#include "gameplay/CZukdax.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Tract.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteFrameCache.h"

using namespace platform;

namespace {

const char* const kLogTag = "CZukdax";
const short kDefaultObstacleDelayFrames = 150;
const int kCollectableAnimationId = 5;

// What a draw r of GenerateObstacle spawns: obstacle tract (1 or 3; 0 none), type,
// animation and its id, whether a collectable is requested, whether the default-obstacle
// delay starts.
struct Spawn {
    int tract;
    short type;
    const char* animation;
    int id;
    bool collectable;
    bool startsDelay;
};

// A draw r from 1 to 7 picks row r - 1, so each row is equally likely. The last row spawns no
// obstacle and only asks for a collectable.
const Spawn kSpawns[7] = {
    {1, 1, "k4voba", 1, true, false},  {3, 0, "k4voba", 1, true, false}, {3, 0, "k4vobb", 3, false, true},
    {1, 1, "k4vobc", 1, false, false}, {3, 0, "k4voba", 3, true, false}, {1, 1, "k4vobb", 2, true, false},
    {0, 0, nullptr, 0, true, false},
};

bool Followable(const Tract& tract) { return tract.getnoTractpoints() >= 2; }

}  // namespace

// The countdown is lowered before the test, so a spawn comes every mSpawnGap + 1 steps. A gap of 9
// gives nine silent steps and a spawn on the tenth, about a second apart.
void CZukdax::SpawnStep() {
    if (--mSpawnCountdown >= 0) return;
    mSpawnCountdown = mSpawnGap;
    GenerateObstacle();
}

Obstacle* CZukdax::FirstFreeObstacle() const {
    for (const auto& obstacle : mObstacles)
        if (obstacle->mActive == 0) return obstacle.get();
    return nullptr;
}

// The obstacle keeps a pointer to the tract, which must outlive its journey. Only type 1 is
// written, and mHit is not touched, so a free obstacle must already hold its reset values when it
// gets here.
bool CZukdax::Launch(Obstacle& obstacle, const Tract& tract, short type, const char* animation, int id) {
    if (!Followable(tract)) return false;
    obstacle.mTract = &tract;
    if (type == 1) obstacle.mType = 1;
    mAnimation->animate(animation, id, obstacle.mSprite, false);
    obstacle.mSpeed = mObstacleSpeed;
    obstacle.mActive = 1;
    obstacle.mSprite->setVisible(true);
    return true;
}

void CZukdax::GenerateObstacle() {
    const long r = lrand48() % 7 + 1;
    Obstacle* obstacle = FirstFreeObstacle();
    // With all ten obstacles in use the whole draw is dropped, including any collectable it would
    // have asked for.
    if (!obstacle) return;

    const Spawn& spawn = kSpawns[r - 1];
    bool spawned = false;
    if (spawn.tract != 0) {
        spawned = Launch(*obstacle, *mObstacleTracts[spawn.tract - 1], spawn.type, spawn.animation, spawn.id);
        if (spawned && spawn.startsDelay) mDefaultObstacleDelay = kDefaultObstacleDelayFrames;
    }
    if (spawn.collectable) GenerateCollectable(0);
    if (spawned) {
        Log::debug(kLogTag, "Inside the Generate Obstacle %f", static_cast<double>(mObstacleSpeed));
        ++mObstaclesSinceCollectable;
    }
    // Only obstacles that were really launched are counted. The counter restarts even when the
    // call below does nothing because a collectable is already on show.
    if (mObstaclesSinceCollectable >= mTuning.mAfterCertainObstacles) {
        mObstaclesSinceCollectable = 0;
        GenerateCollectable(0);
    }
}

void CZukdax::GenerateCollectable(short) {
    // The sprite's visibility is the guard that keeps a second collectable from replacing one
    // still on show.
    if (mCollectable->mSprite->isVisible()) return;
    const long kind = lrand48() % 3 + 1;
    const Tract& tract = *mCollectableTracts[0];
    if (!Followable(tract)) return;
    mCollectable->mTract = &tract;
    mCollectable->mSpeed = mObstacleSpeed;
    mCollectable->mActive = 1;
    mCollectable->mHit = 0;
    // The collision test reads the kind back from this tag. The same number builds the names
    // below: kind 2 gives frame "k4vclt02_01" and animation "k4vclt02".
    mCollectable->mSprite->setTag(static_cast<int>(kind));

    char frame[32];
    char animation[32];
    std::snprintf(frame, sizeof frame, "%s%ld_01", "k4vclt0", kind);
    std::snprintf(animation, sizeof animation, "%s%ld", "k4vclt0", kind);
    if (SpriteFrame* first = SpriteFrameCache::shared().getSpriteFrame(frame))
        mCollectable->mSprite->setDisplayFrame(first);
    mAnimation->animate(animation, kCollectableAnimationId, mCollectable->mSprite, false);
    mCollectable->mSprite->setVisible(true);
}

void CZukdax::GenerateSingleDefaultObstacle() {
    Obstacle* obstacle = FirstFreeObstacle();
    if (obstacle) Launch(*obstacle, *mObstacleTracts[0], 1, "k4voba", 1);
}

// Zero means no delay is running. A delay of 150 fires on the 150th call, and if no obstacle is
// free at that moment, the follow-up is not tried again.
void CZukdax::DefaultObstacleDelayStep() {
    if (mDefaultObstacleDelay <= 0) return;
    if (--mDefaultObstacleDelay > 0) return;
    mDefaultObstacleDelay = 0;
    GenerateSingleDefaultObstacle();
}

void CZukdax::UpdateSprites() {
    for (auto& obstacle : mObstacles) {
        // MoveOnPath returning 0 marks the end of the tract; the rest of the loop body handles
        // only obstacles that have just finished.
        if (obstacle->mActive == 0 || obstacle->MoveOnPath() != 0) continue;
        // Scoring comes before the reset because it needs this run's mHit and mType. An unhit
        // obstacle of another type earns 10, while type 1 earns 50 with the jump bonus and nothing
        // without it. Either kind uses up the bonus; a hit one leaves it for the next.
        if (obstacle->mHit == 0) {
            if (obstacle->mType != 1)
                PlayScoreAnim(10);
            else if (mJumpBonus)
                PlayScoreAnim(50);
            mJumpBonus = 0;
        }
        obstacle->ResetObstacle();
    }
    if (mCollectable->mActive != 0 && mCollectable->MoveOnPath() == 0) mCollectable->ResetObstacle();
    CheckCollisionBetweenPlayerandObstacle();
}
