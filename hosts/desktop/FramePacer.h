#pragma once

#include <chrono>

namespace desktop {

// When the desktop loop steps its frames, and by how much. Frames are due one interval
// apart; a frame that comes late does not move the ones after it, but after a stall of a
// whole interval or more (a dragged window, a message box) the next one is due an interval
// after the late one rather than at once, so no burst follows. A frame is stepped by the
// real time since the last one, at most kLongestStep, so that animations do not leap.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr double kLongestStep = 0.25;

    explicit FramePacer(Time start) : mLast(start), mNext(start) {}

    // Seconds until the next frame is due; 0 or less when it is.
    double secondsToWait(Time now) const;
    // Takes the frame stepped at `now` and gives the seconds to step it by; the next frame
    // is due `interval` seconds later.
    double step(Time now, double interval);

private:
    Time mLast;
    Time mNext;
};

}  // namespace desktop
