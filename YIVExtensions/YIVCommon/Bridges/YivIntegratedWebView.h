#pragma once

namespace YivIntegratedWebView {

// The web-view bridge: each call goes to the web-view seam (the Java class YivWebView, or
// the desktop stand-in). Created on first use; holds nothing.
class YivIntegratedWebView {
public:
    static YivIntegratedWebView* sharedYivIntegratedWebView();
    virtual ~YivIntegratedWebView() = default;

    void initWebView(int x, int y, int width, int height, const char* address);
    void removeWebView();
    // 1 scrolls up, 2 down.
    void scrollWebView(int direction);

private:
    YivIntegratedWebView() = default;
};

}  // namespace YivIntegratedWebView
