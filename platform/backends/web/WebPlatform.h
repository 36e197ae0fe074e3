#pragma once

#include "platform/backends/web/WebFontBackend.h"
#include "platform/backends/web/WebImageDecoder.h"

namespace platform {

// The browser's pieces a page needs before it builds a scene: the image decoder behind
// the texture cache and the canvas text behind the labels. Installed for as long as the
// object lives; the previous decoder comes back and the text backend is removed when it
// goes.
class WebPlatform {
public:
    WebPlatform();
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

private:
    WebImageDecoder mDecoder;
    WebFontBackend mFonts;
    ImageDecoder* mPreviousDecoder;
};

}  // namespace platform
