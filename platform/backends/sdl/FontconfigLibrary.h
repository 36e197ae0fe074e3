#pragma once

#include <fontconfig/fontconfig.h>

namespace platform {

// fontconfig's functions, from the library opened with dlopen on the first call to get(),
// the first time a font family is looked up. Open for the process.
struct FontconfigLibrary {
    decltype(&FcInit) Init;
    decltype(&FcPatternCreate) PatternCreate;
    decltype(&FcPatternDestroy) PatternDestroy;
    decltype(&FcPatternAddString) PatternAddString;
    decltype(&FcPatternAddInteger) PatternAddInteger;
    decltype(&FcPatternGetString) PatternGetString;
    decltype(&FcPatternGetWithBinding) PatternGetWithBinding;
    decltype(&FcConfigSubstitute) ConfigSubstitute;
    decltype(&FcDefaultSubstitute) DefaultSubstitute;
    decltype(&FcFontMatch) FontMatch;

    // nullptr, with one log line the first time, when the library or one of its functions
    // cannot be found.
    static const FontconfigLibrary* get();
};

}  // namespace platform
