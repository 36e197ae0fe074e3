/*
 * Keeps the process-wide clock pointer, which starts at the real clock, and does the fake clock's
 * arithmetic.
 */
#include "platform/base/Clock.h"

namespace platform {
namespace {
RealClock gRealClock;
Clock* gClock = &gRealClock;
}  // namespace

Clock& Clock::shared() { return *gClock; }
Clock* Clock::setShared(Clock* clock) {
    // The real clock is reported as null, so handing the result back to setShared restores it.
    Clock* previous = gClock == &gRealClock ? nullptr : gClock;
    gClock = clock ? clock : &gRealClock;
    return previous;
}

timeval RealClock::timeOfDay() const {
    timeval now{};
    gettimeofday(&now, nullptr);
    return now;
}

void FakeClock::advanceMicroseconds(long long microseconds) {
    // Summed in microseconds so that seconds carry: 1 s 900,000 plus 200,000 becomes 2 s 100,000.
    long long total = static_cast<long long>(mNow.tv_sec) * 1'000'000 + mNow.tv_usec + microseconds;
    mNow.tv_sec = static_cast<time_t>(total / 1'000'000);
    mNow.tv_usec = static_cast<suseconds_t>(total % 1'000'000);
}

}  // namespace platform
