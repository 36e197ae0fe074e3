/*
 * Checks that a message box given an unusable window number prints the notice to standard error
 * instead, and that the presenter installed earlier takes over again once the box is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl/SdlMessageBox.h"
#include "platform/base/MessageBox.h"
#include "support/RecordingMessageBox.h"

namespace {

using platform::MessageBox;
using platform::RecordingMessageBox;
using platform::SdlMessageBox;

TEST(SdlMessageBoxTest, WithoutItsWindowTheNoticeIsTheDefaultLineAndThePresenterComesBackAfter) {
    RecordingMessageBox before;
    {
        SdlMessageBox box(0);  // SDL numbers windows from 1: this names none
        testing::internal::CaptureStderr();
        MessageBox::show("Invalid id in data.xml", "Assert error");
        // Null text and null title both print as empty strings, which leaves the brackets and the
        // space.
        MessageBox::show(nullptr, nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Assert error] Invalid id in data.xml\n[] \n");
    }
    EXPECT_TRUE(before.shown().empty());
    MessageBox::show("after", "t");
    EXPECT_EQ(before.shown(), (std::vector<RecordingMessageBox::Shown>{{"after", "t"}}));
}

}  // namespace
