#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/io/PlistValue.h"

namespace yiv {

// What the three text caches share: reading a table file, walking its entries and
// reporting a bad one.
class TextTable {
public:
    // A "type" text and the kind code it stands for.
    using Kind = std::pair<const char*, std::int32_t>;
    using Visitor = std::function<void(const std::string& id, const platform::PlistValue& entry)>;

    // The root dictionary of a table file, read through the language redirection; an
    // absent value, with one log line, when the file is missing, malformed or not a
    // dictionary.
    static platform::PlistValue read(const char* path);

    // Reads the table at `path` and calls `visit` for each entry in file order; an entry
    // with an empty id is reported ("Invalid id in <file name>") and skipped.
    static void forEachEntry(const char* path, const char* title, const Visitor& visit);

    // The kind code that the entry's "type" names among `kinds`; 0, after a report, when
    // the entry has no type or one that is not among them.
    static std::int32_t kindOf(const platform::PlistValue& entry, const std::string& id, const char* title,
                               std::initializer_list<Kind> kinds);

    // Shows one bad entry in a message box titled `title` (the cache's source); the ids
    // and types of the file only ever fill the placeholders of `format`.
    static void report(const char* title, const char* format, ...) __attribute__((format(printf, 2, 3)));
};

}  // namespace yiv
