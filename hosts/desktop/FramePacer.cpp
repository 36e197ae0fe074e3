/*
 * Keeps two times, the last step and the next due one.
 */
#include "hosts/desktop/FramePacer.h"

#include <algorithm>

namespace desktop {

namespace {
using Seconds = std::chrono::duration<double>;
}  // namespace

double FramePacer::secondsToWait(Time now) const { return Seconds(mNext - now).count(); }

double FramePacer::step(Time now, double interval) {
    const double elapsed = std::min(Seconds(now - mLast).count(), kLongestStep);
    const auto period = std::chrono::duration_cast<Time::duration>(Seconds(interval));
    mLast = now;
    mNext += period;
    // At a 0.1 s interval, a frame due at 1.0 but stepped at 1.03 leaves 1.1 due; stepped at 1.25,
    // it leaves 1.35.
    if (mNext <= now) mNext = now + period;
    return elapsed;
}

}  // namespace desktop
