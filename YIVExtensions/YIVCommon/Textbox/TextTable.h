#pragma once

#include "platform/io/PlistValue.h"

namespace yiv {

// What the three text caches share: reading a table file and reporting a bad entry.
class TextTable {
public:
    // The root dictionary of a table file, read through the language redirection; an
    // absent value, with one log line, when the file is missing, malformed or not a
    // dictionary.
    static platform::PlistValue read(const char* path);

    // Shows one bad entry in a message box titled `title` (the cache's source); the ids
    // and types of the file only ever fill the placeholders of `format`.
    static void report(const char* title, const char* format, ...) __attribute__((format(printf, 2, 3)));
};

}  // namespace yiv
