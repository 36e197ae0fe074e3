/*
 * Steps the shared Director frame by frame and checks when scene changes take effect, in what
 * order a frame does its work, and what ending and reset tear down. Calls such as pushScene and
 * popScene change just the list of scenes, and the switch itself waits for the next stepFrames, so
 * most tests look at the state both before and after a step. Probe nodes, counting actions and
 * recording renderers write down what a frame did, and the tests compare those records with the
 * expected order or count.
 */
#include <gtest/gtest.h>

#include "SceneProbes.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/KeyDispatcher.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TouchDispatcher.h"
#include "support/HeadlessTest.h"
#include "support/RecordingRenderer.h"

namespace {

using namespace platform;
using scene_test::CountingAction;
using scene_test::kTick;
using scene_test::Probe;

// A scene that counts how many of its kind are alive.
struct CountedScene : Scene {
    // Counting in the constructor and destructor shows when a scene is really freed, not merely
    // when it leaves the director's list.
    explicit CountedScene(int* alive) : mAlive(alive) { ++*mAlive; }
    ~CountedScene() override { --*mAlive; }
    // Hands the new scene's reference to the autorelease pool, so the test owns none and the count
    // can fall once the director lets go.
    static CountedScene* make(int* alive) { return static_cast<CountedScene*>((new CountedScene(alive))->autorelease()); }
    int* mAlive;
};

// Marks in the draw log where a frame is said to be likely still.
struct StillMarkingRenderer : RecordingRenderer {
    // The log is shared with the probes that draw, so marks and drawn names fall into one sequence
    // whose order can be compared.
    explicit StillMarkingRenderer(std::vector<std::string>* drawLog) : log(drawLog) {}
    void beginStill() override { log->push_back("still"); }
    std::vector<std::string>* log;
};

class DirectorTest : public support::HeadlessTest {
protected:
    Director& director = Director::shared();
};

// getRunningScenes gives the list as last asked for, while getRunningScene gives the scene
// actually entered. After each change the two disagree until one frame has been stepped.
TEST_F(DirectorTest, TheListChangesAtOnceAndTheRunningSceneAtTheNextFrame) {
    // The test holds references of its own, so the pointers stay valid for comparison whatever the
    // director drops.
    RefPtr<Scene> a = Scene::create(), b = Scene::create(), c = Scene::create();

    director.runWithScene(a);
    EXPECT_EQ(director.getRunningScenes(), std::vector<Scene*>{a.get()});
    // Null, because no frame has entered the first scene yet.
    EXPECT_EQ(director.getRunningScene(), nullptr);
    stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());

    director.pushScene(b);
    EXPECT_EQ(director.getRunningScenes(), (std::vector<Scene*>{a.get(), b.get()}));
    EXPECT_EQ(director.getRunningScene(), a);
    stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), b);

    director.replaceScene(c);  // only the top is replaced
    EXPECT_EQ(director.getRunningScenes(), (std::vector<Scene*>{a.get(), c.get()}));
    EXPECT_EQ(director.getRunningScene(), b);
    stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), c);

    // The list falls back to a at once, but c goes on running until the next frame uncovers a.
    director.popScene();
    EXPECT_EQ(director.getRunningScenes(), std::vector<Scene*>{a.get()});
    EXPECT_EQ(director.getRunningScene(), c);
    stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
}

// The loop has to see the list as it stood at the call. If it walked storage that the pushes grow,
// its iterators could be left dangling.
TEST_F(DirectorTest, ACallerMayPushWhileWalkingTheList) {
    RefPtr<Scene> bottom = Scene::create(), top = Scene::create();
    director.runWithScene(bottom);
    director.pushScene(top);
    std::vector<Scene*> walked;
    for (Scene* scene : director.getRunningScenes()) {  // the sanitizers catch a list that moved
        walked.push_back(scene);
        for (int i = 0; i < 8; ++i) director.pushScene(Scene::create());
    }
    EXPECT_EQ(walked, (std::vector<Scene*>{bottom.get(), top.get()}));
    // Two scenes at the start plus eight pushes in each of the two loop steps: 2 + 2 * 8 = 18.
    EXPECT_EQ(director.getRunningScenes().size(), 18u);
}

