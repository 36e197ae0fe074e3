// The game's own costs against a 60 Hz frame and against a bare SDL program, printed in one
// run: the logic of one frame with the whole obstacle pool under way; a whole frame of that
// run drawn at 800 x 480 by SDL's software renderer, alone, beneath the pause pop-up, and
// beneath help over the pause pop-up with its page drawn in the window and with it hidden;
// the run and pause frames in each resource set's window, per pixel;
// launch to the first drawn frame of the headless host against the bare program (whole
// processes, in turns, median); the peak memory of a headless minute of bot play beside
// the bare program's; and the wall time of a simulated hour of headless bot play.
// "--no-hour" leaves out the hour, which takes minutes; "--frames-in WxH" (what the benchmark
// runs for each other window) prints only the three frame figures in that window.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "bench/GameSession.h"
#include "bench/ProcessRun.h"
#include "gameplay/CZukdax.h"
#include "platform/html/HtmlView.h"

namespace {

using bench::GameSession;
using bench::ProcessRun;
using Stopwatch = std::chrono::steady_clock;

constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kFrameRounds = 15;
constexpr int kFramesPerRound = 120;
constexpr int kLaunchRounds = 101;
constexpr int kFramesPerMinute = 60 * 60;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

[[noreturn]] void fail(const std::string& why) {
    std::fflush(stdout);
    std::fprintf(stderr, "game_bench: %s\n", why.c_str());
    std::exit(1);
}

// The median over the rounds of the mean milliseconds of `frame`; `prepare` runs before
// each frame, untimed, and `check` after each round must hold.
double frameMs(const std::function<void()>& prepare, const std::function<void()>& frame,
               const std::function<bool()>& check, const char* name) {
    std::vector<double> rounds;
    for (int round = 0; round < kFrameRounds; ++round) {
        double total = 0;
        for (int i = 0; i < kFramesPerRound; ++i) {
            prepare();
            const Stopwatch::time_point start = Stopwatch::now();
            frame();
            total += std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        }
        if (!check())
            fail(std::string(name) + ": the case did not hold while it was timed (round " + std::to_string(round) + ")");
        rounds.push_back(total / kFramesPerRound);
    }
    return median(rounds);
}

void printFrame(const char* name, double ms) {
    std::printf("  %-42s %9.4f ms  %7.3f %% of the 16.67 ms budget (%.4f of it)\n", name, ms, 100 * ms / kBudgetMs,
                ms / kBudgetMs);
}

struct FrameFigures {
    double logic = 0, run = 0, pause = 0;  // milliseconds
    double help = 0, helpHidden = 0;       // help over the pause pop-up, its page drawn and hidden
};

// A session's frames with a window of `size`: the logic alone, the whole frame of the run,
// the whole frame beneath the pause pop-up, and beneath help over that pop-up.
FrameFigures frameFigures(platform::Size size) {
    GameSession session(size);
    std::string error;
    if (!session.startRun(error)) fail(error);
    // Every timed frame starts with the whole pool under way, in a run still going.
    bool poolWasShort = false;
    auto full = [&] {
        session.keepPoolFull();
        poolWasShort = poolWasShort || session.obstaclesUnderWay() != CZukdax::kObstacleCount;
    };
    // ... and the world's clock moved on by every frame of the round.
    int ticksBefore = session.world().mTicks;
    auto running = [&] {
        const int ticks = session.world().mTicks;
        const bool moved = ticks - ticksBefore >= kFramesPerRound * 16;
        ticksBefore = ticks;
        return moved && !poolWasShort && session.world().mGameState == 2 && session.onTop(yiv::ScreenId::GameWorld);
    };
    full();
    if (poolWasShort || session.world().mGameState != 2) fail("the obstacle pool cannot be filled");

    FrameFigures figures;
    figures.logic = frameMs(full, [&] { session.step(false); }, running, "logic");
    figures.run = frameMs(full, [&] { session.step(true); }, running, "frame");

    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetPausePopUp();
    for (int i = 0; i < 120; ++i) session.step();  // the buttons' slide-in is over
    auto paused = [&] {
        return session.onTop(yiv::ScreenId::Pause) && session.sceneCount() == 2 &&
               session.obstaclesUnderWay() == CZukdax::kObstacleCount;
    };
    if (!paused()) fail("the pause pop-up is not over the full run");
    figures.pause = frameMs([] {}, [&] { session.step(true); }, paused, "pop-up");

    // Help over the pause pop-up: the same frames with the page drawn and with its view
    // hidden, so the difference is the page's drawing.
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetHelpPopUp();
    for (int i = 0; i < 10; ++i) session.step();
    auto* web = dynamic_cast<DesktopWebViewBackend*>(&WebViewBackend::current());
    platform::HtmlView* page = web ? web->view() : nullptr;
    if (!page || !session.onTop(yiv::ScreenId::Help) || page->getPageHeight() <= 0)
        fail("the help pop-up does not show its page in the window");
    auto helpShown = [&](bool visible) {
        return [&, visible] {
            return session.onTop(yiv::ScreenId::Help) && session.sceneCount() == 3 && web->view() == page &&
                   page->isVisible() == visible && page->getTextTextureCount() > 0;
        };
    };
    figures.help = frameMs([] {}, [&] { session.step(true); }, helpShown(true), "help page");
    page->setVisible(false);
    figures.helpHidden = frameMs([] {}, [&] { session.step(true); }, helpShown(false), "help without page");
    page->setVisible(true);
    return figures;
}

// The game launches once a process, so another window size is measured by a child.
std::string gSelf;

FrameFigures frameFiguresApart(platform::Size size) {
    const std::string command = gSelf + " --frames-in " + std::to_string(static_cast<int>(size.width)) + "x" +
                                std::to_string(static_cast<int>(size.height));
    FILE* out = popen(command.c_str(), "r");
    FrameFigures figures;
    const bool read = out && std::fscanf(out, "%lf %lf %lf", &figures.logic, &figures.run, &figures.pause) == 3;
    if (!out || pclose(out) != 0 || !read) fail(command + " did not run to its end");
    return figures;
}

void frameCases() {
    const platform::Size main{GameSession::kWidth, GameSession::kHeight};
    const FrameFigures figures = frameFigures(main);
    std::printf("A frame of the game (%d rounds of %d frames, median):\n", kFrameRounds, kFramesPerRound);
    printFrame("logic, every obstacle under way", figures.logic);
    printFrame("whole frame, every obstacle under way", figures.run);
    printFrame("whole frame, pause pop-up over that run", figures.pause);
    std::printf("  the pause frame is %.2f times the run frame\n", figures.pause / figures.run);
    printFrame("whole frame, help page over the paused run", figures.help);
    printFrame("the same frame with the page's view hidden", figures.helpHidden);
    printFrame("the page's own drawing (the difference)", figures.help - figures.helpHidden);

    // Each set in a window of its own size; a frame's cost per pixel should not depend on it.
    std::printf("Whole frames in each resource set's window, every obstacle under way (the same way):\n");
    for (const platform::Size size : {platform::Size{480, 320}, main, platform::Size{1280, 720}}) {
        const FrameFigures set = size.width == main.width ? figures : frameFiguresApart(size);
        const double pixels = static_cast<double>(size.width) * size.height;
        std::printf("  %4.0f x %-4.0f run %7.4f ms (%.2f ns a pixel), pause pop-up %7.4f ms (%.2f ns a pixel): %.2f times\n",
                    size.width, size.height, set.run, 1e6 * set.run / pixels, set.pause, 1e6 * set.pause / pixels,
                    set.pause / set.run);
    }
}

// The headless host with its bot playing from the main menu.
std::vector<std::string> headlessPlay(int frames) {
    return {ZUKDAX_HEADLESS, "--frames", std::to_string(frames), "--autoplay"};
}

ProcessRun runOrFail(const std::vector<std::string>& argv) {
    ProcessRun run = ProcessRun::of(argv);
    if (run.exitStatus != 0) fail(argv[0] + " did not run to its end");
    return run;
}

void launchCase() {
    std::vector<double> bare, host, ratios;
    for (int round = 0; round < kLaunchRounds; ++round) {
        bare.push_back(runOrFail({ZUKDAX_BARE_SDL}).seconds);
        host.push_back(runOrFail({ZUKDAX_HEADLESS, "--frames", "1"}).seconds);
        ratios.push_back(host.back() / bare.back());
    }
    std::printf("Launch to the first drawn frame (%d runs each, in turns, median):\n", kLaunchRounds);
    std::printf("  bare SDL program %.1f ms, zukdax-headless --frames 1 %.1f ms: %.2f times the bare program\n",
                1000 * median(bare), 1000 * median(host), median(ratios));
}

// Kilobytes, through peak_memory: a child's ru_maxrss starts from its parent's peak (Linux
// carries it over the exec), and this benchmark is larger than the programs it measures.
long peakKilobytes(const std::vector<std::string>& argv) {
    std::string command = ZUKDAX_PEAK_MEMORY;
    for (const std::string& arg : argv) command += " '" + arg + "'";
    FILE* out = popen(command.c_str(), "r");
    long kilobytes = 0;
    const bool read = out && std::fscanf(out, "%ld", &kilobytes) == 1;
    if (!out || pclose(out) != 0 || !read) fail(argv[0] + " did not run to its end");
    return kilobytes;
}

void memoryCase() {
    const long bare = peakKilobytes({ZUKDAX_BARE_SDL});
    const long play = peakKilobytes(headlessPlay(kFramesPerMinute));
    std::printf("Peak memory (ru_maxrss):\n");
    std::printf("  a minute of headless bot play %.1f MB, the bare SDL program %.1f MB (%.1f times)\n", play / 1024.0,
                bare / 1024.0, static_cast<double>(play) / bare);
}

void hourCase() {
    const ProcessRun hour = runOrFail(headlessPlay(60 * kFramesPerMinute));
    std::printf("One simulated hour of headless bot play (--autoplay):\n");
    std::printf("  %.1f s of wall time for 3600 s of play: %.4f of an hour (%.0f times faster than real time)\n",
                hour.seconds, hour.seconds / 3600, 3600 / hour.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    gSelf = argv[0];
    int width = 0, height = 0;
    if (argc == 3 && std::string(argv[1]) == "--frames-in" && std::sscanf(argv[2], "%dx%d", &width, &height) == 2) {
        const FrameFigures figures = frameFigures({static_cast<float>(width), static_cast<float>(height)});
        std::printf("%.6f %.6f %.6f\n", figures.logic, figures.run, figures.pause);
        return 0;
    }
    const bool hour = !(argc > 1 && std::string(argv[1]) == "--no-hour");
    if (argc > 2 || (argc == 2 && hour)) {
        std::fprintf(stderr, "usage: game_bench [--no-hour | --frames-in WxH]\n");
        return 2;
    }
    memoryCase();
    launchCase();
    frameCases();
    if (hour) hourCase();
    return 0;
}
