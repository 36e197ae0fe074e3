/*
 * Fills a table of fontconfig's functions by name at run time. The first get() does the lookup
 * through DynamicLibrary and a static keeps the outcome, failure included, so later calls neither
 * search nor log again.
 */
#include "platform/backends/sdl/FontconfigLibrary.h"

#include "platform/backends/sdl/DynamicLibrary.h"

namespace platform {

const FontconfigLibrary* FontconfigLibrary::get() {
    static const std::optional<FontconfigLibrary> fc = DynamicLibrary::functions<FontconfigLibrary>(
        "libfontconfig.so.1", "SdlFontBackend", "finding no font by its family",
        [](DynamicLibrary& library, FontconfigLibrary& fc) {
            // find() casts without checking, so each name must be the function its field's type
            // was taken from.
            library.find(fc.Init, "FcInit");
            library.find(fc.PatternCreate, "FcPatternCreate");
            library.find(fc.PatternDestroy, "FcPatternDestroy");
            library.find(fc.PatternAddString, "FcPatternAddString");
            library.find(fc.PatternAddInteger, "FcPatternAddInteger");
            library.find(fc.PatternGetString, "FcPatternGetString");
            library.find(fc.PatternGetWithBinding, "FcPatternGetWithBinding");
            library.find(fc.ConfigSubstitute, "FcConfigSubstitute");
            library.find(fc.DefaultSubstitute, "FcDefaultSubstitute");
            library.find(fc.FontMatch, "FcFontMatch");
        });
    return fc ? &*fc : nullptr;
}

}  // namespace platform
