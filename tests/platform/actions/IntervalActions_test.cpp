/*
 * Drives interval actions on a node in the running scene, with frame times chosen so that the
 * expected values can be worked out by hand. Most tests hand an action to the node and step the
 * director through the fixture's frames(), then read the node's position, scale or opacity. The
 * Probe tests look at the calls an action receives instead of its effect. Landing values are
 * compared for exact equality, since a tiny rounding error at the end of a move would stay on the
 * node.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "platform/actions/DelayTime.h"
#include "platform/actions/EaseBackIn.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "tests/platform/actions/ActionsFixture.h"

namespace actions_test {
namespace {

using namespace platform;

// Holds a factory rather than an action because the test needs two fresh ones per case: one
// stepped by hand and one run by the director.
struct Landing {
    const char* name;
    std::function<ActionInterval*()> make;
    Vec2 end;
    float scale;
};

// Ends small beside the starts and a 1/60 s frame: an end computed as start + (end - start)
// would miss them by a rounding.
const Vec2 kStart{1.0f / 3, -2.0f / 3};
constexpr float kStartScale = 1.0f / 3;
// Each row gives both final values, so a move must leave the scale untouched and a scaling must
// leave the position. The move-by end uses the same float addition, start plus offset, to allow an
// exact comparison.
const Landing kLandings[] = {
    {"move to", [] { return MoveTo::create(0.7f, {0.01f, -0.07f}); }, {0.01f, -0.07f}, kStartScale},
    {"move by", [] { return MoveBy::create(0.3f, {0.1f, 50}); }, kStart + Vec2{0.1f, 50}, kStartScale},
    {"back-in move", [] { return EaseBackIn::create(MoveTo::create(0.55f, {0.001f, -7.77f})); }, {0.001f, -7.77f}, kStartScale},
    {"back-out move", [] { return EaseBackOut::create(MoveTo::create(0.7f, {9.9f, 0.0999f})); }, {9.9f, 0.0999f}, kStartScale},
    {"back-out move then delay",
     [] { return Sequence::create(EaseBackOut::create(MoveTo::create(0.8f, {-0.07f, 0.01f})), DelayTime::create(0.1f)); },
     {-0.07f, 0.01f}, kStartScale},
    {"delay then move",
     [] { return Sequence::create(DelayTime::create(0.15f), MoveTo::create(0.1f, {0.01f, -0.07f})); },
     {0.01f, -0.07f}, kStartScale},
    {"scale to", [] { return ScaleTo::create(0.2f, 0.01f); }, kStart, 0.01f},
    {"back-in scale", [] { return EaseBackIn::create(ScaleTo::create(0.2f, 1.1f)); }, kStart, 1.1f},
};

TEST_F(ActionsFixture, MovesScalesAndEasesStartAndLandExactlyOnTheirValues) {
    for (const Landing& landing : kLandings) {
        SCOPED_TRACE(landing.name);
        node->setPosition(kStart);
        node->setScale(kStartScale);

        // Progress 0 leaves the node exactly where it stood.
        RefPtr<ActionInterval> probe = landing.make();
        // Stepped by hand, since a director frame would advance the time past progress 0. The
        // RefPtr keeps the action alive meanwhile, and stop() ends it before the second one runs.
        probe->startWithTarget(node);
        probe->update(0);
        EXPECT_EQ(node->getPosition(), kStart);
        EXPECT_EQ(node->getScaleX(), kStartScale);
        probe->stop();

        node->runAction(landing.make());
        // 70 frames make about 1.17 s, longer than the slowest row, the 0.8 s move with its 0.1 s
        // delay.
        frames(70, 1.0f / 60);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        EXPECT_EQ(node->getPosition(), landing.end);
        EXPECT_EQ(node->getScaleX(), landing.scale);
        EXPECT_EQ(node->getScaleY(), landing.scale);
    }
}

// Reversing an ease swaps its character: a reversed back-in overshoots the end as a back-out does.
// In those rows the inner move is reversed first, so the outer reverse() turns it back to (100,
// 0).
TEST_F(ActionsFixture, BackEasesSwingPastTheEndsInTheMiddle) {
    struct Swing {
        const char* name;
        // A plain function pointer, so the lambdas must capture nothing and spell out this exact
        // return type to convert.
        ActionInterval* (*wrap)(MoveBy*);
        float at;
        bool beyondEnd;  // else short of the start
    };
    // Each wraps a move by (100, 0), the reverses around a move by (-100, 0).
    const Swing swings[] = {
        {"back out", [](MoveBy* a) -> ActionInterval* { return EaseBackOut::create(a); }, 0.7f, true},
        {"back in", [](MoveBy* a) -> ActionInterval* { return EaseBackIn::create(a); }, 0.3f, false},
        {"reversed back in", [](MoveBy* a) -> ActionInterval* { return EaseBackIn::create(a->reverse())->reverse(); },
         0.7f, true},
        {"reversed back out", [](MoveBy* a) -> ActionInterval* { return EaseBackOut::create(a->reverse())->reverse(); },
         0.3f, false},
    };
    for (const Swing& swing : swings) {
        SCOPED_TRACE(swing.name);
        node->setPosition(0, 0);
        node->runAction(swing.wrap(MoveBy::create(1, {100, 0})));
        // The move lasts 1 s, so a single frame of 0.7 s puts the progress at 0.7.
        frames(1, swing.at);
        const float x = node->getPosition().x;
        if (swing.beyondEnd) {
            EXPECT_GT(x, 105);
        } else {
            EXPECT_LT(x, -5);
        }
        frames(1, 1);
        EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
    }
}

// Half-way from 200 is 100; a fade that assumed full opacity at the start would give about 127.
TEST_F(ActionsFixture, FadeOutGoesFromTheNodesOpacityDownToZero) {
    node->setOpacity(200);
    node->runAction(FadeOut::create(1));
    frames(1, 0.5f);
    EXPECT_EQ(node->getOpacity(), 100);
    frames(1, 0.5f);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionsFixture, GameStyleIntervalIsStartedUpdatedAndStoppedOnceInOrder) {
    std::vector<std::string> log;
    node->runAction(Probe::actionWithDuration(0.5f, &log));
    // The first frame already counts: 0.2 / 0.5 = 0.4, then 0.8, and the third, at 0.6 s, is cut
    // to 1. The two remaining frames must add nothing to the log.
    frames(5, 0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 0.400000", "update 0.800000", "update 1.000000", "stop"}));

    log.clear();
    // A zero duration still gets one update at 1, so the action's final state is applied.
    node->runAction(Probe::actionWithDuration(0, &log));
    frames(2, 0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 1.000000", "stop"}));

    log.clear();
    Action* early = node->runAction(Probe::actionWithDuration(1, &log));
    early->setTag(3);
    frames(1, 0.25f);
    node->stopActionByTag(3);
    // These frames would have completed the 1 s action; the log shows that stopping it early calls
    // stop() without a last update at 1.
    frames(3, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 0.250000", "stop"}));
}

// NaN compares false with any number, so a test for negative values alone would let it through.
// Refusal shows as a null pointer from the factory, which callers must check before running the
// action.
TEST_F(ActionsFixture, IntervalRefusesDurationsItCannotRun) {
    std::vector<std::string> log;
    for (float bad : {-0.1f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(Probe::actionWithDuration(bad, &log), nullptr) << bad;
        EXPECT_EQ(MoveTo::create(bad, {}), nullptr) << bad;
    }
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace actions_test
