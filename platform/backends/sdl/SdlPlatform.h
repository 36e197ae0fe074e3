#pragma once

#include "platform/backends/sdl/SdlFontBackend.h"
#include "platform/backends/sdl/SdlImageDecoder.h"

namespace platform {

// The SDL pieces every host needs before it builds a scene: the image decoder behind the
// texture cache and the system-font backend behind the labels. Installed for as long as
// the object lives; the previous decoder comes back and the font backend is removed when
// it goes. Needs no window and no SDL initialisation, so the headless host uses it too.
class SdlPlatform {
public:
    SdlPlatform();
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    SdlImageDecoder& imageDecoder() { return mDecoder; }
    SdlFontBackend& fontBackend() { return mFonts; }

private:
    SdlImageDecoder mDecoder;
    SdlFontBackend mFonts;
    ImageDecoder* mPreviousDecoder;
};

}  // namespace platform
