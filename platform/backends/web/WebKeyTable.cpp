/*
 * Finds a key's code by scanning a short table for an exact match.
 */
#include "platform/backends/web/WebKeyTable.h"

namespace platform {
namespace {

struct Entry {
    std::string_view key;
    int code;
};

// Matching is case-sensitive, so letters appear twice: with Shift or Caps Lock the browser reports
// "P".
constexpr Entry kKeys[] = {
    {"ArrowUp", 19}, {"ArrowDown", 20}, {"ArrowLeft", 21}, {"ArrowRight", 22}, {"Enter", 51},
    {" ", 99},       {"p", 104},        {"P", 104},        {"Pause", 105},     {"Escape", 4},
    {"Backspace", 4}, {"m", 82},        {"M", 82},         {"F1", 82},
};

}  // namespace

int WebKeyTable::codeForKey(std::string_view key) {
    for (const Entry& entry : kKeys)
        if (entry.key == key) return entry.code;
    return 0;
}

}  // namespace platform
