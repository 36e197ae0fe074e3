/*
 * Forwards page requests unchanged to the shared bridge, which is fetched at each call, so nothing
 * is stored here.
 */
#include "YIVExtensions/YIVCommon/Bridges/WebViewInterface.h"

#include "YIVExtensions/YIVCommon/Bridges/YivIntegratedWebView.h"

using WebViewBridge = YivIntegratedWebView::YivIntegratedWebView;

// A static object: the pointer handed out is not the caller's to delete.
WebViewInterface WebViewInterface::sInstance;

WebViewInterface* WebViewInterface::sharedWebViewInterface() { return &sInstance; }

void WebViewInterface::initWebView(int x, int y, int width, int height, const char* address) {
    WebViewBridge::sharedYivIntegratedWebView()->initWebView(x, y, width, height, address);
}

void WebViewInterface::removeWebView() { WebViewBridge::sharedYivIntegratedWebView()->removeWebView(); }

void WebViewInterface::scrollWebView(int direction) {
    WebViewBridge::sharedYivIntegratedWebView()->scrollWebView(direction);
}
