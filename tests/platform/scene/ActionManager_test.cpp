#include <functional>
#include <utility>

#include "platform/base/RefPtr.h"
#include "platform/scene/Action.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

// A node inside the running scene, so its actions run with the director's frames.
class ActionManagerTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Director::shared().runWithScene(Scene::create());
        stepFrames(1);
        node = Node::create();
        Director::shared().getRunningScene()->addChild(node);
    }

    Node* node = nullptr;  // owned by the scene
};

// A never-ending action that counts its steps.
struct Endless : Action {
    static Endless* make() { return static_cast<Endless*>((new Endless)->autorelease()); }
    void step(float) override { ++steps; }
    bool isDone() const override { return false; }
    int steps = 0;
};

// An action whose stop() starts another action on its target, as a game action that hands
// over to a follow-up may do.
struct HandsOver : Endless {
    static HandsOver* make(Endless* next) {
        auto* action = new HandsOver;
        action->next = next;
        action->autorelease();
        return action;
    }
    void stop() override {
        Node* target = mTarget;
        Action::stop();
        if (target && next) target->runAction(std::exchange(next, nullptr));
    }
    Endless* next = nullptr;
};

TEST_F(ActionManagerTest, AStopThatStartsAnActionOnItsTargetKeepsTheManagerSound) {
    struct Way {
        const char* name;
        std::function<void(Node*, Action*)> stop;
    };
    const Way ways[] = {
        {"by action", [](Node* node, Action* action) { node->stopAction(action); }},
        {"by tag", [](Node* node, Action*) { node->stopActionByTag(9); }},
        {"all", [](Node* node, Action*) { node->stopAllActions(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        RefPtr<Endless> next = Endless::make();
        Action* first = node->runAction(HandsOver::make(next));
        first->setTag(9);
        way.stop(node, first);  // the sanitizers catch the list changed under the removal
        stepFrames(2);
        EXPECT_EQ(next->steps, 2);
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
        node->stopAllActions();
    }
}

}  // namespace
