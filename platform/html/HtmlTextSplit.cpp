/*
 * Walks the decoded text once, gathering characters into a word and handing it on when a break is
 * allowed. Two flags about the word so far decide whether the next character joins it or starts a
 * new one. As an example, "「你好」，ok" comes out as "「你", "好」，" and "ok".
 */
#include "platform/html/HtmlTextSplit.h"

#include <algorithm>
#include <array>

#include "platform/base/Utf8.h"

namespace platform {
namespace {

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Characters a line may break before and after: kana and the ideographs.
bool isIdeographic(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF);
}

constexpr std::array<char32_t, 26> kClosing = {
    0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF01, 0xFF1F, 0xFF09, 0xFF3D, 0xFF5D, 0x300D, 0x300F,
    0x3011, 0x3009, 0x300B, 0x3015, 0x3017, 0x3019, 0x301B, 0x2019, 0x201D, 0x30FC, 0x2026, 0x3005, 0x30FB};
constexpr std::array<char32_t, 14> kOpening = {0xFF08, 0xFF3B, 0xFF5B, 0x300C, 0x300E, 0x3010, 0x3008,
                                               0x300A, 0x3014, 0x3016, 0x3018, 0x301A, 0x2018, 0x201C};

bool isClosing(char32_t c) { return std::find(kClosing.begin(), kClosing.end(), c) != kClosing.end(); }
bool isOpening(char32_t c) { return std::find(kOpening.begin(), kOpening.end(), c) != kOpening.end(); }

}  // namespace

void splitHtmlText(const std::string& text, const std::function<void(const char*)>& onWord,
                   const std::function<void(const char*)>& onSpace) {
    std::u32string word;
    bool ideographic = false;  // the word so far ends a line-breakable character
    bool opened = false;       // the word so far is opening punctuation only
    // Empty words are skipped, so a run of blanks gives no words between them. The pointer passed
    // on belongs to a temporary and is valid only during the callback.
    const auto flush = [&] {
        if (!word.empty()) onWord(Utf8::encode(word).c_str());
        word.clear();
        ideographic = opened = false;
    };
    for (char32_t c : Utf8::decode(text)) {
        if (isBlank(c)) {
            flush();
            const char blank[] = {static_cast<char>(c), 0};
            onSpace(blank);
        } else if (isClosing(c)) {
            // Both flags stay as they are, so Latin text after "好」" still starts a new word.
            word += c;
        } else if (isOpening(c)) {
            if (!opened) flush();
            word += c;
            opened = true;
        } else if (isIdeographic(c)) {
            // After opening punctuation the character joins it; otherwise "abc你" is cut before
            // "你".
            if (!opened) flush();
            word += c;
            ideographic = true;
            opened = false;
        } else {
            if (ideographic) flush();
            word += c;
            opened = false;
        }
    }
    // Text that ends without a blank still has its last word pending here.
    flush();
}

}  // namespace platform
