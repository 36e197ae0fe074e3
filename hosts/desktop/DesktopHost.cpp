#include "hosts/desktop/DesktopHost.h"

#include <chrono>
#include <memory>
#include <ostream>

#include "hosts/common/AssetFolder.h"
#include "hosts/desktop/FramePacer.h"
#include "platform/app/RunScope.h"
#include "platform/backends/sdl/SdlAudioEngine.h"
#include "platform/backends/sdl/SdlInput.h"
#include "platform/backends/sdl/SdlMessageBox.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace desktop {

using namespace platform;

namespace {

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

int DesktopHost::main(std::span<const std::string> args, const std::string& assets, Application& application,
                      std::ostream& err) {
    if (!args.empty()) {
        err << kProgram << ": takes no arguments, got " << args.front() << '\n';
        return 2;
    }
    if (std::optional<std::string> problem = hosts::assetFolderProblem(assets)) {
        err << kProgram << ": " << *problem << '\n';
        return 1;
    }
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::open(kTitle, kWidth, kHeight, error);
    if (!window) {
        err << kProgram << ": no display to open a window on (" << error << "); " << kHeadlessProgram
            << " runs the game without one\n";
        return 1;
    }
    return run(*window, assets, application, err) ? 0 : 1;
}

bool DesktopHost::run(SdlWindow& window, const std::string& assets, Application& application, std::ostream& err) {
    SdlAudioEngine audio;
    SdlPlatform sdl;
    SdlMessageBox messageBox(window.id());
    SdlRenderer renderer(window.sdlRenderer(), GLView::shared());
    RunScope scope({.frameSize = window.size(), .renderer = &renderer, .assets = assets, .audio = &audio});

    SdlInput input(GLView::shared());
    std::string error;
    if (!scope.launch(application, error)) {
        err << kProgram << ": " << error << '\n';
        return false;
    }
    loop(Director::shared(), input);
    return true;
}

}  // namespace desktop
