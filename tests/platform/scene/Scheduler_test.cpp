/*
 * Feeds a Scheduler fixed time steps and checks which callbacks run, in what order and with what
 * elapsed time. An entry names an owner, whose pausing or removal governs it, and a callee, on
 * which the handler is called; many tests use one probe as both. The callbacks append their own
 * numbers to the callee's list, so a test schedules, ticks and compares the list. Some callbacks
 * change the schedule while the scheduler is walking it, which is where the order of entries
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/scene/Scheduler.h"

namespace {

using platform::handler;
using platform::Ref;
using platform::Scheduler;
using platform::UpdateHandler;

// Records its calls; some of its callbacks change the schedule from inside a tick.
struct ScheduledProbe : Ref {
    explicit ScheduledProbe(Scheduler& s) : scheduler(s) {}
    // Also keeps the time it is given, which the delay and interval test compares.
    void first(float dt) { calls.push_back(1); passed.push_back(dt); }
    void second(float) { calls.push_back(2); }
    void once(float) { calls.push_back(3); }
    void stopSelf(float) {
        calls.push_back(4);
        // The handler built here must compare equal to the one given to schedule, or the entry
        // would not be found and would go on firing.
        scheduler.unschedule(this, handler<UpdateHandler>(&ScheduledProbe::stopSelf));
    }
    void stopSecond(float) {
        calls.push_back(5);
        scheduler.unschedule(this, handler<UpdateHandler>(&ScheduledProbe::second));
    }
    void scheduleOnceNow(float) {
        calls.push_back(6);
        scheduler.scheduleOnce(this, this, handler<UpdateHandler>(&ScheduledProbe::once), 0, false);
    }

    Scheduler& scheduler;
    std::vector<int> calls;
    std::vector<float> passed;
};

const auto kFirst = handler<UpdateHandler>(&ScheduledProbe::first);
const auto kSecond = handler<UpdateHandler>(&ScheduledProbe::second);
const auto kOnce = handler<UpdateHandler>(&ScheduledProbe::once);

class SchedulerTest : public ::testing::Test {
protected:
    // The probes live on the stack: the scheduler lets go of them before they go.
    ~SchedulerTest() override { scheduler.unscheduleAll(); }
    // The default step of 0.25 is exact in binary floating point, so sums such as 0.25 + 0.25
    // reach 0.5 without rounding and the tests can compare for equality.
    void tick(int n = 1, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) scheduler.update(dt);
    }
    // Declared before the probes because they take a reference to it. Members are destroyed in
    // reverse order, so the probes go first.
    Scheduler scheduler;
    ScheduledProbe probe{scheduler};
    ScheduledProbe owner{scheduler};
    ScheduledProbe other{scheduler};
};

// A zero delay does not mean a call from within scheduleOnce: the list is still empty until a
// tick. The entry is removed after its single call.
TEST_F(SchedulerTest, OneShotWithZeroDelayRunsOnceAtTheNextTick) {
    scheduler.scheduleOnce(&probe, &probe, kOnce, 0, false);
    EXPECT_TRUE(probe.calls.empty());
    tick(3);
    EXPECT_EQ(probe.calls, std::vector<int>{3});
    EXPECT_FALSE(scheduler.isScheduled(&probe, kOnce));
}

// The first tick records 6 and adds the one-shot, which must not run in that same tick. The next
// two ticks add a single 3.
TEST_F(SchedulerTest, OneShotScheduledDuringATickWaitsForTheNextOne) {
    scheduler.scheduleOnce(&probe, &probe, handler<UpdateHandler>(&ScheduledProbe::scheduleOnceNow), 0, false);
    tick();
    EXPECT_EQ(probe.calls, std::vector<int>{6});
    tick(2);
    EXPECT_EQ(probe.calls, (std::vector<int>{6, 3}));
}

TEST_F(SchedulerTest, UnschedulingOneOfTwoCallbacksKeepsTheOther) {
    scheduler.schedule(&probe, &probe, kFirst, 0, Scheduler::kRepeatForever, 0, false);
    scheduler.schedule(&probe, &probe, kSecond, 0, Scheduler::kRepeatForever, 0, false);
    tick();
    scheduler.unschedule(&probe, kFirst);
    tick(2);
    EXPECT_EQ(probe.calls, (std::vector<int>{1, 2, 2, 2}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthersDuringATick) {
    scheduler.schedule(&probe, &probe, handler<UpdateHandler>(&ScheduledProbe::stopSelf), 0, Scheduler::kRepeatForever, 0, false);
    // Entries run in the order they were scheduled, so this one removes kSecond before its turn.
    // With a repeat count of 0 it runs once itself, and the last two ticks find nothing left to
    // call.
    scheduler.schedule(&probe, &probe, handler<UpdateHandler>(&ScheduledProbe::stopSecond), 0, 0, 0, false);
    scheduler.schedule(&probe, &probe, kSecond, 0, Scheduler::kRepeatForever, 0, false);
    tick(3);
    // The second callback was unscheduled earlier in the same tick, before its turn.
    EXPECT_EQ(probe.calls, (std::vector<int>{4, 5}));
}

TEST_F(SchedulerTest, SelfUnschedulingCalleeHeldOnlyByTheSchedulerSurvivesItsCall) {
    auto* lonely = new ScheduledProbe(scheduler);
    scheduler.schedule(lonely, lonely, handler<UpdateHandler>(&ScheduledProbe::stopSelf), 0, Scheduler::kRepeatForever, 0, false);
    // Gives up the test's reference, leaving the scheduler's as the last. The callee then removes
    // its own entry in mid-call, so the scheduler must keep it alive until the call returns.
    lonely->release();
    tick(2);  // the sanitizers catch a use after free here
    EXPECT_FALSE(scheduler.isScheduled(lonely, handler<UpdateHandler>(&ScheduledProbe::stopSelf)));
}

TEST_F(SchedulerTest, DelayThenIntervalThenRepeatCount) {
    // First call after the 0.25 s delay, then every 0.5 s, three calls in all.
    scheduler.schedule(&probe, &probe, kFirst, 0.5f, 2, 0.25f, false);
    std::vector<int> callsAfterTick;
    for (int i = 0; i < 8; ++i) {
        tick();
        callsAfterTick.push_back(static_cast<int>(probe.calls.size()));
    }
    EXPECT_EQ(callsAfterTick, (std::vector<int>{1, 1, 2, 2, 3, 3, 3, 3}));
    // Each call is told the time since the previous one.
    EXPECT_EQ(probe.passed, (std::vector<float>{0.25f, 0.5f, 0.5f}));
}

TEST_F(SchedulerTest, RescheduleReplacesTheEntry) {
    scheduler.schedule(&probe, &probe, kFirst, 0, Scheduler::kRepeatForever, 0, false);
    // The same callee and handler again, so the endless entry becomes a one-shot: one call in
    // three ticks, where keeping both would give four.
    scheduler.scheduleOnce(&probe, &probe, kFirst, 0, false);
    tick(3);
    EXPECT_EQ(probe.calls, std::vector<int>{1});
}

TEST_F(SchedulerTest, PausedOwnerStopsItsEntriesAndTheirClocks) {
    // Owner and callee differ here, which shows that pausing goes by the owner: the calls on probe
    // stop although probe itself is not paused.
    scheduler.schedule(&owner, &probe, kFirst, 0.5f, Scheduler::kRepeatForever, 0.5f, false);
    scheduler.schedule(&other, &other, kSecond, 0, Scheduler::kRepeatForever, 0, false);
    scheduler.pauseTarget(&owner);
    EXPECT_TRUE(scheduler.isTargetPaused(&owner));
    tick(4);
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_EQ(other.calls.size(), 4u);
    // A new entry for a paused owner starts paused.
    scheduler.schedule(&owner, &probe, kSecond, 0, Scheduler::kRepeatForever, 0, false);
    tick();
    EXPECT_TRUE(probe.calls.empty());
    scheduler.resumeTarget(&owner);
    tick();
    EXPECT_EQ(probe.calls, std::vector<int>{2});  // the interval starts counting only now
    // The second tick since the resume brings the first entry's clock to 0.5 s, so it fires. It
    // was scheduled earlier, so its 1 comes before the 2 of this tick.
    tick();
    EXPECT_EQ(probe.calls, (std::vector<int>{2, 1, 2}));
}

TEST_F(SchedulerTest, UnscheduleAllForTargetTakesWhatItOwnsAndWhatIsCalledOnIt) {
    scheduler.schedule(&owner, &probe, kFirst, 0, Scheduler::kRepeatForever, 0, false);
    scheduler.schedule(&other, &owner, kSecond, 0, Scheduler::kRepeatForever, 0, false);
    // Has nothing to do with owner, so it must survive the removal and record its one call.
    scheduler.schedule(&other, &other, kOnce, 0, Scheduler::kRepeatForever, 0, false);
    scheduler.unscheduleAllForTarget(&owner);
    tick();
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(other.calls, std::vector<int>{3});
}

}  // namespace
