/*
 * Checks the arguments and the asset tree, opens a window to draw in, then launches the
 * application and steps the director until the window is closed or the director ends. A failed
 * check writes one line to `err` and returns before the later steps begin. The drawing belongs to
 * main and outlives the sound, input and run scope, which are locals of run.
 */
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
#include "hosts/desktop/WindowDrawing.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace desktop {

using namespace platform;

namespace {

void loop(Director& director, SdlInput& input, WindowDrawing& drawing) {
    using Stopwatch = std::chrono::steady_clock;
    FramePacer pacer(Stopwatch::now());
    while (!input.quitRequested() && !director.isEnded()) {
        const Stopwatch::time_point now = Stopwatch::now();
        // The wait is spent polling events, and the clock is then read again, so a poll that
        // returns early cannot step a frame before it is due.
        if (const double wait = pacer.secondsToWait(now); wait > 0) {
            input.pollEvents(wait);
            continue;
        }
        input.pollEvents();
        // Without this, a quit read by the poll above would still be followed by one more frame.
        if (input.quitRequested()) break;
        drawing.beforeFrame();
        director.stepFrame(static_cast<float>(pacer.step(now, director.getAnimationInterval())));
        drawing.afterFrame();
    }
}

}  // namespace

int DesktopHost::main(std::span<const std::string> args, const std::string& assets, Application& application,
                      std::ostream& err) {
    const bool renderer = args.size() == 2 && args[0] == "--renderer";
    // "--renderer" alone leaves `renderer` false and is refused, as is an unknown value after it.
    // No arguments at all pass and draw as "software" does.
    if (!args.empty() && !(renderer && (args[1] == "software" || args[1] == "gles"))) {
        err << kProgram << ": takes only --renderer software|gles, got " << args.front()
            << (args.size() > 1 ? " " + args[1] : "") << '\n';
        return 2;
    }
    if (std::optional<std::string> problem = hosts::assetFolderProblem(assets)) {
        err << kProgram << ": " << *problem << '\n';
        return 1;
    }
    std::string notice, error;
    std::unique_ptr<WindowDrawing> drawing =
        WindowDrawing::open(kTitle, kWidth, kHeight, renderer && args[1] == "gles", notice, error);
    if (!notice.empty()) err << kProgram << ": " << notice << '\n';
    if (!drawing) {
        err << kProgram << ": no display to open a window on (" << error << "); " << kHeadlessProgram
            << " runs the game without one\n";
        return 1;
    }
    return run(*drawing, assets, application, err) ? 0 : 1;
}

bool DesktopHost::run(WindowDrawing& drawing, const std::string& assets, Application& application, std::ostream& err) {
    // Declared before the scope that takes its address: locals go in reverse order, so the engine
    // outlasts the scope.
    SdlAudioEngine audio;
    SdlPlatform sdl;
    SdlMessageBox messageBox(drawing.window().id());
    RunScope scope(
        {.frameSize = drawing.window().size(), .renderer = &drawing.renderer(), .assets = assets, .audio = &audio});

    SdlInput input(GLView::shared());
    std::string error;
    if (!scope.launch(application, error)) {
        err << kProgram << ": " << error << '\n';
        return false;
    }
    loop(Director::shared(), input, drawing);
    return true;
}

}  // namespace desktop
