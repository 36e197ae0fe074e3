/*
 * Forwards the help page's opening, removal and scrolling to the page's functions, holding no
 * state. A null address is passed on as an empty string.
 */
#include "hosts/web/WebWebViewBackend.h"

extern "C" {
void zukdax_page_webview_open(int x, int y, int width, int height, const char* address);
void zukdax_page_webview_remove();
void zukdax_page_webview_scroll(int direction);
}

void WebWebViewBackend::initWebView(int x, int y, int width, int height, const char* address) {
    zukdax_page_webview_open(x, y, width, height, address ? address : "");
}

void WebWebViewBackend::removeWebView() { zukdax_page_webview_remove(); }

void WebWebViewBackend::scrollWebView(int direction) { zukdax_page_webview_scroll(direction); }
