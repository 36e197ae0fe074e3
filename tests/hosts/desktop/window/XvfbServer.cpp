/*
 * Starts Xvfb as a child process, learns its display number through a pipe and talks to it over
 * Xlib. The constructor goes through pipe, server, number and connection in turn; the first step
 * that fails leaves its reason in mError and mDisplay null. The window methods use mDisplay
 * without checking it, so they need a server whose ready() is true. Windows may vanish between two
 * requests, which is why X errors are ignored and the lookups go by return values.
 */
#include "XvfbServer.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace window_tests {

namespace {

// A window that went away between two requests is no failure of the test's own.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Reads the display number that Xvfb writes once it accepts clients.
std::string readDisplayNumber(int fd, double seconds) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // poll() waits at most 100 ms a turn, so the deadline is noticed soon. A closed pipe reads as
    // 0 bytes and ends the wait at once.
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t end = text.find('\n');
    // Text without its newline counts as no number, since more digits could still follow.
    return end == std::string::npos ? std::string() : text.substr(0, end);
}

std::string titleOf(Display* display, Window window) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return {};
    std::string title = name;
    XFree(name);
    return title;
}

}  // namespace

XvfbServer::XvfbServer() {
    int fds[2];
    if (pipe(fds) != 0) {
        mError = "no pipe for Xvfb";
        return;
    }
    mServer = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp"},
        std::vector<std::string>{}, "/dev/null");
    // The child holds its own copy of the write end. With this one closed, the read end reports
    // end of file if Xvfb exits early.
    close(fds[1]);
    const std::string number = readDisplayNumber(fds[0], 10);
    close(fds[0]);
    if (number.empty()) {
        mError = "Xvfb did not start";
        return;
    }
    mName = ":" + number;
    // Xlib's default handler ends the process on a protocol error. The replacement holds for the
    // whole process, not just this connection.
    XSetErrorHandler(ignoreErrors);
    mDisplay = XOpenDisplay(mName.c_str());
    if (!mDisplay) mError = "cannot connect to Xvfb on " + mName;
}

XvfbServer::~XvfbServer() {
    // Runs before the members are destroyed, so the connection closes while mServer still exists.
    if (mDisplay) XCloseDisplay(mDisplay);
}

std::optional<Window> XvfbServer::waitForWindow(const std::string& title, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Looks at least once, even when seconds is 0.
    do {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        std::optional<Window> found;
        if (XQueryTree(mDisplay, DefaultRootWindow(mDisplay), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !found; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(mDisplay, children[i], &attributes) && attributes.map_state == IsViewable &&
                    titleOf(mDisplay, children[i]) == title)
                    found = children[i];
            }
            if (children) XFree(children);
        }
        if (found) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

bool XvfbServer::exists(Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(mDisplay, window, &attributes) != 0;
}

XvfbServer::Picture XvfbServer::picture(Window window) {
    Picture picture;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(mDisplay, window, &attributes)) return picture;
    XImage* image = XGetImage(mDisplay, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return picture;
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.rgb.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.rgb.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return picture;
}

void XvfbServer::askToClose(Window window) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(mDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(mDisplay, window, False, NoEventMask, &event);
    // Requests wait in Xlib's buffer; without the flush the message might not be sent while the
    // test waits for the program to end.
    XFlush(mDisplay);
}

}  // namespace window_tests
