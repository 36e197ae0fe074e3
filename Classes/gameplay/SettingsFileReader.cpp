/*
 * Puts checks and log lines around the settings reader's lookups. ReadPositive builds on ReadInt,
 * and all reads go through one CfgConfig, so a read that moves its position affects where the next
 * one starts.
 */
#include "gameplay/SettingsFileReader.h"

#include "platform/base/Log.h"

namespace {
const char* const kLogTag = "CZukdax";
}

SettingsFileReader::SettingsFileReader(const char* path) : mPath(path) { mConfig.CFG_OpenFile(path); }

short SettingsFileReader::ReadInt(const char* group, const char* entry, bool stay) {
    // The lookups take writable character pointers, so the names are copied into strings that live
    // through the call.
    std::string groupName(group);
    std::string entryName(entry);
    // The reader's own lookups, so that its messages (an absent entry, a value that is no
    // clean number) appear as it prints them.
    const short value = stay ? mConfig.CFG_GetPrivateProfileStringIntStop(groupName.data(), entryName.data())
                             : mConfig.CFG_GetPrivateProfileStringInt(groupName.data(), entryName.data());
    // Has to follow the lookup directly, as it reports the last number read. An entry of 70000 cut
    // to 16 bits is 4464, and the difference triggers the log line.
    const long wide = mConfig.GetLastWideNumber();
    if (wide != value)
        platform::Log::debug(kLogTag, "%s: %s %s = %ld does not fit in 16 bits, read as %d", mPath.c_str(), group, entry,
                             wide, value);
    return value;
}

bool SettingsFileReader::ReadPositive(const char* group, const char* entry, short& value, bool stay) {
    // Held in a local so that a failed check leaves the caller's built-in value untouched.
    const short read = ReadInt(group, entry, stay);
    if (read > 0) {
        value = read;
        return true;
    }
    platform::Log::debug(kLogTag, "%s: %s %s is %d, not above 0: reading stops, built-in values kept", mPath.c_str(),
                         group, entry, read);
    return false;
}

const char* SettingsFileReader::ReadText(const char* group, const char* entry) {
    std::string groupName(group);
    std::string entryName(entry);
    return mConfig.CFG_GetPrivateProfileStringStrWithoutQuotes(groupName.data(), entryName.data());
}

const char* SettingsFileReader::ReadLine() { return mConfig.CFG_GetPrivateProfileStringSingleLine(); }
