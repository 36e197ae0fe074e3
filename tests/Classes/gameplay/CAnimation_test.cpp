/*
 * Checks how CAnimation::animate starts a cached animation on a sprite and when it leaves the
 * sprite alone. The sprite's user data points to an AnimationRecord; a tracked call does nothing
 * if its tag is already recorded there, and otherwise stores the tag and replaces the old
 * animation. The tests step frames of 1/60 s, so the 0.3 s "walk" takes 18, then read the shown
 * frame, the running actions, the record and the completions. The record outlives the animation,
 * so resetSprite must clear it before a tag can be used again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/AnimationRecord.h"
#include "gameplay/CAnimation.h"
#include "platform/actions/DelayTime.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"
#include "support/RecordingMessageBox.h"

namespace {

using namespace platform;

// The completion target: notes each call's node and tag, then runs `then` with the tag.
struct Completions : Ref {
    // The tag travels in the data pointer itself as an integer, so it is converted back and never
    // dereferenced.
    void done(Node* node, void* data) {
        const int tag = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
        calls.emplace_back(node, tag);
        // The call is noted first, so a handler that starts the next animation finds this one
        // already listed. Calling an empty std::function would throw, hence the test.
        if (then) then(tag);
    }
    std::vector<std::pair<Node*, int>> calls;
    std::function<void(int tag)> then;
};

// A running scene with one tracked sprite that shows "white", and the animation "walk" in
// the cache: red, green, blue, a tenth of a second each.
class CAnimationTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        for (const auto& [name, rgba] : std::vector<std::pair<std::string, std::vector<std::uint8_t>>>{
                 {"white", {255, 255, 255, 255}}, {"red", {255, 0, 0, 255}}, {"green", {0, 255, 0, 255}},
                 {"blue", {0, 0, 255, 255}}})
            mFrames.emplace_back(name, SpriteFrame::create(Texture::create(1, 1, rgba), Rect(0, 0, 1, 1)));
        AnimationCache::shared().addAnimation(
            Animation::create({{frame("red"), 1}, {frame("green"), 1}, {frame("blue"), 1}}, 0.1f), "walk");

        Director::shared().runWithScene(Scene::create());
        stepFrames(1);
        sprite = Sprite::createWithSpriteFrame(frame("white"));
        // A bare pointer to the fixture's record; tests set it to null to get a sprite without
        // one.
        sprite->setUserData(&record);
        Director::shared().getRunningScene()->addChild(sprite);
    }

    void TearDown() override {
        // The cache is shared beyond one test, so what a test added has to be removed here.
        AnimationCache::shared().removeAll();
        HeadlessTest::TearDown();
    }

    SpriteFrame* frame(const std::string& name) const {
        for (const auto& [known, spriteFrame] : mFrames)
            if (known == name) return spriteFrame.get();
        return nullptr;
    }

    std::string shown() const {
        for (const auto& [name, spriteFrame] : mFrames)
            if (sprite->isFrameDisplayed(spriteFrame.get())) return name;
        return "?";
    }

    // Back to a sprite that shows "white", runs nothing and has recorded nothing.
    void resetSprite() {
        sprite->stopAllActions();
        // Stopping an action leaves the frame it last set, so white has to be put back separately.
        sprite->setDisplayFrame(frame("white"));
        // With the old tag left here, the next tracked call with that tag would start nothing.
        record.mTag = 0;
        target->calls.clear();
    }

    void animateWithCompletion(const char* name, int tag, bool track, bool reverse = false) {
        runner.animate(name, tag, sprite, target.get(), handler<NodeDataHandler>(&Completions::done), track, reverse);
    }

    using Calls = std::vector<std::pair<Node*, int>>;

    struct Form {
        const char* what;
        std::function<void(int tag)> animate;
        std::size_t completions;  // for one animation played to its end
        // True where the call stops whatever the sprite runs, false where it stops just the action
        // with the recorded tag.
        bool stopsOtherActions;   // besides the tracked one
    };

    std::vector<Form> trackedForms() {
        return {
            {"no completion", [this](int tag) { runner.animate("walk", tag, sprite, true); }, 0, false},
            {"with completion", [this](int tag) { animateWithCompletion("walk", tag, true); }, 1, true},
        };
    }

    CAnimation runner;
    AnimationRecord record;
    Sprite* sprite = nullptr;  // owned by the scene
    RefPtr<Completions> target = adopt(new Completions);
    RecordingMessageBox messageBoxes;
    RecordingLogSink log;

private:
    // Holds the references behind the raw pointers that frame() gives out.
    std::vector<std::pair<std::string, RefPtr<SpriteFrame>>> mFrames;
};

TEST_F(CAnimationTest, TrackedCallWithTheRecordedTagChangesNothing) {
    for (const Form& form : trackedForms()) {
        SCOPED_TRACE(form.what);
        resetSprite();
        form.animate(2);
        stepFrames(8);
        Action* running = sprite->getActionByTag(2);
        ASSERT_NE(running, nullptr);
        ASSERT_EQ(shown(), "green");

        form.animate(2);
        EXPECT_EQ(sprite->getActionByTag(2), running);
        EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
        // 8 frames were 0.13 s, inside green's span from 0.1 to 0.2 s. One more makes 0.15 s,
        // still green, while an animation begun again would show red.
        stepFrames(1);
        EXPECT_EQ(shown(), "green") << "not restarted";
        stepFrames(20);
        EXPECT_EQ(target->calls.size(), form.completions);

        // Ended, or stopped by other means: the record still says 2, so nothing starts.
        form.animate(2);
        stepFrames(1);
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
        sprite->setDisplayFrame(frame("white"));
        form.animate(2);
        // 20 frames outlast a full run of 18, so an animation started here would have left blue on
        // the sprite.
        stepFrames(20);
        EXPECT_EQ(shown(), "white");
        EXPECT_EQ(target->calls.size(), form.completions);
        EXPECT_EQ(record.mTag, 2);
    }
}

TEST_F(CAnimationTest, NewTrackedTagCutsTheOldAnimationAndItsCompletion) {
    for (const Form& form : trackedForms()) {
        SCOPED_TRACE(form.what);
        resetSprite();
        // The old animation has a completion in both turns, so its absence can be seen whichever
        // form does the cutting. The 14 frames leave it 4 short of its end.
        animateWithCompletion("walk", 2, true);
        stepFrames(14);
        ASSERT_EQ(shown(), "blue");
        // An untagged bystander that outlasts the test: it shows whether the new call stops more
        // than the tracked action.
        sprite->runAction(DelayTime::create(5));

        form.animate(3);
        EXPECT_EQ(record.mTag, 3);
        EXPECT_EQ(sprite->getActionByTag(2), nullptr);
        EXPECT_EQ(sprite->numberOfRunningActions(), form.stopsOtherActions ? 1u : 2u);
        stepFrames(1);
        EXPECT_EQ(shown(), "red") << "the new one starts from its first frame";
        stepFrames(30);
        const Calls expected = form.completions ? Calls{{sprite, 3}} : Calls{};
        EXPECT_EQ(target->calls, expected) << "the completion for tag 2 never comes";
    }
}

TEST_F(CAnimationTest, UntrackedCallStopsEverythingTheSpriteRuns) {
    animateWithCompletion("walk", 2, true);
    sprite->runAction(DelayTime::create(5));
    stepFrames(8);

    runner.animate("walk", 7, sprite, false);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    EXPECT_NE(sprite->getActionByTag(7), nullptr);
    EXPECT_EQ(record.mTag, 2) << "only tracked calls change the record";
    // 30 frames would have been enough for the cut animation's completion, and the new call has
    // none of its own.
    stepFrames(30);
    EXPECT_TRUE(target->calls.empty());

    sprite->setUserData(nullptr);
    animateWithCompletion("walk", 4, false);
    stepFrames(30);
    EXPECT_EQ(target->calls, (Calls{{sprite, 4}})) << "an untracked sprite needs no record";
    EXPECT_TRUE(messageBoxes.shown().empty());
}

TEST_F(CAnimationTest, FramesPlayForwardsOrBackwards) {
    struct Case {
        bool reverse;
        std::vector<std::string> frames;
    };
    for (const Case& c : {Case{false, {"red", "green", "blue"}}, Case{true, {"blue", "green", "red"}}}) {
        SCOPED_TRACE(c.reverse ? "reversed" : "forwards");
        // Both turns use tag 6, which works because the record is cleared in between.
        resetSprite();
        animateWithCompletion("walk", 6, true, c.reverse);
        std::vector<std::string> frames;
        for (int frameCount : {3, 6, 6}) {  // at 0.05, 0.15 and 0.25 seconds
            stepFrames(frameCount);
            frames.push_back(shown());
        }
        EXPECT_EQ(frames, c.frames);
        stepFrames(6);
        EXPECT_EQ(target->calls, (Calls{{sprite, 6}}));
    }
}

TEST_F(CAnimationTest, SetDurationStretchesTheWholeAnimation) {
    // 0.6 s in place of 0.3 s gives each frame 0.2 s, or 12 steps. After 9 steps, 0.15 s, red
    // still shows where the unstretched animation would show green; 21 steps, 0.35 s, fall in
    // green's span. The completion waits for the full 36.
    runner.animate("walk", 5, sprite, target.get(), handler<NodeDataHandler>(&Completions::done), 0.6f, true, false);
    stepFrames(9);
    EXPECT_EQ(shown(), "red");
    stepFrames(12);
    EXPECT_EQ(shown(), "green");
    stepFrames(13);  // 0.57 s
    EXPECT_TRUE(target->calls.empty());
    stepFrames(4);
    EXPECT_EQ(target->calls, (Calls{{sprite, 5}}));
}

TEST_F(CAnimationTest, TrackedCallOnASpriteWithoutRecordIsReportedAndStartsNothing) {
    // A tracked call needs the record to compare tags, so without one both forms give a message
    // box and stop there.
    sprite->setUserData(nullptr);
    runner.animate("walk", 1, sprite, true);
    animateWithCompletion("walk", 2, true);

    ASSERT_EQ(messageBoxes.shown().size(), 2u);
    for (const RecordingMessageBox::Shown& box : messageBoxes.shown()) {
        EXPECT_EQ(box.title, "Assert error");
        // The line number is left open, so that edits to CAnimation do not break the match.
        EXPECT_THAT(box.message, ::testing::MatchesRegex("Classes/gameplay/CAnimation function:animate line:[0-9]+"));
    }
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(CAnimationTest, CompletionCanStartTheNextTrackedAnimationOnTheSameSprite) {
    // As a jump goes from rise to hold: the handler replaces the sequence that is calling it.
    target->then = [this](int tag) {
        if (tag == 2) animateWithCompletion("walk", 3, true);
    };
    animateWithCompletion("walk", 2, true);
    // The first run ends after about 18 frames and its handler starts tag 3 at once, so at frame
    // 20 the new run is still on red.
    stepFrames(20);
    EXPECT_EQ(record.mTag, 3);
    EXPECT_NE(sprite->getActionByTag(3), nullptr);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    EXPECT_EQ(shown(), "red");
    stepFrames(20);
    EXPECT_EQ(target->calls, (Calls{{sprite, 2}, {sprite, 3}}));
}

TEST_F(CAnimationTest, CallsThatCannotPlayOrCompleteStillClearTheSprite) {
    // A single frame with an infinite delay, so the animation has no end.
    AnimationCache::shared().addAnimation(Animation::create({{frame("red"), 1}}, INFINITY), "endless");
    const NodeDataHandler done = handler<NodeDataHandler>(&Completions::done);
    struct Case {
        const char* what;
        std::function<void()> call;
        // A tracked call writes its tag even if nothing can be played, which gives 3; an untracked
        // one leaves the 2 from the call before it.
        int recorded;     // the record afterwards
        int runningTag;   // the action left running, or -1 for none
        std::string logged;
    };
    // The first four start nothing and log why. The last two do play: without a target or a
    // handler the completion is dropped, and nothing is logged.
    const std::vector<Case> cases = {
        {"unknown name, tracked", [&] { runner.animate("jump", 3, sprite, true); }, 3, -1,
         "Animation jump is not in the animation cache"},
        {"unknown name, untracked", [&] { runner.animate("jump", 3, sprite, false); }, 2, -1,
         "Animation jump is not in the animation cache"},
        {"animation that never ends", [&] { runner.animate("endless", 3, sprite, false); }, 2, -1,
         "Animation endless cannot be played"},
        {"duration that never ends",
         [&] { runner.animate("walk", 3, sprite, target.get(), done, INFINITY, true, false); }, 3, -1,
         "Animation walk cannot be played"},
        {"no completion target", [&] { runner.animate("walk", 5, sprite, nullptr, done, false, false); }, 2, 5, ""},
        {"no completion handler",
         [&] { runner.animate("walk", 5, sprite, target.get(), nullptr, false, false); }, 2, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSprite();
        log.clear();
        // Each case cuts a tracked animation that stands on green. A call that failed without
        // stopping it would let it run on to blue and complete.
        animateWithCompletion("walk", 2, true);
        stepFrames(8);

        c.call();
        EXPECT_EQ(record.mTag, c.recorded);
        EXPECT_EQ(sprite->getActionByTag(2), nullptr);
        EXPECT_EQ(sprite->numberOfRunningActions(), c.runningTag < 0 ? 0u : 1u);
        if (c.runningTag >= 0) {
            EXPECT_NE(sprite->getActionByTag(c.runningTag), nullptr);
        }
        stepFrames(30);
        // Green is where the cut animation stopped; blue is the last frame of a new run, which had
        // 30 frames for its 18.
        EXPECT_EQ(shown(), c.runningTag < 0 ? "green" : "blue");
        EXPECT_TRUE(target->calls.empty()) << "neither the cut animation nor the new one completes";
        if (c.logged.empty()) {
            EXPECT_TRUE(log.lines().empty());
        } else {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0].tag, "CAnimation");
            EXPECT_EQ(log.lines()[0].text, c.logged);
        }
    }

    log.clear();
    runner.animate("walk", 1, nullptr, false);
    EXPECT_EQ(log.lines().size(), 1u) << "a missing sprite is logged and ignored";
    EXPECT_TRUE(messageBoxes.shown().empty());
}

}  // namespace
