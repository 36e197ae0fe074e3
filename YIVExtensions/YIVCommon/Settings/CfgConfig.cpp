/*
 * Holds a settings file in memory and supplies the line-level steps on which the lookups are
 * built. CFG_OpenFile loads the bytes, CFG_ReadFileLine copies the next line from mReadPos into a
 * buffer, and the CFG_Identify functions classify that line and cut it up in place. The syntax
 * characters come from mSettings, which the constructor fills and CFG_SetChangedSettings may
 * alter. Because the helpers write into the text they are given and return pointers inside it, a
 * line has to be used before the next one is read into the same buffer.
 */
#include "YIVExtensions/YIVCommon/Settings/CfgConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

namespace {

const char* const kLogTag = "CfgConfig";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsLineEnd(char c) { return c == '\n' || c == '\r' || c == '\0'; }

// The unsigned casts are needed because std::tolower is undefined for negative values, which bytes
// above 127 have where char is signed.
bool EqualsIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    // At least one text has ended here, so the two are equal only if both have: "on" does not
    // match "only".
    return *a == *b;
}

}  // namespace

CfgConfig::CfgConfig() { CFG_SetDefaultSettings(); }

CfgConfig::~CfgConfig() { CFG_CloseFile(); }

int CfgConfig::CFG_OpenFile(const char* path) {
    platform::Log::debug(kLogTag, "in CfgConfig::CFG_OpenFile");
    // Dropping the old data first means that a failed read leaves an empty reader, not the lines
    // of the previous file.
    CFG_CloseFile();
    std::vector<unsigned char> bytes;
    if (platform::FileUtils::shared().getFileData(path, bytes)) {
        platform::Log::debug(kLogTag, "found file");
        // The NUL goes after the data rather than over its last byte, so that a file
        // without a final line break keeps its last character.
        mData.assign(bytes.begin(), bytes.end());
        mData.push_back('\0');
        // The size counts the added NUL. StrRead takes it for a line end, so a last line without a
        // break still ends normally, and the read after it reports that the data ran out.
        mDataSize = static_cast<int>(mData.size());
    }
    return 1;
}

void CfgConfig::CFG_CloseFile() {
    // Swapping with a temporary gives the memory back, which clear() would not promise.
    std::vector<char>().swap(mData);
    mDataSize = 0;
    mReadPos = 0;
}

void CfgConfig::CFG_RewindFile() { mReadPos = 0; }

// Returns 1 when a line end was met; it is consumed and stored as NUL. Returns 0 when the data ran
// out or when `len` characters went in without a line end, and then `dst` has no terminator.
int CfgConfig::StrRead(char* dst, int len, char* src) {
    for (int i = 0; i < len; ++i) {
        if (mReadPos >= mDataSize) return 0;
        char c = src[mReadPos++];
        if (IsLineEnd(c)) {
            dst[i] = '\0';
            return 1;
        }
        dst[i] = c;
    }
    return 0;
}

void CfgConfig::SkipRestOfLine() {
    while (mReadPos < mDataSize && !IsLineEnd(mData[mReadPos])) ++mReadPos;
    // Steps over the line end as well, so that the next read starts on a new line.
    if (mReadPos < mDataSize) ++mReadPos;
}

// `line` must have room for kLineBufferSize bytes, since the whole buffer is cleared on each pass.
bool CfgConfig::CFG_ReadFileLine(char* line) {
    for (;;) {
        // The zero fill lets the last byte tell the two failures of StrRead apart: it is still
        // zero if the data ran out and non-zero if the buffer was filled.
        std::memset(line, 0, kLineBufferSize);
        if (!StrRead(line, kLineBufferSize, mData.data())) {
            if (line[kLineBufferSize - 1] == '\0') {  // the data ran out
                std::memset(line, 0, kLineBufferSize);
                return false;
            }
            // A full buffer and no line end: the line is longer than the 2,999 characters a line
            // may hold. It is cut there and its rest passed over, so that the rest is neither
            // written past the buffer nor taken for lines of its own.
            line[kLineBufferSize - 1] = '\0';
            SkipRestOfLine();
            std::printf("Line longer than %d characters cut: %.20s...\n", kLineBufferSize - 1, line);
        }
        // In a file with "\r\n" breaks the "\r" ends the line and the "\n" then reads as an empty
        // one, which is dropped here. The '#' is fixed and applies whatever mComment2 is set to.
        if (line[0] == '\0' || line[0] == '#') continue;
        // The returned pointer is not used, so this cuts the trailing blanks, while leading ones
        // stay in the buffer. A line of blanks becomes empty and is still handed out;
        // CFG_IdentifyComment then sorts it out.
        CFG_ProcessString(line);
        return true;
    }
}

