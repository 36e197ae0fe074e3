#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

using platform::Log;

namespace {

constexpr const char* kTag = "DesktopWebView";

// Tells the game at the next scheduler tick that the page is ready, as the Java side would
// once its page loaded (never while the pop-up that asked is still being built).
class PageReadyNotice : public platform::Ref {
public:
    void fire(float) {
        if (WebViewBackend::PageReadyHandler handler = WebViewBackend::pageReadyHandler()) handler();
    }
};

}  // namespace

void DesktopWebViewBackend::initWebView(int x, int y, int width, int height, const char* address) {
    Log::debug(kTag, "Help page %s at %d,%d size %dx%d", address ? address : "", x, y, width, height);
    platform::RefPtr<PageReadyNotice> notice = platform::adopt(new PageReadyNotice());
    platform::Director::shared().getScheduler().scheduleOnce(
        notice.get(), notice.get(), platform::handler<platform::UpdateHandler>(&PageReadyNotice::fire), 0, false);
}

void DesktopWebViewBackend::removeWebView() { Log::debug(kTag, "Help page closed"); }

void DesktopWebViewBackend::scrollWebView(int direction) {
    Log::debug(kTag, "Help page scrolled %s", direction == 1 ? "up" : "down");
}
