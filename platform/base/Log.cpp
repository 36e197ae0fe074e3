#include "platform/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace platform {
namespace {

class StderrSink : public LogSink {
public:
    void write(const std::string& tag, const std::string& text) override {
        std::fprintf(stderr, "D/%s: %s\n", tag.c_str(), text.c_str());
    }
};

// Never destroyed, so that what is torn down at exit (the screen flow's scenes) may still log.
LogSink& defaultSink() {
    static StderrSink* sink = new StderrSink;
    return *sink;
}

LogSink* gSink = nullptr;  // null: the default sink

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

void Log::write(const std::string& tag, const std::string& text) { (gSink ? *gSink : defaultSink()).write(tag, text); }

LogSink* Log::setSink(LogSink* sink) {
    return std::exchange(gSink, sink);
}

}  // namespace platform
