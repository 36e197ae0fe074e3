#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "hosts/demo/DemoApplication.h"
#include "platform/app/Application.h"

namespace hosts {

// The application both programs hand to their host: the platform's demo scene when the
// arguments hold "--demo" (the flag is taken out of them), else the game, told what the
// Java side reports at start-up on a desktop: the screen is on and unlocked, and the
// build's version. Returns what `run(application)` returns.
template <class Run>
int runChosenApplication(std::vector<std::string>& args, const char* version, Run run) {
    auto demoFlag = std::find(args.begin(), args.end(), "--demo");
    if (demoFlag != args.end()) {
        args.erase(demoFlag);
        demo::DemoApplication application;
        return run(static_cast<platform::Application&>(application));
    }
    GameApplication application;
    application.isScreenOnAndUnlocked(true);
    application.getVersionNumber(version);
    return run(static_cast<platform::Application&>(application));
}

}  // namespace hosts