// Trims in place: the end is cut with a NUL and the result points past the leading blanks, so it
// may differ from `s`.
char* CfgConfig::CFG_ProcessString(char* s) {
    char* end = s + std::strlen(s);
    while (end > s && IsBlank(end[-1])) --end;
    *end = '\0';
    while (IsBlank(*s)) ++s;
    return s;
}

int CfgConfig::CFG_StrCmp(char* a, char* b) { return EqualsIgnoringCase(a, b) ? 1 : 0; }

bool CfgConfig::StartsWithMarker(const char* line, char marker) const {
    if (marker == '/') return line[0] == '/' && line[1] == '/';
    return line[0] == marker;
}

char* CfgConfig::FindMarker(char* s, char marker) const {
    if (marker == '/') return std::strstr(s, "//");
    // A zero marker would match the terminator of the text, so this relies on the settings
    // characters never being zero.
    return std::strchr(s, marker);
}

int CfgConfig::CFG_IdentifyComment(char* line) {
    // Empty lines count as comments, so code after this check may rely on at least one character.
    return line[0] == '\0' || StartsWithMarker(line, mSettings.mComment1) || StartsWithMarker(line, mSettings.mComment2);
}

// On success the line is rewritten to the bare heading with its brackets, so group names are
// compared in the form "[Audio]". Anything after the closing bracket is dropped.
int CfgConfig::CFG_IdentifyGroupName(char* line) {
    if (line[0] != mSettings.mGroupNameStart) return 0;
    char* end = std::strchr(line + 1, mSettings.mGroupNameEnd);
    if (end == nullptr) {
        std::printf("%s%s%s%c%s", "In the Group name: ", line, "group name end :", mSettings.mGroupNameEnd, "not found");
        return 0;
    }
    end[1] = '\0';
    if (mSettings.mRemoveGroupSpaces) {
        char* first = line + 1;
        while (first < end && *first == ' ') ++first;
        char* last = end;
        while (last > first && last[-1] == ' ') --last;
        // For "[ Audio ]" `first` is at index 2 and `last` at 7, so five characters move to index
        // 1 and the line becomes "[Audio]". The ranges can overlap, hence memmove.
        std::size_t length = static_cast<std::size_t>(last - first);
        std::memmove(line + 1, first, length);
        line[1 + length] = mSettings.mGroupNameEnd;
        line[2 + length] = '\0';
    }
    return 1;
}

// Splits the line in place at the first equals sign, even if the name turns out not to match. Null
// means either another name or a matching name without data.
char* CfgConfig::CFG_IdentifyEntryName(char* name, char* line) {
    char* value = std::strchr(line, mSettings.mEntryEquals);
    if (value != nullptr) {
        *value++ = '\0';
        // A second equals sign ends the value: "key=a=b" gives "a".
        if (char* next = std::strchr(value, mSettings.mEntryEquals)) *next = '\0';
    }
    if (!CFG_StrCmp(CFG_ProcessString(line), name)) return nullptr;
    if (value != nullptr) value = CFG_ProcessString(value);
    if (value == nullptr || *value == '\0') {
        std::printf("No data in the '%s' ", name);
        return nullptr;
    }
    return value;
}

char* CfgConfig::CFG_RemoveCommentFromString(char* s) {
    char* cut = FindMarker(s, mSettings.mComment1);
    if (cut == nullptr) cut = FindMarker(s, mSettings.mComment2);
    if (cut == nullptr) return s;
    *cut = '\0';
    return CFG_ProcessString(s);
}

char* CfgConfig::CFG_IdentifyString(char* value) {
    const char quote = mSettings.mDoubleQuote;
    // This also turns away an empty value, for which the strlen - 1 below would wrap around.
    if (value[0] != quote) return nullptr;
    if (value[std::strlen(value) - 1] == quote) return value;

    // The text goes on until a line that ends with the quote; the value may sit in the line
    // buffer, which the search overwrites, so it is kept aside.
    char head[kLineBufferSize];
    std::snprintf(head, sizeof head, "%s", value);
    while (CFG_ReadFileLine(mLineBuffer)) {
        if (CFG_IdentifyComment(mLineBuffer) || CFG_IdentifyGroupName(mLineBuffer)) continue;
        if (mLineBuffer[0] == quote) return nullptr;
        std::size_t tail = std::strlen(mLineBuffer);
        // `tail` is at least 1, because CFG_IdentifyComment has already passed over empty lines.
        if (mLineBuffer[tail - 1] != quote) continue;
        std::size_t headLength = std::strlen(head);
        tail = std::min(tail, static_cast<std::size_t>(kLineBufferSize - 1) - headLength);
        // The closing line has to move up before the opening piece is copied over its start. With
        // `"Good` as the head and `day"` as the line, the buffer ends as `"Goodday"`, joined
        // without a blank. The clamp above keeps the result within 2,999 characters plus the NUL.
        std::memmove(mLineBuffer + headLength, mLineBuffer, tail);
        std::memcpy(mLineBuffer, head, headLength);
        mLineBuffer[headLength + tail] = '\0';
        return mLineBuffer;
    }
    return nullptr;
}

