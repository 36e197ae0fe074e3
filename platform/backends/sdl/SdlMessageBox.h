#pragma once

#include <string>

#include "platform/base/MessageBox.h"

namespace platform {

// Shows message boxes as SDL dialogs over the game's window while installed; restores the
// previous presenter when destroyed. With no window (the id names none, or it is gone) or
// when SDL cannot show a dialog, the notice is written to standard error as the default
// presenter does.
class SdlMessageBox : public MessageBox::Presenter {
public:
    // `windowId` is the SDL id of the window the dialogs belong to.
    explicit SdlMessageBox(unsigned int windowId);
    ~SdlMessageBox() override;
    SdlMessageBox(const SdlMessageBox&) = delete;
    SdlMessageBox& operator=(const SdlMessageBox&) = delete;

    void present(const std::string& message, const std::string& title) override;

private:
    unsigned int mWindowId;
    MessageBox::Presenter* mPrevious;
};

}  // namespace platform
