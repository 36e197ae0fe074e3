/*
 * Puts itself in as the log sink on construction and collects what is written, so that a caller
 * can look through the lines afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace platform {

// Keeps every logged line while installed; restores the previous sink when destroyed.
class RecordingLogSink : public LogSink {
public:
    struct Line {
        std::string tag;
        std::string text;
    };

    // Nested recorders must be destroyed in reverse order, because each one puts back the sink it
    // replaced.
    RecordingLogSink() : mPrevious(Log::setSink(this)) {}
    ~RecordingLogSink() override { Log::setSink(mPrevious); }

    void write(const std::string& tag, const std::string& text) override { mLines.push_back({tag, text}); }

    const std::vector<Line>& lines() const { return mLines; }
    // Matches a whole text, not a part of it, whatever the tag.
    bool contains(const std::string& text) const {
        for (const Line& line : mLines)
            if (line.text == text) return true;
        return false;
    }
    void clear() { mLines.clear(); }

private:
    LogSink* mPrevious;
    std::vector<Line> mLines;
};

}  // namespace platform
