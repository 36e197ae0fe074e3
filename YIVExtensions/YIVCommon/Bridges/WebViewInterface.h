#pragma once

// The help page's facade: opens a page over the game in a rectangle, closes it, scrolls it
// (1 up, 2 down), all through the web-view bridge.
class WebViewInterface {
public:
    static WebViewInterface* sharedWebViewInterface();
    virtual ~WebViewInterface() = default;

    void initWebView(int x, int y, int width, int height, const char* address);
    void removeWebView();
    void scrollWebView(int direction);

private:
    WebViewInterface() = default;

    static WebViewInterface sInstance;
};
