// The GL ES renderer against SDL's software renderer, in one run: a whole game frame of a
// run, and of the pause pop-up over it, at 800 x 480 and 1280 x 720, each drawn offscreen
// by both (GL ES on whatever EGL gives here: on a machine with no GPU, Mesa's software
// rasteriser, so the ratio is what counts). Both draw the same frames, checked before
// timing: the last frame before the timing agrees within the walk test's tolerance. A GL ES
// frame is timed to glFinish, as a swap would wait. Each game runs in a process of its own
// (this program again, "--one WIDTHxHEIGHT RENDERER PREFIX"), as a game starts once a
// process.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "gameplay/CZukdax.h"
#include "hosts/headless/OffscreenGame.h"
#include "hosts/headless/PictureDifference.h"
#include "platform/backends/sdl/PngCodec.h"
#include "platform/base/DroppedLog.h"
#include "platform/scene/GLView.h"

namespace {

using headless::OffscreenGame;
using headless::OffscreenPicture;
using Stopwatch = std::chrono::steady_clock;

constexpr int kRounds = 9;
constexpr int kFramesPerRound = 60;
constexpr int kTolerance = 8;
constexpr double kMostPixelsOver = 0.001;

struct Size {
    int width, height;
    platform::Vec2 play, pause;  // window pixels of the menu's play and the HUD's pause buttons
};

struct Timing {
    double runMs = 0, pauseMs = 0;
    std::vector<std::uint8_t> runPicture, pausePicture;
};

const std::vector<Size> kSizes = {{800, 480, {480, 290}, {750, 48}}, {1280, 720, {800, 440}, {1212, 72}}};

[[noreturn]] void fail(const std::string& why) {
    std::fflush(stdout);
    std::fprintf(stderr, "gles_bench: %s\n", why.c_str());
    std::exit(1);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void tap(OffscreenGame& game, platform::Vec2 point) {
    const int id = 0;
    platform::GLView::shared().handleTouchesBegin({&id, 1}, {&point, 1});
    game.step();
    platform::GLView::shared().handleTouchesEnd({&id, 1}, {&point, 1});
}

// The median over the rounds of the mean milliseconds of a drawn frame.
double frameMs(OffscreenGame& game) {
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const Stopwatch::time_point start = Stopwatch::now();
        for (int i = 0; i < kFramesPerRound; ++i) {
            game.step();
            game.picture()->finish();
        }
        rounds.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count() / kFramesPerRound);
    }
    return median(rounds);
}

Timing measure(const Size& size, OffscreenPicture::Kind kind) {
    const platform::DroppedLog quiet;
    OffscreenGame game({static_cast<float>(size.width), static_cast<float>(size.height)}, ZUKDAX_ASSETS, kind);
    if (!game.picture() || game.picture()->kind() != kind) fail("no picture of that kind: " + game.notice());
    std::string error;
    if (!game.launch(error)) fail(error);
    // The menu, a run under way, then the pause pop-up over it; the frames before each timing
    // are the same for both renderers, the fake clock moving the same.
    for (int frame = 1; frame < 300; ++frame) game.step();
    tap(game, size.play);
    for (int frame = 0; frame < 200; ++frame) game.step();
    if (!CZukdax::mZukDaxGame) fail("no run under way");
    Timing timing;
    timing.runPicture = game.picture()->pixels();
    timing.runMs = frameMs(game);
    tap(game, size.pause);
    for (int frame = 0; frame < 60; ++frame) game.step();
    timing.pausePicture = game.picture()->pixels();
    timing.pauseMs = frameMs(game);
    return timing;
}

std::vector<std::uint8_t> readPicture(const std::string& path, const Size& size) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) fail("no picture " + path);
    std::vector<unsigned char> bytes;
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(file);
    std::remove(path.c_str());
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::string why;
    if (!platform::png_codec::read(bytes, width, height, rgba, why) || width != size.width || height != size.height)
        fail("cannot read " + path + (why.empty() ? "" : ": " + why));
    return rgba;
}

// One game in a process of its own: its two frame times, its pictures through files.
Timing measureApart(const char* program, const Size& size, const char* renderer) {
    const std::string prefix = "/tmp/gles_bench_" + std::to_string(::getpid()) + "_" + renderer;
    const std::string command = std::string(program) + " --one " + std::to_string(size.width) + "x" +
                                std::to_string(size.height) + " " + renderer + " " + prefix;
    std::FILE* child = ::popen(command.c_str(), "r");
    Timing timing;
    if (!child || std::fscanf(child, "%lf %lf", &timing.runMs, &timing.pauseMs) != 2 || ::pclose(child) != 0)
        fail("the measuring process failed: " + command);
    timing.runPicture = readPicture(prefix + "_run.png", size);
    timing.pausePicture = readPicture(prefix + "_pause.png", size);
    return timing;
}

int measureOne(const std::string& sizeName, const std::string& renderer, const std::string& prefix) {
    for (const Size& size : kSizes) {
        if (std::to_string(size.width) + "x" + std::to_string(size.height) != sizeName) continue;
        const Timing timing =
            measure(size, renderer == "gles" ? OffscreenPicture::Kind::Gles : OffscreenPicture::Kind::Software);
        if (!platform::png_codec::write(prefix + "_run.png", size.width, size.height, timing.runPicture) ||
            !platform::png_codec::write(prefix + "_pause.png", size.width, size.height, timing.pausePicture))
            fail("cannot write the pictures at " + prefix);
        std::printf("%f %f\n", timing.runMs, timing.pauseMs);
        return 0;
    }
    fail("no size " + sizeName);
}

void same(const std::vector<std::uint8_t>& software, const std::vector<std::uint8_t>& gles, const char* what) {
    const auto d = headless::PictureDifference::of(software, gles, kTolerance);
    if (software.size() != gles.size() || d.shareOver() > kMostPixelsOver)
        fail(std::string(what) + ": the renderers drew different pictures (" + std::to_string(d.shareOver() * 100) +
             "% of pixels over " + std::to_string(kTolerance) + ")");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--one") return measureOne(argv[2], argv[3], argv[4]);
    std::printf("%-10s %-20s %12s %12s %8s\n", "size", "frame", "software ms", "GL ES ms", "ratio");
    for (const Size& size : kSizes) {
        const Timing software = measureApart(argv[0], size, "software");
        const Timing gles = measureApart(argv[0], size, "gles");
        same(software.runPicture, gles.runPicture, "the run");
        same(software.pausePicture, gles.pausePicture, "the pause pop-up");
        if (headless::PictureDifference::of(gles.runPicture, gles.pausePicture, kTolerance).shareOver() < 0.05)
            fail("the pause pop-up did not open");
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        std::printf("%-10s %-20s %12.2f %12.2f %8.2f\n", name.c_str(), "run", software.runMs, gles.runMs,
                    gles.runMs / software.runMs);
        std::printf("%-10s %-20s %12.2f %12.2f %8.2f\n", name.c_str(), "pause pop-up over it", software.pauseMs,
                    gles.pauseMs, gles.pauseMs / software.pauseMs);
    }
    return 0;
}
