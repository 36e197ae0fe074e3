/*
 * Stands in for the Java page view by logging, optionally passing the page to the browser, and
 * scheduling the page-ready handler for the next frame. The browser switch is shared by the whole
 * process. A browser that fails to start does not hold back the ready handler.
 */
#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string_view>
#include <thread>

#include "YIVExtensions/YIVCommon/Bridges/NextFrame.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

extern char** environ;

using platform::Log;

namespace {

constexpr const char* kTag = "DesktopWebView";
constexpr std::string_view kAndroidAssets = "file:///android_asset/";

bool gOpensBrowser = false;

// Hands the address to the desktop's opener without waiting for the browser; the opener's
// exit is collected on a thread of its own so it leaves no zombie.
void openInBrowser(const std::string& address) {
    char opener[] = "xdg-open";
    // posix_spawnp takes non-const argument pointers, so the address is copied into writable
    // storage. It goes as one argument without a shell, so characters such as & keep their plain
    // meaning.
    std::string argument = address;
    char* argv[] = {opener, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) {
        Log::debug(kTag, "Cannot start xdg-open to show %s", address.c_str());
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void DesktopWebViewBackend::setOpensBrowser(bool opens) { gOpensBrowser = opens; }

std::string DesktopWebViewBackend::browserAddress(const std::string& address) {
    if (address.compare(0, kAndroidAssets.size(), kAndroidAssets) != 0) return address;
    std::filesystem::path root = platform::FileUtils::shared().getSearchRoot();
    std::filesystem::path file = std::filesystem::absolute(root / address.substr(kAndroidAssets.size()));
    return "file://" + file.lexically_normal().string();
}

void DesktopWebViewBackend::initWebView(int x, int y, int width, int height, const char* address) {
    std::string page = address ? address : "";
    Log::debug(kTag, "Help page %s at %d,%d size %dx%d", page.c_str(), x, y, width, height);
    if (gOpensBrowser) openInBrowser(browserAddress(page));
    // The handler is read now, so one set later in this frame is not picked up; null schedules
    // nothing.
    runAtNextFrame(pageReadyHandler());
}

void DesktopWebViewBackend::removeWebView() { Log::debug(kTag, "Help page closed"); }

void DesktopWebViewBackend::scrollWebView(int direction) {
    Log::debug(kTag, "Help page scrolled %s", direction == 1 ? "up" : "down");
}
