#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace window_tests {

// A virtual X display of its own (Xvfb on the first free display number, 1024x768, 24
// bits) and a connection to it that sees its windows as a window manager would: finds
// them by title, takes their pictures and asks them to close. The server ends with the
// object.
class XvfbServer {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> rgb;  // 0xRRGGBB, top row first
    };

    // Starts the server and connects; ready() is false, with the reason in error(), when
    // either fails within a few seconds.
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool ready() const { return mDisplay != nullptr; }
    const std::string& error() const { return mError; }
    // ":<number>", for a client's DISPLAY.
    const std::string& name() const { return mName; }

    // The mapped top-level window with this title, once one shows within `seconds`.
    std::optional<Window> waitForWindow(const std::string& title, double seconds);
    bool exists(Window window);
    Picture picture(Window window);
    // What a window manager's close button does: a WM_DELETE_WINDOW message.
    void askToClose(Window window);

private:
    std::unique_ptr<ChildProcess> mServer;
    Display* mDisplay = nullptr;
    std::string mName;
    std::string mError;
};

}  // namespace window_tests
