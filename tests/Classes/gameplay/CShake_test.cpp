#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "gameplay/CShake.h"
#include "platform/actions/RepeatForever.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

// A node standing at the origin of a running scene, as the game world's layer does.
class CShakeTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        srand48(7);
        Director::shared().runWithScene(Scene::create());
        stepFrames(1);
        node = Node::create();
        Director::shared().getRunningScene()->addChild(node);
    }

    // Steps `frames` frames; false as soon as the node leaves the box of the strengths.
    // `moved` tells whether it ever stood off the origin on each axis.
    bool staysWithin(int frames, float strengthX, float strengthY) {
        for (int i = 0; i < frames; ++i) {
            stepFrames(1);
            const Vec2 at = node->getPosition();
            if (std::fabs(at.x) > strengthX || std::fabs(at.y) > strengthY) return false;
            movedX = movedX || at.x != 0;
            movedY = movedY || at.y != 0;
        }
        return true;
    }

    Node* node = nullptr;  // owned by the scene
    bool movedX = false;
    bool movedY = false;
};

TEST_F(CShakeTest, JittersWithinItsStrengthAndStandsBackAtTheOriginWhenDone) {
    node->runAction(CShake::actionWithDuration(0.5f, 3, 1));
    EXPECT_TRUE(staysWithin(29, 3, 1));
    EXPECT_TRUE(movedX && movedY);
    stepFrames(2);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));
}

TEST_F(CShakeTest, OneStrengthShakesBothAxesAndRepeatsUntilStopped) {
    node->runAction(RepeatForever::create(CShake::actionWithDuration(1.0f, 0.8f)));
    EXPECT_TRUE(staysWithin(150, 0.8f, 0.8f)) << "across the end of a cycle as well";
    EXPECT_TRUE(movedX && movedY);
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));
}

TEST_F(CShakeTest, RefusesADurationTheIntervalActionRefuses) {
    EXPECT_EQ(CShake::actionWithDuration(-1, 2), nullptr);
    EXPECT_EQ(CShake::actionWithDuration(NAN, 2, 2), nullptr);
    EXPECT_NE(CShake::actionWithDuration(0, 2, 2), nullptr);
}

}  // namespace
