/*
 * Fills a table of function pointers once, in a function-local static, so the first call's
 * outcome, success or failure, is what later calls get.
 */
#include "platform/backends/sdl/SdlTtfLibrary.h"

#include "platform/backends/sdl/DynamicLibrary.h"

namespace platform {

const SdlTtfLibrary* SdlTtfLibrary::get() {
    static const std::optional<SdlTtfLibrary> ttf = DynamicLibrary::functions<SdlTtfLibrary>(
        "libSDL2_ttf-2.0.so.0", "SdlFontBackend", "drawing no system-font text",
        [](DynamicLibrary& library, SdlTtfLibrary& ttf) {
            library.find(ttf.Init, "TTF_Init");
            library.find(ttf.Quit, "TTF_Quit");
            library.find(ttf.OpenFont, "TTF_OpenFont");
            library.find(ttf.CloseFont, "TTF_CloseFont");
            library.find(ttf.FontHeight, "TTF_FontHeight");
            library.find(ttf.SizeUTF8, "TTF_SizeUTF8");
            library.find(ttf.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
        });
    // Points into the static itself, so callers share one table and must not delete it.
    return ttf ? &*ttf : nullptr;
}

}  // namespace platform
