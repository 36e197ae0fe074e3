/*
 * Checks through a table of cases that recording a finished run stores it only when nothing is
 * stored yet or it beats the stored best, and that true comes back only for a beaten best.
 */
#include "gameplay/BestDistance.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/RecordingBridges.h"

namespace {

TEST(BestDistanceTest, AFinishedRunRaisesTheBestButNeverLowersIt) {
    struct Case {
        std::optional<std::int32_t> before;
        std::int32_t run;
        std::optional<std::int32_t> after;
        bool newBest;
    };
    for (Case c : {Case{std::nullopt, 240, 240, false},  // the first run has nothing to beat
                   Case{std::nullopt, -30, -30, false},  // a best below zero is a best
                   Case{100, 240, 240, true}, Case{500, 240, 500, false}, Case{500, 500, 500, false},
                   Case{-40, -10, -10, true}, Case{-10, -40, -10, false}}) {
        SCOPED_TRACE(testing::Message() << "best " << c.before.value_or(-1) << ", run " << c.run);
        support::RecordingBridges java;
        // An empty before leaves the key unset, which is how a first run differs from a stored
        // best of zero.
        if (c.before) java.setInt(BestDistance::kKey, *c.before);
        EXPECT_EQ(BestDistance::Record(c.run), c.newBest);
        EXPECT_EQ(BestDistance::Stored(), c.after);
    }
}

}  // namespace
