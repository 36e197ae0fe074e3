// The lookups of CfgConfig: by group and entry, by group, line by line and by entry alone.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "YIVExtensions/YIVCommon/Settings/CfgConfig.h"

namespace {

// Finds values in the loaded settings text by scanning forward from the read position, one line at
// a time, through the shared mLineBuffer. FindGroup moves to a heading, and NextGroupLine,
// NextDataLine or CFG_GetPrivateProfileSingleEntry supply the lines or the value after it. The
// public lookups then cut comments, remove quotes, convert boolean words and numbers, or split
// lists, working in place in the buffer. Most rewind before returning, so that the next lookup
// starts at the top; the exceptions let a caller read on from where the search stopped.
const char* const kNoGroup = " Could not find Group name [%s]  EntryName %s";
// Unlike kNoGroup, which is itself a printf format, this text and the next are passed as
// arguments, so a placeholder added to them would be printed literally.
const char* const kNoEntry = "Could not find entry name:";
const char* const kNoString = "Could not find string in Group name:entry name:";

// Digits with at most one "-", in front, and at most one ".". The check only reports.
bool IsValidNumber(const char* s) {
    // "-5" and "12.5" pass, "5-" and "1.2.3" do not. Passing does not mean that the whole text is
    // used: ToNumber reads "12.5" as 12.
    int minus = 0;
    int points = 0;
    for (const char* c = s; *c; ++c) {
        if (*c == '-') {
            if (++minus > 1 || c != s) return false;
        } else if (*c == '.') {
            if (++points > 1) return false;
        } else if (*c < '0' || *c > '9') {
            return false;
        }
    }
    return true;
}

// Decimal conversion the standard way (leading blanks, sign, digits up to the first other
// character), read wide so that large values truncate instead of overflowing.
long ToNumber(const char* s) { return std::strtol(s, nullptr, 10); }

// Keeps the low 16 bits: 70000 becomes 4464 and 40000 becomes -25536.
short ToShort(const char* s) { return static_cast<short>(static_cast<std::uint16_t>(ToNumber(s))); }

// Calls `use` with each trimmed piece of `s` between separators; runs of separators count as one.
template <typename Use>
void ForEachPiece(char* s, char separator, Use use) {
    // strtok_r writes terminators into the text, so the pieces lie inside it and the original line
    // is gone afterwards. The split takes no account of quotes.
    const char separators[2] = {separator, '\0'};
    char* state = nullptr;
    for (char* piece = strtok_r(s, separators, &state); piece; piece = strtok_r(nullptr, separators, &state))
        use(CfgConfig::CFG_ProcessString(piece));
}

}  // namespace

// On success the read position is just after the heading; on failure it is at the end of the data.
// Headings before the starting position are not seen.
bool CfgConfig::FindGroup(char* group) {
    while (CFG_ReadFileLine(mLineBuffer)) {
        // The order of the tests matters: the comparison uses the line buffer as
        // CFG_IdentifyGroupName has left it.
        if (!CFG_IdentifyComment(mLineBuffer) && CFG_IdentifyGroupName(mLineBuffer) && CFG_StrCmp(mLineBuffer, group))
            return true;
    }
    return false;
}

// Null means the next heading or the end of the data. That heading has already been consumed, so a
// search continued from here would miss it; the callers rewind instead.
char* CfgConfig::NextGroupLine() {
    while (CFG_ReadFileLine(mLineBuffer)) {
        if (CFG_IdentifyComment(mLineBuffer)) continue;
        if (CFG_IdentifyGroupName(mLineBuffer)) return nullptr;
        return mLineBuffer;
    }
    return nullptr;
}

char* CfgConfig::NextDataLine() {
    while (CFG_ReadFileLine(mLineBuffer)) {
        if (CFG_IdentifyComment(mLineBuffer)) continue;
        // Headings are not tested for, so they come back as data. The comment is cut before
        // trimming, so that blanks in front of it go too.
        return CFG_ProcessString(CFG_RemoveCommentFromString(mLineBuffer));
    }
    return nullptr;
}

char* CfgConfig::CFG_GetPrivateProfileSingleEntry(char* group, char* entry) {
    // Only the first group of that name is searched: the next heading ends the search.
    if (FindGroup(group)) {
        while (CFG_ReadFileLine(mLineBuffer)) {
            if (CFG_IdentifyComment(mLineBuffer)) continue;
            // Two cases fall through to the message below: the next heading has been reached, or
            // the entry is there but nothing is left of its value once the comment is cut.
            if (!CFG_IdentifyGroupName(mLineBuffer)) {
                char* value = CFG_IdentifyEntryName(entry, mLineBuffer);
                if (value == nullptr) continue;
                value = CFG_RemoveCommentFromString(value);
                if (*value != '\0') return value;
            }
            std::printf("%s%s%s", kNoEntry, group, entry);
            return nullptr;
        }
    }
    // Reached when the group is missing, and also when the data ends inside the group before the
    // entry is found.
    std::printf(kNoGroup, group, entry);
    return nullptr;
}

