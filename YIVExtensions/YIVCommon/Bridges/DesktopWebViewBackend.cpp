#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/NextFrame.h"
#include "platform/base/Log.h"

using platform::Log;

namespace {

constexpr const char* kTag = "DesktopWebView";

}  // namespace

void DesktopWebViewBackend::initWebView(int x, int y, int width, int height, const char* address) {
    Log::debug(kTag, "Help page %s at %d,%d size %dx%d", address ? address : "", x, y, width, height);
    runAtNextFrame(pageReadyHandler());
}

void DesktopWebViewBackend::removeWebView() { Log::debug(kTag, "Help page closed"); }

void DesktopWebViewBackend::scrollWebView(int direction) {
    Log::debug(kTag, "Help page scrolled %s", direction == 1 ? "up" : "down");
}
