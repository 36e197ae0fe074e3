#pragma once

#include <string>

#include "platform/base/Log.h"

namespace platform {

// Drops every log line while it lives, then gives the log back to the sink it had: for
// programs and runs whose debug log would only be noise (benchmarks, fuzzing, checks).
class DroppedLog : public LogSink {
public:
    DroppedLog() : mPrevious(Log::setSink(this)) {}
    ~DroppedLog() override { Log::setSink(mPrevious); }
    DroppedLog(const DroppedLog&) = delete;
    DroppedLog& operator=(const DroppedLog&) = delete;

    void write(const std::string&, const std::string&) override {}

private:
    LogSink* mPrevious;
};

}  // namespace platform
