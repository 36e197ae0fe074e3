#pragma once

// What the web-view bridge needs from below: open a page over the game, close it, scroll
// it. Once an opened page is ready, the backend reports it through the handler the game
// set (the help pop-up's input goes on then).
class WebViewBackend {
public:
    using PageReadyHandler = void (*)();

    virtual ~WebViewBackend() = default;

    // The installed backend, else the Java side with a Java VM, else the desktop one.
    static WebViewBackend& current();
    // Installs a backend (not owned); nullptr restores the choice. Returns the previous one.
    static WebViewBackend* install(WebViewBackend* backend);

    // What runs when a page opened here is ready; nullptr for nothing. The Java side calls
    // its own native instead, which ends in the same place.
    static void setPageReadyHandler(PageReadyHandler handler);
    static PageReadyHandler pageReadyHandler();

    virtual void initWebView(int x, int y, int width, int height, const char* address) = 0;
    virtual void removeWebView() = 0;
    virtual void scrollWebView(int direction) = 0;
};
