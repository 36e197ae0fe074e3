#pragma once

#include <sys/time.h>

namespace platform {

// Time of day for the game's wall-clock timers. The hosts use the real clock; tests and the
// headless host use a FakeClock so that frame stepping is exact.
class Clock {
public:
    virtual ~Clock() = default;
    virtual timeval timeOfDay() const = 0;
    // Seconds since the epoch, as time(nullptr) would give.
    long seconds() const { return timeOfDay().tv_sec; }

    static Clock& shared();
    // Installs a clock (not owned); nullptr restores the real one. Returns the previous one,
    // nullptr when it was the real one.
    static Clock* setShared(Clock* clock);
};

class RealClock : public Clock {
public:
    timeval timeOfDay() const override;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(timeval start = {1'000'000, 0}) : mNow(start) {}
    timeval timeOfDay() const override { return mNow; }
    void advanceMicroseconds(long long microseconds);
    void advanceSeconds(double seconds) { advanceMicroseconds(static_cast<long long>(seconds * 1e6 + 0.5)); }

private:
    timeval mNow;
};

}  // namespace platform
