#pragma once

#include <string>
#include <vector>

namespace bench {

// What one run of a program cost, measured from outside: its wall time from start to exit.
struct ProcessRun {
    double seconds = 0;
    int exitStatus = -1;  // -1 when it could not be started or did not exit normally

    // Runs `argv` (the program's path first) with its output thrown away and waits for it.
    static ProcessRun of(const std::vector<std::string>& argv);
};

}  // namespace bench
