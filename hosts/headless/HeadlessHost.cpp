/*
 * Plays the game frame by frame with no window, on a fake clock that the loop moves, and times
 * what each frame really cost. main turns the arguments into options, calls run and makes an exit
 * status of the outcome. run sets up the surroundings, launches the application and then loops.
 * Each turn sends input through InputRoad, moves the clock, steps the director, saves screenshots
 * and lets GameWatch look. The inputs sent are gathered in the recording, which is what a later
 * replay plays.
 */
#include "hosts/headless/HeadlessHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "gameplay/BestDistance.h"
#include "hosts/common/AssetFolder.h"
#include "hosts/headless/Bot.h"
#include "hosts/headless/ConfigOverlay.h"
#include "hosts/headless/GameWatch.h"
#include "hosts/headless/TimedRenderer.h"
#include "platform/app/Application.h"
#include "platform/app/RunScope.h"
#include "hosts/headless/OffscreenPicture.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/Clock.h"
#include "platform/base/DroppedLog.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace headless {

using namespace platform;

namespace {


// The taps and keys of the options as window input, in delivery order: before frame F, the
// fingers and keys of frame F - 1 come up, then those of F go down. The taps of one frame
// are fingers down together, numbered from 0 in the order given, as a touch screen does.
std::vector<InputEvent> scriptedInputs(const HeadlessOptions& options) {
    std::map<int, std::vector<InputEvent>> downs, ups;
    std::map<int, int> fingers;
    for (const HeadlessOptions::Tap& tap : options.taps) {
        // Counts up per frame: taps given for frames 30, 30 and 31 get fingers 0, 1 and 0.
        const int id = fingers[tap.frame]++;
        downs[tap.frame].push_back({.frame = tap.frame, .kind = InputEvent::Kind::TouchDown, .id = id, .point = tap.point});
        ups[tap.frame + 1].push_back({.frame = tap.frame + 1, .kind = InputEvent::Kind::TouchUp, .id = id, .point = tap.point});
    }
    std::map<int, std::vector<InputEvent>> keyDowns, keyUps;
    for (const HeadlessOptions::Key& key : options.keys) {
        keyDowns[key.frame].push_back({.frame = key.frame, .kind = InputEvent::Kind::KeyDown, .point = {}, .code = key.code});
        keyUps[key.frame + 1].push_back({.frame = key.frame + 1, .kind = InputEvent::Kind::KeyUp, .point = {}, .code = key.code});
    }
    // A frame may have entries in several tables, so the numbers are gathered, sorted and made
    // unique; otherwise its events would be added once per table.
    std::vector<int> frames;
    for (const auto* table : {&downs, &ups, &keyDowns, &keyUps})
        for (const auto& [frame, list] : *table) frames.push_back(frame);
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    // Taps at frames 5 and 6 give down 5, up 6, down 6, up 7: the first finger 0 is lifted before
    // the second, which has the same number, lands.
    std::vector<InputEvent> inputs;
    for (int frame : frames)
        for (const auto* table : {&ups, &keyUps, &downs, &keyDowns})
            if (auto found = table->find(frame); found != table->end())
                inputs.insert(inputs.end(), found->second.begin(), found->second.end());
    return inputs;
}

// Scripted, replayed and bot input all reach the game here, one finger per call even when several
// share a frame.
void deliver(const InputEvent& input) {
    GLView& view = GLView::shared();
    switch (input.kind) {
        case InputEvent::Kind::TouchDown: view.handleTouchesBegin({&input.id, 1}, {&input.point, 1}); break;
        case InputEvent::Kind::TouchUp: view.handleTouchesEnd({&input.id, 1}, {&input.point, 1}); break;
        case InputEvent::Kind::KeyDown: view.handleKeyDown(input.code); break;
        case InputEvent::Kind::KeyUp: view.handleKeyUp(input.code); break;
    }
}

// Where the inputs of a frame come from, and the record of every one delivered.
class InputRoad {
public:
    InputRoad(const HeadlessOptions& options, std::vector<InputEvent>& delivered)
        : mInputs(options.replay ? options.replay->inputs : scriptedInputs(options)), mDelivered(delivered) {
        // A replay already holds what the bot did, so a bot beside it would add a second set of
        // inputs.
        if (options.autoplay && !options.replay) mBot.emplace(!options.neverJump);
    }

    void before(int frame) {
        // mInputs has to be sorted by frame, as mNext only moves forward. These inputs go ahead of
        // the bot's.
        for (; mNext < mInputs.size() && mInputs[mNext].frame <= frame; ++mNext) send(mInputs[mNext]);
        if (mBot)
            for (const InputEvent& input : mBot->inputsFor(frame)) send(input);
    }
    // Everything still down comes up.
    void after(int lastFrame) {
        // A tap in the last frame, say 60, has its finger up at 61, which the loop does not reach;
        // it is sent here so that the recording has it too.
        for (; mNext < mInputs.size(); ++mNext) send(mInputs[mNext]);
        if (mBot)
            for (const InputEvent& input : mBot->release(lastFrame + 1)) send(input);
    }

private:
    void send(const InputEvent& input) {
        deliver(input);
        mDelivered.push_back(input);
    }

