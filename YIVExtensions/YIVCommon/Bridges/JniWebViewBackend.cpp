/*
 * Passes page opening, closing and scrolling to static Java methods, each through a call object
 * that lives for that one call. Failures are logged and not returned, so the caller cannot tell
 * whether a page opened.
 */
#include "YIVExtensions/YIVCommon/Bridges/JniWebViewBackend.h"

#include <cstdio>

#include "YIVExtensions/YIVCommon/Bridges/JavaCall.h"
#include "YIVExtensions/YIVCommon/Bridges/JavaClasses.h"

namespace {

// The web view is reached through the platform's JNI helper and its messages.
JavaCall webViewCall(const char* method, const char* signature) {
    return JavaCall(nullptr, java_classes::kYivWebView, method, signature);
}

}  // namespace

void initWebViewJNI(int x, int y, int width, int height, const char* address) {
    std::printf("Inside Jni calls Webview\n");
    // Flushed so the line is out even if the Java call ends the process.
    std::fflush(stdout);
    JavaCall call = webViewCall("initWebView", "(IIIILjava/lang/String;)V");
    if (!call) return;
    jstring page = call.string(address);
    call.callVoid(static_cast<jint>(x), static_cast<jint>(y), static_cast<jint>(width), static_cast<jint>(height), page);
}

void removeWebViewJNI() { webViewCall("removeWebView", "()V").callVoid(); }

void scrollWebViewJNI(int direction) { webViewCall("scrollWebView", "(I)V").callVoid(static_cast<jint>(direction)); }
