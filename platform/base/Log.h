#pragma once

#include <string>

namespace platform {

// Where debug-log lines go. The default sink writes "D/<tag>: <text>" to standard error;
// tests install a RecordingLogSink to read back what was logged.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const std::string& tag, const std::string& text) = 0;
};

class Log {
public:
    // printf-style line at debug priority under a tag, as the Android debug log takes it.
    static void debug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void write(const std::string& tag, const std::string& text);

    // Installs a sink (not owned); nullptr restores the default. Returns the previous one.
    static LogSink* setSink(LogSink* sink);
};

}  // namespace platform
