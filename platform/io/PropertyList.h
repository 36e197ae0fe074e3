#pragma once

#include <cstddef>
#include <string>

#include "platform/io/PlistValue.h"

namespace platform {

// Reads XML property lists (dict, array, key, string, integer, real, true, false, date, data)
// into a value tree. A file that is missing or malformed gives an absent value and one log line.
class PropertyList {
public:
    // Reads an asset through FileUtils; the root value inside <plist>, or an absent value.
    static PlistValue readFile(const std::string& path);
    static PlistValue readBuffer(const char* data, std::size_t length);
};

}  // namespace platform
