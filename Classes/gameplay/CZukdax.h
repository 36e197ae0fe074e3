#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "gameplay/E_BACKGROUND_STATE.h"
#include "gameplay/EKeyEvent.h"
#include "gameplay/GameTuning.h"
#include "gameplay/PlayPositions.h"
#include "gameplay/PlayerWorld.h"
#include "platform/base/RefPtr.h"
#include "platform/render/GradientLayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatchNode.h"

class CAnimation;
class Obstacle;
class Tract;
class ZukDaxPlayer;

namespace platform {
class BitmapFontLabel;
class ControlButton;
}  // namespace platform

// The times of the next 100 ms step, of the next one-second step and of the current frame,
// in the units of CZukdax::mTicks; compared unsigned.
extern std::uint32_t pre_time;
extern std::uint32_t sec_time;
extern std::uint32_t cur_time;

// The game world: one layer holding a whole run. It owns the tracts, the pool of ten
// obstacles and the collectable, the player pair, the backgrounds and the run's counters.
// A run goes 0 (reset) -> 1 (start animation, taps ignored) -> 2 (running: 100 ms and
// one-second steps, movement, collisions, score) -> 4 (over: nothing moves or scores; the
// game-over animation, then the game-over pop-up). ProcessGameWorld() runs once a frame
// and does at most one step of each period, timed from the wall clock; a slow frame or a
// pause loses steps rather than catching up. Every animation that matters to the rules
// ends in one of the three completion callbacks, which dispatch by sprite and tag.
//
// Taps reach the player only while the run is in progress and the world's screen is the
// top one: a pop-up over the game takes every tap and key for itself. Restarting reuses
// everything loaded; nothing is read from disk again.
class CZukdax : public BaseScene, public PlayerWorld {
public:
    // The one world, retained by the game screen that created it.
    static CZukdax* mZukDaxGame;

    static constexpr int kObstacleCount = 10;

    // Autoreleased; nullptr when initialisation fails. Seeds lrand48 from the time in
    // seconds and reads the tuning file.
    static CZukdax* create();
    ~CZukdax() override;

    // A plain layer: keys reach the world through the game screen.
    bool init() override;

    // Everything that lives as long as the world: batches, tracts, pool, player, position
    // file and background gradients, animation runner. Returns 1.
    int InitZukDaxLoading();
    // Starts a run (also the restart of the pop-ups) and counts it. Returns 1; 0, with one
    // log line and nothing done, before InitZukDaxLoading().
    int InitZukdax();
    // Back to the state before a run. Stops the run's own objects (shake, the batches'
    // sprites, obstacles, puff, stars) and leaves the layouts' animations running. Before
    // InitZukDaxLoading() one log line and nothing done.
    void Reset();
    void InitFrame();
    // The start animation: the long "k4vstart" once while the main menu's hint flag is
    // set (clearing it), "k4vstart_01" otherwise.
    void StartGamePlay();

    // 1 when every entry was read and valid.
    int ReadConfigFile();
    int ReadPositionFile();

    // --- frames and timing ---
    void ProcessGameWorld();
    // The tick origin (time of day) shared by the whole program.
    static void StartTicks();
    // Milliseconds since the tick origin.
    static int GetTicks();
    void SetTimer();
    void TimeInSeconds();

    // --- input ---
    void registerWithTouchDispatcher() override;
    bool touchBegan(platform::Touch* touch) override;
    void touchMoved(platform::Touch* touch) override;
    void touchEnded(platform::Touch* touch) override;
    void touchCancelled(platform::Touch* touch) override;
    // One tap (a touch ending off the pause button, or a select key from the screen).
    void UpdateKeyEvents();
    void HandleGameEvents(EKeyEvent event);

    // --- completion callbacks ---
    void AnimationCallBack(platform::Node* node, void* data);
    void ZukDaxAnimationCallBack(platform::Node* node, void* data);
    // Blasts, the HUD puff and the life effect (data 4) are hidden; score pop-ups (data 5)
    // leave their batch.
    void EffectsCallBack(platform::Node* node, void* data);

    // --- obstacles and collectables ---
    void GenerateObstacle();
    // The kind is drawn at random; the argument is not used.
    void GenerateCollectable(short kind);
    void GenerateSingleDefaultObstacle();
    void UpdateSprites();

    // --- collisions, lives, game over ---
    void CheckCollisionBetweenPlayerandObstacle();
    // `which` 1: Zuk, 2: Dax.
    void ObstacleCollidedWithZukDax(short which, short index);
    // 1 life, 2 night, 3 one of both.
    void CollectableCollidedWithZukDax(short kind);
    void SetLifeWidgetInsert(short delta, bool puffAtNewCount, bool silent);
    void PlayHUDLifePuffAnim(short slot);
    int CheckForGameOver();

    // --- score, backgrounds, night mode ---
    // 50 adds 50, -50 and -10 subtract, anything else adds 10.
    void CalculateDistanceTravelled(short value);
    // Shows the distance with "%05d" and steps the run up at each new multiple of
    // "ChangeDuration" (never when that is not above 0).
    void DisplayDistanceTravelled(std::int32_t distance);
    // One of 10, -10, 50, -50: the rising sprite and the score change. Nothing once over.
    int PlayScoreAnim(short value);
    void SetLevelBackground(unsigned index, E_BACKGROUND_STATE state);
    void TimeUpForNightMode();
    void MoveStarParticles();

