// The world's life: creation, loading, the start of a run and its reset, the start
// animation and the completion callbacks.
#include "gameplay/CZukdax.h"

#include <cstdint>
#include <cstdlib>

#include "gameplay/BackgroundGradients.h"
#include "gameplay/CAnimation.h"
#include "gameplay/CShake.h"
#include "gameplay/MainMenuHint.h"
#include "gameplay/Obstacle.h"
#include "gameplay/PlayerSprites.h"
#include "gameplay/Tract.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/actions/RepeatForever.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/MessageBox.h"
#include "platform/io/FileUtils.h"
#include "platform/render/GradientLayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"

using namespace platform;

CZukdax* CZukdax::mZukDaxGame = nullptr;

namespace {

const char* const kLogTag = "CZukdax";
const int kStartTag = 1;
const int kBatchZOrder = 5;
// How far the sky reaches past each edge of the window, as the scenery pictures do: the
// world's shake (under a pixel each way) never uncovers what lies behind the world.
const float kSkyBleed = 4;

// A batch on a sheet's picture; one on an empty picture when it cannot be read, so that
// the run still plays (showing nothing of that sheet).
RefPtr<SpriteBatchNode> BatchOn(const char* picture) {
    if (SpriteBatchNode* batch = SpriteBatchNode::create(FileUtils::shared().fullPathForFilename(picture)))
        return batch;
    Log::debug(kLogTag, "Sprite sheet picture %s cannot be read", picture);
    return SpriteBatchNode::createWithTexture(Texture::create(1, 1, {0, 0, 0, 0}));
}

// The data word is the tag itself, widened to pointer size by CAnimation, so it is converted back
// and must not be dereferenced.
int TagOf(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

}  // namespace

CZukdax* CZukdax::create() { return BaseScene::create<CZukdax>(); }

CZukdax::CZukdax() { initAttributes(); }

CZukdax::~CZukdax() {
    // Clears the shared pointer only when it names this world, so destroying one world leaves
    // another's registration alone.
    if (mZukDaxGame == this) mZukDaxGame = nullptr;
}

void CZukdax::initAttributes() {
    srand48(Clock::shared().seconds());
    mTapState = 1;
    ReadConfigFile();
}

bool CZukdax::init() { return true; }

int CZukdax::ReadConfigFile() { return mTuning.ReadConfigFile(); }

int CZukdax::ReadPositionFile() {
    // A broken file falls back to values at the scale of the set in use.
    mPositions = PlayPositions(Director::shared().getWinSize());
    // The reader is handed the raw player pointer, which is null until InitZukDaxLoading has made
    // the player.
    const int result = mPositions.ReadPositionFile(mPlayer.get());
    mStarParticlePos = mPositions.mStarParticlePos;
    return result;
}

int CZukdax::InitZukDaxLoading() {
    mBgContainer = Node::create();
    addChild(mBgContainer, 0);
    mBackground = GradientLayer::create();
    const platform::Size window = mBackground->getContentSize();
    // A window 480 wide gives a layer 488 wide; placed at -4 it spans -4 to 484.
    mBackground->setContentSize({window.width + 2 * kSkyBleed, window.height + 2 * kSkyBleed});
    mBackground->setPosition(-kSkyBleed, -kSkyBleed);
    mNightNode = Sprite::create();
    mBgContainer->addChild(mBackground);
    mBgContainer->addChild(mNightNode);
    mNightNode->setVisible(false);

    SpriteFrameCache::shared().addSpriteFramesWithFile("Sprites/k4vcharacters.plist");
    SpriteFrameCache::shared().addSpriteFramesWithFile("Sprites/k4vleveldata.plist");
    mCharacterBatch = BatchOn("Sprites/k4vcharacters.png");
    mLevelBatch = BatchOn("Sprites/k4vleveldata.png");
    addChild(mCharacterBatch, kBatchZOrder);
    addChild(mLevelBatch, kBatchZOrder);

    LoadTracts();
    for (auto& obstacle : mObstacles) obstacle = std::make_unique<Obstacle>(*this, this);
    mCollectable = std::make_unique<Obstacle>(*this, this);
    mPlayer = std::make_unique<ZukDaxPlayer>(this);

    // Needs the player made just above, and must come before the gradients, which are built from
    // the colour lines and count it reads.
    ReadPositionFile();
    mBgGradients = BackgroundGradients::Build(mPositions.mBgColorLines, mPositions.mMaxBg);
    mAnimation = std::make_unique<CAnimation>();
    return 1;
}

void CZukdax::LoadTracts() {
    auto load = [](std::unique_ptr<Tract>& tract, short kind, short number) {
        tract = std::make_unique<Tract>();
        tract->LoadTract(kind, number);
        // A path needs two points to have a direction; a shorter tract is only logged, and loading
        // goes on.
        if (tract->getnoTractpoints() < 2)
            Log::debug(kLogTag, "Tract %s has %d points: nothing will travel on it", tract->GetFileName().c_str(),
                       tract->getnoTractpoints());
    };
    // Kind 1 is the obstacle tracts and kind 2 the collectable ones; file numbers start at 1 and
    // array slots at 0, so tract 3 lands in slot 2.
    for (short n = 1; n <= 3; ++n) load(mObstacleTracts[n - 1], 1, n);
    for (short n = 1; n <= 2; ++n) load(mCollectableTracts[n - 1], 2, n);
}

bool CZukdax::IsLoaded(const char* operation) const {
    // The player is made after the batches, backgrounds, tracts and obstacles, so a non-null
    // player also vouches for everything Reset dereferences without a check.
    if (mPlayer) return true;
    Log::debug(kLogTag, "CZukdax::%s before InitZukDaxLoading(): the world is not loaded, nothing done", operation);
    return false;
}

int CZukdax::InitZukdax() {
    if (!IsLoaded("InitZukdax")) return 0;
    // Reset comes first because it empties both batches and puts the state at 0; the start sprite
    // is added to the cleared batch afterwards, and the state moves to 1 at the end.
    Reset();
    mPlayer->init();
    InitFrame();
    SetTimer();
    mGameState = 1;
    ++mRunsStarted;
    return 1;
}

void CZukdax::Reset() {
    if (!IsLoaded("Reset")) return;
    if (mLifePuff) mLifePuff->setVisible(false);
    // Touches stay off through the start animation; StartAnimationEnded turns them on again.
    setTouchEnabled(false);

    // The run's own objects only: the layouts' nodes in the world keep their animations.
    stopAllActions();
    for (auto& obstacle : mObstacles) obstacle->mSprite->stopAllActions();
    mCollectable->mSprite->stopAllActions();
    if (mLifePuff) mLifePuff->stopAllActions();
    // Still set when a restart interrupts the start animation. This drops the world's reference,
    // and emptying the batches below drops the parent's.
    mStartSprite.reset();

    for (SpriteBatchNode* batch : {mCharacterBatch.get(), mLevelBatch.get()}) {
        batch->removeAllChildrenWithCleanup(true);
        // The level batch was hidden when the last game-over animation ended, so a restart has to
        // show it again.
        batch->setVisible(true);
    }
    if (mStarParticles) {
        mStarParticles->removeFromParentAndCleanup(true);
        mStarParticles.reset();
    }
    mBackground->setVisible(true);
    mNightNode->setVisible(false);

    mTapState = 1;
    mGameState = 0;
    mSpawnGap = mTuning.mDefaultTimeGapinSecond;
    // The countdown starts at a full gap, counted in 100 ms ticks: a gap of 20 puts the first
    // spawn about two seconds into the running state.
    mSpawnCountdown = mSpawnGap;
    mObstacleSpeed = static_cast<float>(mTuning.mStartSpeedInPixels);
    mObstaclesSinceCollectable = 0;
    mNightMode = 0;
    mCurrentNormalBg = 0;
    mLives = mTuning.mLives;
    mDistance = 0;
    mPrevDistanceStep = 0;
    mPlayer->mLifeCollected = mPlayer->mDaxHit = mPlayer->mZukHit = 0;
    mInputEnabled = 0;
    mNewBest = 0;
    mGameOverAnimDone = 0;
    // A change of 0 refreshes the life display without puff or sound, so it must follow the
    // assignment of mLives above.
    SetLifeWidgetInsert(0, false, true);
    // Runs after mDistance and mPrevDistanceStep are zeroed, so that showing 0 is not measured
    // against the previous run's step.
    DisplayDistanceTravelled(0);
    for (auto& obstacle : mObstacles) obstacle->ResetObstacle();
    mCollectable->ResetObstacle();
}

void CZukdax::InitFrame() {
    SetLevelBackground(0, BG_STATE_NORMAL);
    StartGamePlay();
}

void CZukdax::StartGamePlay() {
    mPlayer->StartPlayer();
    mStartSprite = PlayerSprites::Create("k4vstart", mCharacterBatch, 0, Node::kNoTag);
    mStartSprite->setVisible(true);
    const char* animation = "k4vstart_01";
    if (MainMenuHint::m_showHint) {
        // Cleared on use, so the next run, a restart included, gets the short animation.
        MainMenuHint::m_showHint = false;
        animation = "k4vstart";
    }
    // Untracked, so the sprite needs no AnimationRecord. The completion arrives in
    // AnimationCallBack and is what moves the run from state 1 to 2, so both animation names must
    // be in the animation cache.
    mAnimation->animate(animation, kStartTag, mStartSprite, this, GetAnimationHandler(), false, false);
    mStartSprite->setPosition(mCharacterPos);
}

void CZukdax::StartAnimationEnded() {
    mStartSprite->setVisible(false);
    mStartSprite->removeFromParentAndCleanup(true);
    // The world's reference goes last: it keeps the sprite alive while it is hidden and taken out
    // of its batch.
    mStartSprite.reset();
    mGameState = 2;
    mPlayer->EnableSprite();
    // The shake moves this layer by up to 0.8 pixels per axis around (0, 0), well inside the 4
    // pixel bleed of the sky. It repeats until Reset stops the layer's actions.
    if (CShake* shake = CShake::actionWithDuration(1.0f, 0.8f)) runAction(RepeatForever::create(shake));
    setTouchEnabled(true);
    mInputEnabled = 1;
    MoveStarParticles();
}

// --- completion callbacks ---

void CZukdax::AnimationCallBack(Node* node, void*) {
    // Completions are told apart by sprite, not by tag. The null test matters because mStartSprite
    // is empty outside the start animation, and a null node would otherwise match it.
    if (node && node == mStartSprite.get()) {
        StartAnimationEnded();
        return;
    }
    // The player pair is asked next; true means it has dealt with the completion and nothing below
    // may run.
    if (mPlayer && mPlayer->HandleAnimationCompletion(node)) return;
    if (mPlayer && node && node == mPlayer->dieanim.get()) {
        node->setVisible(false);
        // Set before CheckForGameOver is called, so that the check already finds the game-over
        // animation finished.
        mGameOverAnimDone = 1;
        mLevelBatch->setVisible(false);
        CheckForGameOver();
        return;
    }
    // Reached when no branch claimed the sprite, so any new animation using this handler needs a
    // branch above or in the player.
    MessageBox::show("AnimCallBack", "Animation complete but did not get next anim ");
}

void CZukdax::ZukDaxAnimationCallBack(Node* node, void*) {
    // Only the hit animation's sprite counts here; completions from other sprites are ignored
    // without a message.
    if (!mPlayer || !node || node != mPlayer->hitanim.get()) return;
    mPlayer->AfterHitEnableZukDax();
    // Back to ready for a first tap, whatever stage the jump had reached when the hit came.
    mTapState = 1;
}

void CZukdax::EffectsCallBack(Node* node, void* data) {
    const int tag = TagOf(data);
    // Tag 4 effects are hidden and kept for reuse, tag 5 pop-ups are also removed, and other tags
    // leave the node untouched.
    if (!node || (tag != 4 && tag != 5)) return;
    node->stopAllActions();
    node->setVisible(false);
    // A score pop-up is made for one use: it leaves its batch rather than pile up there.
    if (tag == 5) node->removeFromParentAndCleanup(true);
}

// The handlers name member functions of this class, so they must be paired with this world as
// target, which is what GetCompletionTarget returns.
NodeDataHandler CZukdax::GetAnimationHandler() { return handler<NodeDataHandler>(&CZukdax::AnimationCallBack); }
NodeDataHandler CZukdax::GetHitHandler() { return handler<NodeDataHandler>(&CZukdax::ZukDaxAnimationCallBack); }
NodeDataHandler CZukdax::GetEffectsHandler() { return handler<NodeDataHandler>(&CZukdax::EffectsCallBack); }
