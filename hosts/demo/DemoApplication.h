#pragma once

#include <string>

#include "platform/app/Application.h"

namespace demo {

// The platform demo as an application of its own, which both hosts run with "--demo": the
// demo scene, with the lifecycle the game keeps. Going to the background stops
// the frames and pauses effects and music; coming back starts the frames again; a change of
// window focus resumes the music.
class DemoApplication : public platform::Application {
public:
    // Shows the demo scene; false, with the reason in getLaunchError(), when its assets
    // cannot be read.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void WindowsFocusChanged() override;

    std::string getLaunchError() const override { return mError; }

private:
    std::string mError;
};

}  // namespace demo
