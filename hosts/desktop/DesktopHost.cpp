#include "hosts/desktop/DesktopHost.h"

#include <chrono>
#include <memory>
#include <ostream>

#include "hosts/desktop/DemoApplication.h"
#include "hosts/desktop/FramePacer.h"
#include "platform/app/SharedState.h"
#include "platform/audio/AudioEngine.h"
#include "platform/backends/sdl/SdlAudioEngine.h"
#include "platform/backends/sdl/SdlInput.h"
#include "platform/backends/sdl/SdlMessageBox.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace desktop {

using namespace platform;

namespace {

// Ends every scene and empties the shared caches when the run ends, however it ends, while
// the window's renderer still exists; and takes the engines it installed back out.
class RunScope {
public:
    explicit RunScope(AudioEngine& audio) { AudioEngine::setShared(&audio); }
    ~RunScope() {
        resetSharedState();
        AudioEngine::setShared(nullptr);
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

void loop(Director& director, SdlInput& input) {
    using Stopwatch = std::chrono::steady_clock;
    FramePacer pacer(Stopwatch::now());
    while (!input.quitRequested() && !director.isEnded()) {
        const Stopwatch::time_point now = Stopwatch::now();
        if (const double wait = pacer.secondsToWait(now); wait > 0) {
            input.pollEvents(wait);
            continue;
        }
        input.pollEvents();
        if (input.quitRequested()) break;
        director.stepFrame(static_cast<float>(pacer.step(now, director.getAnimationInterval())));
    }
}

}  // namespace

int DesktopHost::main(std::span<const std::string> args, const std::string& assets, std::ostream& err) {
    if (!args.empty()) {
        err << kProgram << ": takes no arguments, got " << args.front() << '\n';
        return 2;
    }
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::open(kTitle, kWidth, kHeight, error);
    if (!window) {
        err << kProgram << ": no display to open a window on (" << error << "); " << kHeadlessProgram
            << " runs the game without one\n";
        return 1;
    }
    return run(*window, assets, err) ? 0 : 1;
}

bool DesktopHost::run(SdlWindow& window, const std::string& assets, std::ostream& err) {
    SdlAudioEngine audio;
    RunScope scope(audio);
    SdlPlatform sdl;
    SdlMessageBox messageBox(window.id());
    FileUtils::shared().setSearchRoot(assets);

    GLView& view = GLView::shared();
    view.setFrameSize(window.size());
    Director& director = Director::shared();
    director.setOpenGLView(&view);
    SdlRenderer renderer(window.sdlRenderer(), view);
    director.setRenderer(&renderer);

    SdlInput input(view);
    DemoApplication application;
    if (!application.run()) {
        err << kProgram << ": " << application.error() << '\n';
        return false;
    }
    loop(director, input);
    return true;
}

}  // namespace desktop
