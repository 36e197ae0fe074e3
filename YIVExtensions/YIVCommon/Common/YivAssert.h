#pragma once

namespace yiv {

// The framework's and the game's check for programming errors: when `failed` holds, a
// message box titled "Assert error" shows "<source> function:<function> line:<line>", with
// the source path given without its extension and the line of the call. The program goes
// on; callers use the result to leave the faulty call without doing harm.
class YivAssert {
public:
    // `line` defaults to the caller's line; the builtin, unlike std::source_location, is
    // there with every compiler the project builds with.
    static bool check(bool failed, const char* source, const char* function, int line = __builtin_LINE());
};

}  // namespace yiv
