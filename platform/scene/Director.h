#pragma once

#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"

namespace platform {

class ActionManager;
class GLView;
class KeyDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

// Owns the scene stack and steps every frame. The list of running scenes changes at once
// on push, pop and replace; the displayed (running) scene follows at the next frame step,
// which is also when covered scenes are paused (they exit, so their nodes' actions and
// callbacks stop and their layers take no input), uncovered scenes resume, and replaced
// or popped scenes exit and are cleaned up. Every scene of the list is drawn, bottom first;
// a frame with scenes beneath the top one is drawn as likely still (Renderer::beginStill).
class Director {
public:
    static Director& shared();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- scenes ---
    // The first scene; with scenes already in the list it replaces the top one.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    // Ends every scene at the next frame; the host then quits (isEnded()).
    void end();
    bool isEnded() const { return mEnded; }
    // A copy, bottom first, so that a caller may push or pop while it walks the list.
    std::vector<Scene*> getRunningScenes() const;
    Scene* getRunningScene() const { return mRunningScene.get(); }

    // --- view ---
    void setOpenGLView(GLView* view) { mView = view; }
    GLView* getOpenGLView() const { return mView; }
    // The design resolution when the view has one, else the view's frame size.
    Size getWinSize() const;

    // --- frames ---
    void setAnimationInterval(double seconds) { mAnimationInterval = seconds; }
    double getAnimationInterval() const { return mAnimationInterval; }
    // While stopped, frame steps do nothing at all.
    void stopAnimation() { mAnimationStopped = true; }
    void startAnimation() { mAnimationStopped = false; }
    bool isAnimationStopped() const { return mAnimationStopped; }
    // One frame: the pending scene change, the scheduler, the actions, a drawing of every
    // running scene (bottom first, as one renderer frame), then the autorelease pool.
    void stepFrame(float dt);
    // What the frames draw through; not owned. Without one, frames draw nothing.
    void setRenderer(Renderer* renderer) { mRenderer = renderer; }
    Renderer* getRenderer() const { return mRenderer; }

    Scheduler& getScheduler() { return *mScheduler; }
    ActionManager& getActionManager() { return *mActionManager; }
    TouchDispatcher& getTouchDispatcher() { return *mTouchDispatcher; }
    KeyDispatcher& getKeyDispatcher() { return *mKeyDispatcher; }

    // Back to the state of a new process: scenes ended, callbacks, actions and input
    // handlers dropped, no view, no renderer, default frame interval.
    void reset();

private:
    void applySceneChange();
    void drawScenes(Renderer& renderer);
    void endAllScenes();

    std::vector<RefPtr<Scene>> mScenes;  // bottom first
    std::vector<RefPtr<Scene>> mLeaving;  // replaced or popped, to exit at the next frame
    RefPtr<Scene> mRunningScene;
    bool mEndRequested = false;
    bool mEnded = false;

    GLView* mView = nullptr;
    double mAnimationInterval = 1.0 / 60;
    bool mAnimationStopped = false;
    Renderer* mRenderer = nullptr;

    std::unique_ptr<Scheduler> mScheduler;
    std::unique_ptr<ActionManager> mActionManager;
    std::unique_ptr<TouchDispatcher> mTouchDispatcher;
    std::unique_ptr<KeyDispatcher> mKeyDispatcher;
};

}  // namespace platform
