// Draws the pictures the game will draw (sprites plain, faded, tinted and scaled, one batch
// or one draw each; a particle system; a pop-up's shade over a covered scene; every frame
// of each resource set's sprite sheets at its own size) on one
// 800 x 480 offscreen picture two ways: through the node tree and SdlRenderer, and worked
// out by hand straight through SDL. Both ways must give the same picture, pixel for pixel,
// before anything is timed. Then the two ways of every case are timed in turns, case after
// case, round after round, and the median over the rounds of our time / SDL's time is
// printed for each case.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/RenderCases.h"
#include "bench/SheetCases.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/io/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/GLView.h"

namespace {

using namespace platform;
using Stopwatch = std::chrono::steady_clock;

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kRounds = 15;
constexpr double kSecondsPerTurn = 0.03;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Seconds per frame over `frames` frames.
double secondsPerFrame(const std::function<void()>& frame, int frames) {
    const Stopwatch::time_point start = Stopwatch::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double>(Stopwatch::now() - start).count() / frames;
}

// Where the two pictures first differ, and how many pixels do.
bool samePicture(const std::vector<std::uint8_t>& ours, const std::vector<std::uint8_t>& raw, const char* name) {
    std::size_t differing = 0, first = 0;
    for (std::size_t i = 0; i < ours.size(); i += 4) {
        if (std::equal(ours.begin() + i, ours.begin() + i + 4, raw.begin() + i)) continue;
        if (differing++ == 0) first = i / 4;
    }
    if (differing == 0) return true;
    std::fprintf(stderr, "render_bench: %s: the two pictures differ at %zu pixels, first at (%zu, %zu)\n", name,
                 differing, first % kWidth, first / kWidth);
    return false;
}

}  // namespace

int main() {
    SdlPlatform sdl;
    FileUtils::shared().setSearchRoot(ZUKDAX_ASSETS);
    std::unique_ptr<SdlOffscreenTarget> target = SdlOffscreenTarget::create(kWidth, kHeight);
    if (!target || !SpriteFrameCache::shared().addSpriteFramesWithFile("Demo/demo.plist")) {
        std::fprintf(stderr, "render_bench: cannot read Demo/demo.plist under %s or make the picture\n", ZUKDAX_ASSETS);
        return 1;
    }
    GLView& view = GLView::shared();
    view.setFrameSize(Size{kWidth, kHeight});
    view.setDesignResolutionSize(Size{kWidth, kHeight});
    SdlRenderer renderer(target->sdlRenderer(), view);
    const bench::CaseParts parts{target->sdlRenderer(), SpriteFrameCache::shared().getSpriteFrame("coin"),
                                 "Demo/spark.png", kWidth, kHeight};
    std::vector<bench::RenderCase> cases = bench::makeRenderCases(parts);
    for (bench::RenderCase& c : bench::makeSheetCases(parts, ZUKDAX_ASSETS)) cases.push_back(std::move(c));
    AutoreleasePool::shared().drain();

    struct Timed {
        std::function<void()> ours, raw;
        int frames = 1;
        std::vector<double> oursSeconds, rawSeconds, ratios;
    };
    std::vector<Timed> timed;
    bool same = true;
    for (bench::RenderCase& c : cases) {
        Node* tree = c.tree.get();
        const bench::RawPicture* raw = c.raw.get();
        Timed t;
        t.ours = [&renderer, tree] {
            renderer.beginFrame();
            tree->visit(renderer, AffineTransform::identity());
            renderer.endFrame();
        };
        t.raw = [raw] { raw->draw(); };
        t.ours();
        const std::vector<std::uint8_t> ours = target->pixels();
        t.raw();
        same = samePicture(ours, target->pixels(), c.name.c_str()) && same;
        t.frames = std::max(3, static_cast<int>(kSecondsPerTurn / secondsPerFrame(t.raw, 3)));
        timed.push_back(std::move(t));
    }
    if (!same) return 1;

    // Turns interleaved, and which way goes first alternates, so that neither way always
    // meets a warm or a cold cache, or a busy moment of the machine, first.
    for (int round = 0; round < kRounds; ++round) {
        for (Timed& t : timed) {
            const bool oursFirst = round % 2 == 0;
            double ours = 0, raw = 0;
            if (oursFirst) ours = secondsPerFrame(t.ours, t.frames);
            raw = secondsPerFrame(t.raw, t.frames);
            if (!oursFirst) ours = secondsPerFrame(t.ours, t.frames);
            t.oursSeconds.push_back(ours);
            t.rawSeconds.push_back(raw);
            t.ratios.push_back(ours / raw);
        }
    }

    std::printf("%-28s %10s %10s %8s   (%d rounds; same picture both ways)\n", "case", "ours ms", "SDL ms", "ratio",
                kRounds);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Timed& t = timed[i];
        std::printf("%-28s %10.3f %10.3f %8.3f\n", cases[i].name.c_str(), median(t.oursSeconds) * 1e3,
                    median(t.rawSeconds) * 1e3, median(t.ratios));
    }
    cases.clear();
    return 0;
}
