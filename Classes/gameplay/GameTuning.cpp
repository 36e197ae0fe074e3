/*
 * Fills the tuning values from one settings file, entry by entry, through a local
 * SettingsFileReader. Every number read here sends the reader back to the top of the file, so the
 * groups are found in whatever order they stand. The return value reports only the checked
 * entries.
 */
#include "gameplay/GameTuning.h"

#include "gameplay/SettingsFileReader.h"

const char* const GameTuning::kFile = "Raw/Generic/qvconfig.txt";

int GameTuning::ReadConfigFile(const char* path) {
    *this = GameTuning{};
    SettingsFileReader file(path);

    const char* speed = "[SpeedoftheObstacle]";
    // ReadInt stores its result unchecked: an absent entry turns the built-in 3 into 0 and the
    // reading goes on, while a failed ReadPositive leaves its field alone and ends the reading.
    mMaxspeedInPixels = file.ReadInt(speed, "MaxspeedInPixels");
    mMinSpeedInPixels = file.ReadInt(speed, "MinSpeedInPixels");
    mSpeedIncreaseInPixels = file.ReadInt(speed, "SpeedIncreaseInPixels");
    if (!file.ReadPositive(speed, "StartSpeedInPixels", mStartSpeedInPixels)) return 0;
    if (!file.ReadPositive(speed, "SpeedIncreaseAfterNumberOfObstacles", mSpeedIncreaseAfterNumberOfObstacles))
        return 0;

    const char* generation = "[GenerationOfObstacle]";
    mDefaultTimeGapinSecond = file.ReadInt(generation, "DefaultTimeGapinSecond");
    if (!file.ReadPositive(generation, "TimeDecreaseAfterNumberofObstacle", mTimeDecreaseAfterNumberofObstacle))
        return 0;
    mDecreaseInTheTimeInSeconds = file.ReadInt(generation, "DecreaseInTheTimeInSeconds");
    mMaxDecreaseInTheTimeInSeconds = file.ReadInt(generation, "MaxDecreaseInTheTimeInSeconds");

    if (!file.ReadPositive("[GenerationOfCollectables]", "AfterCertainObstacles", mAfterCertainObstacles)) return 0;
    if (!file.ReadPositive("[DistanceCovered]", "DistanceCoveredInMetersPerSecond", mDistanceCoveredInMetersPerSecond))
        return 0;
    if (!file.ReadPositive("[NumberOfLife]", "Lives", mLives)) return 0;
    if (!file.ReadPositive("[NightModeTime]", "TimeToRemoveNightModeInSeconds", mTimeToRemoveNightModeInSeconds))
        return 0;
    if (!file.ReadPositive("[Bg]", "NumbersofBg", mNumbersofBg)) return 0;
    // ReadPositive writes to a short but the field has 32 bits, so a local carries the value
    // across; a failed check returns before the built-in 400 is touched.
    short changeDuration = 0;
    if (!file.ReadPositive("[Bg]", "ChangeDuration", changeDuration)) return 0;
    mChangeDuration = changeDuration;

    // Part of the format, steering nothing; they may be absent.
    file.ReadText("[AnimationName]", "startAnim");
    file.ReadText("[AnimationName]", "endAnim");
    return 1;
}
