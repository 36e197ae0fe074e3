#pragma once

#include <cstdint>

#include "hosts/headless/RunReport.h"

namespace platform {
class Scene;
}

namespace headless {

// Watches the game after every frame without touching it and writes what it sees into a
// report: the top screen, named by the flow handler's screen registry (another layer by
// its class), each time it changes, and the runs of the world: one starts each time the
// world starts one (a restart too, at any moment, the start animation included), ends when
// it is over, is restarted or leaves the director's scenes (the player went back to the
// menu); its distance is the world's at the end, its lives lost are every life the HUD lost.
class GameWatch {
public:
    explicit GameWatch(RunReport& report) : mReport(report) {}

    // A run still going at the last frame keeps no end frame.
    void afterFrame(int frame);

    // The name of the screen whose layer `scene` shows, for the report.
    static std::string screenNameOf(const platform::Scene* scene);

private:
    void watchScreen();
    void watchWorld(int frame);
    void endRun(int frame);
    void updateRun(short lives, std::int32_t distance);

    RunReport& mReport;
    const platform::Scene* mTop = nullptr;
    const void* mWorld = nullptr;
    int mRunsSeen = 0;  // the world's count of runs started, when last looked at
    short mLives = 0;
    bool mRunning = false;
};

}  // namespace headless
