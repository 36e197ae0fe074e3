#include "platform/backends/sdl/SdlTtfLibrary.h"

#include <optional>

#include "platform/backends/sdl/DynamicLibrary.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

std::optional<SdlTtfLibrary> open() {
    DynamicLibrary library("libSDL2_ttf-2.0.so.0");
    SdlTtfLibrary ttf{};
    library.find(ttf.Init, "TTF_Init");
    library.find(ttf.Quit, "TTF_Quit");
    library.find(ttf.OpenFont, "TTF_OpenFont");
    library.find(ttf.CloseFont, "TTF_CloseFont");
    library.find(ttf.FontHeight, "TTF_FontHeight");
    library.find(ttf.SizeUTF8, "TTF_SizeUTF8");
    library.find(ttf.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
    if (!library.complete()) {
        Log::debug("SdlFontBackend", "Cannot open SDL2_ttf, drawing no system-font text: %s",
                   library.problem().c_str());
        return std::nullopt;
    }
    return ttf;
}

}  // namespace

const SdlTtfLibrary* SdlTtfLibrary::get() {
    static const std::optional<SdlTtfLibrary> ttf = open();
    return ttf ? &*ttf : nullptr;
}

}  // namespace platform
