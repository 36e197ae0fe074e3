#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace window_tests {

// A program the test starts, with its output going to a file. Ended (killed) and reaped
// when the object goes, if it has not ended by then.
class ChildProcess {
public:
    // Starts `argv[0]` (looked up on PATH when it has no "/") with the test's environment
    // and `environment` ("NAME=value") added over it; standard output and error go to
    // `outputFile`, or are inherited when it is empty; so are descriptors opened without
    // close-on-exec. running() is false when it could not be started.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::string& outputFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return mPid; }
    bool running();
    // The exit status once it ends within `seconds` (128 + the signal when a signal ended
    // it), nothing when it is still running then.
    std::optional<int> waitFor(double seconds);

    // The program's full path on PATH, or empty.
    static std::string find(const std::string& program);

private:
    pid_t mPid = -1;
    std::optional<int> mStatus;
};

}  // namespace window_tests
