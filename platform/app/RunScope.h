#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace platform {

class Application;
class AudioEngine;
class Clock;
class Renderer;

// One run of an application, set up and taken down the same way by every host. While it
// lives the shared GL view has the frame's size and is the director's view, the director
// draws through the renderer, assets are found under the given folder, and the audio engine
// and clock given are the shared ones. When it goes, however the run ends, every scene is
// ended and the shared state is put back as a new process has it, and the engine and clock
// that were shared before come back. The renderer, engine and clock must outlive it.
class RunScope {
public:
    struct Parts {
        Size frameSize{};
        Renderer* renderer = nullptr;
        std::string assets{};          // the asset folder
        AudioEngine* audio = nullptr;  // none: the shared engine is left as it is
        Clock* clock = nullptr;        // none: the shared clock is left as it is
    };

    explicit RunScope(const Parts& parts);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    // Launches the application; false, with its reason in `error`, when it did not launch.
    bool launch(Application& application, std::string& error);

private:
    bool mInstalledAudio;
    bool mInstalledClock;
    AudioEngine* mPreviousAudio = nullptr;
    Clock* mPreviousClock = nullptr;
};

}  // namespace platform