TEST_F(DirectorTest, ACoveredSceneIsPausedButStillDrawnInLikelyStillFramesAndResumesWhenUncovered) {
    std::vector<std::string> drawn;
    StillMarkingRenderer renderer(&drawn);
    director.setRenderer(&renderer);
    Scene* game = Scene::create();
    Probe* deep = Probe::make("game", &drawn);
    // The probe sits two levels below the scene, so pausing and resuming must reach the whole
    // subtree, not just direct children.
    Node* holder = Node::create();
    holder->addChild(deep);
    game->addChild(holder);
    director.runWithScene(game);
    stepFrames(1);
    deep->schedule(kTick);
    auto* action = CountingAction::make();
    deep->runAction(action);
    stepFrames(2);
    ASSERT_EQ(deep->ticks, 2);

    Scene* popup = Scene::create();
    popup->addChild(Probe::make("popup", &drawn));
    director.pushScene(popup);
    stepFrames(1);  // the switch comes first in the frame, so the covered scene does not tick
    // Drops what the switching frame drew, so the log holds exactly the three frames that follow.
    drawn.clear();
    stepFrames(3);
    EXPECT_EQ(deep->ticks, 2);
    EXPECT_EQ(action->steps, 2);
    EXPECT_FALSE(deep->isRunning());
    // In each frame the still mark comes before any drawing, then the covered scene, then the
    // popup over it.
    EXPECT_EQ(drawn, (std::vector<std::string>{"still", "game", "popup", "still", "game", "popup", "still", "game",
                                               "popup"}));
    // What the covered scene starts meanwhile waits too.
    auto* later = CountingAction::make();
    // The node is not running now, so the action must wait. It ends with 2 steps, against 2 + 2 =
    // 4 for the action that ran before the cover.
    deep->runAction(later);

    director.popScene();
    drawn.clear();
    // The pop is carried out at the start of the first of these frames, so both frames tick the
    // probe (2 + 2 = 4) and neither draws the popup.
    stepFrames(2);
    EXPECT_EQ(drawn, (std::vector<std::string>{"game", "game"})) << "alone, not said to be still";
    EXPECT_EQ(deep->ticks, 4);
    EXPECT_EQ(action->steps, 4);
    EXPECT_EQ(later->steps, 2);
}

TEST_F(DirectorTest, ReplacedAndPoppedScenesExitAndAreCleanedUpAtTheNextFrame) {
    int alive = 0;
    director.runWithScene(CountedScene::make(&alive));
    stepFrames(1);
    // A plain pointer without a reference: it may be used until the frame that replaces the scene,
    // and not after it.
    Scene* first = director.getRunningScene();
    Probe* node = Probe::make();
    first->addChild(node);
    node->schedule(kTick);
    node->runAction(CountingAction::make());

    director.replaceScene(CountedScene::make(&alive));
    EXPECT_TRUE(first->isRunning());
    stepFrames(1);
    EXPECT_EQ(alive, 1);  // the replaced scene is gone, and with it its node

    director.pushScene(CountedScene::make(&alive));
    stepFrames(1);
    Scene* top = director.getRunningScene();
    // Held by the test, so the probe outlives its scene and its state can be checked after the
    // pop.
    RefPtr<Probe> watched = Probe::make();
    top->addChild(watched);
    watched->schedule(kTick);
    director.popScene();
    stepFrames(1);
    // Three scenes were made in all. The replaced one and the popped one are freed, which leaves
    // the one at the bottom.
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(watched->isRunning());
    EXPECT_FALSE(director.getScheduler().isScheduled(watched, kTick));
    EXPECT_EQ(watched->getParent(), nullptr);  // the popped scene released its children
}

// Both calls change just the list, so by the next frame base is on top again and there is nothing
// to switch to.
TEST_F(DirectorTest, AScenePushedAndPoppedWithinOneFrameNeverEnters) {
    Scene* base = Scene::create();
    director.runWithScene(base);
    stepFrames(1);
    RefPtr<Scene> brief = Scene::create();
    director.pushScene(brief);
    director.popScene();
    stepFrames(1);
    EXPECT_FALSE(brief->isRunning());
    EXPECT_TRUE(base->isRunning());
    EXPECT_EQ(director.getRunningScene(), base);
}

TEST_F(DirectorTest, AFrameRunsTheSchedulerThenTheActionsThenDrawsThenDrainsThePool) {
    struct Logger : Probe {
        void tick(float) { log.push_back("tick"); }
        // Something made while drawing lives until the frame's end.
        void draw(Renderer&, const AffineTransform&) override {
            log.push_back("draw");
            transient = (new Node)->autorelease();
            EXPECT_TRUE(AutoreleasePool::shared().contains(transient));
        }
        std::vector<std::string> log;
        // The pool's drain gives up the node's sole reference, so after the frame this pointer
        // serves for the lookup and must not be followed.
        Ref* transient = nullptr;
    };
    struct LoggingAction : CountingAction {
        explicit LoggingAction(std::vector<std::string>& l) : log(l) {}
        void step(float) override { log.push_back("action"); }
        // Refers to the logger's own list, so tick, action and draw are recorded in one order.
        std::vector<std::string>& log;
    };
    Scene* scene = Scene::create();
    auto* logger = new Logger;
    logger->autorelease();
    scene->addChild(logger);
    director.runWithScene(scene);
    // Set up before the scene has entered. The first frame switches scenes before it runs the
    // scheduler, so a single frame shows all three phases.
    logger->schedule(handler<UpdateHandler>(&Logger::tick));
    logger->runAction(static_cast<Action*>((new LoggingAction(logger->log))->autorelease()));
    RecordingRenderer renderer;
    director.setRenderer(&renderer);
    stepFrames(1);
    EXPECT_EQ(logger->log, (std::vector<std::string>{"tick", "action", "draw"}));
    EXPECT_EQ(renderer.framesBegun(), 1);
    EXPECT_EQ(renderer.framesEnded(), 1);
    ASSERT_NE(logger->transient, nullptr);
    EXPECT_FALSE(AutoreleasePool::shared().contains(logger->transient));
}

