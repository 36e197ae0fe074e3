/*
 * Picks the drawing surface for a windowless run, trying GL ES when it is asked for and falling
 * back to software. Screenshots encode whatever pixels() of the chosen kind returns, so both kinds
 * share one PNG path.
 */
#include "hosts/headless/OffscreenPicture.h"

#include "hosts/headless/SoftwarePicture.h"
#include "platform/backends/sdl/PngCodec.h"
#ifdef ZUKDAX_HAS_GLES
#include "hosts/headless/GlesPicture.h"
#endif

namespace headless {

std::unique_ptr<OffscreenPicture> OffscreenPicture::create(Kind kind, int width, int height, std::string& notice,
                                                           std::string& error) {
    if (kind == Kind::Gles) {
        std::string reason = "this build has no GL ES renderer";
#ifdef ZUKDAX_HAS_GLES
        if (std::unique_ptr<OffscreenPicture> gles = GlesPicture::create(width, height, reason)) return gles;
#endif
        // Reached only without a GL ES picture; both output strings stay untouched when the
        // requested kind succeeds.
        notice = "cannot draw with GL ES (" + reason + "): drawing in software";
    }
    std::unique_ptr<OffscreenPicture> software = SoftwarePicture::create(width, height);
    if (!software)
        error = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture to draw in";
    return software;
}

bool OffscreenPicture::savePng(const std::string& path) {
    return platform::png_codec::write(path, mWidth, mHeight, pixels());
}

}  // namespace headless
