#pragma once

#include <vector>

#include "YIVExtensions/YIVCommon/Settings/CFG_Settings.h"

// Reader of one INI-style settings file. The whole file is loaded at once; lookups scan it
// line by line from the read position. Every text a lookup returns points into the line
// buffer and is valid only until the next operation that reads a line: callers copy what
// they keep. Messages go to the standard output, those of CFG_OpenFile to the debug log.
class CfgConfig {
public:
    static constexpr int kLineBufferSize = 3000;

    CfgConfig();
    ~CfgConfig();
    CfgConfig(const CfgConfig&) = delete;
    CfgConfig& operator=(const CfgConfig&) = delete;

    // Always 1; a missing file reads as an empty one.
    int CFG_OpenFile(const char* path);
    void CFG_CloseFile();
    void CFG_RewindFile();

    // Line level.
    int StrRead(char* dst, int len, char* src);
    bool CFG_ReadFileLine(char* line);
    static char* CFG_ProcessString(char* s);
    static int CFG_StrCmp(char* a, char* b);
    int CFG_IdentifyComment(char* line);
    int CFG_IdentifyGroupName(char* line);
    char* CFG_IdentifyEntryName(char* name, char* line);
    char* CFG_RemoveCommentFromString(char* s);
    char* CFG_IdentifyString(char* value);
    char* CFG_RevomeQuotesFromString(char* s);
    int CFG_IdentifyBoolandConvert(char* s, short* out);
    char* GetBuffer() { return mLineBuffer; }
    // The number the last integer lookup converted, before its cut to 16 bits (0 when the
    // value was missing), so that a caller can tell that the cut changed it.
    long GetLastWideNumber() const { return mLastWideNumber; }

    // Lookups start at the read position and rewind when done, except where said.
    // Leaves the position after the entry's line (or where the search ended).
    char* CFG_GetPrivateProfileSingleEntry(char* group, char* entry);
    short CFG_GetPrivateProfileStringInt(char* group, char* entry);
    // On success leaves the position after the entry's line, for the single lines below it.
    short CFG_GetPrivateProfileStringIntStop(char* group, char* entry);
    char* CFG_GetPrivateProfileStringStrWithoutQuotes(char* group, char* entry);
    // The next line that is no comment, trimmed, without its trailing comment; no rewind.
    char* CFG_GetPrivateProfileStringSingleLine();
    char* CFG_GetPrivateProfileStringFileData();

    char* CFG_GetPrivateProfileStringStr(char* group, char* entry);
    // Like CFG_GetPrivateProfileStringStr, but a value that is not quoted leaves the position
    // after its line.
    char* CFG_GetPrivateProfileStringStrStop(char* group, char* entry);
    int CFG_GetPrivateProfileString(char* group, char* entry, short* values);
    int CFG_GetPrivateProfileString(char* group, char* entry, char** values);
    int CFG_GetPrivateProfileString(char* group, short* values);
    int CFG_GetPrivateProfileString(char* group, char** values);
    short CFG_GetPrivateProfileStringInt(char* group, char* subgroup, char* entry);
    char* CFG_GetPrivateProfileStringStr(char* group, char* subgroup, char* entry);
    int CFG_GetPrivateProfileStringDifferentDataType(char* group, char** items);
    int CFG_GetPrivateProfileStringFileData(char** values);
    int CFG_GetPrivateProfileStringFileDataNumberOfEntries();
    char* CFG_GetEntryValueString(char* entry);
    int CFG_GetEntryValueInt(char* entry);

    // Settings.
    void CFG_SetDefaultSettings();
    void CFG_GetDefaultSettings(CFG_Settings* out);
    void CFG_SetChangedSettings(CFG_Settings* in);
    void CFG_LogSettings();

private:
    bool FindGroup(char* group);
    char* NextGroupLine();
    char* NextDataLine();
    void ConvertBool(char* s);
    // Boolean word converted, the number check reported, then the value as 16 bits.
    short CheckedShort(char* value, char* group, char* entry);
    bool StartsWithMarker(const char* line, char marker) const;
    char* FindMarker(char* s, char marker) const;
    void SkipRestOfLine();

    int mDataSize = 0;
    int mReadPos = 0;
    std::vector<char> mData;  // the file and a NUL after it; empty while no file is loaded
    char mLineBuffer[kLineBufferSize] = {};
    CFG_Settings mSettings{};
    long mLastWideNumber = 0;
};
