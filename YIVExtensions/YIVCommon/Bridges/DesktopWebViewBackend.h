#pragma once

#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"

// The web view where no Java side runs: the page address is logged and the page counts as
// ready at the next frame, so the pop-up that opened it takes input as it would once the
// Java side's page loaded. Closing and scrolling are logged.
class DesktopWebViewBackend : public WebViewBackend {
public:
    void initWebView(int x, int y, int width, int height, const char* address) override;
    void removeWebView() override;
    void scrollWebView(int direction) override;
};
