#pragma once

#include <string>

#include "platform/base/Ref.h"

namespace platform {

// The application protocol the host drives: launch, background, foreground. Exactly one
// application object exists; its constructor makes it the shared one. It is a Ref so
// that its members can be scheduled as callbacks on a layer.
class Application : public Ref {
public:
    enum class TargetPlatform { Linux, Android };

    Application();
    ~Application() override;

    static Application* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Seconds between frames; passed on to the director.
    virtual void setAnimationInterval(double interval);
    // The device language as an index (0 English), as the host reported it.
    virtual int getCurrentLanguage();
    virtual TargetPlatform getTargetPlatform();
    // The window gained or lost focus; the host does not tell the two apart. Nothing by
    // default.
    virtual void WindowsFocusChanged() {}
    // An advertisement failed to load or show (the name keeps the game's spelling).
    // Nothing by default.
    virtual void HandleAdFalied() {}

    // Set by the host before the run.
    void setCurrentLanguage(int index) { mCurrentLanguage = index; }
    void setTargetPlatform(TargetPlatform platform) { mTargetPlatform = platform; }

    // Launches the application; false when the launch failed.
    bool run();
    // Why the launch failed, for the host's one error line; empty when no reason is known.
    virtual std::string getLaunchError() const { return {}; }

private:
    int mCurrentLanguage = 0;
    TargetPlatform mTargetPlatform = TargetPlatform::Linux;
};

}  // namespace platform
