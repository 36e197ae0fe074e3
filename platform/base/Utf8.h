#pragma once

#include <string>

namespace platform {

// Labels take UTF-8 text; layout works on code points. Malformed bytes become U+FFFD,
// which no font here has, so they are skipped like any unknown character.
class Utf8 {
public:
    static std::u32string decode(const std::string& text);
    static std::string encode(const std::u32string& text);
};

}  // namespace platform
