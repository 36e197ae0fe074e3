/*
 * Checks that YivAssert::check returns its condition and shows a message box when that condition
 * is true, the reverse of the usual assert.
 */
#include "YIVExtensions/YIVCommon/Common/YivAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingMessageBox.h"

namespace {

using platform::RecordingMessageBox;

TEST(YivAssertTest, ShowsTheCallersPlaceOnlyWhenTheConditionHolds) {
    RecordingMessageBox boxes;
    EXPECT_FALSE(yiv::YivAssert::check(false, "Classes/gameplay/Thing", "run"));
    EXPECT_TRUE(boxes.shown().empty());

    // The box names the line of the call, so check must stay directly below this one.
    const int line = __LINE__ + 1;
    EXPECT_TRUE(yiv::YivAssert::check(true, "Classes/gameplay/Thing", "run"));
    const std::vector<RecordingMessageBox::Shown> expected = {
        {"Classes/gameplay/Thing function:run line:" + std::to_string(line), "Assert error"}};
    EXPECT_EQ(boxes.shown(), expected);
}

}  // namespace
