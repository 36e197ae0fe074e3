#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/Settings/CfgConfig.h"

// Reads one of the game's settings files entry by entry through the settings reader's own
// lookups (16-bit values, 0 for an absent entry, the same read positions and the same
// messages on the standard output), and adds what they leave unsaid: a failed check is one
// debug-log line naming the file, the group and the entry; a number that the 16-bit result
// cuts is another. The reader lives as long as this object.
class SettingsFileReader {
public:
    explicit SettingsFileReader(const char* path);

    // The entry's 16-bit value. The lookup starts at the read position; with `stay` the
    // position is left after the entry's line (for the lines that follow it), otherwise
    // it goes back to the top of the file.
    short ReadInt(const char* group, const char* entry, bool stay = false);
    // ReadInt; true and `value` set when the value is greater than zero, else `value` is
    // left as it was and the failed check is logged.
    bool ReadPositive(const char* group, const char* entry, short& value, bool stay = false);
    // The entry's text without quotes, valid until the next read; nullptr when absent.
    const char* ReadText(const char* group, const char* entry);
    // The next line that is no comment, trimmed; nullptr at the end of the file.
    const char* ReadLine();

    const std::string& GetPath() const { return mPath; }

private:
    std::string mPath;
    CfgConfig mConfig;
};
