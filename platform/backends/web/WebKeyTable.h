#pragma once

#include <string_view>

namespace platform {

// The Android key codes the game listens for, from a browser key event's `key` value (so
// that letters follow the keyboard's layout), the same keys as the desktop's table: arrows
// are the D-pad (19-22), Enter select (51), Space select (99), P and Pause pause (104,
// 105), Escape and Backspace back (4), M and F1 menu (82). 0 for any other key.
class WebKeyTable {
public:
    static int codeForKey(std::string_view key);
};

}  // namespace platform
