#pragma once

#include "WorldTest.h"

namespace world_test {

// A world past its start animation whose timer spawns nothing, so that a test places
// every obstacle itself.
class RunningWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        StartWorld();
        ASSERT_TRUE(RunUntilRunning());
        world().mSpawnCountdown = world().mSpawnGap = 30000;
    }
};

}  // namespace world_test
