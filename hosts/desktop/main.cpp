#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"
#include "app/GameApplication.h"
#include "hosts/demo/DemoApplication.h"
#include "hosts/desktop/DesktopHost.h"

// The game by default; "--demo" shows the platform's demo scene instead.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto demoFlag = std::find(args.begin(), args.end(), "--demo");
    if (demoFlag != args.end()) {
        args.erase(demoFlag);
        demo::DemoApplication application;
        return desktop::DesktopHost::main(args, ZUKDAX_ASSETS, application, std::cerr);
    }
    // What the Java side reports at start-up: a desktop window's screen is on and unlocked.
    GameApplication application;
    application.isScreenOnAndUnlocked(true);
    application.getVersionNumber(ZUKDAX_VERSION);
    DesktopWebViewBackend::setOpensBrowser(true);
    return desktop::DesktopHost::main(args, ZUKDAX_ASSETS, application, std::cerr);
}
