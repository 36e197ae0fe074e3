#pragma once

#include <source_location>

namespace yiv {

// The framework's and the game's check for programming errors: when `failed` holds, a
// message box titled "Assert error" shows "<source> function:<function> line:<line>", with
// the source path given without its extension and the line of the call. The program goes
// on; callers use the result to leave the faulty call without doing harm.
class YivAssert {
public:
    static bool check(bool failed, const char* source, const char* function,
                      std::source_location where = std::source_location::current());
};

}  // namespace yiv
