#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace hosts {

// The device language as the launch asks for it: an index, 0 to 6 for English, Chinese,
// French, Italian, German, Spanish and Russian. Any other language is index 7, which the
// launch does not accept, so the game falls back to English.
inline constexpr int kUnknownLanguage = 7;

// The index of a two-letter language code ("en", "zh", ... in any case), or nothing.
inline std::optional<int> languageIndex(std::string_view code) {
    constexpr std::string_view kCodes[] = {"en", "zh", "fr", "it", "de", "es", "ru"};
    for (int index = 0; index < 7; ++index) {
        const std::string_view known = kCodes[index];
        if (code.size() == known.size() &&
            std::equal(code.begin(), code.end(), known.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return index;
    }
    return std::nullopt;
}

// The language of the user's locale, as the C library reads it (LC_ALL, then LC_MESSAGES,
// then LANG; "fr_FR.UTF-8" is French). No locale, or "C" and "POSIX", is English.
inline int systemLanguageIndex() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string_view locale(value);
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return 0;
        return languageIndex(locale.substr(0, 2)).value_or(kUnknownLanguage);
    }
    return 0;
}

}  // namespace hosts
