#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace support {

// A file name in the test temporary folder that no other test, and no other run of the
// suites going on at the same time, uses: CTest runs every test in a process of its own,
// side by side.
inline std::string tempPath(const std::string& name) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string prefix = test ? std::string(test->test_suite_name()) + "." + test->name() : "test";
    for (char& c : prefix)
        if (c == '/') c = '_';
    return ::testing::TempDir() + prefix + "." + std::to_string(getpid()) + "." + name;
}

}  // namespace support
