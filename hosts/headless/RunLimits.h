#pragma once

#include "hosts/common/DeviceLanguage.h"

namespace headless {

// The bounds of every number that shapes a run, whether it comes from the command line, a
// script or a recording, so that all three refuse the same values: within them the frame
// loop's counts (a frame and the one after it) fit an int and the window fits a picture.
struct RunLimits {
    // A window side: the renderer's largest texture.
    static constexpr int kMaxSide = 16384;
    // About 19 days of simulated time at 60 frames a second.
    static constexpr int kMaxFrames = 100'000'000;
    // Device language indexes run from 0 to this, less one.
    static constexpr int kLanguages = hosts::kUnknownLanguage;
};

}  // namespace headless
