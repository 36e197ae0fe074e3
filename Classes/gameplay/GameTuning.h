#pragma once

#include <cstdint>

// The tuning file "Raw/Generic/qvconfig.txt": obstacle speed, spawn gap, collectable
// cadence, lives, night-mode length and background cadence. Entries are read in file
// order; an entry checked "> 0" that fails stops the reading there (one log line with the
// file, group and entry), and it and every later value keep the built-in value. The
// built-in values are the shipped 800x480 set's, so a broken file still gives a fair run.
class GameTuning {
public:
    static const char* const kFile;

    // 1 when every entry was read and valid, 0 when a check failed. Starts from the
    // built-in values.
    int ReadConfigFile(const char* path = kFile);

    friend bool operator==(const GameTuning&, const GameTuning&) = default;

    // [SpeedoftheObstacle]; only the start speed steers the run (tract points per frame).
    short mMaxspeedInPixels = 3;
    short mMinSpeedInPixels = 1;
    short mSpeedIncreaseInPixels = 1;
    short mStartSpeedInPixels = 1;
    short mSpeedIncreaseAfterNumberOfObstacles = 10;
    // [GenerationOfObstacle]; one obstacle every gap + 1 ticks of 100 ms.
    short mDefaultTimeGapinSecond = 17;
    short mTimeDecreaseAfterNumberofObstacle = 10;
    short mDecreaseInTheTimeInSeconds = 1;
    short mMaxDecreaseInTheTimeInSeconds = 5;
    // [GenerationOfCollectables]; a collectable after this many obstacles.
    short mAfterCertainObstacles = 5;
    // [DistanceCovered]; steers nothing.
    short mDistanceCoveredInMetersPerSecond = 10;
    // [NumberOfLife]; lives at the start of a run and the most the pair can hold.
    short mLives = 6;
    // [NightModeTime]; seconds.
    short mTimeToRemoveNightModeInSeconds = 8;
    // [Bg]; normal backgrounds cycled through, and distance points per step.
    short mNumbersofBg = 5;
    std::int32_t mChangeDuration = 400;
};
