#include <gtest/gtest.h>

#include <vector>

#include "hosts/desktop/FramePacer.h"

namespace {

using desktop::FramePacer;
using Ms = std::chrono::milliseconds;

TEST(FramePacerTest, FramesKeepTheirCadenceAndAStallBringsNoBurst) {
    const FramePacer::Time start{};
    FramePacer pacer(start);
    struct Frame {
        int at;         // ms from the start when the loop steps it
        double step;    // seconds it is stepped by
        double waitMs;  // until the next one is due, from `at`
    };
    // A 20 ms interval: one frame on time, one 5 ms late (the next keeps its time), then a
    // 600 ms stall, stepped as the longest step and followed by a whole interval's wait.
    for (const Frame& f : std::vector<Frame>{{0, 0, 20}, {20, 0.02, 20}, {45, 0.025, 15}, {660, 0.25, 20}}) {
        SCOPED_TRACE(f.at);
        const FramePacer::Time now = start + Ms(f.at);
        EXPECT_LE(pacer.secondsToWait(now), 0) << "due";
        EXPECT_DOUBLE_EQ(pacer.step(now, 0.02), f.step);
        EXPECT_NEAR(pacer.secondsToWait(now) * 1000, f.waitMs, 1e-6);
    }
}

}  // namespace
