#pragma once

#include <array>
#include <string>

namespace platform {
class Dictionary;
}

// Tab files: a property list whose "ButtonTabs" gives, per registry key, a "TabIndex" text
// of up to five comma-separated numbers (own, up, down, left, right), and whose
// "DefaultHover" names the button focused first. A file that cannot be read or is not a
// dictionary sets nothing and is reported in one log line.
class TabFile {
public:
    // Sets the records of the registry's buttons from the file, then focuses "DefaultHover".
    static void Read(const std::string& path, platform::Dictionary* registry);

    // Own, up, down, left, right, in this order; missing numbers are 0. Empty fields are
    // skipped, a field that is not a number reads as 0, numbers past the fifth are ignored.
    static std::array<int, 5> ParseNumbers(const std::string& text);
};
