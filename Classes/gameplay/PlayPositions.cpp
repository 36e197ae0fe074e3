/*
 * Supplies the layout numbers and colour lines of a run: built-in values scaled to the design size
 * first, then whatever the position file replaces. ReadPositionFile rebuilds the object, lets Read
 * go through the entries and hands the two ground values to the player. Read and ReadColorLines
 * share one file reader, and its read position ties them together, so the order of the lookups
 * matters. A failed check returns early and leaves the values stored so far in place.
 */
#include "gameplay/PlayPositions.h"

#include "gameplay/BackgroundGradients.h"
#include "gameplay/SettingsFileReader.h"
#include "gameplay/ZukDaxPlayer.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const char* const kLogTag = "CZukdax";

// The values of the shipped 800x480 set's file.
const short kPlayerDaxGround = 82;
const short kPlayerZukGroundOffset = 50;
const short kLifeAnimOffset = 10;
const short kCollisionBottomoffset = 8;
const short kCollisionUpOffset = 100;
const float kStarBeyondRightEdge = 20;
const float kStarHeightShare = 0.62f;

// Rejects NaN, infinities and extreme sizes before anything is scaled. At the upper limit the
// scale is 16384 / 800 = 20.48, which turns the largest offset, 100, into 2048, well within a
// short.
bool IsUsable(platform::Size size) {
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 1 && size.height >= 1 &&
           size.width <= 16384 && size.height <= 16384;
}

}  // namespace

const char* const PlayPositions::kFile = "Raw/qvplaypos.txt";

PlayPositions::PlayPositions(platform::Size design)
    : mDesign(IsUsable(design) ? design : kBuiltInDesign),
      mMaxBg(static_cast<short>(BackgroundGradients::BuiltInColorLines().size())),
      mBgColorLines(BackgroundGradients::BuiltInColorLines()) {
    // Taken from the checked mDesign, not from the argument. For 1024x600 the ratios are 1.28 and
    // 1.25, so 1.25 is used: 82 becomes 102.5 and rounds to 103, and the stars stand at x = 1024 +
    // 25 = 1049.
    const float scale = std::min(mDesign.width / kBuiltInDesign.width, mDesign.height / kBuiltInDesign.height);
    auto scaled = [scale](float value) { return static_cast<short>(std::lround(value * scale)); };
    mLifeAnimOffset = scaled(kLifeAnimOffset);
    mCollisionBottomoffset = scaled(kCollisionBottomoffset);
    mCollisionUpOffset = scaled(kCollisionUpOffset);
    mStarParticlePos = {mDesign.width + static_cast<float>(scaled(kStarBeyondRightEdge)),
                        std::round(kStarHeightShare * mDesign.height)};
    mPlayerDaxGround = scaled(kPlayerDaxGround);
    mPlayerZukGroundOffset = scaled(kPlayerZukGroundOffset);
}

int PlayPositions::ReadPositionFile(ZukDaxPlayer* player, const char* path) {
    *this = PlayPositions(mDesign);
    SettingsFileReader file(path);
    const int result = Read(file);
    // Done after a failed read too: the player then gets the file's value for each entry that
    // passed and the built-in one for the rest.
    if (player) {
        player->mPlayerDaxGround = mPlayerDaxGround;
        player->mPlayerZukGroundOffset = mPlayerZukGroundOffset;
    }
    return result;
}

int PlayPositions::Read(SettingsFileReader& file) {
    if (!file.ReadPositive("[PlayerPosition]", "PlayerDaxGround", mPlayerDaxGround)) return 0;
    if (!file.ReadPositive("[PlayerPosition]", "PlayerZukGroundOffset", mPlayerZukGroundOffset)) return 0;
    short alpha = 0;
    if (!file.ReadPositive("[BgColors]", "Alpha", alpha)) return 0;
    short maxBg = 0;
    // The last argument leaves the read position just behind this line, where ReadColorLines
    // starts.
    if (!file.ReadPositive("[BgColors]", "MaxBg", maxBg, true)) return 0;
    // Checked in a local first, so a refused count such as 65 leaves mMaxBg matching the built-in
    // colour lines.
    if (maxBg > kMaxBackgrounds) {
        platform::Log::debug(kLogTag, "%s: [BgColors] MaxBg is %d, more than %d: reading stops, built-in values kept",
                             file.GetPath().c_str(), maxBg, kMaxBackgrounds);
        return 0;
    }
    // Must be stored before the call below, which reads up to this many lines. Too few lines do
    // not stop the reading of later entries.
    mMaxBg = maxBg;
    ReadColorLines(file);

    if (!file.ReadPositive("[LifeAnimation]", "lifeanimoffset", mLifeAnimOffset)) return 0;
    if (!file.ReadPositive("[CollisionOffset]", "CollisionBottomoffset", mCollisionBottomoffset)) return 0;
    platform::Log::debug(kLogTag, "m CollisionBottomoffset %d", mCollisionBottomoffset);
    if (!file.ReadPositive("[CollisionOffset]", "CollisionUpOffset", mCollisionUpOffset)) return 0;
    platform::Log::debug(kLogTag, "m CollisionUpValue %d", mCollisionUpOffset);
    short x = 0;
    if (!file.ReadPositive("[StartParticlePosition]", "StarParticlePosX", x)) return 0;
    // Stored before y is checked, so a bad y leaves the file's x beside the built-in y.
    mStarParticlePos.x = x;
    platform::Log::debug(kLogTag, "m StartParticlePositionX %d", x);
    short y = 0;
    if (!file.ReadPositive("[StartParticlePosition]", "StarParticlePosY", y)) return 0;
    mStarParticlePos.y = y;
    platform::Log::debug(kLogTag, "m StartParticlePositionY %d", y);
    return 1;
}

// Drops the built-in lines first, so a file that ends early leaves a shorter list: MaxBg 5 with
// three lines gives three entries. Index by the list's size, not by mMaxBg.
void PlayPositions::ReadColorLines(SettingsFileReader& file) {
    mBgColorLines.clear();
    while (static_cast<int>(mBgColorLines.size()) < mMaxBg) {
        const char* line = file.ReadLine();
        if (!line) {
            platform::Log::debug(kLogTag, "%s: only %zu of %d colour lines; the others keep built-in colours",
                                 file.GetPath().c_str(), mBgColorLines.size(), mMaxBg);
            return;
        }
        std::string copy(line);
        if (copy.size() > kColorLineLength) {
            // The line is not in the list yet, hence size + 1 for a number counted from 1.
            platform::Log::debug(kLogTag, "%s: colour line %zu is longer than %zu characters and is cut",
                                 file.GetPath().c_str(), mBgColorLines.size() + 1, kColorLineLength);
            copy.resize(kColorLineLength);
        }
        mBgColorLines.push_back(std::move(copy));
    }
}
