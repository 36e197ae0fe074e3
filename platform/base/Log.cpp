/*
 * Formats debug lines into a buffer of the exact size and passes them to the current sink, a
 * process-wide pointer that starts at standard error.
 */
#include "platform/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

class StderrSink : public LogSink {
public:
    void write(const std::string& tag, const std::string& text) override {
        std::fprintf(stderr, "D/%s: %s\n", tag.c_str(), text.c_str());
    }
};

StderrSink gDefaultSink;
LogSink* gSink = &gDefaultSink;

}  // namespace

void Log::debug(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring uses up a va_list, so the first pass runs on a copy and the second on the
    // original.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // One extra byte holds the terminator; a formatting error or empty result leaves an empty
    // string.
    std::vector<char> text(length > 0 ? length + 1 : 1, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    write(tag ? tag : "", text.data());
}

void Log::write(const std::string& tag, const std::string& text) { gSink->write(tag, text); }

LogSink* Log::setSink(LogSink* sink) {
    // The default sink is reported as null, which setSink takes back as "restore the default".
    LogSink* previous = gSink == &gDefaultSink ? nullptr : gSink;
    gSink = sink ? sink : &gDefaultSink;
    return previous;
}

}  // namespace platform
