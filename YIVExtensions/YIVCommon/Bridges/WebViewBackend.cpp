/*
 * Ties the web-view interface to its Java and desktop implementations, and keeps the page-ready
 * handler apart from them, so installing another backend leaves the handler in place.
 */
#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"

#include "YIVExtensions/YIVCommon/Bridges/BackendSeam.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/JniWebViewBackend.h"

namespace {

using Seam = BackendSeam<WebViewBackend, JniWebViewBackend, DesktopWebViewBackend>;
// Null until a handler is set, and shared by the whole process.
WebViewBackend::PageReadyHandler gPageReady = nullptr;

}  // namespace

WebViewBackend& WebViewBackend::current() { return Seam::current(); }

WebViewBackend* WebViewBackend::install(WebViewBackend* backend) { return Seam::install(backend); }

void WebViewBackend::setPageReadyHandler(PageReadyHandler handler) { gPageReady = handler; }

WebViewBackend::PageReadyHandler WebViewBackend::pageReadyHandler() { return gPageReady; }
