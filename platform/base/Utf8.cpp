/*
 * Converts between UTF-8 bytes and code points. Decoding takes the sequence length from the lead
 * byte, gathers the continuation bytes and puts a replacement character where a sequence is
 * broken, so it does not fail on bad input.
 */
#include "platform/base/Utf8.h"

namespace platform {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

std::u32string Utf8::decode(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask
        // 0x0F, so code goes 0x2, 0x82, 0x20AC.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        std::size_t j = 1;
        for (; j <= static_cast<std::size_t>(extra); ++j) {
            if (i + j >= text.size() || (static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) break;
            code = (code << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
        }
        bool complete = j == static_cast<std::size_t>(extra) + 1;
        // Four-byte sequences can hold values above the last code point, 0x10FFFF.
        out.push_back(complete && code <= 0x10FFFF ? code : kReplacement);
        // After a broken sequence only the lead byte is skipped, so the next character survives:
        // C3 41 gives U+FFFD and then "A".
        i += complete ? j : 1;
    }
    return out;
}

std::string Utf8::encode(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace platform
