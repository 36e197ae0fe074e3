/*
 * Forwards page requests to the web-view backend, looked up anew at each call, so a newly
 * installed backend is used without rebuilding the bridge.
 */
#include "YIVExtensions/YIVCommon/Bridges/YivIntegratedWebView.h"

#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"

namespace YivIntegratedWebView {

YivIntegratedWebView* YivIntegratedWebView::sharedYivIntegratedWebView() {
    // Never deleted, so the pointer stays valid until the process ends.
    static YivIntegratedWebView* sBridge = new YivIntegratedWebView();
    return sBridge;
}

void YivIntegratedWebView::initWebView(int x, int y, int width, int height, const char* address) {
    WebViewBackend::current().initWebView(x, y, width, height, address);
}

void YivIntegratedWebView::removeWebView() { WebViewBackend::current().removeWebView(); }

void YivIntegratedWebView::scrollWebView(int direction) { WebViewBackend::current().scrollWebView(direction); }

}  // namespace YivIntegratedWebView
