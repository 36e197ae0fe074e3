#pragma once

#include <string>

#include "platform/app/Application.h"

namespace desktop {

// What the desktop host runs until the game exists: the demo scene, with the lifecycle the
// game keeps. Going to the background stops the frames and pauses effects and music;
// coming back starts the frames again; a change of window focus resumes the music.
class DemoApplication : public platform::Application {
public:
    // Shows the demo scene; false, with the reason in error(), when its assets cannot be read.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void WindowsFocusChanged() override;

    const std::string& error() const { return mError; }

private:
    std::string mError;
};

}  // namespace desktop
