#pragma once

#include <cstdint>
#include <string>

// Integers that survive a restart, stored by the Java side (or the desktop stand-in) under
// text keys through the start-up bridge. Keeps nothing itself.
class CDataStorage {
public:
    static void setInteger(const char* key, std::int32_t value);
    // The stored value, or `defaultValue` when the key was never set.
    static std::int32_t getInteger(const char* key, std::int32_t defaultValue);
};

// Text counterparts that store nothing: getString leaves `text` as it is and returns false.
bool setString(const char* key, const std::string& text);
bool getString(const char* key, std::string& text);
