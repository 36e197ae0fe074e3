#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Settings/CfgConfig.h"
#include "platform/base/RecordingLogSink.h"
#include "support/RecordingMessageBox.h"
#include "support/TempPath.h"

// The reader takes writable names; this holds one for the length of a call.
struct Name {
    explicit Name(const char* text) : text(text) {}
    operator char*() { return text.data(); }
    std::string text;
};

// Writes settings files with exactly the given bytes and opens the reader on them.
class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& path : mPaths) std::remove(path.c_str());
    }

    void open(const std::string& contents) {
        const std::string path = support::tempPath(std::to_string(mPaths.size()) + ".txt");
        std::ofstream(path, std::ios::binary) << contents;
        mPaths.push_back(path);
        reader.CFG_OpenFile(path.c_str());
    }

    // What `call` printed to the standard output.
    template <typename Call>
    static std::string printed(Call call) {
        ::testing::internal::CaptureStdout();
        call();
        return ::testing::internal::GetCapturedStdout();
    }

    std::string text(const char* value) { return value ? value : "(null)"; }

    platform::RecordingMessageBox messageBoxes;
    platform::RecordingLogSink log;
    CfgConfig reader;

private:
    std::vector<std::string> mPaths;
};
