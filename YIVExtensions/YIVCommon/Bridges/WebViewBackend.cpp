#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"

#include <utility>

#include "YIVExtensions/YIVCommon/Bridges/BackendChoice.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/JniWebViewBackend.h"

namespace {

WebViewBackend* gInstalled = nullptr;
WebViewBackend::PageReadyHandler gPageReady = nullptr;

}  // namespace

WebViewBackend& WebViewBackend::current() {
    static JniWebViewBackend java;
    static DesktopWebViewBackend desktop;
    return chooseBackend<WebViewBackend>(gInstalled, java, desktop);
}

WebViewBackend* WebViewBackend::install(WebViewBackend* backend) { return std::exchange(gInstalled, backend); }

void WebViewBackend::setPageReadyHandler(PageReadyHandler handler) { gPageReady = handler; }

WebViewBackend::PageReadyHandler WebViewBackend::pageReadyHandler() { return gPageReady; }