    std::vector<InputEvent> mInputs;
    std::size_t mNext = 0;
    std::optional<Bot> mBot;
    std::vector<InputEvent>& mDelivered;
};

// The flow handler holds the screens a pop-up covers: they go with the run, while its log is
// still quiet, rather than at the program's exit.
struct FlowReset {
    FlowReset() = default;
    FlowReset(const FlowReset&) = delete;
    FlowReset& operator=(const FlowReset&) = delete;
    ~FlowReset() { yiv::ScreenFlowHandler::sharedScreenFlowHandler()->reset(); }
};

timeval clockStart(long seed) {
    constexpr long kStart = 1'000'000, kSpan = 1'000'000;
    // The second modulo brings negative seeds into range: -1 gives 999,999 and so a start at
    // 1,999,999 s, while seed 1 starts at 1,000,001 s. Seeds a million apart start at the same
    // time.
    return {kStart + ((seed % kSpan) + kSpan) % kSpan, 0};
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
    const bool ran = run(*options, application, report, error);
    if (!report.rendererNotice.empty()) err << kProgram << ": " << report.rendererNotice << '\n';
    if (!ran) {
        err << kProgram << ": " << error << '\n';
        return 1;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s: %d frames, mean %.2f ms, worst %.2f ms\n", kProgram, report.frames,
                  report.frames > 0 ? report.frame.totalMs / report.frames : 0.0, report.frame.worstMs);
    out << line;
    return 0;
}

// Locals are torn down in reverse order on every return, early ones included. Of those declared
// before the launch, the flow handler's screens go first, then the scope, the timing wrapper, the
// overlay, the picture, SDL, the clock and last the log filter. Moving a declaration changes that
// order.
bool HeadlessHost::run(const HeadlessOptions& options, Application& application, Report& report,
                       std::string& error) {
    if (std::optional<std::string> problem = hosts::assetFolderProblem(options.assets)) {
        error = *problem;
        return false;
    }
    // Seeded ahead of the launch, so that numbers drawn while launching repeat as well.
    srand48(options.seed);
    // The debug log is dropped unless it was asked for, so that an error is the run's one line.
    std::optional<DroppedLog> quiet;
    if (!options.log) quiet.emplace();
    FakeClock clock(clockStart(options.seed));
    SdlPlatform sdl;
    const int width = static_cast<int>(options.size.width), height = static_cast<int>(options.size.height);
    const auto kind = options.gles ? OffscreenPicture::Kind::Gles : OffscreenPicture::Kind::Software;
    std::unique_ptr<OffscreenPicture> picture =
        OffscreenPicture::create(kind, width, height, report.rendererNotice, error);
    if (!picture) return false;
    // Asked of the picture rather than the options, so that the report names what really draws.
    report.renderer = picture->kind() == OffscreenPicture::Kind::Gles ? "gles" : "software";
    std::unique_ptr<ConfigOverlay> overlay;
    if (!options.config.empty() && !(overlay = ConfigOverlay::create(options.assets, options.config, error)))
        return false;
    TimedRenderer timed(picture->renderer());
    RunScope scope({.frameSize = options.size,
                    .renderer = &timed,
                    .assets = overlay ? overlay->root() : options.assets,
                    .clock = &clock});
    FlowReset flowReset;
    FileUtils::shared().setPopupNotify(false);
    if (options.language) application.setCurrentLanguage(*options.language);
    if (!scope.launch(application, error)) return false;
    report.resourceSet = FileUtils::shared().getResourceDirectory();
    if (!report.resourceSet.empty() && report.resourceSet.back() == '/') report.resourceSet.pop_back();

    // The configuration by its absolute path, so that the recording replays from anywhere.
    const std::string config = options.config.empty() ? "" : std::filesystem::absolute(options.config).string();
    Replay recording{.seed = options.seed,
                     .size = options.size,
                     .language = options.language,
                     .config = config,
                     .frames = 0,
                     .inputs = {}};
    // The road keeps a reference to recording.inputs and fills it as it sends, so recording has to
    // outlive it.
    InputRoad road(options, recording.inputs);
    GameWatch watch(report);
    report.player = options.replay ? "replay" : options.autoplay ? (options.neverJump ? "never-jumps" : "bot") : "input";

    Director& director = Director::shared();
    using Stopwatch = std::chrono::steady_clock;
    // Read once, after the launch, so that the clock, the director and the simulated seconds all
    // use the same step.
    const double interval = director.getAnimationInterval();
    int frame = 1;
    for (; frame <= options.frames && !director.isEnded(); ++frame) {
        road.before(frame);
        clock.advanceSeconds(interval);
        // Real time, unlike the fake clock: it measures the cost of the step and stops before any
        // screenshot is written.
        const Stopwatch::time_point start = Stopwatch::now();
        director.stepFrame(static_cast<float>(interval));
        const double ms = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        const double drawingMs = timed.takeDrawingMs();
        report.frame.add(ms);
        report.drawing.add(drawingMs);
        // A step of 5.0 ms with 3.2 ms of drawing counts 1.8 ms as logic; the floor keeps the
        // figure from going below zero.
        report.logic.add(std::max(0.0, ms - drawingMs));
        for (const HeadlessOptions::Screenshot& shot : options.screenshots) {
            if (shot.frame == frame && !picture->savePng(shot.path)) {
                error = "cannot write the screenshot " + shot.path;
                return false;
            }
        }
        watch.afterFrame(frame);
    }
    // The counter stands one past the last frame stepped: a full run of 60 leaves 61, and an early
    // end gives the number really stepped.
    report.frames = frame - 1;
    road.after(report.frames);
    report.simulatedSeconds = report.frames * interval;
    report.bestDistance = BestDistance::Stored();
    recording.frames = report.frames;

    // An empty path means the file was not asked for. The report goes first, and if it fails no
    // recording is written.
    if (!options.report.empty() && !report.write(options.report, error)) return false;
    return options.record.empty() || recording.write(options.record, error);
}

}  // namespace headless
