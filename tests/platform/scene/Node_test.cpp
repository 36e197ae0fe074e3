/*
 * Checks the scene tree: child order, draw order, transforms, and what happens to actions and
 * callbacks as nodes enter and leave a running scene. The fixture starts an empty scene, and a
 * node counts as running once it hangs below that scene. Frames stepped by the fixture drive the
 * scheduler and the actions, while drawing is tested by visiting a tree directly. Tests that take
 * a node out of the tree and go on using it hold it in a RefPtr, because the parent's reference
 * goes with the removal.
 */
#include <gtest/gtest.h>

#include "platform/base/RefPtr.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "SceneProbes.h"
#include "support/HeadlessTest.h"
#include "support/RecordingRenderer.h"

namespace {

using namespace platform;
using scene_test::CountingAction;
using scene_test::kTick;
using scene_test::Probe;

class NodeTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        scene = Scene::create();
        Director::shared().runWithScene(scene);
        stepFrames(1);
    }

    // The cast is unchecked, so the parent may hold only Probe children.
    std::vector<std::string> names(const Node& parent) {
        std::vector<std::string> out;
        for (Node* child : parent.getChildren()) out.push_back(static_cast<Probe*>(child)->name);
        return out;
    }

    Scene* scene = nullptr;
};

TEST_F(NodeTest, ChildrenAreOrderedByZOrderThenByInsertion) {
    Node* parent = Node::create();
    parent->addChild(Probe::make("a"), 1);
    parent->addChild(Probe::make("b"), -1);
    parent->addChild(Probe::make("c"), 1);
    parent->addChild(Probe::make("d"), 0, 7);
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(parent->getChildByTag(7), parent->getChildren()[1]);

    // A reordered child goes behind the children already at its new z-order.
    parent->reorderChild(parent->getChildren()[2], 1);
    // The first reorder moves a, at index 2, to the z-order it already has, and even that puts it
    // behind c. The second takes a from index 3 to -1, where it lands behind b.
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    parent->reorderChild(parent->getChildren()[3], -1);
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"b", "a", "d", "c"}));
}

TEST_F(NodeTest, VisitDrawsNegativeZChildrenFirstThenTheNodeThenTheRest) {
    std::vector<std::string> log;
    Probe* root = Probe::make("root", &log);
    Probe* back = Probe::make("back", &log);
    // A z-order counts among siblings only. The -3 draws this child before its parent, yet it does
    // not take it ahead of anything outside that parent's own turn.
    back->addChild(Probe::make("back.child", &log), -3);
    root->addChild(Probe::make("front", &log), 2);
    root->addChild(back, -1);
    root->addChild(Probe::make("middle", &log), 0);
    Probe* hidden = Probe::make("hidden", &log);
    hidden->addChild(Probe::make("hidden.child", &log));
    // Hiding a node skips its whole subtree, so neither hidden nor its visible child may show up
    // in the log.
    hidden->setVisible(false);
    root->addChild(hidden, 1);

    RecordingRenderer renderer;
    // The tree is visited by hand and never joins the scene, so drawing must not depend on a node
    // running.
    root->visit(renderer, AffineTransform::identity());
    EXPECT_EQ(log, (std::vector<std::string>{"back.child", "back", "root", "middle", "front"}));
}

// A placement of a node with content of 40 by 20, and the box it must fill in its parent. The
// anchor is a fraction of the content and sits at the position: with anchor 0.5 and scale (2, 0.5)
// the size is 80 by 10 and the origin is (100 - 40, 100 - 5) = (60, 95). A negative scale turns
// the content round the anchor but must still give a positive size: x runs from 100 down to 60, so
// the box starts at 60 and is 40 wide.
struct BoxCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY;
    Rect expected;
};

TEST_F(NodeTest, BoundingBoxIsTheContentThroughTheNodeToParentTransform) {
    const BoxCase cases[] = {
        {"plain", {10, 20}, {0, 0}, 1, 1, {10, 20, 40, 20}},
        {"centred anchor", {100, 100}, {0.5f, 0.5f}, 1, 1, {80, 90, 40, 20}},
        {"anchor and scale", {100, 100}, {0.5f, 0.5f}, 2, 0.5f, {60, 95, 80, 10}},
        {"mirrored in x", {100, 100}, {0, 0}, -1, 1, {60, 100, 40, 20}},
        {"mirrored in both around the centre", {100, 100}, {0.5f, 0.5f}, -2, -1, {60, 90, 80, 20}},
        {"mirrored, corner anchor", {0, 0}, {1, 1}, -1, -1, {0, 0, 40, 20}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize({40, 20});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        EXPECT_EQ(node->boundingBox(), c.expected);
    }
}

TEST_F(NodeTest, ConversionsGoThroughEveryAncestor) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 10);
    parent->addChild(child);
    // The child's offset is added first, then the parent's scale and position: x is (1 + 10) * 2 +
    // 100 = 122 and y is (2 + 10) * 2 + 50 = 74. The next check runs the same steps backwards.
    EXPECT_EQ(child->convertToWorldSpace({1, 2}), (Vec2{122, 74}));
    EXPECT_EQ(child->convertToNodeSpace({122, 74}), (Vec2{1, 2}));
}