short CfgConfig::CheckedShort(char* value, char* group, char* entry) {
    // Boolean words have to be converted before the check, which would report them. A failed check
    // does not stop the conversion: "12abc" is reported and still gives 12.
    ConvertBool(value);
    if (!IsValidNumber(value)) std::printf("Not a valid value '%s' under '%s','%s'", value, group, entry);
    // For 70000 this keeps 70000 while the method returns 4464.
    mLastWideNumber = ToNumber(value);
    return ToShort(value);
}

short CfgConfig::CFG_GetPrivateProfileStringInt(char* group, char* entry) {
    // Cleared first, so that a missing entry does not leave the number of an earlier lookup
    // behind.
    mLastWideNumber = 0;
    char* value = CFG_GetPrivateProfileSingleEntry(group, entry);
    // Rewinding here is possible because it reads no line, and the value stays intact in the line
    // buffer.
    CFG_RewindFile();
    if (value == nullptr) {
        std::printf(kNoGroup, group, entry);
        return 0;
    }
    return CheckedShort(value, group, entry);
}

short CfgConfig::CFG_GetPrivateProfileStringIntStop(char* group, char* entry) {
    mLastWideNumber = 0;
    char* value = CFG_GetPrivateProfileSingleEntry(group, entry);
    if (value == nullptr) {
        // Only the failure rewinds; after a success the position must stay below the entry.
        CFG_RewindFile();
        return 0;
    }
    return CheckedShort(value, group, entry);
}

char* CfgConfig::CFG_GetPrivateProfileStringStrWithoutQuotes(char* group, char* entry) {
    char* value = CFG_GetPrivateProfileSingleEntry(group, entry);
    CFG_RewindFile();
    if (value == nullptr) std::printf("%s%s%s\n", kNoString, group, entry);
    // The value is returned as found, so quotes around it are still there.
    return value;
}

char* CfgConfig::CFG_GetPrivateProfileStringSingleLine() { return NextDataLine(); }

// Works exactly like the single-line lookup above, one line per call. Null marks the end of the
// data.
char* CfgConfig::CFG_GetPrivateProfileStringFileData() { return NextDataLine(); }

char* CfgConfig::CFG_GetPrivateProfileStringStr(char* group, char* entry) {
    char* value = CFG_GetPrivateProfileSingleEntry(group, entry);
    char* text = nullptr;
    // A value without an opening quote is refused with the same message as a missing entry.
    if (value == nullptr || value[0] != mSettings.mDoubleQuote)
        std::printf(kNoGroup, group, entry);
    else if ((value = CFG_IdentifyString(value)) == nullptr)
        std::printf("Could not find Qoutes in string in  Group name [%s] EntryName %s", group, entry);
    else
        text = CFG_RevomeQuotesFromString(value);
    CFG_RewindFile();
    return text;
}

char* CfgConfig::CFG_GetPrivateProfileStringStrStop(char* group, char* entry) {
    char* value = CFG_GetPrivateProfileSingleEntry(group, entry);
    if (value == nullptr) {
        CFG_RewindFile();
        return nullptr;
    }
    // The one exit without a rewind: the lines below the entry can then be read with
    // CFG_GetPrivateProfileStringSingleLine.
    if (value[0] != mSettings.mDoubleQuote) {
        std::printf(kNoGroup, group, entry);
        return nullptr;
    }
    value = CFG_IdentifyString(value);
    CFG_RewindFile();
    if (value == nullptr) {
        std::printf("Could not find Qoutes in string in  Group name [%s] EntryName %s", group, entry);
        return nullptr;
    }
    return CFG_RevomeQuotesFromString(value);
}

// Returns the number of values stored, 0 if the entry is missing. The array needs room for every
// piece on the line, and these numbers are neither checked nor kept in mLastWideNumber.
int CfgConfig::CFG_GetPrivateProfileString(char* group, char* entry, short* values) {
    int count = 0;
    if (char* value = CFG_GetPrivateProfileSingleEntry(group, entry)) {
        ForEachPiece(value, mSettings.mMultipleValueSeparator, [&](char* piece) {
            ConvertBool(piece);
            values[count++] = ToShort(piece);
        });
    }
    CFG_RewindFile();
    return count;
}

int CfgConfig::CFG_GetPrivateProfileString(char* group, char* entry, char** values) {
    char* value = CFG_GetPrivateProfileSingleEntry(group, entry);
    if (value == nullptr) {
        CFG_RewindFile();
        std::printf("%s%s%s", kNoString, group, entry);
        return 0;
    }
    int slot = 0;
    ForEachPiece(value, mSettings.mMultipleValueSeparator, [&](char* piece) {
        // The slot advances even when no quoted text is found, so slots match positions in the
        // list and a skipped one keeps its old content. The result is 1 for a found entry, not a
        // count.
        if (char* text = CFG_RevomeQuotesFromString(piece)) std::strcpy(values[slot], text);
        ++slot;
    });
    CFG_RewindFile();
    return 1;
}

