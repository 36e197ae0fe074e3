/*
 * Builds a report by looking at the game after each frame: the screens as they come to the top,
 * and the runs with their frames, distance and lives lost. Changes are found by comparing with the
 * scene, world and run count remembered from the frame before. updateRun and endRun write to the
 * newest run, so one must have been added first.
 */
#include "hosts/headless/GameWatch.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "gameplay/CZukdax.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace headless {

namespace {

constexpr short kOver = 4;

std::string className(const platform::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free; if demangling fails the
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

// The world while one of the director's scenes holds it: a world left for the main menu
// stays alive until the next game screen replaces it, but its run is over.
const CZukdax* shownWorld() {
    const CZukdax* world = CZukdax::mZukDaxGame;
    if (!world) return nullptr;
    const platform::Node* root = world;
    while (root->getParent()) root = root->getParent();
    // The whole list is searched, so a scene lying over the world's does not end the run.
    for (const platform::Scene* scene : platform::Director::shared().getRunningScenes())
        if (scene == root) return world;
    return nullptr;
}

}  // namespace

std::string GameWatch::screenNameOf(const platform::Scene* scene) {
    if (!scene) return "none";
    if (const auto id = yiv::ScreenFlowHandler::sharedScreenFlowHandler()->screenOf(scene)) return yiv::screenName(*id);
    // For a scene the flow handler does not know, the demo's would give "demo::DemoLayer".
    const platform::Node* layer = scene->getChildByTag(1);
    return className(layer ? *layer : *scene);
}

void GameWatch::afterFrame(int frame) {
    watchScreen();
    watchWorld(frame);
}

void GameWatch::watchScreen() {
    const platform::Scene* top = platform::Director::shared().getRunningScene();
    if (top == mTop) return;
    mTop = top;
    if (top) mReport.screens.push_back(screenNameOf(top));
}

void GameWatch::watchWorld(int frame) {
    const CZukdax* world = shownWorld();
    if (world != mWorld) {
        if (mRunning) endRun(frame);
        mWorld = world;
        // From 0, a new world whose first run has already started is noticed in this same frame.
        mRunsSeen = 0;
    }
    if (!world) return;
    const short state = world->mGameState;
    // A restart puts the world back to its start within one frame: the counters are the new run's.
    const bool started = world->mRunsStarted != mRunsSeen;
    mRunsSeen = world->mRunsStarted;
    // In a restart's frame or state 0 the closing run keeps its earlier figures; in state kOver
    // they are still taken, so a life lost in the last frame counts.
    if (mRunning && !started && state != 0) updateRun(world->mLives, world->mDistance);
    // Must come before the new run is added, as it closes the last entry. A restart at frame 500
    // ends one run and starts the next at 500.
    if (mRunning && (state == kOver || state == 0 || started)) endRun(frame);
    if (started) {
        mReport.runs.push_back({.startFrame = frame, .endFrame = std::nullopt, .distance = 0, .livesLost = 0});
        mRunning = true;
        mLives = world->mLives;
        updateRun(world->mLives, world->mDistance);
    }
}

void GameWatch::updateRun(short lives, std::int32_t distance) {
    RunReport::Run& run = mReport.runs.back();
    // Lives going 3, 2, 3, 2 count as two lost: a gain moves the mark without reducing the total.
    if (lives < mLives) run.livesLost += mLives - lives;
    mLives = lives;
    run.distance = distance;
}

void GameWatch::endRun(int frame) {
    mReport.runs.back().endFrame = frame;
    mRunning = false;
}

}  // namespace headless
