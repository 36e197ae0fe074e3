#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/BackendSeam.h"
#include "YIVExtensions/YIVCommon/Bridges/JniWebViewBackend.h"
#ifndef ZUKDAX_NO_HTML_VIEW
#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"
#endif

namespace {

// The desktop web view draws with the platform's HTML view; a build without it (the page,
// which shows help in a frame of the browser's) has none.
#ifdef ZUKDAX_NO_HTML_VIEW
using Seam = BackendSeam<WebViewBackend, JniWebViewBackend, void>;
#else
using Seam = BackendSeam<WebViewBackend, JniWebViewBackend, DesktopWebViewBackend>;
#endif
// Null until a handler is set, and shared by the whole process.
WebViewBackend::PageReadyHandler gPageReady = nullptr;

}  // namespace

WebViewBackend& WebViewBackend::current() { return Seam::current(); }

WebViewBackend* WebViewBackend::install(WebViewBackend* backend) { return Seam::install(backend); }

void WebViewBackend::setPageReadyHandler(PageReadyHandler handler) { gPageReady = handler; }

WebViewBackend::PageReadyHandler WebViewBackend::pageReadyHandler() { return gPageReady; }
