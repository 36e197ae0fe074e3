/*
 * Covers the presenter used when nothing else is installed, and the scoped recorders that take its
 * place and give it back when they are destroyed.
 */
#include <gtest/gtest.h>

#include "platform/base/MessageBox.h"
#include "support/RecordingMessageBox.h"

namespace {

using platform::MessageBox;
using platform::RecordingMessageBox;
using Shown = RecordingMessageBox::Shown;

TEST(MessageBoxTest, DefaultPresenterWritesOneLineToStandardError) {
    ::testing::internal::CaptureStderr();
    MessageBox::show("Invalid id in data.xml", "Error");
    // Null text and title are printed as empty strings, so the brackets, the space and the line
    // end remain.
    MessageBox::show(nullptr, nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Error] Invalid id in data.xml\n[] \n");
}

TEST(MessageBoxTest, RecordersNestAndRestoreThePreviousPresenter) {
    RecordingMessageBox outer;
    {
        RecordingMessageBox inner;
        MessageBox::show("inner", "1");
        EXPECT_EQ(inner.shown(), (std::vector<Shown>{{"inner", "1"}}));
    }
    MessageBox::show("outer", "2");
    EXPECT_EQ(outer.shown(), (std::vector<Shown>{{"outer", "2"}}));
}

}  // namespace