    // --- PlayerWorld ---
    CAnimation* GetAnimation() override { return mAnimation.get(); }
    platform::Ref* GetCompletionTarget() override { return this; }
    platform::NodeDataHandler GetAnimationHandler() override;
    platform::NodeDataHandler GetHitHandler() override;
    platform::NodeDataHandler GetEffectsHandler() override;
    platform::SpriteBatchNode* GetCharacterBatch() override { return mCharacterBatch.get(); }
    platform::SpriteBatchNode* GetLevelBatch() override { return mLevelBatch.get(); }
    platform::Vec2 GetCharacterPos() override { return mCharacterPos; }
    platform::Rect GetLifeCollectRect() override { return mLifeCollectRect; }
    platform::Rect GetBottomCollRect() override { return mBottomCollRect; }
    platform::Rect GetTopCollRect() override { return mTopCollRect; }
    platform::Rect GetSplitCollRect() override { return mSplitCollRect; }
    short GetCollisionUpOffset() override { return mPositions.mCollisionUpOffset; }
    short GetCollisionBottomOffset() override { return mPositions.mCollisionBottomoffset; }
    void SetTapState(int state) override { mTapState = state; }

    std::array<std::unique_ptr<Tract>, 3> mObstacleTracts;
    std::array<std::unique_ptr<Obstacle>, kObstacleCount> mObstacles;
    std::array<std::unique_ptr<Tract>, 2> mCollectableTracts;
    std::unique_ptr<Obstacle> mCollectable;
    std::unique_ptr<ZukDaxPlayer> mPlayer;

    // 0 reset, 1 start animation, 2 running, 4 over.
    short mGameState = 0;
    short mLives = 0;
    std::int32_t mDistance = 0;
    short mGameOverAnimDone = 0;
    short mNightMode = 0;
    short mNightModeTimeLeft = 0;
    short mCurrentNormalBg = 0;
    // Frames until the follow-up obstacle of a "k4vobb".
    short mDefaultObstacleDelay = 0;
    // 100 ms ticks to the next spawn, and the gap between spawns.
    short mSpawnCountdown = 0;
    short mSpawnGap = 0;
    // Tract points per frame for objects spawned from now on.
    float mObstacleSpeed = 0;
    short mObstaclesSinceCollectable = 0;
    GameTuning mTuning;
    PlayPositions mPositions;
    // The highest background step reached (distance / "ChangeDuration").
    std::int32_t mPrevDistanceStep = 0;

    platform::RefPtr<platform::Sprite> mStartSprite;
    platform::BitmapFontLabel* mScoreLabel = nullptr;  // the screen's
    platform::Sprite* mLifeWidget = nullptr;           // the HUD layout's
    platform::RefPtr<platform::GradientLayer> mBackground;
    platform::RefPtr<platform::Sprite> mNightNode;
    platform::RefPtr<platform::Sprite> mLifePuff;
    std::vector<platform::RefPtr<platform::GradientLayer>> mBgGradients;
    platform::RefPtr<platform::SpriteBatchNode> mCharacterBatch;
    platform::RefPtr<platform::SpriteBatchNode> mLevelBatch;
    platform::RefPtr<platform::Node> mBgContainer;
    platform::RefPtr<platform::ParticleSystem> mStarParticles;

    std::int32_t mTicks = 0;
    // The runs this world has started, so that an observer tells a restart from the run it
    // ends even when both are in the start animation.
    int mRunsStarted = 0;
    // 1 ready for a jump's first tap, 2 after it, 3 after the second.
    int mTapState = 1;
    std::unique_ptr<CAnimation> mAnimation;

    // Layout positions, set by the game screen before the first run.
    platform::Vec2 mCharacterPos;
    platform::Rect mLifeCollectRect;
    platform::Vec2 mScorePos;
    platform::Rect mHudPuffRect;
    platform::Rect mBottomCollRect;
    platform::Rect mTopCollRect;
    platform::Rect mSplitCollRect;
    platform::Vec2 mStarParticlePos;
    platform::ControlButton* mPauseButton = nullptr;  // the screen's

    // A type-1 obstacle got past under Zuk's split jump; paid by the next unhit completion.
    std::uint8_t mJumpBonus = 0;
    std::uint8_t mInputEnabled = 0;
    // The run that just ended beat the stored best distance (kept when the run ended).
    std::uint8_t mNewBest = 0;

protected:
    friend class BaseScene;
    CZukdax();

private:
    void initAttributes();
    // Whether InitZukDaxLoading() has built the world; when not, one log line naming `operation`.
    bool IsLoaded(const char* operation) const;
    void LoadTracts();
    void StartAnimationEnded();
    void SpawnStep();
    void NightModeStep();
    void DefaultObstacleDelayStep();
    void StartGameOver();
    void StepUp(std::int32_t step);
    // The number of normal backgrounds the run cycles through.
    int BackgroundCount() const;
    Obstacle* FirstFreeObstacle() const;
    // Puts a free obstacle on `tract` with the current speed and an animation; false when
    // the tract cannot be followed.
    bool Launch(Obstacle& obstacle, const Tract& tract, short type, const char* animation, int id);
    // Whether the world's screen is the top one (no pop-up over it).
    bool IsUncovered() const;
};
