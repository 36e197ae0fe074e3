/*
 * Runs the frame loop over a stack of scenes. Push, pop and replace edit the list at once and park
 * outgoing scenes in a second list; the next frame step sends the exit, cleanup and enter calls.
 * That step then runs the scheduler and the actions, draws the whole list and drains the
 * autorelease pool. Ending works the same way: a request is only noted, and the next step carries
 * it out.
 */
#include "platform/scene/Director.h"

#include <algorithm>

#include "platform/base/AffineTransform.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/GLView.h"
#include "platform/scene/KeyDispatcher.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TouchDispatcher.h"

namespace platform {

Director& Director::shared() {
    static Director director;
    return director;
}

Director::Director()
    : mScheduler(std::make_unique<Scheduler>()),
      mActionManager(std::make_unique<ActionManager>()),
      mTouchDispatcher(std::make_unique<TouchDispatcher>()),
      mKeyDispatcher(std::make_unique<KeyDispatcher>()) {}

// Defined here because deleting through the unique_ptr members needs the complete types, which the
// header only forward-declares.
Director::~Director() = default;

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    if (mScenes.empty())
        pushScene(scene);
    else
        replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (mScenes.empty()) {
        pushScene(scene);
        return;
    }
    // This reference keeps the scene alive until the next frame step can exit it.
    mLeaving.push_back(mScenes.back());
    mScenes.back() = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    mScenes.emplace_back(scene);
}

void Director::popScene() {
    if (mScenes.empty()) return;
    if (mScenes.size() == 1) {
        // The last scene stays in the list, and getRunningScenes still returns it, until the next
        // frame step ends it.
        end();
        return;
    }
    mLeaving.push_back(mScenes.back());
    mScenes.pop_back();
}

void Director::end() { mEndRequested = true; }

std::vector<Scene*> Director::getRunningScenes() const { return {mScenes.begin(), mScenes.end()}; }

// Makes the displayed scene follow the list: leaving scenes exit and are cleaned up,
// scenes below the top exit (paused while covered) and the top one enters.
void Director::applySceneChange() {
    std::vector<RefPtr<Scene>> leaving;
    // Swapped out first, so that a scene replaced or popped from an exit or cleanup call waits for
    // the next frame.
    leaving.swap(mLeaving);
    for (const auto& scene : leaving) {
        // A scene may be back in the list by now: with A replaced by B and then pushed again, the
        // list is B, A, and A keeps running without exit or cleanup.
        if (std::find(mScenes.begin(), mScenes.end(), scene) != mScenes.end()) continue;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
    // The copy keeps the walk valid, and its scenes alive, if onExit or onEnter changes the list.
    const auto scenes = mScenes;
    // Written as i + 1 because size() - 1 would wrap on an empty list.
    for (std::size_t i = 0; i + 1 < scenes.size(); ++i)
        if (scenes[i]->isRunning()) scenes[i]->onExit();
    Scene* top = scenes.empty() ? nullptr : scenes.back().get();
    if (top && !top->isRunning()) top->onEnter();
    mRunningScene = top;
}

void Director::endAllScenes() {
    std::vector<RefPtr<Scene>> scenes;
    // Both lists are emptied before any scene is called; the local vector holds the scenes until
    // the calls are over.
    scenes.swap(mScenes);
    scenes.insert(scenes.end(), mLeaving.begin(), mLeaving.end());
    mLeaving.clear();
    mRunningScene = nullptr;
    for (const auto& scene : scenes) {
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
}

// --- view ---

Size Director::getWinSize() const { return mView ? mView->getDesignResolutionSize() : Size{}; }

// --- frames ---

void Director::stepFrame(float dt) {
    if (mAnimationStopped || mEnded) return;
    // Comes before the pending scene change, so a scene pushed but not yet entered is cleaned up
    // without being entered.
    if (mEndRequested) {
        endAllScenes();
        mEnded = true;
        AutoreleasePool::shared().drain();
        return;
    }
    applySceneChange();
    mScheduler->update(dt);
    mActionManager->update(dt);
    if (mRenderer) drawScenes(*mRenderer);
    // Drained last, so that objects autoreleased during the frame last through its drawing.
    AutoreleasePool::shared().drain();
}

void Director::drawScenes(Renderer& renderer) {
    renderer.beginFrame();
    const auto scenes = mScenes;
    // Under a pop-up the scenes beneath are paused, and the pop-up itself is mostly at rest.
    if (scenes.size() > 1) renderer.beginStill();
    for (const auto& scene : scenes) scene->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
}

void Director::reset() {
    // Scenes end while the old scheduler, action manager and dispatchers are still in place for
    // their exit calls.
    endAllScenes();
    mEndRequested = false;
    mEnded = false;
    mView = nullptr;
    GLView::shared().reset();
    mAnimationInterval = 1.0 / 60;
    mAnimationStopped = false;
    mRenderer = nullptr;
    // Fresh instances drop every callback, action and handler; the old ones are released
    // only once the new ones are in place, for destructors that reach the director.
    auto scheduler = std::exchange(mScheduler, std::make_unique<Scheduler>());
    auto actionManager = std::exchange(mActionManager, std::make_unique<ActionManager>());
    auto touchDispatcher = std::exchange(mTouchDispatcher, std::make_unique<TouchDispatcher>());
    // On return the four old instances are destroyed in reverse order, the key dispatcher first
    // and the scheduler last.
    auto keyDispatcher = std::exchange(mKeyDispatcher, std::make_unique<KeyDispatcher>());
}

}  // namespace platform
