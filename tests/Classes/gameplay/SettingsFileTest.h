#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/RecordingLogSink.h"
#include "support/HeadlessTest.h"
#include "support/TempPath.h"

// Variants of the shipped-like settings fixtures: the fixture's text with some pieces
// replaced, written to a temporary file, and the world's log lines about it.
class SettingsFileTest : public support::HeadlessTest {
protected:
    using Edits = std::vector<std::pair<std::string, std::string>>;

    void TearDown() override {
        for (const std::string& path : mTempFiles) std::remove(path.c_str());
        HeadlessTest::TearDown();
    }

    static std::string Fixture(const std::string& name) {
        std::ifstream file(ZUKDAX_FIXTURES "/gameplay/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Each edit replaces its first text (which must be there) by its second.
    std::string WriteVariant(const std::string& fixture, const Edits& edits) {
        std::string text = Fixture(fixture);
        for (const auto& [from, to] : edits) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        return WriteFile(text);
    }

    std::string WriteFile(const std::string& text) {
        const std::string path = support::tempPath(std::to_string(mTempFiles.size()) + ".txt");
        std::ofstream(path, std::ios::binary) << text;
        mTempFiles.push_back(path);
        return path;
    }

    std::vector<std::string> WorldLog() const {
        std::vector<std::string> lines;
        for (const auto& line : log.lines())
            if (line.tag == "CZukdax") lines.push_back(line.text);
        return lines;
    }

    platform::RecordingLogSink log;

private:
    std::vector<std::string> mTempFiles;
};
