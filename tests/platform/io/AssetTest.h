#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "support/RecordingMessageBox.h"

// Reads from the small asset tree tests/fixtures/io/assets, with message boxes and log lines
// recorded instead of shown.
class AssetTest : public ::testing::Test {
protected:
    static constexpr const char* kRoot = ZUKDAX_FIXTURES "/io/assets";

    void SetUp() override {
        files().reset();
        files().setSearchRoot(kRoot);
    }
    void TearDown() override { files().reset(); }

    static platform::FileUtils& files() { return platform::FileUtils::shared(); }

    // The file's text, or "<unreadable>".
    static std::string read(const std::string& name) {
        std::vector<unsigned char> data;
        if (!files().getFileData(name, data)) return data.empty() ? "<unreadable>" : "<unreadable, not empty>";
        return {data.begin(), data.end()};
    }

    platform::RecordingMessageBox mMessages;
    platform::RecordingLogSink mLog;
};
