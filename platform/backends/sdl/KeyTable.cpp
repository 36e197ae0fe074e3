/*
 * Translates SDL's key symbols and controller buttons into KeyTable's codes by searching one of
 * two constant tables. Keys and buttons need separate tables because their numbers overlap: 13 is
 * Return as a key symbol but the D-pad's left as a button. Both public lookups share one search
 * and keep no state.
 */
#include "platform/backends/sdl/KeyTable.h"

#include <SDL.h>

#include <cstddef>

namespace platform {
namespace {

struct Entry {
    int from;
    int code;
};

// Several keys may give one code, as Escape and Backspace both give kBack, so a code does not lead
// back to a single key.
constexpr Entry kKeys[] = {
    {SDLK_UP, KeyTable::kDpadUp},
    {SDLK_DOWN, KeyTable::kDpadDown},
    {SDLK_LEFT, KeyTable::kDpadLeft},
    {SDLK_RIGHT, KeyTable::kDpadRight},
    {SDLK_RETURN, KeyTable::kSelect},
    {SDLK_KP_ENTER, KeyTable::kSelect},
    {SDLK_SPACE, KeyTable::kSelectAlt},
    {SDLK_p, KeyTable::kPauseRun},
    {SDLK_PAUSE, KeyTable::kPauseRun},
    {SDLK_F2, KeyTable::kHandsetBack},
    {SDLK_F3, KeyTable::kHandsetBackAlt},
    {SDLK_ESCAPE, KeyTable::kBack},
    {SDLK_BACKSPACE, KeyTable::kBack},
    {SDLK_m, KeyTable::kMenu},
    {SDLK_F1, KeyTable::kMenu},
};

constexpr Entry kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyTable::kDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyTable::kDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyTable::kDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyTable::kDpadRight},
    {SDL_CONTROLLER_BUTTON_A, KeyTable::kSelect},
    {SDL_CONTROLLER_BUTTON_X, KeyTable::kSelectAlt},
    {SDL_CONTROLLER_BUTTON_START, KeyTable::kPauseRun},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyTable::kHandsetBack},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyTable::kHandsetBackAlt},
    {SDL_CONTROLLER_BUTTON_B, KeyTable::kBack},
    {SDL_CONTROLLER_BUTTON_BACK, KeyTable::kBack},
    {SDL_CONTROLLER_BUTTON_GUIDE, KeyTable::kMenu},
};

// N comes from the array itself, so a table can grow without a count to update. The first match
// wins: a second entry with the same from would never be reached.
template <std::size_t N>
int lookUp(const Entry (&table)[N], int from) {
    for (const Entry& entry : table)
        if (entry.from == from) return entry.code;
    return KeyTable::kNone;
}

}  // namespace

int KeyTable::codeForKey(int keySymbol) { return lookUp(kKeys, keySymbol); }

int KeyTable::codeForButton(int button) { return lookUp(kButtons, button); }

}  // namespace platform
