/*
 * Formats the place of a failed check into a string of exact size and shows it in a message box.
 */
#include "YIVExtensions/YIVCommon/Common/YivAssert.h"

#include <cstdio>
#include <string>

#include "platform/base/MessageBox.h"

namespace yiv {

bool YivAssert::check(bool failed, const char* source, const char* function, int line) {
    if (!failed) return false;
    const char* const format = "%s function:%s line:%d";
    source = source ? source : "";
    function = function ? function : "";
    // This first pass only measures: "a", "f" and 7 give "a function:f line:7", 19 characters.
    const int length = std::snprintf(nullptr, 0, format, source, function, line);
    std::string message(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    // The extra 1 makes room for the terminator, which lands on the string's own.
    std::snprintf(message.data(), message.size() + 1, format, source, function, line);
    platform::MessageBox::show(message.c_str(), "Assert error");
    return true;
}

}  // namespace yiv
