#pragma once

#include <SDL_ttf.h>

namespace platform {

// SDL2_ttf's functions, from the library opened with dlopen on the first call to get():
// with FreeType, HarfBuzz and what they pull in, it is a good part of the libraries a
// start would load, and the first screen draws no system-font text. Open for the process.
struct SdlTtfLibrary {
    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFont) OpenFont;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_FontHeight) FontHeight;
    decltype(&TTF_SizeUTF8) SizeUTF8;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;

    // nullptr, with one log line the first time, when the library or one of its functions
    // cannot be found.
    static const SdlTtfLibrary* get();
};

}  // namespace platform
