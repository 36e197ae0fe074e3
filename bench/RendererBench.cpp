// Draws N coins from the demo's sheet on one 800 x 480 offscreen picture, three ways in the
// same run: through the node tree and SdlRenderer as a sprite batch (one draw), as separate
// sprites (one draw each), and as the same quads sent straight to SDL_RenderGeometry in one
// call. Prints how much longer the node tree takes than SDL alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/GLView.h"

namespace {

using namespace platform;

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kMostSprites = 5000;
constexpr const char* kFrame = "coin";

// What every benchmark draws on: one picture, its renderer, and the coins' places.
struct Stage {
    SdlPlatform sdl;
    std::unique_ptr<SdlOffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    SpriteFrame* frame = nullptr;
    std::vector<Vec2> places;
};

Stage* gStage = nullptr;

bool buildStage(Stage& stage) {
    FileUtils::shared().setSearchRoot(ZUKDAX_ASSETS);
    if (!SpriteFrameCache::shared().addSpriteFramesWithFile("Demo/demo.plist")) return false;
    stage.frame = SpriteFrameCache::shared().getSpriteFrame(kFrame);
    stage.target = SdlOffscreenTarget::create(kWidth, kHeight);
    if (!stage.frame || !stage.target) return false;
    GLView::shared().setFrameSize(Size{kWidth, kHeight});
    GLView::shared().setDesignResolutionSize(Size{kWidth, kHeight});
    stage.renderer = std::make_unique<SdlRenderer>(stage.target->sdlRenderer(), GLView::shared());
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight);
    for (int i = 0; i < kMostSprites; ++i) stage.places.push_back({x(random), y(random)});
    return true;
}

void drawTree(benchmark::State& state, Node* root) {
    SdlRenderer& renderer = *gStage->renderer;
    for (auto _ : state) {
        renderer.beginFrame();
        root->visit(renderer, AffineTransform::identity());
        renderer.endFrame();
    }
}

void addCoins(Node* parent, int count) {
    for (int i = 0; i < count; ++i) {
        Sprite* coin = Sprite::createWithSpriteFrame(gStage->frame);
        coin->setPosition(gStage->places[i]);
        parent->addChild(coin);
    }
}

void Batched(benchmark::State& state) {
    RefPtr<Node> root = Node::create();
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(gStage->frame->getTexture());
    addCoins(batch, static_cast<int>(state.range(0)));
    root->addChild(batch);
    AutoreleasePool::shared().drain();
    drawTree(state, root);
}

void Separate(benchmark::State& state) {
    RefPtr<Node> root = Node::create();
    addCoins(root, static_cast<int>(state.range(0)));
    AutoreleasePool::shared().drain();
    drawTree(state, root);
}

// The quads the sprites make, in output pixels, in one SDL_RenderGeometry call.
void Raw(benchmark::State& state) {
    SDL_Renderer* sdl = gStage->target->sdlRenderer();
    const Texture& picture = *gStage->frame->getTexture();
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    const Uint32 format = info.texture_formats[0];
    std::vector<Uint8> pixels(picture.getPixels().size());
    SDL_ConvertPixels(picture.getWidth(), picture.getHeight(), SDL_PIXELFORMAT_RGBA32, picture.getPixels().data(),
                      picture.getWidth() * 4, format, pixels.data(), picture.getWidth() * 4);
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STATIC, picture.getWidth(), picture.getHeight());
    SDL_UpdateTexture(texture, nullptr, pixels.data(), picture.getWidth() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    const Rect cell = gStage->frame->getRect();
    const float u0 = cell.minX() / picture.getWidth(), u1 = cell.maxX() / picture.getWidth();
    const float v0 = cell.minY() / picture.getHeight(), v1 = cell.maxY() / picture.getHeight();
    const float halfW = cell.size.width / 2, halfH = cell.size.height / 2;
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < state.range(0); ++i) {
        const Vec2 p = gStage->places[i];
        const float left = p.x - halfW, right = p.x + halfW, top = kHeight - (p.y + halfH),
                    bottom = kHeight - (p.y - halfH);
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({{left, bottom}, white, {u0, v1}});
        vertices.push_back({{right, bottom}, white, {u1, v1}});
        vertices.push_back({{left, top}, white, {u0, v0}});
        vertices.push_back({{right, top}, white, {u1, v0}});
        for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(base + k);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(sdl);
    }
    SDL_DestroyTexture(texture);
}

BENCHMARK(Raw)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Batched)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Separate)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The console report, keeping each run's time per frame for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                seconds[run.run_name.args][run.run_name.function_name] = run.real_accumulated_time / run.iterations;
    }

    std::map<std::string, std::map<std::string, double>> seconds;  // by sprite count, then by way
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Stage stage;
    if (!buildStage(stage)) {
        std::fprintf(stderr, "render_bench: cannot read Demo/demo.plist under %s or make the picture\n", ZUKDAX_ASSETS);
        return 1;
    }
    gStage = &stage;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nnode tree time / raw SDL time, per frame:\n");
    for (const auto& [count, ways] : reporter.seconds) {
        auto raw = ways.find("Raw");
        if (raw == ways.end()) continue;
        for (const char* way : {"Batched", "Separate"})
            if (auto it = ways.find(way); it != ways.end())
                std::printf("  %5s sprites, %-8s %.3f\n", count.c_str(), way, it->second / raw->second);
    }
    gStage = nullptr;
    benchmark::Shutdown();
    return 0;
}
