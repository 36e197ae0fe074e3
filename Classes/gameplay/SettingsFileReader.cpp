/*
 * Wraps one CfgConfig for lookups in sequence. ReadInt converts a value and puts the read position
 * back, and ReadPositive adds the check on top of it. ReadText and ReadLine do no rewind of their
 * own, so the position they leave carries over to the next call.
 */
#include "gameplay/SettingsFileReader.h"

#include <cstdint>
#include <cstdlib>

#include "platform/base/Log.h"

namespace {
const char* const kLogTag = "CZukdax";
}

SettingsFileReader::SettingsFileReader(const char* path) : mPath(path) { mConfig.CFG_OpenFile(path); }

short SettingsFileReader::ReadInt(const char* group, const char* entry, bool stay) {
    // The lookup takes pointers to writable characters, hence the copies of both names.
    std::string groupName(group);
    std::string entryName(entry);
    char* value = mConfig.CFG_GetPrivateProfileSingleEntry(groupName.data(), entryName.data());
    // An absent entry rewinds even with `stay`, so a failed search does not decide where the next
    // one starts.
    if (!value || !stay) mConfig.CFG_RewindFile();
    if (!value) return 0;
    short word = 0;
    if (mConfig.CFG_IdentifyBoolandConvert(value, &word)) return word;
    const long wide = std::strtol(value, nullptr, 10);
    // Only the low 16 bits survive: 70000 becomes 4464, and 40000 becomes -25536, which
    // ReadPositive then refuses.
    const auto cut = static_cast<short>(static_cast<std::uint16_t>(wide));
    if (wide != cut)
        platform::Log::debug(kLogTag, "%s: %s %s = %ld does not fit in 16 bits, read as %d", mPath.c_str(), group, entry,
                             wide, cut);
    return cut;
}

bool SettingsFileReader::ReadPositive(const char* group, const char* entry, short& value, bool stay) {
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
