#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "XvfbServer.h"
#include "hosts/desktop/DesktopHost.h"
#include "support/TempPath.h"

namespace {

using desktop::DesktopHost;
using window_tests::ChildProcess;
using window_tests::XvfbServer;

// Generous, for the sanitizer build on a busy machine.
constexpr double kStartSeconds = 30;
constexpr double kCloseSeconds = 10;

double shareNotBlack(const XvfbServer::Picture& picture) {
    const auto lit = std::count_if(picture.rgb.begin(), picture.rgb.end(), [](std::uint32_t rgb) {
        return ((rgb >> 16) & 0xFF) > 24 || ((rgb >> 8) & 0xFF) > 24 || (rgb & 0xFF) > 24;
    });
    return picture.rgb.empty() ? 0 : static_cast<double>(lit) / static_cast<double>(picture.rgb.size());
}

std::size_t colours(const XvfbServer::Picture& picture) {
    return std::set<std::uint32_t>(picture.rgb.begin(), picture.rgb.end()).size();
}

double shareChanged(const XvfbServer::Picture& a, const XvfbServer::Picture& b) {
    if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return 1;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) changed += a.rgb[i] != b.rgb[i];
    return static_cast<double>(changed) / static_cast<double>(a.rgb.size());
}

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The program's first picture that is more than a blank: the window shows black until the
// first frame is presented.
XvfbServer::Picture firstDrawnPicture(XvfbServer& x, Window window, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    XvfbServer::Picture picture = x.picture(window);
    while (shareNotBlack(picture) < 0.1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        picture = x.picture(window);
    }
    return picture;
}

// The first picture within `seconds` that differs from `before` in at least 1 % of its
// pixels, or the last one taken.
XvfbServer::Picture changedPicture(XvfbServer& x, Window window, const XvfbServer::Picture& before, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    XvfbServer::Picture picture = x.picture(window);
    while (shareChanged(before, picture) < 0.01 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        picture = x.picture(window);
    }
    return picture;
}

// Runs xdotool against the display; true when it succeeded.
bool xdotool(const XvfbServer& x, const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess tool(argv, {"DISPLAY=" + x.name()});
    return tool.waitFor(kCloseSeconds) == 0;
}

TEST(DesktopWindowTest, TheWindowShowsTheGameTakesInputAndClosingItEndsTheProgram) {
    for (const char* program : {"Xvfb", "xdotool"})
        if (ChildProcess::find(program).empty())
            GTEST_SKIP() << program << " is not installed (tools/setup.sh installs it)";
    XvfbServer x;
    ASSERT_TRUE(x.ready()) << x.error();

    // SDL's renderer, then the GL ES one in the window's own context.
    for (const std::vector<std::string>& renderer : {std::vector<std::string>{}, std::vector<std::string>{"--renderer", "gles"}}) {
        SCOPED_TRACE(renderer.empty() ? "SDL's renderer" : "GL ES");
        const std::string log = support::tempPath("zukdax.log");
        // The test command may name SDL's dummy video driver for the other suites: this one wants
        // X. In the sanitizer build the program's exit is not checked for leaks: on a real X
        // display the system's libraries (D-Bus, fontconfig, the unloaded GL driver) keep a few
        // bytes to the end, and the host's own code is leak-checked by its in-process suite.
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::vector<std::string> command{ZUKDAX_DESKTOP_PROGRAM};
        command.insert(command.end(), renderer.begin(), renderer.end());
        ChildProcess game(command,
                          {"DISPLAY=" + x.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                           std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0"},
                          log);
        ASSERT_TRUE(game.running()) << "could not start " << ZUKDAX_DESKTOP_PROGRAM;
        const std::optional<Window> window = x.waitForWindow(DesktopHost::kTitle, kStartSeconds);
        ASSERT_TRUE(window) << "no window titled \"" << DesktopHost::kTitle << "\"; the program said: " << fileText(log);

        const XvfbServer::Picture first = firstDrawnPicture(x, *window, kStartSeconds);
        EXPECT_EQ(first.width, DesktopHost::kWidth);
        EXPECT_EQ(first.height, DesktopHost::kHeight);
        EXPECT_GE(shareNotBlack(first), 0.1) << "the window stays black";
        EXPECT_GE(colours(first), 16u) << "the window shows a flat fill, not a scene";

        // A click in the middle and the keys a player uses; the program lives on and draws on.
        const std::string id = std::to_string(*window);
        EXPECT_TRUE(xdotool(x, {"mousemove", "--window", id, "400", "240", "click", "1"}));
        EXPECT_TRUE(xdotool(x, {"key", "Down", "Up", "space"}));
        const XvfbServer::Picture later = changedPicture(x, *window, first, kStartSeconds);
        ASSERT_TRUE(game.running()) << "the program ended after input: " << fileText(log);
        EXPECT_GE(shareChanged(first, later), 0.01) << "the picture did not change after input and frames";
        EXPECT_GE(shareNotBlack(later), 0.1) << "the window went black";

        x.askToClose(*window);
        EXPECT_EQ(game.waitFor(kCloseSeconds), 0) << "closing the window did not end the program cleanly: "
                                                   << fileText(log);
        EXPECT_FALSE(x.exists(*window));
        EXPECT_EQ(fileText(log).find("cannot draw with GL ES"), std::string::npos) << "the renderer asked for draws";
        std::remove(log.c_str());
    }
}

}  // namespace
