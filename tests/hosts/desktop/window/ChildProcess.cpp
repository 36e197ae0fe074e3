/*
 * Spawns a program and follows it by polling waitpid(). The constructor builds the argument and
 * environment lists, redirects the output and leaves mPid at -1 when the spawn fails. waitFor() is
 * where the child is reaped; it keeps the status in mStatus, and running() and the destructor go
 * through it, so no process id is waited for or killed once its child has been reaped.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace window_tests {

namespace {

// The test's environment with `overrides` put over it.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& o : overrides) replaced = replaced || o.substr(0, o.find('=')) == name;
        if (!replaced) result.push_back(entry);
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// The pointers borrow the strings' own buffers, so the strings must stay alive and unchanged while
// the result is used. The null at the end is how posix_spawnp() finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           const std::string& outputFile) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = mergedEnvironment(environment);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Comes after the open, so that standard error joins the file already on descriptor 1.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    if (posix_spawnp(&mPid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data()) != 0) mPid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (running()) {
        kill(mPid, SIGKILL);
        waitFor(10);
    }
}

bool ChildProcess::running() { return mPid > 0 && !waitFor(0); }

std::optional<int> ChildProcess::waitFor(double seconds) {
    // A reaped id may be given to another process, so the stored status is returned without asking
    // again.
    if (mStatus || mPid <= 0) return mStatus;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        if (waitpid(mPid, &status, WNOHANG) == mPid) {
            // A child killed by SIGKILL (9) gives 128 + 9 = 137, as a shell reports it.
            mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return mStatus;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string ChildProcess::find(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace window_tests
