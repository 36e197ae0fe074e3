#include "hosts/headless/HeadlessHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "platform/app/RunScope.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace headless {

using namespace platform;

namespace {

// Drops the debug log unless it was asked for, so that an error is the run's one line.
class QuietLog : public LogSink {
public:
    explicit QuietLog(bool quiet) : mInstalled(quiet) {
        if (mInstalled) mPrevious = Log::setSink(this);
    }
    ~QuietLog() override {
        if (mInstalled) Log::setSink(mPrevious);
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    void write(const std::string&, const std::string&) override {}

private:
    bool mInstalled;
    LogSink* mPrevious = nullptr;
};

// Calls `touch(id, point)` for the taps of one frame. They are fingers down together, so
// they are numbered from 0 in the order given, as a touch screen numbers them.
template <class TouchFunction>
void forTapsAt(const HeadlessOptions& options, int frame, TouchFunction touch) {
    int id = 0;
    for (const HeadlessOptions::Tap& tap : options.taps)
        if (tap.frame == frame) touch(id++, tap.point);
}

// The fingers and keys given for `frame` go down before it and come up before the next.
void releaseInputOf(const HeadlessOptions& options, int frame) {
    GLView& view = GLView::shared();
    forTapsAt(options, frame, [&](int id, Vec2 point) { view.handleTouchesEnd({&id, 1}, {&point, 1}); });
    for (const HeadlessOptions::Key& key : options.keys)
        if (key.frame == frame) view.handleKeyUp(key.code);
}

void pressInputOf(const HeadlessOptions& options, int frame) {
    GLView& view = GLView::shared();
    forTapsAt(options, frame, [&](int id, Vec2 point) { view.handleTouchesBegin({&id, 1}, {&point, 1}); });
    for (const HeadlessOptions::Key& key : options.keys)
        if (key.frame == frame) view.handleKeyDown(key.code);
}

}  // namespace

int HeadlessHost::main(std::span<const std::string> args, const std::string& defaultAssets,
                       Application& application, std::ostream& out, std::ostream& err) {
    std::string error;
    std::optional<HeadlessOptions> options = HeadlessOptions::parse(args, defaultAssets, error);
    if (!options) {
        err << kProgram << ": " << error << " (--help lists the flags)\n";
        return 2;
    }
    if (options->help) {
        out << HeadlessOptions::usage();
        return 0;
    }
    Report report;
    if (!run(*options, application, report, error)) {
        err << kProgram << ": " << error << '\n';
        return 1;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s: %d frames, mean %.2f ms, worst %.2f ms\n", kProgram, report.frames,
                  report.meanMs, report.worstMs);
    out << line;
    return 0;
}

bool HeadlessHost::run(const HeadlessOptions& options, Application& application, Report& report,
                       std::string& error) {
    srand48(options.seed);
    QuietLog quiet(!options.log);
    FakeClock clock;
    SdlPlatform sdl;
    const int width = static_cast<int>(options.size.width), height = static_cast<int>(options.size.height);
    std::unique_ptr<SdlOffscreenTarget> target = SdlOffscreenTarget::create(width, height);
    if (!target) {
        error = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture to draw in";
        return false;
    }
    SdlRenderer renderer(target->sdlRenderer(), GLView::shared());
    RunScope scope({.frameSize = options.size, .renderer = &renderer, .assets = options.assets, .clock = &clock});
    FileUtils::shared().setPopupNotify(false);
    if (!scope.launch(application, error)) return false;

    Director& director = Director::shared();
    using Stopwatch = std::chrono::steady_clock;
    const double interval = director.getAnimationInterval();
    double totalMs = 0, worstMs = 0;
    int frame = 1;
    for (; frame <= options.frames && !director.isEnded(); ++frame) {
        releaseInputOf(options, frame - 1);
        pressInputOf(options, frame);
        clock.advanceSeconds(interval);
        const Stopwatch::time_point start = Stopwatch::now();
        director.stepFrame(static_cast<float>(interval));
        const double ms = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        totalMs += ms;
        worstMs = std::max(worstMs, ms);
        for (const HeadlessOptions::Screenshot& shot : options.screenshots) {
            if (shot.frame == frame && !target->savePng(shot.path)) {
                error = "cannot write the screenshot " + shot.path;
                return false;
            }
        }
    }
    releaseInputOf(options, frame - 1);

    report.frames = frame - 1;
    report.meanMs = report.frames > 0 ? totalMs / report.frames : 0;
    report.worstMs = worstMs;
    return true;
}

}  // namespace headless
