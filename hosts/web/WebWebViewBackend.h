#pragma once

#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"

// The help page in a real web view: a frame of the page placed at the web view's
// rectangle (canvas pixels, origin top left) over the canvas, showing the asset page
// ("file:///android_asset/..." is the site's asset tree); the handset keys scroll it a
// quarter of its height (1 up, 2 down) and removing it takes the frame away. Its readiness
// is reported back when the frame has loaded, as the Java side's is.
class WebWebViewBackend : public WebViewBackend {
public:
    void initWebView(int x, int y, int width, int height, const char* address) override;
    void removeWebView() override;
    void scrollWebView(int direction) override;
};
