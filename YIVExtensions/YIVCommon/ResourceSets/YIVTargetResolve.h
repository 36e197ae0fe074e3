#pragma once

#include <string>
#include <vector>

// The asset folders that hold resource sets, as the Java side lists them: only names
// beginning with "Resource", in the order delivered. The list is asked for once, when the
// singleton is first used, and kept for the process.
class YIVTargetResolve {
public:
    // Created on first call; only then are the folders asked for, so that the answer,
    // which arrives through receiveAssetFolders, finds the singleton.
    static YIVTargetResolve* sharedTargetResolve();

    std::vector<std::string> getDirListFromBundle() const { return mFolders; }
    // What is put before a folder name to reach its files: nothing.
    std::string getBundlePath() const { return ""; }

    // The Java side's answer (or the desktop listing): keeps the names that begin with
    // "Resource", logging each kept one.
    void receiveAssetFolders(const std::vector<std::string>& names);

    // Forgets the singleton, as a new process has none (for tests).
    static void reset();

private:
    YIVTargetResolve() = default;

    std::vector<std::string> mFolders;
};
