/*
 * Shows messages in an SDL dialog, or on stderr when there is no window or the dialog fails.
 */
#include "platform/backends/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

// The replaced presenter is put back by the destructor, so nested instances must end in reverse
// order.
SdlMessageBox::SdlMessageBox(unsigned int windowId) : mWindowId(windowId), mPrevious(MessageBox::setPresenter(this)) {}

SdlMessageBox::~SdlMessageBox() { MessageBox::setPresenter(mPrevious); }

void SdlMessageBox::present(const std::string& message, const std::string& title) {
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetWindowFromID(mWindowId) : nullptr;
    if (window && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window) == 0)
        return;
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), message.c_str());
}

}  // namespace platform