TEST_F(NodeTest, AddingToARunningParentEntersTheWholeSubtreeAndRemovalExitsIt) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    // Without this reference the removal could destroy the parent, and the child with it, before
    // the checks below read them.
    RefPtr<Node> keep = parent;
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(parent->getParent(), nullptr);
}

TEST_F(NodeTest, ActionsAndCallbacksOfANodeWaitUntilItRuns) {
    Probe* node = Probe::make();
    auto* action = CountingAction::make();
    // The node has no parent yet, so the action and both callbacks must be kept but held still.
    // They start when the node enters the scene, and the two frames before that are not made up
    // for.
    node->runAction(action);
    node->schedule(kTick);
    node->scheduleUpdate();
    stepFrames(2);
    EXPECT_EQ(action->steps, 0);
    EXPECT_EQ(node->ticks, 0);
    scene->addChild(node);
    stepFrames(2);
    EXPECT_EQ(action->steps, 2);
    EXPECT_EQ(node->ticks, 2);
    EXPECT_EQ(node->updates, 2);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndCallbacksOfTheWholeSubtree) {
    Probe* parent = Probe::make();
    Probe* child = Probe::make();
    parent->addChild(child);
    scene->addChild(parent);
    for (Probe* node : {parent, child}) {
        node->runAction(CountingAction::make());
        node->schedule(kTick);
    }
    // Holding the parent is enough for both nodes, since the parent holds the child.
    RefPtr<Probe> keepParent = parent;
    parent->removeFromParentAndCleanup(true);
    for (Probe* node : {parent, child}) {
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        EXPECT_FALSE(Director::shared().getScheduler().isScheduled(node, kTick));
    }
    // Coming back would wake entries that were only paused, so a child that still does not tick
    // proves they were removed.
    scene->addChild(parent);
    stepFrames(1);
    EXPECT_EQ(child->ticks, 0);
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsThemPausedUntilTheNodeReturns) {
    Probe* node = Probe::make();
    scene->addChild(node);
    auto* action = CountingAction::make();
    node->runAction(action);
    node->schedule(kTick);
    RefPtr<Probe> keep = node;
    node->removeFromParentAndCleanup(false);
    // These frames pass while the node is out of the scene. The counts of 1 after its return show
    // that the entries survived and that no missed frames were caught up.
    stepFrames(2);
    EXPECT_EQ(action->steps, 0);
    EXPECT_EQ(node->ticks, 0);
    scene->addChild(node);
    stepFrames(1);
    EXPECT_EQ(action->steps, 1);
    EXPECT_EQ(node->ticks, 1);
}

TEST_F(NodeTest, PausingANodeLeavesItsChildrenRunning) {
    Probe* parent = Probe::make();
    Probe* child = Probe::make();
    parent->addChild(child);
    scene->addChild(parent);
    parent->schedule(kTick);
    child->schedule(kTick);
    auto* parentAction = CountingAction::make();
    parent->runAction(parentAction);
    // The pause covers this node's own action and callback; the child is scheduled under itself
    // and keeps ticking.
    parent->pauseSchedulerAndActions();
    stepFrames(2);
    EXPECT_EQ(parent->ticks, 0);
    EXPECT_EQ(parentAction->steps, 0);
    EXPECT_EQ(child->ticks, 2);
    parent->resumeSchedulerAndActions();
    stepFrames(1);
    EXPECT_EQ(parent->ticks, 1);
    EXPECT_EQ(parentAction->steps, 1);
}

// The callee is no node in the scene, so the node that owns the entry decides whether it runs.
// Each case states how many calls are due while the node stays where it was put.
TEST_F(NodeTest, OneShotForAnotherObjectRunsOnceAtTheNextFrameUnlessCancelledOnItsNode) {
    struct Case {
        const char* name;
        bool inScene;
        bool cancel;
        int calls;
    };
    const Case cases[] = {
        {"on a running node", true, false, 1},
        {"cancelled before the frame", true, true, 0},
        {"on a node that is not running", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> layer = Node::create();
        if (c.inScene) scene->addChild(layer);
        RefPtr<Probe> callee = adopt(new Probe);
        layer->scheduleOnce(callee, kTick, 0);
        EXPECT_EQ(callee->ticks, 0);
        // An entry is cancelled through its owner, naming the callee as well as the callback.
        if (c.cancel) layer->unschedule(callee, kTick);
        // The second frame shows that the one-shot does not repeat, and that a cancelled or
        // waiting one does not run late.
        for (int frame = 0; frame < 2; ++frame) {
            stepFrames(1);
            EXPECT_EQ(callee->ticks, c.calls) << "after frame " << frame;
        }
        if (!c.inScene) {
            scene->addChild(layer);  // it runs once its node does
            stepFrames(1);
            EXPECT_EQ(callee->ticks, 1);
        }
        // Takes the layer out again so that the next case starts from an empty scene.
        layer->removeFromParent();
    }
}

TEST_F(NodeTest, UserObjectIsRetainedAndReleased) {
    Node* node = Node::create();
    // adopt takes over the reference that new created instead of adding one, so the count starts
    // at 1 and the node's reference makes it 2.
    RefPtr<Node> object = adopt(new Node);
    node->setUserObject(object);
    EXPECT_EQ(object->referenceCount(), 2u);
    node->setUserObject(nullptr);
    EXPECT_EQ(object->referenceCount(), 1u);
}

}  // namespace