// The scene asked for before the stop is not entered while stopped. The first frame after the
// restart enters it, ticks once and draws once, so the three idle frames are not made up for.
TEST_F(DirectorTest, StoppedAnimationMakesFramesDoNothing) {
    Scene* scene = Scene::create();
    Probe* node = Probe::make();
    scene->addChild(node);
    node->schedule(kTick);
    director.runWithScene(scene);
    RecordingRenderer renderer;
    director.setRenderer(&renderer);
    director.stopAnimation();
    stepFrames(3);
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(node->ticks, 0);
    EXPECT_EQ(renderer.framesBegun(), 0);
    director.startAnimation();
    stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_EQ(node->ticks, 1);
    EXPECT_EQ(renderer.framesBegun(), 1);
}

TEST_F(DirectorTest, EndingExitsAndCleansUpEveryScene) {
    for (bool byPoppingTheLast : {false, true}) {
        SCOPED_TRACE(byPoppingTheLast ? "pop of the last scene" : "end");
        // The first pass leaves the director ended, so the second needs a reset. Reset also drops
        // the view, which is why the view is set again before a scene is made.
        director.reset();
        useView({800, 480});
        Scene* scene = Scene::create();
        RefPtr<Probe> node = Probe::make();
        scene->addChild(node);
        director.runWithScene(scene);
        stepFrames(1);
        node->schedule(kTick);
        if (byPoppingTheLast)
            director.popScene();
        else
            director.end();
        // The end is carried out by the next frame, like a scene change. That frame ends before
        // the scheduler would run, so the probe scheduled above keeps 0 ticks.
        EXPECT_FALSE(director.isEnded());
        stepFrames(1);
        EXPECT_TRUE(director.isEnded());
        EXPECT_TRUE(director.getRunningScenes().empty());
        EXPECT_EQ(director.getRunningScene(), nullptr);
        EXPECT_FALSE(node->isRunning());
        EXPECT_EQ(node->ticks, 0);
        EXPECT_FALSE(director.getScheduler().isScheduled(node, kTick));
    }
}

TEST_F(DirectorTest, WindowSizeIsTheDesignResolutionWhenSetElseTheFrameSize) {
    EXPECT_EQ(director.getWinSize(), (Size{800, 480}));
    // Scenes and layers come out at the window size in force, so the view has to be set before
    // they are created.
    EXPECT_EQ(Scene::create()->getContentSize(), (Size{800, 480}));
    useView({1280, 720}, Size{480, 320});
    EXPECT_EQ(director.getWinSize(), (Size{480, 320}));
    EXPECT_EQ(Layer::create()->getContentSize(), (Size{480, 320}));
}

TEST_F(DirectorTest, ResetReturnsToTheStateOfANewProcess) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    director.runWithScene(scene);
    // Moved away from 1/60, so that finding 1/60 later shows that reset restored it.
    director.setAnimationInterval(0.5);
    director.stopAnimation();
    director.startAnimation();
    stepFrames(1);
    RefPtr<Probe> loose = Probe::make();  // in no scene
    // Exiting scenes cannot reach this probe, so reset has to clear the scheduler itself. It is
    // scheduled after the last frame, so the call is still pending.
    loose->scheduleOnce(kTick, 0);
    // Without this the later check that the delegate is gone could pass for a layer that was never
    // registered.
    ASSERT_TRUE(director.getTouchDispatcher().hasDelegate(layer));

    // Keeps the layer alive through the reset, so that it can still be asked about its state.
    RefPtr<Layer> keep = layer;
    director.reset();
    EXPECT_TRUE(director.getRunningScenes().empty());
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_FALSE(layer->isRunning());
    EXPECT_FALSE(director.getTouchDispatcher().hasDelegate(layer));
    EXPECT_FALSE(director.getKeyDispatcher().hasDelegate(layer));
    EXPECT_FALSE(director.getScheduler().isScheduled(loose, kTick));
    EXPECT_EQ(director.getOpenGLView(), nullptr);
    EXPECT_EQ(GLView::shared().getFrameSize(), (Size{0, 0}));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director.isAnimationStopped());
}

}  // namespace
