#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"
#include "platform/base/RefPtr.h"

namespace platform {
class HtmlView;
}

// The web view where no Java side runs: the page is drawn inside the window by the
// platform's HTML view, over the top scene, on the given rectangle (view pixels, origin top
// left) turned into world units at the moment it opens, so it stays on the same part of
// the design area when the window is resized. An Android asset address
// ("file:///android_asset/...") is read as the same file under the asset tree. The page
// counts as ready at the next frame once it is laid out, so the pop-up that opened it takes
// input as it would once the Java side's page loaded; a page that cannot be shown leaves a
// one-line notice in the view and is ready all the same. Scrolling moves the page by
// kScrollShare of the view's height. A link to another file of the page's folder opens in
// the view; any other goes to the user's browser when browsing is switched on (the
// desktop program does), else it is only logged.
class DesktopWebViewBackend : public WebViewBackend {
public:
    static constexpr float kScrollShare = 0.25f;
    // Above everything else of the scene it is added to.
    static constexpr int kViewZOrder = 1000;

    DesktopWebViewBackend();
    ~DesktopWebViewBackend() override;

    static void setOpensBrowser(bool opens);

    // The address the browser is given: Android asset addresses become file addresses
    // under the file utilities' search root; others are kept.
    static std::string browserAddress(const std::string& address);

    void initWebView(int x, int y, int width, int height, const char* address) override;
    void removeWebView() override;
    void scrollWebView(int direction) override;

    // The open view, or nullptr.
    platform::HtmlView* view() const { return mView.get(); }

private:
    void openLink(const std::string& address);

    platform::RefPtr<platform::HtmlView> mView;
};