char* CfgConfig::CFG_RevomeQuotesFromString(char* s) {
    std::size_t length = std::strlen(s);
    if (length == 0 || s[0] != mSettings.mDoubleQuote || s[length - 1] != mSettings.mDoubleQuote) return nullptr;
    s[length - 1] = '\0';
    return s + 1;
}

// The result says whether `s` was a known word, not which value it has; `out` is left alone when
// it was not.
int CfgConfig::CFG_IdentifyBoolandConvert(char* s, short* out) {
    static const char* const kTrue[] = {"true", "on", "yes"};
    static const char* const kFalse[] = {"false", "off", "no"};
    for (const char* word : kTrue) {
        if (!EqualsIgnoringCase(s, word)) continue;
        *out = 1;
        return 1;
    }
    for (const char* word : kFalse) {
        if (!EqualsIgnoringCase(s, word)) continue;
        *out = 0;
        return 1;
    }
    return 0;
}

void CfgConfig::ConvertBool(char* s) {
    short value = 0;
    if (!CFG_IdentifyBoolandConvert(s, &value)) return;
    // The shortest words, "on" and "no", have two characters, so both writes stay inside the text.
    s[0] = value ? '1' : '0';
    s[1] = '\0';
}

void CfgConfig::CFG_SetDefaultSettings() {
    mSettings.mComment1 = '/';
    mSettings.mComment2 = '#';
    mSettings.mGroupNameStart = '[';
    mSettings.mGroupNameEnd = ']';
    mSettings.mEntryEquals = '=';
    mSettings.mDoubleQuote = '"';
    mSettings.mMultipleValueSeparator = ';';
    mSettings.mEscapeSequence = '|';
    mSettings.mRemoveGroupSpaces = 1;
}

// Hands out the settings in force, which differ from the defaults once CFG_SetChangedSettings has
// altered them.
void CfgConfig::CFG_GetDefaultSettings(CFG_Settings* out) { *out = mSettings; }

void CfgConfig::CFG_SetChangedSettings(CFG_Settings* in) {
    struct Printed {
        char CFG_Settings::*field;
        const char* format;
    };
    static const Printed kPrinted[] = {
        {&CFG_Settings::mComment1, "mComment1 %c"},         {&CFG_Settings::mComment2, "mComment2 %c"},
        {&CFG_Settings::mGroupNameStart, "mGroupNameStart %c"}, {&CFG_Settings::mGroupNameEnd, "mGroupNameEnd %c"},
        {&CFG_Settings::mEntryEquals, "mEntryEquals %c"},     {&CFG_Settings::mDoubleQuote, "mDoubleQuote %c"},
    };
    // The table holds pointers to members, so one loop can test, store and print each of these six
    // characters.
    for (const Printed& p : kPrinted) {
        if (in->*p.field == '\0') continue;
        mSettings.*p.field = in->*p.field;
        std::printf(p.format, in->*p.field);
    }
    if (in->mMultipleValueSeparator != '\0') mSettings.mMultipleValueSeparator = in->mMultipleValueSeparator;
    if (in->mEscapeSequence != '\0') mSettings.mEscapeSequence = in->mEscapeSequence;
    // A 0 switches the trimming of headings off. As 1 means "keep", passing 1 later does not
    // switch it on again, but CFG_SetDefaultSettings does.
    if (in->mRemoveGroupSpaces != 1) mSettings.mRemoveGroupSpaces = in->mRemoveGroupSpaces;
    CFG_LogSettings();
}

void CfgConfig::CFG_LogSettings() {
    std::printf("====Log Settings=====\n");
    std::printf("settings.mComment1 = %c\n", mSettings.mComment1);
    std::printf("settings.mComment2 = %c\n", mSettings.mComment2);
    std::printf("settings.mGroupNameStart = %c\n", mSettings.mGroupNameStart);
    std::printf("settings.mGroupNameEnd = %c\n", mSettings.mGroupNameEnd);
    std::printf("settings.mEntryEquals = %c\n", mSettings.mEntryEquals);
    std::printf("settings.mDoubleQuote = %c\n", mSettings.mDoubleQuote);
    std::printf("settings.mMultipleValueSeparator = %c\n", mSettings.mMultipleValueSeparator);
    std::printf("settings.mEscapeSequence = %c\n", mSettings.mEscapeSequence);
    std::printf("settings.mRemoveGroupSpaces = %d\n", mSettings.mRemoveGroupSpaces);
}
