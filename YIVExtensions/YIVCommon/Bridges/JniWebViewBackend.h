#pragma once

#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"

// The web-view calls of the Java class YivWebView, one static method each.
void initWebViewJNI(int x, int y, int width, int height, const char* address);
void removeWebViewJNI();
void scrollWebViewJNI(int direction);

// The web-view seam over the Java side; the Java side calls OnHelpInitialized when the page
// is ready.
class JniWebViewBackend : public WebViewBackend {
public:
    void initWebView(int x, int y, int width, int height, const char* address) override {
        initWebViewJNI(x, y, width, height, address);
    }
    void removeWebView() override { removeWebViewJNI(); }
    void scrollWebView(int direction) override { scrollWebViewJNI(direction); }
};
