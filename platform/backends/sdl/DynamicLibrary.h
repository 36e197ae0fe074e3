#pragma once

#include <optional>
#include <string>

#include "platform/base/Log.h"

namespace platform {

// A shared library opened at run time, on first need, and kept open for the process, with
// its functions looked up by name: a program that never needs it never loads it, nor the
// libraries behind it. Each library wrapper says which functions it takes.
class DynamicLibrary {
public:
    explicit DynamicLibrary(const char* soname);

    // Sets function to the one of that name, nullptr when missing.
    template <typename Function>
    void find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(symbol(name));
    }

    // Open and every function asked for found; otherwise what went wrong, for the log.
    bool complete() const { return mProblem.empty(); }
    const std::string& problem() const { return mProblem; }

    // A wrapper's table of functions, filled in by findAll(library, table); none, with one
    // log line saying what the program does without it, when anything is missing.
    template <typename Functions, typename FindAll>
    static std::optional<Functions> functions(const char* soname, const char* logTag, const char* without,
                                              FindAll findAll) {
        DynamicLibrary library(soname);
        Functions table{};
        findAll(library, table);
        if (library.complete()) return table;
        Log::debug(logTag, "Cannot open %s, %s: %s", soname, without, library.problem().c_str());
        return std::nullopt;
    }

private:
    void* symbol(const char* name);

    void* mHandle = nullptr;
    std::string mProblem;
};

}  // namespace platform