int CfgConfig::CFG_GetPrivateProfileString(char* group, short* values) {
    int count = 0;
    if (FindGroup(group)) {
        while (char* line = NextGroupLine()) {
            line = CFG_ProcessString(CFG_RemoveCommentFromString(line));
            ConvertBool(line);
            // One value per line, with no splitting at separators. The result is 1 even for a
            // missing group, so the caller has to know how many lines to expect.
            values[count++] = ToShort(line);
        }
    }
    CFG_RewindFile();
    return 1;
}

int CfgConfig::CFG_GetPrivateProfileString(char* group, char** values) {
    int slot = 0;
    if (FindGroup(group)) {
        while (char* line = NextGroupLine()) {
            line = CFG_ProcessString(CFG_RemoveCommentFromString(line));
            // As in the list lookup, a line without quoted text uses up its slot and leaves it
            // unchanged.
            if (char* text = CFG_RevomeQuotesFromString(line)) std::strcpy(values[slot], text);
            ++slot;
        }
    }
    CFG_RewindFile();
    return 1;
}

short CfgConfig::CFG_GetPrivateProfileStringInt(char* group, char* subgroup, char* entry) {
    // The result needs no test: if the group is missing, the position is at the end and the search
    // below finds nothing. If it is found, the first later heading named like the subgroup is
    // used, even with other headings in between.
    FindGroup(group);
    short result = 0;
    if (char* value = CFG_GetPrivateProfileSingleEntry(subgroup, entry)) {
        ConvertBool(value);
        result = ToShort(value);
    }
    CFG_RewindFile();
    return result;
}

char* CfgConfig::CFG_GetPrivateProfileStringStr(char* group, char* subgroup, char* entry) {
    FindGroup(group);
    char* text = nullptr;
    char* value = CFG_GetPrivateProfileSingleEntry(subgroup, entry);
    // No opening quote is demanded first, unlike in the lookup by group and entry;
    // CFG_IdentifyString alone decides.
    if (value != nullptr && (value = CFG_IdentifyString(value)) != nullptr) text = CFG_RevomeQuotesFromString(value);
    if (text == nullptr) std::printf("%s%s%s%s", kNoString, group, subgroup, entry);
    CFG_RewindFile();
    return text;
}

int CfgConfig::CFG_GetPrivateProfileStringDifferentDataType(char* group, char** items) {
    int slot = 0;
    if (FindGroup(group)) {
        while (char* line = NextGroupLine()) {
            ForEachPiece(CFG_RemoveCommentFromString(line), mSettings.mMultipleValueSeparator, [&](char* piece) {
                char* text = CFG_RevomeQuotesFromString(piece);
                if (text == nullptr) {
                    ConvertBool(piece);
                    text = piece;
                }
                // Text is appended, so each slot must hold a terminated string beforehand,
                // normally an empty one. With a comma as separator, the line "Tom", 5 becomes Tom
                // 5 with a blank after each piece, the last included.
                std::strcat(items[slot], text);
                std::strcat(items[slot], " ");
            });
            ++slot;
        }
    }
    CFG_RewindFile();
    return 1;
}

int CfgConfig::CFG_GetPrivateProfileStringFileData(char** values) {
    // Each line is copied at once, because the next read overwrites the buffer.
    int count = 0;
    while (char* line = NextDataLine()) std::strcpy(values[count++], line);
    CFG_RewindFile();
    return count;
}

// Counts with the same NextDataLine that the copying lookup uses, so from the same position the
// result is the number of slots that lookup fills.
int CfgConfig::CFG_GetPrivateProfileStringFileDataNumberOfEntries() {
    int count = 0;
    while (NextDataLine()) ++count;
    CFG_RewindFile();
    return count;
}

char* CfgConfig::CFG_GetEntryValueString(char* entry) {
    char* found = nullptr;
    bool seen = false;
    while (!seen && CFG_ReadFileLine(mLineBuffer)) {
        if (CFG_IdentifyComment(mLineBuffer)) continue;
        char* value = CFG_IdentifyEntryName(entry, mLineBuffer);
        if (value == nullptr) continue;
        // The first match ends the search, whatever group it is in, even if its value turns out to
        // be empty and null is returned.
        seen = true;
        value = CFG_RemoveCommentFromString(value);
        if (*value != '\0')
            found = value;
        else
            std::printf("Could not find entry name:%s", entry);
    }
    if (!seen) std::printf(" Could not find EntryName %s", entry);
    CFG_RewindFile();
    return found;
}

int CfgConfig::CFG_GetEntryValueInt(char* entry) {
    char* value = CFG_GetEntryValueString(entry);
    if (value == nullptr) {
        std::printf(" Could not find EntryName %s", entry);
        return 0;
    }
    ConvertBool(value);
    if (!IsValidNumber(value)) std::printf("Not a valid value '%s' under '%s'", value, entry);
    // Keeps 32 bits instead of 16, so 70000 comes back unchanged. mLastWideNumber is not updated
    // here.
    return static_cast<int>(static_cast<std::uint32_t>(ToNumber(value)));
}
