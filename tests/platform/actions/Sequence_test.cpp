/*
 * Drives sequences of timed and instant actions through whole frames and checks what the node and
 * the callbacks have seen after each stretch. The actions change the node's position and opacity,
 * while callbacks write to a recorder and probes to a log, so a test can tell both what happened
 * and how often. Frame counts are derived from the durations of the parts; changing a duration
 * means working out the counts again. The last tests cover reversal, refused arguments and
 * ownership.
 */
#include <algorithm>

#include "platform/actions/CallClosure.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/CallFuncN.h"
#include "platform/actions/CallFuncND.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/EaseBackIn.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Sequence.h"
#include "tests/platform/actions/ActionsFixture.h"

namespace actions_test {
namespace {

using namespace platform;

class SequenceTest : public ActionsFixture {
protected:
    RefPtr<Recorder> recorder = adopt(new Recorder);
};

// Frames of 1/16 s add up exactly, so the frame on which each part ends is known.
constexpr float kFrame = 1.0f / 16;

TEST_F(SequenceTest, PartsFollowEachOtherAndTheEndingCallbackGetsNodeAndDataOnce) {
    int data = 5;
    node->setPosition(10, 20);
    node->runAction(Sequence::create({MoveBy::create(0.8f, {0, 50}), FadeOut::create(0.5f),
                                      CallFuncND::create(recorder, handler<NodeDataHandler>(&Recorder::onNodeData), &data)}));
    frames(12, kFrame);  // 0.75 s: still moving, not fading
    EXPECT_LT(node->getPosition().y, 70);
    EXPECT_EQ(node->getOpacity(), 255);

    frames(1, kFrame);  // 0.8125 s: the move is over and the fade has had its 0.0125 s
    EXPECT_EQ(node->getPosition(), (Vec2{10, 70}));
    // The fade has run 0.0125 of its 0.5 s, or 2.5 percent: 255 * 0.975 is 248.6, rounded to 249.
    EXPECT_EQ(node->getOpacity(), 249);

    // The parts last 0.8 + 0.5 = 1.3 s, so the callback is due between the 20th frame at 1.25 s
    // and the 21st at 1.3125 s.
    frames(7, kFrame);  // 1.25 s
    EXPECT_TRUE(recorder->nodeData.empty());
    frames(1, kFrame);  // 1.3125 s
    EXPECT_EQ(recorder->nodeData.size(), 1u);
    frames(20, kFrame);
    ASSERT_EQ(recorder->nodeData.size(), 1u);
    EXPECT_EQ(recorder->nodeData[0].first, node);
    EXPECT_EQ(recorder->nodeData[0].second, &data);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, InstantsAndZeroLengthPartsActWhenTheirTurnComes) {
    std::vector<std::string> log;
    auto note = [&log](const char* what) { return CallClosure::create([&log, what] { log.push_back(what); }); };
    node->runAction(Sequence::create({note("first"), DelayTime::create(0), note("second"),
                                      MoveTo::create(0.25f, {4, 0}), DelayTime::create(0), note("last")}));
    frames(1, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(node->getPosition(), (Vec2{1, 0}));  // the first frame already moves a quarter
    // Four frames make up the 0.25 s of the move, and the zero-length delay and the last callback
    // run in the frame that ends it.
    frames(3, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "last"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // A sequence of instants alone is over in one frame.
    log.clear();
    node->runAction(Sequence::create(note("a"), note("b")));
    frames(1, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, EasedSequenceCallsItsEndingCallbackOnceThoughTheEaseOvershoots) {
    // The ease passes progress above 1 before it settles back to 1, so the sequence is driven past
    // its end before its time is up; the callback must still run a single time.
    node->runAction(EaseBackOut::create(
        Sequence::create(MoveTo::create(1, {100, 0}), CallFunc::create(recorder, handler<CallHandler>(&Recorder::onCall)))));
    frames(12, 0.1f);
    EXPECT_EQ(recorder->calls, 1);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
}

TEST_F(SequenceTest, StopActionByTagStopsThatSequenceAndItsRunningPartOnly) {
    std::vector<std::string> probeLog;
    int first = 1, second = 2;
    // Both sequences share one recorder, so the data pointer is what tells which of them called
    // back.
    auto tagged = [&](int tag, int* data, FiniteTimeAction* body) {
        Action* action = Sequence::create(
            body, CallFuncND::create(recorder, handler<NodeDataHandler>(&Recorder::onNodeData), data));
        action->setTag(tag);
        node->runAction(action);
    };
    tagged(1, &first, Probe::actionWithDuration(0.5f, &probeLog));
    tagged(2, &second, DelayTime::create(0.5f));
    frames(2, kFrame);

    node->stopActionByTag(1);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    ASSERT_NE(node->getActionByTag(2), nullptr);
    EXPECT_EQ(probeLog.back(), "stop");

    frames(20, kFrame);
    ASSERT_EQ(recorder->nodeData.size(), 1u);
    EXPECT_EQ(recorder->nodeData[0].second, &second);
    EXPECT_EQ(std::count(probeLog.begin(), probeLog.end(), "stop"), 1);
}

TEST_F(SequenceTest, CallbackMayStopEveryActionOfItsNodeFromInsideTheSequence) {
    std::vector<std::string> probeLog;
    // A five-second probe is still running when the callback stops everything, which shows that
    // the stop reaches the node's other actions too.
    node->runAction(Probe::actionWithDuration(5, &probeLog));
    node->runAction(Sequence::create({MoveBy::create(0.125f, {8, 0}),
                                      CallFuncN::create(recorder, handler<NodeHandler>(&Recorder::stopNodeActions)),
                                      MoveBy::create(0.125f, {100, 0}),
                                      CallFunc::create(recorder, handler<CallHandler>(&Recorder::onCall))}));
    // The first move takes two frames and the callback follows in the second. A later part that
    // still ran would show as x beyond 8 or as a call on the recorder.
    frames(10, kFrame);
    EXPECT_EQ(recorder->nodes, (std::vector<Node*>{node}));
    EXPECT_EQ(recorder->calls, 0);
    EXPECT_EQ(node->getPosition(), (Vec2{8, 0}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(std::count(probeLog.begin(), probeLog.end(), "stop"), 1);
}

TEST_F(SequenceTest, ReverseRunsTheReversedPartsBackwards) {
    node->setPosition(0, 0);
    Sequence* forward = Sequence::create({MoveBy::create(0.25f, {16, 0}), DelayTime::create(0.125f),
                                          EaseBackIn::create(MoveBy::create(0.25f, {0, 8}))});
    // The reversed sequence waits through ten frames before the node runs it, so a reference is
    // held here to keep it alive.
    RefPtr<Sequence> backward = forward->reverse();
    ASSERT_NE(backward, nullptr);
    EXPECT_EQ(backward->getDuration(), forward->getDuration());

    node->runAction(forward);
    frames(10, kFrame);
    ASSERT_EQ(node->getPosition(), (Vec2{16, 8}));
    node->runAction(backward);
    // Backwards the eased move takes frames 1 to 4 and the delay frames 5 and 6, so after five
    // frames x has not changed yet.
    frames(5, kFrame);  // the eased climb is undone, the delay runs, the long move waits
    EXPECT_EQ(node->getPosition(), (Vec2{16, 0}));
    frames(5, kFrame);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));

    // A move to a place has no way back, and neither has a sequence holding one.
    EXPECT_EQ(MoveTo::create(1, {})->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1), MoveTo::create(1, {}))->reverse(), nullptr);
}

TEST_F(SequenceTest, FactoriesRefuseMissingPieces) {
    EXPECT_EQ(Sequence::create({}), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1), nullptr), nullptr);
    EXPECT_EQ(CallFunc::create(nullptr, handler<CallHandler>(&Recorder::onCall)), nullptr);
    EXPECT_EQ(CallFuncN::create(recorder, nullptr), nullptr);
    EXPECT_EQ(CallClosure::create({}), nullptr);
}

TEST_F(SequenceTest, CallbackActionKeepsItsTargetAlive) {
    Recorder* callee = new Recorder;
    RefPtr<Action> call = CallFunc::create(callee, handler<CallHandler>(&Recorder::onCall));
    // The action holds a reference of its own, so giving up the first one leaves a count of 1. The
    // recorder can be read after the frame because the action is still held here.
    callee->release();
    EXPECT_EQ(callee->referenceCount(), 1u);
    node->runAction(call);
    frames(1, kFrame);
    EXPECT_EQ(callee->calls, 1);
}

}  // namespace
}  // namespace actions_test
