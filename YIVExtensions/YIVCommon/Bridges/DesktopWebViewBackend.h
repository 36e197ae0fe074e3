#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"

// The web view where no Java side runs: the page address is logged and the page counts as
// ready at the next frame, so the pop-up that opened it takes input as it would once the
// Java side's page loaded. Closing and scrolling are logged. When browsing is switched on
// (the desktop program does), the page also opens in the user's browser, an Android asset
// address ("file:///android_asset/...") read as the same file under the asset tree.
class DesktopWebViewBackend : public WebViewBackend {
public:
    static void setOpensBrowser(bool opens);

    // The address the browser is given: Android asset addresses become file addresses
    // under the file utilities' search root; others are kept.
    static std::string browserAddress(const std::string& address);

    void initWebView(int x, int y, int width, int height, const char* address) override;
    void removeWebView() override;
    void scrollWebView(int direction) override;
};
