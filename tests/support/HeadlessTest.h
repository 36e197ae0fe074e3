#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/base/Clock.h"
#include "platform/base/Geometry.h"

namespace support {

// Gives each test a fresh platform (the shared state reset, see platform/app/SharedState.h),
// the shared GL view (800x480 by default), a fake clock installed as the shared clock, and
// helpers that step frames and inject touches and keys. Everything is put back in
// TearDown, so tests share no state.
class HeadlessTest : public ::testing::Test {
protected:
    static constexpr float kFrameInterval = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    // Chooses the view's frame size and, optionally, its design resolution.
    void useView(platform::Size frameSize, std::optional<platform::Size> designSize = std::nullopt);

    // Steps the director n frames of 1/60 s, advancing the clock by the same.
    void stepFrames(int n = 1);

    // Touches at view pixels (origin top left).
    void touchDown(platform::Vec2 viewPoint, int id = 0);
    void touchMove(platform::Vec2 viewPoint, int id = 0);
    void touchUp(platform::Vec2 viewPoint, int id = 0);
    void tap(platform::Vec2 viewPoint, int id = 0);

    // Android key codes.
    void pressKey(int keyCode);
    void releaseKey(int keyCode);
    void clickKey(int keyCode);

    platform::FakeClock& clock() { return mClock; }

private:
    platform::FakeClock mClock;
};

}  // namespace support
