#pragma once

#include <string>
#include <vector>

#include "platform/base/MessageBox.h"

namespace platform {

// Keeps every message box shown while installed, instead of showing it; restores the
// previous presenter when destroyed.
class RecordingMessageBox : public MessageBox::Presenter {
public:
    struct Shown {
        std::string message;
        std::string title;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    RecordingMessageBox();
    ~RecordingMessageBox() override;
    RecordingMessageBox(const RecordingMessageBox&) = delete;
    RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;

    void present(const std::string& message, const std::string& title) override;

    const std::vector<Shown>& shown() const { return mShown; }
    void clear() { mShown.clear(); }

private:
    MessageBox::Presenter* mPrevious;
    std::vector<Shown> mShown;
};

}  // namespace platform
