/*
 * Runs endlessly repeated actions on a fixture node and checks that they keep time whatever the
 * length of the frames. A test hands an action to the node, steps frames by hand, then reads the
 * callback count, the scale or the probe's log. A repeat does not end by itself, so the table of
 * cases stops the node's actions before it starts the next one.
 */
#include <algorithm>

#include "platform/actions/CallFunc.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "tests/platform/actions/ActionsFixture.h"

namespace actions_test {
namespace {

using namespace platform;

TEST_F(ActionsFixture, RepeatForeverCarriesLeftoverTimeIntoTheNextCycle) {
    struct Case {
        const char* name;
        float cycle;
        std::vector<float> frameTimes;
        int cycles;
    };
    // Each count is the time stepped divided by the cycle: 25 frames of 0.125 s are 3.125 s, which
    // holds ten cycles of 0.3 s. In the second case 1.1 s holds four cycles and leaves 0.1 s,
    // which the next 0.15 s fills up to a fifth.
    const Case cases[] = {
        // Restarting without the leftover would make every cycle last 0.375 s: 8 cycles.
        {"frames that do not divide the cycle", 0.3f, std::vector<float>(25, 0.125f), 10},
        {"a long frame runs every cycle it holds", 0.25f, {1.1f, 0.15f}, 5},
        {"a zero-length cycle runs once a frame", 0, std::vector<float>(3, 0.125f), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Recorder> recorder = adopt(new Recorder);
        node->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(c.cycle), CallFunc::create(recorder, handler<CallHandler>(&Recorder::onCall)))));
        for (float dt : c.frameTimes) frames(1, dt);
        EXPECT_EQ(recorder->calls, c.cycles);
        node->stopAllActions();
    }
}

TEST_F(ActionsFixture, RepeatedPulseStaysInStepWithTheClock) {
    // The focus pulse of a button: 0.4 s a cycle, at 60 frames a second for 10 s.
    node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 0.9f))));
    frames(600 + 6, 1.0f / 60);  // 25 cycles and a tenth of a second: halfway up from 0.9
    // The scale moves by 1 a second, so the tolerance allows 0.01 s of drift, less than one frame.
    EXPECT_NEAR(node->getScale(), 1.0f, 0.01f);
}

TEST_F(ActionsFixture, RepeatedGameStyleIntervalIsStoppedBeforeEachRestartAndOnceAtTheEnd) {
    std::vector<std::string> log;
    node->runAction(RepeatForever::create(Probe::actionWithDuration(0.25f, &log)));
    frames(3, 0.125f);
    // The second frame ends the cycle exactly, so the restart happens in that same frame with no
    // time left over and is updated at 0.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 0.500000", "update 1.000000", "stop", "start",
                                             "update 0.000000", "update 0.500000"}));
    node->stopAllActions();
    frames(2, 0.125f);
    EXPECT_EQ(log.back(), "stop");
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), std::count(log.begin(), log.end(), "stop"));
}

}  // namespace
}  // namespace actions_test
