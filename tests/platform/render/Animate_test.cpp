/*
 * Plays Animate actions against a clock moved by hand and checks which sprite frame shows at given
 * moments. A test builds an Animation from the frames of sheet.plist, wraps it in an Animate and
 * hands that to the fixture's own manager, whose update moves time on. What shows is read back as
 * a name, so expectations are lists of colours. The sheet has to be loaded before an animation is
 * built, which SetUp sees to.
 */
#include <string>
#include <vector>

#include "platform/render/Animate.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ActionManager.h"
#include "tests/platform/render/RenderTest.h"

namespace render_tests {
namespace {

// Frames red (1 unit), green (2 units), blue (1 unit) at 0.1 s a unit, played on a sprite
// that first shows white, by an action manager of the test's own.
class AnimateTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"));
        sprite = Sprite::createWithSpriteFrameName("white");
    }

    static SpriteFrame* frame(const char* name) { return SpriteFrameCache::shared().getSpriteFrame(name); }

    static Animation* animation(int loops = 1, bool restore = false) {
        Animation* made = Animation::create({{frame("red"), 1}, {frame("green"), 2}, {frame("blue"), 1}}, 0.1f, loops);
        made->setRestoreOriginalFrame(restore);
        return made;
    }

    std::string shown() const {
        for (const char* name : {"red", "green", "blue", "white"})
            if (sprite->isFrameDisplayed(frame(name))) return name;
        return "?";
    }

    // Runs the action, noting the frame shown at each of the times (seconds from the start).
    std::vector<std::string> play(Action* action, const std::vector<float>& times) {
        manager.addAction(action, sprite, false);
        std::vector<std::string> frames;
        float now = 0;
        for (float time : times) {
            // update takes a step, not a moment, so the time already played is taken off: 0.05
            // then 0.15 gives steps of 0.05 and 0.1. The times must therefore rise.
            manager.update(time - now);
            now = time;
            frames.push_back(shown());
        }
        return frames;
    }

    ActionManager manager;
    Sprite* sprite = nullptr;
};

using Frames = std::vector<std::string>;

TEST_F(AnimateTest, ShowsEachFrameForItsDelayUnits) {
    Animation* walk = animation();
    EXPECT_FLOAT_EQ(walk->getTotalDelayUnits(), 4);
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.4f);
    Animate* animate = Animate::create(walk);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);

    // Red lasts until 0.1, green until 0.3 and blue until 0.4, so 0.5 lies past the end: blue
    // stays up and the manager has dropped the action.
    EXPECT_EQ(play(animate, {0.05f, 0.15f, 0.25f, 0.35f, 0.5f}), (Frames{"red", "green", "green", "blue", "blue"}));
    EXPECT_EQ(manager.numberOfRunningActionsInTarget(sprite), 0u);
}

TEST_F(AnimateTest, SetDurationKeepsTheFramesRelativeLengths) {
    Animate* animate = Animate::create(animation());
    animate->setDuration(0.8f);
    // Four units over 0.8 s make 0.2 s each: red until 0.2, green until 0.6, blue until 0.8. At
    // 0.7 the action is still running.
    EXPECT_EQ(play(animate, {0.1f, 0.3f, 0.5f, 0.7f}), (Frames{"red", "green", "green", "blue"}));
    EXPECT_EQ(manager.numberOfRunningActionsInTarget(sprite), 1u);
}

TEST_F(AnimateTest, ReversePlaysTheFramesBackwardsOverTheSameDuration) {
    Animate* forwards = Animate::create(animation());
    // Stretched before it is reversed, so that a reverse falling back to the animation's own 0.4 s
    // would show.
    forwards->setDuration(0.8f);
    Animate* backwards = forwards->reverse();
    ASSERT_NE(backwards, nullptr);
    EXPECT_FLOAT_EQ(backwards->getDuration(), 0.8f);
    EXPECT_EQ(play(backwards, {0.1f, 0.3f, 0.5f, 0.7f}), (Frames{"blue", "green", "green", "red"}));
    EXPECT_EQ(forwards->getAnimation()->getFrames()[0].spriteFrame, frame("red")) << "the original is untouched";
}

TEST_F(AnimateTest, LoopsRunTheFramesAgain) {
    Animate* animate = Animate::create(animation(2));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    // The second run starts at 0.4: 0.45 is 0.05 into it (red), 0.55 is 0.15 (green), 0.75 is 0.35
    // (blue). At 0.9 both are over and blue remains.
    EXPECT_EQ(play(animate, {0.05f, 0.35f, 0.45f, 0.55f, 0.75f, 0.9f}),
              (Frames{"red", "blue", "red", "green", "blue", "blue"}));
}

TEST_F(AnimateTest, OriginalFrameComesBackOnStopOnlyWhenAsked) {
    struct Case {
        bool restore;
        bool stopEarly;
        const char* after;
    };
    for (Case c : {Case{true, false, "white"}, Case{true, true, "white"}, Case{false, false, "blue"},
                   Case{false, true, "green"}}) {
        SCOPED_TRACE(::testing::Message() << "restore " << c.restore << ", stopped early " << c.stopEarly);
        sprite->setDisplayFrame(frame("white"));
        Animate* animate = Animate::create(animation(1, c.restore));
        manager.addAction(animate, sprite, false);
        manager.update(0.15f);
        EXPECT_EQ(shown(), "green");
        // Stopping at 0.15 leaves green, the frame of that moment; a further second runs past 0.4
        // and leaves blue. With restore on, both ways end at white.
        if (c.stopEarly)
            manager.removeAction(animate);
        else
            manager.update(1);
        EXPECT_EQ(shown(), c.after);
    }
}

TEST_F(AnimateTest, TargetThatIsNoSpriteIsLeftAlone) {
    Node* node = Node::create();
    // Restoring is asked for as well, so the stop too meets a target with no frame to set. The
    // action still runs out its 0.4 s and is removed.
    manager.addAction(Animate::create(animation(1, true)), node, false);
    manager.update(0.5f);
    EXPECT_EQ(manager.numberOfRunningActionsInTarget(node), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
}  // namespace render_tests
