/*
 * Takes over as message box presenter and stores each message with its title, so tests can check
 * them afterwards.
 */
#include "support/RecordingMessageBox.h"

namespace platform {

RecordingMessageBox::RecordingMessageBox() : mPrevious(MessageBox::setPresenter(this)) {}

RecordingMessageBox::~RecordingMessageBox() { MessageBox::setPresenter(mPrevious); }

void RecordingMessageBox::present(const std::string& message, const std::string& title) {
    mShown.push_back({message, title});
}

}  // namespace platform
