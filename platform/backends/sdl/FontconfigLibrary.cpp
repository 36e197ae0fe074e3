#include "platform/backends/sdl/FontconfigLibrary.h"

#include <optional>

#include "platform/backends/sdl/DynamicLibrary.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

std::optional<FontconfigLibrary> open() {
    DynamicLibrary library("libfontconfig.so.1");
    FontconfigLibrary fc{};
    library.find(fc.Init, "FcInit");
    library.find(fc.PatternCreate, "FcPatternCreate");
    library.find(fc.PatternDestroy, "FcPatternDestroy");
    library.find(fc.PatternAddString, "FcPatternAddString");
    library.find(fc.PatternGetString, "FcPatternGetString");
    library.find(fc.PatternGetWithBinding, "FcPatternGetWithBinding");
    library.find(fc.ConfigSubstitute, "FcConfigSubstitute");
    library.find(fc.DefaultSubstitute, "FcDefaultSubstitute");
    library.find(fc.FontMatch, "FcFontMatch");
    if (!library.complete()) {
        Log::debug("SdlFontBackend", "Cannot open fontconfig, finding no font by its family: %s",
                   library.problem().c_str());
        return std::nullopt;
    }
    return fc;
}

}  // namespace

const FontconfigLibrary* FontconfigLibrary::get() {
    static const std::optional<FontconfigLibrary> fc = open();
    return fc ? &*fc : nullptr;
}

}  // namespace platform
