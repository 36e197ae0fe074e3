// The distance score and its pop-ups, the background steps, night mode and the stars.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "gameplay/CZukdax.h"
#include "platform/actions/CallFuncND.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/Sequence.h"
#include "platform/base/Log.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/render/GradientLayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/SpriteFrameCache.h"

using namespace platform;

namespace {

const char* const kLogTag = "CZukdax";
const int kScoreTag = 5;
const int kScoreZOrder = 8;
const int kStarsZOrder = 2;
// Added at each background step, in tract points per frame, until kTopSpeed is reached.
const float kSpeedStep = 0.375f;
const float kTopSpeed = 2.5f;
const float kStarDriftPerSpeed = 30;

struct ScoreSprite {
    short value;
    const char* frame;
    float rise;  // above the top-middle of the life-collect rectangle
};

const ScoreSprite kScoreSprites[] = {
    {10, "k4vqvbonus", 0}, {-10, "k4vqvminus", 0}, {50, "k4vqvbonus50", 50}, {-50, "k4vqvminus50", 50}};

}  // namespace

// Both the score sprites and the one-second step come through here, so the label and the
// background steps follow every change of the distance.
void CZukdax::CalculateDistanceTravelled(short value) {
    switch (value) {
    case 50: mDistance += 50; break;
    case -50: mDistance -= 50; break;
    case -10: mDistance -= 10; break;
    default: mDistance += 10; break;
    }
    DisplayDistanceTravelled(mDistance);
}

void CZukdax::DisplayDistanceTravelled(std::int32_t distance) {
    char text[16];
    // Pads to five characters, sign included: 70 shows as "00070" and -10 as "-0010".
    std::snprintf(text, sizeof text, "%05d", distance);
    if (mScoreLabel) mScoreLabel->setString(text);
    // Without a positive step length there are no steps: the run keeps its background.
    const std::int32_t step = mTuning.mChangeDuration > 0 ? distance / mTuning.mChangeDuration : 0;
    Log::debug(kLogTag, "Inside the DisplayDistanceTravelled _dist=%s && rDistance = %d && div=%d prev= %d", text,
               distance, step, mPrevDistanceStep);
    // Comparing with the highest step so far stops a penalty from triggering the same step twice.
    // With a step length of 500, reaching 510 gives step 1; falling to 460 and climbing past 500
    // again gives 1 once more, which is not higher.
    if (step > 0 && step > mPrevDistanceStep) StepUp(step);
}

void CZukdax::StepUp(std::int32_t step) {
    ++mCurrentNormalBg;
    mPrevDistanceStep = step;
    mObstacleSpeed += kSpeedStep;
    if (mStarParticles) mStarParticles->setGravity({-(mObstacleSpeed * kStarDriftPerSpeed), 0});
    // The cap holds for all later spawns: from 2.25 a step would give 2.625, which becomes 2.5.
    if (mObstacleSpeed > kTopSpeed) mObstacleSpeed = kTopSpeed;
    // Wraps to the first background after the last. With three backgrounds, index 2 goes to 3 and
    // then to 0.
    if (mCurrentNormalBg > BackgroundCount() - 1) mCurrentNormalBg = 0;
    Log::debug(kLogTag, "Inside the DisplayDistanceTravelled mCurrentNormalBg= %d", mCurrentNormalBg);
    SetLevelBackground(static_cast<unsigned>(mCurrentNormalBg), BG_STATE_NORMAL);
}

// Taking the smaller of the configured and the loaded count keeps the cycling index inside
// mBgGradients, even when the tuning file asks for more than were loaded.
int CZukdax::BackgroundCount() const {
    return std::min<int>(mTuning.mNumbersofBg, static_cast<int>(mBgGradients.size()));
}

int CZukdax::PlayScoreAnim(short value) {
    if (mGameState == 4) return 1;
    const ScoreSprite* kind = std::find_if(std::begin(kScoreSprites), std::end(kScoreSprites),
                                           [value](const ScoreSprite& s) { return s.value == value; });
    Sprite* sprite = nullptr;
    if (kind != std::end(kScoreSprites)) {
        sprite = Sprite::createWithSpriteFrameName(kind->frame);
        if (sprite) sprite->setPosition(mLifeCollectRect.midX(), mLifeCollectRect.minY() + kind->rise);
    }
    // The score changes whether or not a sprite could be made, so a missing frame costs only the
    // picture. A value outside the table gets no sprite and, through the default case, adds 10.
    CalculateDistanceTravelled(value);
    if (!sprite) {
        Log::debug(kLogTag, "No score sprite for %d", value);
        return 1;
    }
    sprite->setTag(kScoreTag);
    mLevelBatch->addChild(sprite, kScoreZOrder);
    if (!sprite->getParent()) return 1;  // a frame of another sheet: the batch refused it
    // The tag travels as the pointer's own value, not as an address, so there is nothing to free
    // or dereference. The callback uses it to take the sprite out of the batch after 0.8 + 0.5 =
    // 1.3 seconds.
    void* data = reinterpret_cast<void*>(static_cast<std::intptr_t>(kScoreTag));
    sprite->runAction(Sequence::create({MoveBy::create(0.8f, {0, 50}), FadeOut::create(0.5f),
                                        CallFuncND::create(this, GetEffectsHandler(), data)}));
    return 1;
}

// Only the two colours are copied into the single background layer; the gradients themselves serve
// as a palette. An index out of range or an empty list leaves the current colours.
void CZukdax::SetLevelBackground(unsigned index, E_BACKGROUND_STATE state) {
    const GradientLayer* colors = nullptr;
    switch (state) {
    case BG_STATE_NORMAL:
        if (index < mBgGradients.size()) colors = mBgGradients[index].get();
        break;
    case BG_STATE_LAST:
        if (!mBgGradients.empty()) colors = mBgGradients.back().get();
        break;
    default:
        Log::debug(kLogTag, "Level Background State Not Found");
        return;
    }
    if (!colors || !mBackground) return;
    mBackground->setStartColor(colors->getStartColor());
    mBackground->setEndColor(colors->getEndColor());
}

// Runs on the one-second step. A time of 10 ends on the tenth step, and since the first may come
// soon after the pickup, night can last slightly under ten seconds.
void CZukdax::NightModeStep() {
    if (mNightMode != 1) return;
    if (--mNightModeTimeLeft <= 0) TimeUpForNightMode();
}

// Undoes what collecting kind 2 switched on, so the two must be changed together.
void CZukdax::TimeUpForNightMode() {
    mBackground->setVisible(true);
    mNightNode->setVisible(false);
    mNightMode = 0;
}

void CZukdax::MoveStarParticles() {
    mStarParticles = ParticleSystem::create("Sprites/zukdaxstars.plist");
    // The stars are optional: StepUp and StartGameOver both check for null before using them.
    if (!mStarParticles) return;
    mStarParticles->setPosition(mStarParticlePos);
    addChild(mStarParticles, kStarsZOrder);
}
